// Connecting files to units and disconnecting them again. file_control is
// the numbered operation nearly every file of the system goes through; the
// other functions serve the few files opened by operations of their own.
// None of them prints anything or stops the run: the status tells.
#pragma once

#include <string_view>

#include "io/units.hpp"

namespace rada::io {

// The longest file name a name field holds. A longer name is refused rather
// than cut, which would open a different file than the one asked for.
constexpr std::size_t kMaxFileName = 256;

// Performs the open or close that `kind` (1..12) stands for on `unit` and
// sets `ierr` to its status (0 on success). A kind outside 1..12 does
// nothing and leaves `ierr` as it was. Kinds 1, 2, 9 and 10 ignore `name`.
//   1 close, keep        2 close, delete
//   3 binary read        4 binary write        5 binary read/write
//   6 text read          7 text write          8 text read/write
//   9 binary scratch     10 text scratch
//   11 binary write      12 binary write, big-endian
void file_control(std::string_view name, int unit, int kind, int& ierr);

// Opens `name` (leading and trailing blanks are not part of it) on `unit`
// with the given settings; the rules of file_control's opens apply. Returns
// the status.
[[nodiscard]] int open_file(std::string_view name, int unit, const OpenSpec& spec);

// Closes `unit`, keeping or deleting its file; 0 when it was not connected.
[[nodiscard]] int close_file(int unit, bool remove = false);

// Deletes the file `name` (trailing blanks ignored). A missing file is no
// error. Returns 0, or 28 when the file exists and cannot be removed.
int delete_file(std::string_view name);

// Whether `name` (blanks around it ignored) names an existing file that this
// run may read.
bool file_readable(std::string_view name);

// Whether `name` (blanks around it ignored) is missing: no name at all
// (nothing but blanks and tabs), nothing of that name is there (its look-up
// finds no such file or folder, or a link that leads nowhere), a name too
// long for any file to have, or a directory, which no file is read from. A
// name whose look-up fails otherwise (a folder on its path that may not be
// searched, a link that loops) is not missing: its file may well be there,
// and taking it for absent would convert as if it had never been given. Its
// open tells what keeps the run from it.
bool file_missing(std::string_view name);

// Whether the two names (blanks around them ignored) name one existing file
// on disk, however they are spelt.
bool same_existing_file(std::string_view a, std::string_view b);

// Whether the two names are one file, or would be once it is written: the
// same existing file, or the same last name in one existing folder, however
// the folder is reached.
bool same_file_place(std::string_view a, std::string_view b);

}  // namespace rada::io
