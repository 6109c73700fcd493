// A binary result file of the analysis program (".TP18", ".TP20") as the
// result conversion reads it: its records are indexed once (place, length
// and first bytes), so that every search for a kind's headers is a walk
// over the index and every data record is read by going straight to it.
// The walks keep the order and the outcome of reading the file record by
// record: a record too short for its first four bytes ends a walk, as the
// end of the file does. A read that the system refuses is no end: the
// index reports it and the conversion ends.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/record_io.hpp"

namespace rada::neutral {

// The leading fields of a header record: "MAXR" (16 bytes) or "SNAP" (32
// bytes, with a step and its time).
struct ResultHeader {
  std::int32_t kind = 0;
  std::int32_t sub_type = 0;
  std::int32_t step = 0;
  double time = 0.0;
};

class ResultFile {
 public:
  static constexpr std::size_t kHeadBytes = 32;

  // Indexes the file on `unit` from its start, up to the end of the file or
  // the first record cut short or too short for its byte counts, and
  // rewinds it. A unit without a file gives an empty index. Returns 0, or
  // the status of a read that the file itself refused, reported as message
  // 15011 naming the file and the record; the index then holds the records
  // before it, and the file is not to be converted.
  int index(int unit);

  int unit() const { return unit_; }
  const std::string& name() const { return name_; }  // as the file was opened
  std::size_t size() const { return records_.size(); }
  std::int32_t length(std::size_t r) const { return records_[r].length; }

  // Whether a walk can read the first four bytes of record r; false past the
  // last record.
  bool readable(std::size_t r) const { return r < records_.size() && records_[r].length >= 4; }
  // Whether record r begins with the four characters `tag`.
  bool tagged(std::size_t r, std::string_view tag) const;
  // The header fields of record r when it begins with `tag` and holds at
  // least `bytes` bytes (16 or 32; 24 for the tag, kind, sub-type, step and
  // time alone).
  std::optional<ResultHeader> header(std::size_t r, std::string_view tag, std::size_t bytes) const;
  // The first 4-byte integer of record r (a data record's count); none when
  // the record is shorter or does not exist.
  std::optional<std::int32_t> leading_int(std::size_t r) const;
  // Reads record r with `items`; the status of the read (read_refused() of
  // unit() tells a refused read from a record that cannot hold the items).
  int read(std::size_t r, io::InItems items) const;

 private:
  struct Record {
    std::int64_t offset;
    std::int32_t length;
    std::array<char, kHeadBytes> head;
  };
  int unit_ = 0;
  std::string name_;
  std::vector<Record> records_;
};

}  // namespace rada::neutral
