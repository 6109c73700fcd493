// The warnings of the NASTRAN import: an empty line, then two blanks, "* "
// and the text, which begins "WARNING ! ". Each goes to the console at once
// and is kept for the list file, where the deck writer puts them after the
// counts, in the order they were said; only the coordinate-system warning
// of a GRID goes to the console alone.
#pragma once

#include <string_view>

namespace rada {

// On the console, and kept for the list file.
void import_warning(std::string_view text);

// On the console only.
void import_console_warning(std::string_view text);

// Forgets the kept warnings: the reader of each conversion starts afresh.
void forget_import_warnings();

// Writes the kept warnings to the list file on `unit`. Returns 0 or the
// status of the first write that failed.
int write_import_warnings(int unit);

}  // namespace rada
