// The blanks around a text: fixed-length texts (names, titles, record
// fields) are padded with them, and a name typed or a field read has none
// that belong to it.
#pragma once

#include <string_view>

namespace rada::io {

// `text` without its trailing blanks.
std::string_view trimmed(std::string_view text);

// `text` without the blanks before and after it.
std::string_view trimmed_around(std::string_view text);

}  // namespace rada::io
