// Turns a keyword-card text file into the form the card readers read: a
// nameless scratch copy with upper-case keywords, no comment lines, every
// keyword line checked, and trailing blanks removed.
#pragma once

#include <cstdint>
#include <string_view>

namespace rada {

// Whether `key` (8 characters) is one of the keywords a deck may carry.
bool is_accepted_keyword(std::string_view key);

// Copies the text file `name` (read on `input_unit`) into a nameless scratch
// file on `output_unit`, left open after its last record and put to disk.
// Leaves `ierr` unchanged on success; on failure reports it and sets `ierr`
// to 2001 (the file does not open), 2002 (a line starting with a letter
// carries no accepted keyword), or the status of a read the file refused
// (15011, naming the file and its line), of a refused open, write or flush
// of the copy (15010, naming the file), or of the file's close (15003).
void copy_card_file(std::string_view name, int input_unit, int output_unit, std::int32_t& ierr);

}  // namespace rada
