// The blanks around a text: fixed-length texts (names, titles, record
// fields) are padded with them, and a name typed or a field read has none
// that belong to it.
#pragma once

#include <string>
#include <string_view>

namespace rada::io {

// `text` without its trailing blanks.
std::string_view trimmed_right(std::string_view text);

// `text` without the blanks before and after it.
std::string_view trimmed_around(std::string_view text);

// Whether `text` holds nothing but blanks and tabs, or nothing at all: a
// typed name of them names no file, and a line of them holds no card.
bool is_blank(std::string_view text);

// `text` without the blanks and tabs before and after it: what a field
// holds, by the notion of blank of `is_blank`.
std::string_view trimmed_of_blanks_and_tabs(std::string_view text);

// Blanks the carriage return that ends the text of the blank-padded line
// `line`, when one does. A file written with CR LF line ends whose last line
// lacks its line feed leaves that carriage return in the record (only one
// before a line feed belongs to the line end), and padded into a field it
// would be read as part of the value.
void blank_ending_carriage_return(std::string& line);

}  // namespace rada::io
