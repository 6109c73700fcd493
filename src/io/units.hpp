// The unit table: small integer numbers to which files are connected, each
// connection holding its file, form, access and position. Units -1 (standard
// output) and -4 (standard input) are the console and are always connected.
//
// A connection reads and writes whole records through its own buffers:
// text records up to their line feed, binary records by their byte count.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "io/io_status.hpp"

namespace rada::io {

constexpr int kConsoleOut = -1;
constexpr int kConsoleIn = -4;
// The unit named in the diagnostic of a failing internal-buffer operation.
constexpr int kInternalUnit = -5;

// The longest text record a read takes, in bytes before its line feed.
constexpr std::size_t kMaxTextRecord = std::size_t(1) << 20;

// What ends every text record written: a carriage return and a line feed.
constexpr std::string_view kRecordEnd = "\r\n";

enum class Form { Text, Binary };
// Why the last read of a unit failed, when the file itself could not be
// read: no rule about a record's content lets a reader go on from there.
enum class Refusal : std::uint8_t {
  None,
  System,    // the system refused the read (an I/O error), or the file changed under it
  LongLine,  // a text line longer than kMaxTextRecord
  // A binary file that is no regular file (a pipe, a device): its records
  // are found by their byte counts within the file's size, positions and
  // going back, which such a file cannot give. A pipe is refused as text
  // too, for the same reason.
  NotRegular,
};
enum class Access { Read, Write, ReadWrite };
enum class Endian { Little, Big };
// How a run ends, for what its end does with the files it made.
enum class RunEnd { Succeeded, Failed };

struct OpenSpec {
  Form form = Form::Text;
  Access access = Access::Read;
  Endian endian = Endian::Little;
  bool must_exist = false;  // a missing file is not created; the open fails with 29
  bool scratch = false;     // a nameless temporary file, removed when closed or at exit
};

class Connection {
 public:
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Form form() const { return spec_.form; }
  Endian endian() const { return spec_.endian; }
  bool scratch() const { return spec_.scratch; }
  const std::string& name() const { return name_; }
  bool can_read() const { return spec_.access != Access::Write; }
  bool can_write() const { return spec_.access != Access::Read; }

  // Reads the next text record without its line end into `record`. A
  // record of more than kMaxTextRecord bytes before its line feed is a read
  // error (no reader takes records near that long, and a file without line
  // ends, or a device that never ends, must not fill the memory); the line
  // is passed over up to its line feed, so that the next read takes the
  // next line. A device's line is passed over only as far as the bound:
  // the next read finds the end of the file.
  int read_text_record(std::string& record);
  // Reads the next binary record's bytes into `record`; with `max_bytes`,
  // only that many of its first bytes (all of a shorter record), the record
  // being passed over whole all the same. `length` gets its byte count.
  int read_binary_record(std::string& record);
  int read_binary_record(std::string& record, std::size_t max_bytes, std::int32_t& length);
  // Writes one record: text gets CR LF appended, binary gets its framing.
  int write_record(std::string_view bytes);
  // Writes text records made elsewhere, each already ending with CR LF, as
  // they stand (text connections only).
  int write_text_records(std::string_view records);
  int backspace();
  int rewind();
  int flush();
  // tell() gives the record boundary the next read or write starts at;
  // seek() goes back to a boundary that tell() gave earlier on this
  // connection, with the number of records before it (-1: not known; at 0
  // there are none, whatever is given).
  off_t tell() const { return pos_; }
  int seek(off_t at, std::int64_t records_before = -1);

  // Refuses, as its first read would, a file that cannot be read by
  // records at all: a pipe, or a device read as binary records (kReadError,
  // refusal() NotRegular); kOk for any other. Nothing is read, so that an
  // input can be refused before anything is made from it.
  int check_readable();

  // Why the last read failed, when the file itself could not be read.
  Refusal refusal() const { return refusal_; }
  // The number, from 1, of the record the last read took or failed at (the
  // line of a text file); 0 when not known.
  std::int64_t record_number() const { return last_record_; }
  // The binary record at which a read found the file cut short by its end,
  // or its framing broken (a byte count that its record does not match):
  // nothing from there on can be read. 0 while no read has met it (or its
  // number is not known).
  std::int64_t cut_record() const { return cut_record_; }

  // Bytes between the current position and the end of the file.
  off_t remaining() const { return size_ > pos_ ? size_ - pos_ : 0; }

  // Whether this connection's file is the file `path` names on disk.
  bool same_file_as(const std::string& path) const;

 private:
  friend int open_unit(int, std::string_view, const OpenSpec&);
  friend int close_unit(int, bool);
  friend void close_all_units(RunEnd end);
  Connection() = default;

  int fill(off_t at);                 // reads ahead from `at` into the buffer
  // Starts a read: clears the refusal and numbers the record it takes.
  void begin_read();
  // A record was passed over (read, written, or refused whole).
  void passed_record() {
    if (next_record_ >= 0) ++next_record_;
  }
  int refuse(Refusal why) {
    refusal_ = why;
    return kReadError;
  }
  int read_bytes(off_t at, char* dst, std::size_t n);
  int prepare_write();
  // Accounts for `bytes` just put in the write buffer, which goes to the
  // file once it is large.
  int appended(std::size_t bytes);
  int close_file(bool remove);

  int fd_ = -1;
  OpenSpec spec_;
  std::string name_;  // as given (trimmed); for a scratch file its temporary path
  std::string path_;  // what to remove on a close with delete; empty for a scratch file
  off_t pos_ = 0;     // the record boundary the next read or write starts at
  off_t size_ = 0;    // the file's size as this connection knows it
  bool truncate_on_write_ = true;
  bool after_eof_ = false;
  // Whether records can be read from the file: not from a pipe, nor
  // binary records from a device.
  bool readable_by_records() const { return spec_.form == Form::Binary ? regular_ : !pipe_; }

  bool regular_ = true;  // a regular file (not a device or a pipe)
  bool pipe_ = false;    // a pipe, which cannot be read at a position at all
  // A device whose line never ended: what follows that line cannot be
  // reached, and a reader that reads on finds the end.
  bool exhausted_ = false;
  Refusal refusal_ = Refusal::None;
  std::int64_t next_record_ = 0;  // records before pos_; -1 when not known
  std::int64_t last_record_ = 0;
  std::int64_t cut_record_ = 0;
  // read-ahead buffer
  std::string rbuf_;
  off_t rbuf_off_ = 0;
  // write-behind buffer, starting at file offset wbuf_off_
  std::string wbuf_;
  off_t wbuf_off_ = 0;
};

// The connection of `unit`, or null when it is not connected (console units
// have no Connection: they are served directly).
Connection* find_unit(int unit);
bool is_connected(int unit);

// Connects `unit` to the file `name` (already trimmed; ignored for scratch
// files). A unit connected to another file is closed first with its default
// disposition; when that close fails, its status is returned and nothing is
// opened. A file opened for reading becomes an input of the run (below); an
// open for writing of an input of the run is refused with 10 before the
// file is touched. Returns 0 or the open's status; after a failure the unit
// is not connected.
int open_unit(int unit, std::string_view name, const OpenSpec& spec);

// What tells one file on disk from every other, by whatever name or link
// it is reached: its device and inode. Whether it is a regular file (not a
// device, a pipe or a directory) comes with it.
struct FileId {
  dev_t dev;
  ino_t ino;
  bool regular;
  bool operator==(const FileId& o) const { return dev == o.dev && ino == o.ino; }
};
// The identity of the existing file `path` names; none when there is none.
std::optional<FileId> file_id(const std::string& path);

// The inputs of the run: every file it has opened for reading, and the
// files it is still to read, named here as soon as they are known. No open
// for writing may replace one of them, by whatever name or link it is
// reached. Only files that exist are taken in (a missing file has nothing to
// lose); blanks around a name are not part of it.
void guard_input(std::string_view name);
// Whether `name` is one of the run's inputs (the same file on disk).
bool is_guarded_input(std::string_view name);

// Disconnects `unit`, keeping or removing its file. A unit that is not
// connected: 0. Keeping a scratch file is refused with 46 and the unit stays
// connected.
int close_unit(int unit, bool remove);

// Closes every connected unit with its default disposition (files kept,
// scratch files removed) and forgets the run's inputs; used at the end of
// the run (end_run), once the files it wrote have been closed with their
// statuses checked.
//
// A run that failed leaves no empty file of its own: every file that one of
// its opens for writing created (none was there) and that is still empty
// is removed, whichever road made it and wherever it stopped. A file the
// run found there is never removed (an earlier copy stays as the run left
// it), and neither is one that holds anything.
void close_all_units(RunEnd end = RunEnd::Succeeded);

// Bytes left to read on `unit` from its current position; -1 for a unit
// without a file (not connected, or the console).
std::int64_t remaining_bytes(int unit);

// The name a unit's file is known by, for diagnostics ("" when not connected).
std::string unit_file_name(int unit);

}  // namespace rada::io
