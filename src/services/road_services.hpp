// What the roads and the subsystems they call share in handling the run's
// files: the base name, the list-file heading, opening an output that must
// not be one of the run's inputs, and the messages of failed file
// operations.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "services/unit_numbers.hpp"

namespace rada {

// `file_work` without its last "." and what follows (all of it when it has
// no "."), as a 512-character text.
std::string base_name_of(std::string_view file_work);

// The common beginning of every section of the list file on `unit`: an
// empty line first when `leading_empty_line`, the title, the version line,
// one "INPUT FILE NAME : " line per input and an empty line.
int write_list_heading(int unit, std::string_view title, std::span<const std::string_view> inputs,
                       bool leading_empty_line);

// Opens an output file for text writing (file_control kind 7); an open
// that fails, or that would replace one of the run's inputs, is reported as
// message 15002 naming the file.
void open_output_file(std::string_view name, int unit, std::int32_t& ierr);

// Opens the input `name` (blanks around it ignored) for reading on `unit`
// by file_control `kind` (3: binary, 6: text). An input the run can do
// without may be missing (io::file_missing): the unit is left unconnected
// then, and that is no failure. One that is there but does not open (a
// file the run may not read, or whose name cannot be looked up) is
// reported as message 15002 naming it and the open's status, since going
// on without it would convert as if it were missing; one that its reads
// would refuse whole (a pipe) as message 15011. Returns 0 or the status of
// the failure.
//
// Inputs before outputs: the files an output is made from are opened
// before that output is begun, each once. An input refused at its open
// thus begins no output made from it and leaves an earlier run's copy of
// that output as it was: no empty or header-only file takes its place.
std::int32_t open_optional_input(std::string_view name, int unit, int kind);

// Closes a written file, keeping it, once what it still holds is on disk: a
// refused write is reported as message 15010, a failed close as 15003, each
// naming `name`. A unit without a file: nothing happens, status 0.
void close_output_file(int unit, std::string_view name, std::int32_t& ierr);

// The result files of conversion 2: the base name's extension and the unit
// each is read on, in the order the list file names them. Each is opened on
// its unit when it exists, and its messages name it as it was opened.
struct ResultFileName {
  const char* extension;
  int unit;
};
constexpr ResultFileName kResultFiles[] = {
    {".TP18", kUnitTp18}, {".06", kUnitF06}, {".02", kUnitF02}, {".TP20", kUnitTp20}};

// The name of the result file `r` of the base name `base` (its trailing
// blanks dropped): what is opened, guarded and named in every message.
std::string result_file_name(std::string_view base, const ResultFileName& r);

// Makes the files named in the dialogue inputs of the run (io::guard_input),
// before any output is opened: the typed name, the deck, the factors file,
// the DXF information file and colour table, and the result files of
// conversion 2. Those read only late in the run (the factors, the colour
// table, the result files) must not be replaced by an output written first.
void guard_dialogue_inputs();

// Message numbers of failed file operations: an open, a close, a write and
// a read.
constexpr std::int32_t kOpenFailureMessage = 15002;
constexpr std::int32_t kCloseFailureMessage = 15003;
constexpr std::int32_t kWriteFailureMessage = 15010;
constexpr std::int32_t kReadFailureMessage = 15011;

// The line with which conversion 1 asks the user to check the converted
// data, as its 49 code page 932 bytes: on the console when the conversion
// starts, and in the conversion's section of the list file.
constexpr std::string_view kConversionCheckLine =
    "*** \x95\xcf\x8a\xb7\x8c\xe3\x82\xcc\x83\x66\x81\x5b\x83\x5e\x82\xcd\x95\x4b\x82\xb8"
    "\x93\xe0\x97\x65\x82\xf0\x82\xb2\x8a\x6d\x94\x46\x82\xad\x82\xbe\x82\xb3\x82\xa2\x81\x42***";

// The file-error line of a failed open or close, reported as `number`; a
// name too long for the line shows "..." and its last 197 characters.
void report_file_error(std::int32_t number, std::string_view name, std::int32_t status);

// ---- reads the file itself refused --------------------------------------
// A read the system refused (an I/O error), a text line longer than any
// record, a pipe or a device given for a file: none of them is the end of
// the file or a fault of what a record holds, so no reader's rule for
// records it cannot take applies, and the run ends. The record engine tells
// it of a unit's last read only: these are asked right after the read,
// before the unit is read again.

// Whether the failed read of `unit` that returned `status` was refused so.
bool read_refused(int unit, int status);
// Whether it was refused for a text line longer than any record.
bool read_refused_long_line(int unit, int status);

// Where in its file the refused read of `unit` failed, as a message shows
// it after the file's name: "  LINE 12" (text) or "  RECORD 3" (binary)
// where that is known, "  LINE 12 IS LONGER THAN 1048576 CHARACTERS" for a
// line beyond the longest record, "  IS NOT A REGULAR FILE (A PIPE OR A
// DEVICE)" for a file that cannot be read by places.
std::string read_failure_place(int unit);

// A refused read of `unit`: reported as message 15011 naming `name` and the
// place of the failure. Returns `status`.
int report_read_failure(int unit, std::string_view name, int status);

// For a reader's read of `unit` that returned `status`: when the file itself
// refused it, reports it (report_read_failure, naming the file as it was
// opened) and returns the status, which ends the run; a read that succeeded,
// found the end of the file or failed on what the record holds gives 0, for
// the reader's own rules.
[[nodiscard]] std::int32_t report_if_refused(int unit, int status);

// A working copy of the input `input` in the temporary directory (a deck
// or card file copied before it is read, a translated card stream) that
// could not be opened, written, put to disk or rewound (message 15010), or
// read back (15011), naming the input.
enum class CopyStep { Write, Read };
void report_working_copy_failure(CopyStep step, std::string_view input, std::int32_t status);

}  // namespace rada
