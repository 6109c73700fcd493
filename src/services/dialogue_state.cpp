/*
 * Holds the run's single dialogue state and builds the blank-padded fixed-length texts that its
 * names use.
 */
#include "services/dialogue_state.hpp"

#include <algorithm>

namespace rada {

std::string fixed_text(std::string_view value, std::size_t length) {
  std::string s(value.substr(0, std::min(value.size(), length)));
  s.resize(length, ' ');
  return s;
}

DialogueState& dialogue() {
  static DialogueState d;
  return d;
}

}  // namespace rada
