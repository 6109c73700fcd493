// The bytes of binary records, built by hand in the tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace rada::test {

inline std::string le32(std::int32_t v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}
inline std::string f64(double v) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &v, 8);
  return s;
}
// A record framed by its byte count before and after it.
inline std::string record(const std::string& body) {
  return le32(std::int32_t(body.size())) + body + le32(std::int32_t(body.size()));
}

}  // namespace rada::test
