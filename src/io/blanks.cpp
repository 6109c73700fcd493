/*
 * Trims blanks from the ends of texts, with two helpers also counting tabs as blanks, and blanks a
 * carriage return that ends a padded line. The trimming functions return views into the caller's
 * text, so that text must outlive them.
 */
#include "io/blanks.hpp"

#include <cstdint>
#include <cstring>

namespace rada::io {

std::string_view trimmed_right(std::string_view text) {
  // Fixed-length texts are mostly trailing blanks: skip them eight at a time.
  constexpr std::uint64_t kBlanks = 0x2020202020202020ull;
  std::size_t n = text.size();
  // Comparing against a word of eight blanks works in either byte order because every byte is
  // alike. For example, a 21-character text ending in 13 blanks drops 8 here and the last 5 in the
  // byte loop.
  while (n >= 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + n - 8, 8);
    if (word != kBlanks) break;
    n -= 8;
  }
  while (n > 0 && text[n - 1] == ' ') --n;
  return text.substr(0, n);
}

std::string_view trimmed_around(std::string_view text) {
  const std::size_t b = text.find_first_not_of(' ');
  // A text of blanks alone, or an empty one, gives an empty view.
  if (b == std::string_view::npos) return {};
  return trimmed_right(text.substr(b));
}

bool is_blank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view trimmed_of_blanks_and_tabs(std::string_view text) {
  const std::size_t b = text.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  // This cannot reach npos, because position b already holds a character that is neither blank nor
  // tab.
  return text.substr(b, text.find_last_not_of(" \t") - b + 1);
}

void blank_ending_carriage_return(std::string& line) {
  const std::size_t last = line.find_last_not_of(' ');
  if (last != std::string::npos && line[last] == '\r') line[last] = ' ';
}

}  // namespace rada::io
