#include "services/dialogue_state.hpp"

#include <algorithm>

namespace rada {

std::string fixed_text(std::string_view value, std::size_t length) {
  std::string s(value.substr(0, std::min(value.size(), length)));
  s.resize(length, ' ');
  return s;
}

std::string_view trimmed(std::string_view text) {
  std::size_t e = text.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string_view() : text.substr(0, e + 1);
}

DialogueState& dialogue() {
  static DialogueState d;
  return d;
}

}  // namespace rada
