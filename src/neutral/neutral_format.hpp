// The Femap neutral files as this system writes them: text lines ended by
// CR LF, grouped in numbered blocks ("   -1", "   <number>", the entries,
// "   -1"), every field followed by a comma. Records that hold reals are
// squeezed lines: the items written in free form into a 128-character text,
// every blank taken out, the trailing blanks dropped. So an 8-byte real goes
// out as 1PG24.15E3 writes it and a 4-byte real as 1PG15.7E2, without the
// blanks of those fields; the number forms are the record engine's, never
// made here.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "io/record_io.hpp"
#include "services/parallel.hpp"

namespace rada::neutral {

constexpr std::size_t kLineLength = 128;  // the longest line of a neutral file
constexpr std::size_t kTitleLength = 79;  // the longest title

// Composes the squeezed line of `items` into `line` (without trailing
// blanks). Returns 0, or the status of the free-form write when the items do
// not fit in 128 characters (`line` is then empty).
int squeeze_items(io::OutItems items, std::string& line);
inline int squeeze_items(std::initializer_list<io::OutItem> items, std::string& line) {
  return squeeze_items(io::OutItems(items.begin(), items.size()), line);
}

// `title` cut to 79 characters and without its trailing blanks.
std::string_view title_text(std::string_view title);

// The status of a file that stopped at a real that is an infinity or a NaN,
// which no reader of the file takes as a number. Reported as it happens,
// naming the entry (output set, point, or vector and entity).
constexpr int kNeutralValueNotFinite = 6200;

// One neutral file open for writing on its unit. The first failing write is
// kept as the file's status and every later write is skipped, so that a
// full disk or a lost file is reported once, by whoever owns the file.
class NeutralFile {
 public:
  explicit NeutralFile(int unit) : unit_(unit) {}
  // Records kept in `block`, each ending with CR LF, instead of written.
  explicit NeutralFile(std::string& block) : unit_(-1), block_(&block) {}

  int unit() const { return unit_; }
  int status() const { return status_; }
  bool ok() const { return status_ == 0; }
  // A capturing file reports nothing: what it stopped at is written again,
  // and reported, by the file it captures for.
  bool capturing() const { return block_ != nullptr; }
  // The failure was reported where it happened (a value that is not
  // finite); any other is a write that failed, which the owner reports.
  bool reported() const { return status_ == kNeutralValueNotFinite; }
  // Forgets an earlier failure: for the start of a run.
  void clear_status() { status_ = 0; }
  // Keeps a failure met outside its writes (an open that failed, already
  // reported): nothing more is written.
  void fail(int status) { take(status); }

  // "   -1" and "   <number>".
  void begin_block(std::int32_t number);
  // "   -1".
  void end_block();
  // One line holding `text` as it stands.
  void line(std::string_view text);
  // One record written with `layout`.
  void record(const io::Layout& layout, io::OutItems items);
  void record(const io::Layout& layout, std::initializer_list<io::OutItem> items) {
    record(layout, io::OutItems(items.begin(), items.size()));
  }
  // Hands what is written so far to the system, so that a failure shows
  // now rather than when the road closes the file.
  void flush();
  // Items 1..n in order, the records of item i written by `item(file, i)`;
  // large runs are laid out in blocks on several threads. The file and its
  // status are those of writing the items one by one.
  template <class Item>
  void each_item(std::int32_t n, Item&& item);
  // One squeezed line of `items`.
  void squeezed(io::OutItems items);
  void squeezed(std::initializer_list<io::OutItem> items) {
    squeezed(io::OutItems(items.begin(), items.size()));
  }

  // The vector whose entity lines follow, for naming an entity whose value
  // cannot be written.
  void set_vector(std::int32_t set_id, std::string_view title) {
    vector_set_ = set_id;
    vector_title_.assign(title);
  }
  std::int32_t vector_set() const { return vector_set_; }
  std::string_view vector_title() const { return vector_title_; }

 private:
  void take(int status) {
    if (status_ == 0) status_ = status;
  }

  int unit_;
  std::string* block_ = nullptr;  // the kept records of a capturing file
  int status_ = 0;
  std::string squeeze_buffer_;  // one line's text, kept from line to line
  std::int32_t vector_set_ = 0;
  std::string vector_title_;
};

template <class Item>
void NeutralFile::each_item(std::int32_t n, Item&& item) {
  each_in_ordered_blocks(*this, n, item, [](NeutralFile& file, const std::string& block) {
    file.take(io::write_text_records(file.unit_, block));
  });
}

// The two files of a run: the result neutral file (the base name with
// ".neu") and "geometry.neu"; and the list file, whose part of the result
// conversion is written the same way.
NeutralFile& result_neutral_file();
NeutralFile& geometry_neutral_file();
NeutralFile& list_file();

// ---- block entries ----------------------------------------------------------

// Block 100 whole: "   -1", "   100", an empty title line, "10.0,", "   -1".
void write_header_block(NeutralFile& out);

// Block 413: "<id>,<colour>," and the name.
void write_layer(NeutralFile& out, std::int32_t id, std::int32_t colour, std::string_view name);

// Every entry below that carries reals is written only when they are finite
// numbers: otherwise the file stops before the entry's first record, with
// the status kNeutralValueNotFinite and a message naming the entry.

// Block 450: id, title, "1,3,", the value as E15.8 squeezed ("0.00000000E+00,"),
// "   1," and an empty line.
void write_output_set(NeutralFile& out, std::int32_t id, std::string_view title, double value);

// Block 570: a point at (x, 0, z), or at the literal "0.,0.,0.," when it has
// no coordinates.
struct PointXZ {
  double x;
  double z;
};
// Point ids follow node numbers, which may lie anywhere in the 32-bit
// range: an id past it is written as it is, never wrapped.
void write_point(NeutralFile& out, std::int64_t id, std::int32_t layer, std::int32_t colour,
                 std::optional<PointXZ> at);

// Block 571: a straight line from point p1 to point p2.
void write_curve(NeutralFile& out, std::int64_t id, std::int32_t colour, std::int32_t layer,
                 std::int64_t p1, std::int64_t p2);

// Block 451: the eight records that open an output vector. The extremes are
// 8-byte or 4-byte reals as the writer's values are.
struct VectorHeader {
  std::int32_t set_id = 0;
  std::int32_t vector_id = 0;
  std::string_view title;
  io::OutItem smallest = 0.0;
  io::OutItem largest = 0.0;
  io::OutItem largest_magnitude = 0.0;
  std::array<std::int32_t, 3> components{};  // followed by seven zeros
  bool empty_sixth_record = false;           // an empty line in place of "0,"
  std::int32_t entity_at_smallest = 0;
  std::int32_t entity_at_largest = 0;
  std::int32_t category = 0;     // output category code
  std::int32_t entity_type = 0;  // 7 node results, 8 element results
  std::int32_t code = 0;         // the middle integer of "0,<code>,1,"
};
void write_vector_header(NeutralFile& out, const VectorHeader& h);

// One entity line "<entity>,<value>," of a vector.
void write_vector_value(NeutralFile& out, std::int32_t entity, const io::OutItem& value);

// "-1,0.,": the end of a vector.
void write_vector_end(NeutralFile& out);

}  // namespace rada::neutral
