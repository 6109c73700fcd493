/*
 * Turns a kind code from 1 to 12 into a close, a delete-on-close or an open of a unit with a set
 * form, access, byte order and scratch setting. It also answers path questions straight from POSIX
 * stat, access and unlink. Opens and closes pass their status through note_failure with the file
 * name that belongs to the failure, and file_control stores the result in the caller's status.
 */
#include "io/file_control.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "io/blanks.hpp"
#include "io/io_status.hpp"
#include "io/record_io.hpp"

namespace rada::io {

namespace {

enum class Action { Close, Delete, Open };

struct KindRow {
  Action action;
  OpenSpec spec;
};

// Every open is sequential. Reading kinds need an existing file; writing and
// read-write kinds create a missing one, and an existing one is ended by the
// first record written (the engine truncates at the first write).
constexpr OpenSpec kBinRead{Form::Binary, Access::Read, Endian::Little, true, false};
constexpr OpenSpec kBinWrite{Form::Binary, Access::Write, Endian::Little, false, false};
constexpr OpenSpec kBinUpdate{Form::Binary, Access::ReadWrite, Endian::Little, false, false};
constexpr OpenSpec kTextRead{Form::Text, Access::Read, Endian::Little, true, false};
constexpr OpenSpec kTextWrite{Form::Text, Access::Write, Endian::Little, false, false};
constexpr OpenSpec kTextUpdate{Form::Text, Access::ReadWrite, Endian::Little, false, false};
constexpr OpenSpec kBinScratch{Form::Binary, Access::ReadWrite, Endian::Little, false, true};
constexpr OpenSpec kTextScratch{Form::Text, Access::ReadWrite, Endian::Little, false, true};
constexpr OpenSpec kBinWriteBig{Form::Binary, Access::Write, Endian::Big, false, false};

// Row k-1 serves kind k, so kinds 4 and 11 open alike.
constexpr KindRow kKinds[12] = {
    {Action::Close, {}},           // 1
    {Action::Delete, {}},          // 2
    {Action::Open, kBinRead},      // 3
    {Action::Open, kBinWrite},     // 4
    {Action::Open, kBinUpdate},    // 5
    {Action::Open, kTextRead},     // 6
    {Action::Open, kTextWrite},    // 7
    {Action::Open, kTextUpdate},   // 8
    {Action::Open, kBinScratch},   // 9
    {Action::Open, kTextScratch},  // 10
    {Action::Open, kBinWrite},     // 11
    {Action::Open, kBinWriteBig},  // 12
};

}  // namespace

int open_file(std::string_view name, int unit, const OpenSpec& spec) {
  std::string_view trimmed = trimmed_around(name);
  // A file the unit still holds is closed first: a failure of that close
  // (no open fails with it) is that file's, and is told under its name.
  const std::string held = unit_file_name(unit);
  int st;
  // A scratch open ignores the name it is given.
  if (spec.scratch)
    st = open_unit(unit, {}, spec);
  else if (trimmed.empty() || trimmed.size() > kMaxFileName)
    st = kBadFileName;
  else
    st = open_unit(unit, trimmed, spec);
  // The held name is read before the open replaces it, so a failed close of the earlier file is
  // reported under that file's name.
  return note_failure(st, unit, st == kCloseError ? std::string_view(held) : trimmed);
}

int close_file(int unit, bool remove) {
  // The name goes with the connection: keep it for the diagnostic.
  const std::string file = unit_file_name(unit);
  return note_failure(close_unit(unit, remove), unit, file);
}

void file_control(std::string_view name, int unit, int kind, int& ierr) {
  // A kind outside 1 to 12 does nothing and leaves the caller's status as it was.
  if (kind < 1 || kind > 12) return;
  const KindRow& row = kKinds[kind - 1];
  switch (row.action) {
    case Action::Close:
      ierr = close_file(unit, false);
      break;
    case Action::Delete:
      ierr = close_file(unit, true);
      break;
    case Action::Open:
      ierr = open_file(name, unit, row.spec);
      break;
  }
}

int delete_file(std::string_view name) {
  std::string path(trimmed_around(name));
  if (path.empty()) return kOk;
  // A file that is already absent counts as deleted, and any other unlink failure is reported as
  // kCloseError.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return kCloseError;
  return kOk;
}

bool file_readable(std::string_view name) {
  std::string path(trimmed_around(name));
  if (path.empty()) return false;
  struct stat st;
  // Readable means stat succeeds, the path is not a directory, and access grants read permission.
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) &&
         ::access(path.c_str(), R_OK) == 0;
}

bool file_missing(std::string_view name) {
  if (is_blank(name)) return true;
  std::string path(trimmed_around(name));
  struct stat st;
  // A directory counts as a missing file. When stat fails, only these three errors mean missing,
  // so a failure such as denied permission reports the file as present.
  if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  return errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG;
}

bool same_existing_file(std::string_view a, std::string_view b) {
  const std::optional<FileId> id = file_id(std::string(trimmed_around(a)));
  // Two names that cannot be resolved are never the same file, because an empty id fails the first
  // test.
  return id && id == file_id(std::string(trimmed_around(b)));
}

bool same_file_place(std::string_view a, std::string_view b) {
  if (same_existing_file(a, b)) return true;
  const std::filesystem::path pa(trimmed_around(a)), pb(trimmed_around(b));
  // Files that need not exist yet match when their last components are equal and their folders
  // resolve to the same directory. A bare name's folder is ".", so "a.dat" and "./a.dat" match.
  if (pa.filename() != pb.filename()) return false;
  auto folder = [](const std::filesystem::path& p) {
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
  };
  const std::optional<FileId> id = file_id(folder(pa));
  return id && id == file_id(folder(pb));
}

}  // namespace rada::io
