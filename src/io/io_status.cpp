/*
 * Turns status numbers into the text a failed run's diagnostic prints, and maps the errno of a
 * failed open onto those numbers. io_message looks its status up in a fixed table and appends the
 * unit and file name. For example, io_message(29, 7, "a.dat") gives "file not found, unit 7, file
 * a.dat".
 */
#include "io/io_status.hpp"

#include <cerrno>

namespace rada::io {

namespace {

struct MessageRow {
  int status;
  const char* text;
};

// One row per message status of IoStatus; kOk and kEndOfFile have no row.
constexpr MessageRow kMessages[] = {
    {kPermissionDenied, "permission to access file denied"},
    {kCannotOverwrite, "cannot overwrite existing file"},
    {kRewindError, "REWIND error"},
    {kBackspaceError, "BACKSPACE error"},
    {kEndOfFileUnchecked, "end-of-file during read"},
    {kCloseError, "CLOSE error"},
    {kFileNotFound, "file not found"},
    {kOpenFailure, "open failure"},
    {kWriteError, "error during write"},
    {kReadError, "error during read"},
    {kNoSuchDevice, "no such device"},
    {kBadFileName, "file name specification error"},
    {kInconsistentOpenClose, "inconsistent OPEN/CLOSE parameters"},
    {kListSyntaxError, "list-directed I/O syntax error"},
    {kTypeMismatch, "format/variable-type mismatch"},
    {kLayoutError, "syntax error in record layout"},
    {kInputConversion, "input conversion error"},
    {kRecordOverflow, "output statement overflows record"},
    {kTooMuchData, "input statement requires too much data"},
};

}  // namespace

std::string io_message(int status, int unit, std::string_view file) {
  const char* text = "I/O error";
  // A status with no row keeps the generic text; the scan runs over the whole table, so a repeated
  // status would take its last row.
  for (const MessageRow& row : kMessages)
    if (row.status == status) text = row.text;
  std::string line(text);
  line += ", unit ";
  line += std::to_string(unit);
  line += ", file ";
  line += file;
  return line;
}

int open_status_from_errno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return kFileNotFound;  // the file, or a directory on its path, does not exist
    case EACCES:
    case EPERM:
    case EROFS:
    // Opening a directory counts as a permission problem, not as a missing file.
    case EISDIR:
    case ETXTBSY:
      return kPermissionDenied;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return kBadFileName;
    case ENODEV:
    case ENXIO:
      return kNoSuchDevice;
    default:
      return kOpenFailure;
  }
}

}  // namespace rada::io
