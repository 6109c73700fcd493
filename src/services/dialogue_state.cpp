#include "services/dialogue_state.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace rada {

std::string fixed_text(std::string_view value, std::size_t length) {
  std::string s(value.substr(0, std::min(value.size(), length)));
  s.resize(length, ' ');
  return s;
}

std::string_view trimmed(std::string_view text) {
  // Fixed-length texts are mostly trailing blanks: skip them eight at a time.
  constexpr std::uint64_t kBlanks = 0x2020202020202020ull;
  std::size_t n = text.size();
  while (n >= 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + n - 8, 8);
    if (word != kBlanks) break;
    n -= 8;
  }
  while (n > 0 && text[n - 1] == ' ') --n;
  return text.substr(0, n);
}

DialogueState& dialogue() {
  static DialogueState d;
  return d;
}

}  // namespace rada
