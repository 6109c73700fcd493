#include "io/units.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "io/blanks.hpp"
#include "io/io_status.hpp"

namespace rada::io {

namespace {

constexpr std::size_t kReadAhead = 1 << 16;
constexpr std::size_t kWriteBehind = 1 << 16;

std::unordered_map<int, std::unique_ptr<Connection>>& table() {
  static std::unordered_map<int, std::unique_ptr<Connection>> units;
  return units;
}

// Every record looks its unit up: the unit numbers in use are small, so
// those below kDirectUnits are found by index; the table above owns them.
constexpr int kDirectUnits = 1024;
std::array<Connection*, kDirectUnits>& direct() {
  static std::array<Connection*, kDirectUnits> units{};
  return units;
}
bool is_direct(int unit) { return unit >= 0 && unit < kDirectUnits; }

std::int32_t decode_count(const char* p, Endian endian) {
  unsigned char b[4];
  std::memcpy(b, p, 4);
  if (endian == Endian::Big) std::swap(b[0], b[3]), std::swap(b[1], b[2]);
  std::uint32_t u = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                    std::uint32_t(b[3]) << 24;
  return static_cast<std::int32_t>(u);
}

void encode_count(std::string& out, std::uint32_t n, Endian endian) {
  char b[4] = {char(n & 0xff), char(n >> 8 & 0xff), char(n >> 16 & 0xff), char(n >> 24 & 0xff)};
  if (endian == Endian::Big) std::swap(b[0], b[3]), std::swap(b[1], b[2]);
  out.append(b, 4);
}

FileId id_of(const struct stat& st) { return {st.st_dev, st.st_ino, S_ISREG(st.st_mode)}; }

// The identity of the file open on `fd`.
std::optional<FileId> fd_file_id(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return std::nullopt;
  return id_of(st);
}

// The identities of the run's inputs (regular files only: a device loses
// nothing by being written).
std::vector<FileId>& guarded() {
  static std::vector<FileId> ids;
  return ids;
}

void guard(const FileId& id) {
  if (!id.regular) return;
  if (std::find(guarded().begin(), guarded().end(), id) == guarded().end())
    guarded().push_back(id);
}

bool is_guarded_path(const std::string& path) {
  if (guarded().empty()) return false;
  const std::optional<FileId> id = file_id(path);
  return id && std::find(guarded().begin(), guarded().end(), *id) != guarded().end();
}

// The files the run's opens for writing created, each by the name it was
// made under: what a failed run removes again when they are still empty.
struct MadeFile {
  std::string path;
  FileId id;
};
std::vector<MadeFile>& made_files() {
  static std::vector<MadeFile> files;
  return files;
}

// Whether `path` is a link that leads nowhere: a link (or a chain of
// them) whose last target does not exist.
bool leads_nowhere(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return false;
  return ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// The place `path` names once every link on the way is followed.
std::optional<std::string> resolved(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> place(::realpath(path.c_str(), nullptr), &std::free);
  if (place == nullptr) return std::nullopt;
  return std::string(place.get());
}

void remove_empty_made_files() {
  for (const MadeFile& f : made_files()) {
    struct stat st;
    // Only the very file made, by the name it was made under, and only
    // while it holds nothing.
    if (::lstat(f.path.c_str(), &st) == 0 && id_of(st) == f.id && S_ISREG(st.st_mode) &&
        st.st_size == 0)
      (void)::unlink(f.path.c_str());
  }
}

std::string scratch_directory() {
  const char* dir = std::getenv("TMPDIR");
  if (dir != nullptr && *dir != '\0') return dir;
  return "/tmp";
}

}  // namespace

Connection::~Connection() {
  if (fd_ >= 0) {
    flush();
    ::close(fd_);
  }
}

int Connection::flush() {
  std::size_t done = 0;
  while (done < wbuf_.size()) {
    ssize_t n = ::pwrite(fd_, wbuf_.data() + done, wbuf_.size() - done, wbuf_off_ + off_t(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      wbuf_.clear();
      return kWriteError;
    }
    done += std::size_t(n);
  }
  wbuf_off_ += off_t(done);
  wbuf_.clear();
  return kOk;
}

int Connection::fill(off_t at) {
  rbuf_.resize(kReadAhead);
  ssize_t n;
  do {
    n = ::pread(fd_, rbuf_.data(), rbuf_.size(), at);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    rbuf_.clear();
    return kReadError;
  }
  rbuf_.resize(std::size_t(n));
  rbuf_off_ = at;
  return kOk;
}

// Copies n bytes at file offset `at`, from the read-ahead buffer where it
// holds them; a large block goes straight into `dst`.
int Connection::read_bytes(off_t at, char* dst, std::size_t n) {
  while (n > 0) {
    if (at >= rbuf_off_ && at < rbuf_off_ + off_t(rbuf_.size())) {
      std::size_t k = std::min(n, std::size_t(rbuf_off_ + off_t(rbuf_.size()) - at));
      std::memcpy(dst, rbuf_.data() + (at - rbuf_off_), k);
      dst += k, at += off_t(k), n -= k;
    } else if (n >= kReadAhead) {
      ssize_t got = ::pread(fd_, dst, n, at);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return kReadError;
      dst += got, at += got, n -= std::size_t(got);
    } else {
      if (fill(at) != kOk || rbuf_.empty()) return kReadError;
    }
  }
  return kOk;
}

void Connection::begin_read() {
  refusal_ = Refusal::None;
  last_record_ = next_record_ >= 0 ? next_record_ + 1 : 0;
}

int Connection::check_readable() {
  if (!can_read()) return kReadError;
  refusal_ = Refusal::None;
  return readable_by_records() ? kOk : refuse(Refusal::NotRegular);
}

int Connection::read_text_record(std::string& record) {
  if (!can_read()) return kReadError;
  if (int st = flush(); st != kOk) return st;
  begin_read();
  record.clear();
  if (!readable_by_records()) return refuse(Refusal::NotRegular);
  if (exhausted_) return kEndOfFile;
  off_t p = pos_;
  bool line_end = false, too_long = false;
  for (;;) {
    if (p < rbuf_off_ || p >= rbuf_off_ + off_t(rbuf_.size())) {
      if (fill(p) != kOk) return refuse(Refusal::System);
      if (rbuf_.empty()) break;
    }
    const char* b = rbuf_.data() + (p - rbuf_off_);
    std::size_t avail = std::size_t(rbuf_off_ + off_t(rbuf_.size()) - p);
    const char* nl = static_cast<const char*>(std::memchr(b, '\n', avail));
    const std::size_t take = nl != nullptr ? std::size_t(nl - b) : avail;
    if (!too_long) record.append(b, take);
    p += off_t(take);
    if (nl != nullptr) ++p, line_end = true;
    if (!too_long && record.size() > kMaxTextRecord) {
      // Refused, and passed over up to its line feed without being kept:
      // a reader that reads on takes the next line, not a piece of this one.
      // A device may never end its line (/dev/zero): there the passing stops.
      too_long = true;
      record.clear();
      if (!regular_) {
        exhausted_ = true;  // nothing after it can be reached
        break;
      }
    }
    if (line_end) break;
  }
  if (too_long) {
    pos_ = p;
    after_eof_ = false;
    passed_record();
    return refuse(Refusal::LongLine);
  }
  if (!line_end && p == pos_) {
    after_eof_ = true;
    return kEndOfFile;
  }
  if (line_end && !record.empty() && record.back() == '\r') record.pop_back();
  // The UTF-8 byte-order mark some editors put before a text's first line
  // is no part of that line.
  if (pos_ == 0 && record.starts_with("\xEF\xBB\xBF")) record.erase(0, 3);
  pos_ = p;
  after_eof_ = false;
  truncate_on_write_ = true;
  passed_record();
  return kOk;
}

int Connection::read_binary_record(std::string& record) {
  std::int32_t length = 0;
  return read_binary_record(record, std::string::npos, length);
}

int Connection::read_binary_record(std::string& record, std::size_t max_bytes,
                                   std::int32_t& length) {
  if (!can_read()) return kReadError;
  if (int st = flush(); st != kOk) return st;
  begin_read();
  // A pipe or a device has no size to bound the records by: read as one, it
  // would look empty, or end anywhere.
  if (!readable_by_records()) return refuse(Refusal::NotRegular);
  truncate_on_write_ = true;
  if (pos_ >= size_) {
    after_eof_ = true;
    return kEndOfFile;
  }
  after_eof_ = false;
  // A record cut short by the end of the file is a failure of its content,
  // which some readers pass over; the reader is left at the end of the file.
  auto cut = [&] {
    pos_ = size_;
    cut_record_ = last_record_;
    passed_record();
    return kReadError;
  };
  char head[4];
  // The count is checked against what is left of the file before anything
  // is allocated: a cut or corrupt file must not drive a huge allocation.
  if (size_ - pos_ < 8) return cut();
  if (read_bytes(pos_, head, 4) != kOk) return refuse(Refusal::System);
  std::int32_t n = decode_count(head, spec_.endian);
  if (n < 0 || off_t(n) > size_ - pos_ - 8) return cut();
  record.resize(std::min(std::size_t(n), max_bytes));
  char tail[4];
  if (read_bytes(pos_ + 4, record.data(), record.size()) != kOk ||
      read_bytes(pos_ + 4 + n, tail, 4) != kOk)
    return refuse(Refusal::System);
  if (decode_count(tail, spec_.endian) != n) return cut();
  length = n;
  pos_ += off_t(n) + 8;
  passed_record();
  return kOk;
}

int Connection::prepare_write() {
  if (!truncate_on_write_) return kOk;
  // The first write after an open, a read or a repositioning ends the file
  // after the record written: whatever followed is gone.
  if (int st = flush(); st != kOk) return st;
  if (pos_ < size_ && ::ftruncate(fd_, pos_) != 0) return kWriteError;
  size_ = pos_;
  rbuf_.clear();
  rbuf_off_ = 0;
  wbuf_off_ = pos_;
  truncate_on_write_ = false;
  return kOk;
}

int Connection::write_record(std::string_view bytes) {
  if (!can_write()) return kWriteError;
  if (int st = prepare_write(); st != kOk) return st;
  std::size_t before = wbuf_.size();
  if (spec_.form == Form::Text) {
    wbuf_.append(bytes);
    wbuf_.append(kRecordEnd);
  } else {
    encode_count(wbuf_, std::uint32_t(bytes.size()), spec_.endian);
    wbuf_.append(bytes);
    encode_count(wbuf_, std::uint32_t(bytes.size()), spec_.endian);
  }
  passed_record();
  return appended(wbuf_.size() - before);
}

int Connection::write_text_records(std::string_view records) {
  if (!can_write() || spec_.form != Form::Text) return kWriteError;
  if (int st = prepare_write(); st != kOk) return st;
  wbuf_.append(records);
  next_record_ = -1;  // not counted: the records of a written file are not read back by number
  return appended(records.size());
}

int Connection::appended(std::size_t bytes) {
  pos_ += off_t(bytes);
  size_ = pos_;
  after_eof_ = false;
  if (wbuf_.size() >= kWriteBehind) return flush();
  return kOk;
}

int Connection::backspace() {
  if (int st = flush(); st != kOk) return st;
  truncate_on_write_ = true;
  if (after_eof_) {  // back from the end-of-file condition to just after the last record
    after_eof_ = false;
    return kOk;
  }
  if (pos_ == 0) return kOk;
  if (next_record_ > 0) --next_record_;
  if (spec_.form == Form::Binary) {
    char tail[4];
    if (pos_ < 8 || read_bytes(pos_ - 4, tail, 4) != kOk) return kBackspaceError;
    std::int32_t n = decode_count(tail, spec_.endian);
    if (n < 0 || pos_ - 8 - off_t(n) < 0) return kBackspaceError;
    pos_ -= off_t(n) + 8;
    return kOk;
  }
  // Text: the record just read ends at pos_ (its line feed just before it,
  // unless it was a last line without one); find the line feed before it.
  off_t end = pos_;
  char last;
  if (read_bytes(end - 1, &last, 1) != kOk) return kBackspaceError;
  if (last == '\n') --end;
  off_t start = 0;
  while (end > 0) {
    // The record just read is nearly always still in the read-ahead
    // buffer: look there first, and read the file again only before it.
    const bool buffered = end > rbuf_off_ && end <= rbuf_off_ + off_t(rbuf_.size());
    if (!buffered) {
      if (fill(std::max<off_t>(0, end - off_t(kReadAhead))) != kOk) return kBackspaceError;
      if (!(end > rbuf_off_ && end <= rbuf_off_ + off_t(rbuf_.size()))) return kBackspaceError;
    }
    const void* nl = ::memrchr(rbuf_.data(), '\n', std::size_t(end - rbuf_off_));
    if (nl != nullptr) {
      start = rbuf_off_ + (static_cast<const char*>(nl) - rbuf_.data()) + 1;
      break;
    }
    end = rbuf_off_;
  }
  pos_ = start;
  return kOk;
}

int Connection::rewind() {
  if (int st = flush(); st != kOk) return st;
  pos_ = 0;
  next_record_ = 0;
  exhausted_ = false;
  after_eof_ = false;
  truncate_on_write_ = true;
  return kOk;
}

int Connection::seek(off_t at, std::int64_t records_before) {
  if (int st = flush(); st != kOk) return st;
  if (at < 0 || at > size_) return kReadError;
  pos_ = at;
  next_record_ = at == 0 ? 0 : records_before;
  after_eof_ = false;
  truncate_on_write_ = true;
  return kOk;
}

bool Connection::same_file_as(const std::string& path) const {
  const std::optional<FileId> id = file_id(path);
  return id && id == fd_file_id(fd_);
}

int Connection::close_file(bool remove) {
  int st = flush();
  if (::close(fd_) != 0 && st == kOk) st = kCloseError;
  fd_ = -1;
  if (st != kOk) st = kCloseError;
  if (remove && !path_.empty() && ::unlink(path_.c_str()) != 0 && errno != ENOENT) st = kCloseError;
  return st;
}

Connection* find_unit(int unit) {
  if (is_direct(unit)) return direct()[std::size_t(unit)];
  auto it = table().find(unit);
  return it == table().end() ? nullptr : it->second.get();
}

bool is_connected(int unit) {
  return unit == kConsoleOut || unit == kConsoleIn || find_unit(unit) != nullptr;
}

int open_unit(int unit, std::string_view name, const OpenSpec& spec) {
  if (unit == kConsoleOut || unit == kConsoleIn) return kOpenFailure;
  std::string path(name);
  if (Connection* c = find_unit(unit)) {
    if (!spec.scratch && !c->scratch() && c->same_file_as(path)) return kOk;
    // What the file still held in the write-behind buffer goes now: a
    // failure is this open's failure, not something to drop.
    if (int st = close_unit(unit, c->scratch()); st != kOk) return st;
  }
  if (!spec.scratch && spec.access != Access::Read && is_guarded_path(path))
    return kCannotOverwrite;
  std::unique_ptr<Connection> c(new Connection());
  c->spec_ = spec;
  if (spec.scratch) {
    std::string tmpl = scratch_directory() + "/rada_scratch_XXXXXX";
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return open_status_from_errno(errno);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::unlink(tmpl.c_str());  // nameless from now on: gone when closed, or when the run ends
    c->fd_ = fd;
    c->name_ = tmpl;
    c->spec_.access = Access::ReadWrite;
  } else {
    if (path.empty() || path.find('\0') != std::string::npos) return kBadFileName;
    int flags = O_CLOEXEC;
    switch (spec.access) {
      case Access::Read: flags |= O_RDONLY; break;
      case Access::Write: flags |= O_WRONLY; break;
      case Access::ReadWrite: flags |= O_RDWR; break;
    }
    if (!spec.must_exist) flags |= O_CREAT;
    // A pipe opened for reading waits for a writer, which may never come:
    // opened without waiting, it is refused by its reads as any pipe is.
    // The reads themselves wait as usual.
    if (spec.access == Access::Read) flags |= O_NONBLOCK;
    // An open that may create its file first tries to create it alone, so
    // that it is known whether the run made it; one that finds a file or a
    // link there opens it as it is. A link that leads nowhere is found
    // there too, and the open makes the file it names: that file is the
    // run's own as much as one made in the link's place.
    int fd = (flags & O_CREAT) != 0 ? ::open(path.c_str(), flags | O_EXCL, 0666) : -1;
    const bool made_here = fd >= 0;
    const bool made_through_link =
        !made_here && (flags & O_CREAT) != 0 && errno == EEXIST && leads_nowhere(path);
    if (fd < 0) fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) return open_status_from_errno(errno);
    if (spec.access == Access::Read) {
      const int status_flags = ::fcntl(fd, F_GETFL);
      if (status_flags < 0 || ::fcntl(fd, F_SETFL, status_flags & ~O_NONBLOCK) != 0) {
        const int status = open_status_from_errno(errno);
        ::close(fd);
        return status;
      }
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
      ::close(fd);
      return kPermissionDenied;  // a directory is not a file to read or write
    }
    c->fd_ = fd;
    c->name_ = path;
    c->path_ = path;
    if (spec.access == Access::Read) guard(id_of(st));
    if (made_here) made_files().push_back({path, id_of(st)});
    // Noted by the place the link leads to, which a failed run empties
    // again: the link stays as the user made it.
    if (made_through_link)
      if (const std::optional<std::string> target = resolved(path))
        made_files().push_back({*target, id_of(st)});
  }
  struct stat st;
  const bool known = ::fstat(c->fd_, &st) == 0;
  c->size_ = known ? st.st_size : 0;
  c->regular_ = known && S_ISREG(st.st_mode);
  c->pipe_ = known && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
  if (is_direct(unit)) direct()[std::size_t(unit)] = c.get();
  table()[unit] = std::move(c);
  return kOk;
}

int close_unit(int unit, bool remove) {
  auto it = table().find(unit);
  if (it == table().end()) return kOk;
  Connection& c = *it->second;
  if (c.scratch() && !remove) return kInconsistentOpenClose;
  int st = c.close_file(remove);
  if (is_direct(unit)) direct()[std::size_t(unit)] = nullptr;
  table().erase(it);
  return st;
}

void close_all_units(RunEnd end) {
  for (auto& [unit, c] : table()) (void)c->close_file(false);
  table().clear();
  direct().fill(nullptr);
  guarded().clear();
  if (end == RunEnd::Failed) remove_empty_made_files();
  made_files().clear();
}

std::optional<FileId> file_id(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  return id_of(st);
}

void guard_input(std::string_view name) {
  if (const std::optional<FileId> id = file_id(std::string(trimmed_around(name)))) guard(*id);
}

bool is_guarded_input(std::string_view name) {
  return is_guarded_path(std::string(trimmed_around(name)));
}

std::int64_t remaining_bytes(int unit) {
  Connection* c = find_unit(unit);
  return c ? std::int64_t(c->remaining()) : -1;
}

std::string unit_file_name(int unit) {
  if (unit == kConsoleOut) return "stdout";
  if (unit == kConsoleIn) return "stdin";
  if (unit == kInternalUnit) return "internal text";
  Connection* c = find_unit(unit);
  return c ? c->name() : std::string();
}

}  // namespace rada::io
