// The warnings of the NASTRAN import: an empty line, then two blanks, "* "
// and the text, which begins "WARNING ! ". Those of how the file is read go
// to the console only; those of what the conversion leaves out of the model
// go to the console at once and are kept for the list file, where the deck
// writer puts them after the counts.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace rada {

void import_warning(std::string_view text);

// On the console, and kept for the list file.
void import_loss_warning(std::string_view text);

// The kept warnings, in the order they were said; forgotten when the reader
// of the next conversion starts.
std::span<const std::string> import_loss_warnings();
void forget_import_loss_warnings();

// Writes the kept warnings to the list file on `unit`. Returns 0 or the
// status of the first write that failed.
int write_import_loss_warnings(int unit);

}  // namespace rada
