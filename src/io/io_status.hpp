// I/O status numbers of the record engine and file control, and the texts
// with which a run that did not take a status ends.
#pragma once

#include <string>
#include <string_view>

namespace rada::io {

enum IoStatus : int {
  kOk = 0,
  kEndOfFile = -1,
  kPermissionDenied = 9,
  kCannotOverwrite = 10,
  kRewindError = 20,
  kBackspaceError = 23,
  kEndOfFileUnchecked = 24,
  kCloseError = 28,
  kFileNotFound = 29,
  kOpenFailure = 30,
  kWriteError = 38,
  kReadError = 39,
  kNoSuchDevice = 42,
  kBadFileName = 43,
  kInconsistentOpenClose = 46,
  kListSyntaxError = 59,
  kTypeMismatch = 61,
  kLayoutError = 62,  // a layout text that cannot be parsed (only run-time layouts can be)
  kInputConversion = 64,
  kRecordOverflow = 66,
  kTooMuchData = 67,
};

// The message text of an error number with the unit and file filled in, as
// the diagnostic of a run that ends on an unchecked failure prints it.
std::string io_message(int status, int unit, std::string_view file);

// Maps an operating-system errno of an open to the status table: a missing
// file or directory, a permission problem, a bad name, a missing device, or
// any other open failure.
int open_status_from_errno(int err);

}  // namespace rada::io
