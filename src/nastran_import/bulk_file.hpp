// The NASTRAN bulk-data file as the reader of conversion 1 sees it: a
// sequence of cards, each a line whose columns 1-8 hold a key the reader
// knows, with the lines after it taken by position as its further lines;
// and the reading of a card's fields through the record engine's layouts.
// The file is read again from its start for every pass, so that no more of
// it than one card is held at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/layout.hpp"
#include "io/record_io.hpp"
#include "io/units.hpp"

namespace rada {

// The cards the reader knows, whatever their field width.
enum class BulkCard : std::uint8_t {
  Grid,
  Pshell,
  Pbeam,
  Pvisc,
  Pbar,
  Psolid,
  Mat1,
  Ctria3,
  Cquad4,
  Cbeam,
  Cvisc,
  Cbar,
  Spc1,
  Chexa,
};

// One key of columns 1-8: a card in one field width.
struct BulkKey {
  std::string_view text;  // 8 characters, blank-padded: "GRID    ", "GRID*   "
  BulkCard card;
  bool large;
};

// Whether the line is a card written in free field ("GRID,1,,0.,0.,0."):
// the text before its first comma names a card the reader knows.
bool is_free_field_card(std::string_view line);

// A card of the file as a pass meets it: its key, the number of its key
// line (from 1), and its lines: the key line, then the lines after it up to
// the next line with a key or the end of the file (at most as many as the
// longest card the reader takes).
struct BulkCardLines {
  const BulkKey* key = nullptr;
  std::int64_t line = 0;
  std::span<const std::string> lines;
};

// One line of a card's read: the line (0 the key line, 1 the next, ...), the
// layout it is read with and how many of the read's items it takes, in
// order. An unchecked line ends the run when it cannot be read.
struct LineRead {
  LineRead(int offset_, std::string_view layout_, int items_, bool unchecked_ = false)
      : offset(offset_), layout(layout_), items(items_), unchecked(unchecked_) {}
  int offset;
  io::Layout layout;
  int items;
  bool unchecked;
};

// A card's read in both field widths.
struct CardRead {
  std::vector<LineRead> small;
  std::vector<LineRead> large;
};

// The most lines a card's read goes into: a large-field PBEAM's seventh.
constexpr std::size_t kMaxCardLines = 7;

// The file connected to a unit, read from its start once per pass.
class BulkFile {
 public:
  explicit BulkFile(int unit);

  // Reads the file from its start: every line without a key goes to
  // `other(line, number)`, every card to `card(card)`, which returns false
  // to end the pass. A CR LF line end reads like an LF. Returns the I/O
  // status of a failed read of the file, 0 otherwise.
  template <class Other, class Card>
  int scan(Other&& other, Card&& card);
  template <class Card>
  int each_card(Card&& card) {
    return scan([](std::string_view, std::int64_t) {}, card);
  }

  // Reads the card's fields into `items` with the read of its width. A line
  // the card lacks (the line in its place carries a key, or the file has
  // ended) is not read: its items keep their values and `short_card` is set
  // when it had any. Returns the status of the first line that failed, 0
  // otherwise; an unchecked line that fails ends the run.
  int read(const BulkCardLines& card, const CardRead& spec, std::span<const io::InItem> items,
           bool& short_card) const;

  const std::string& name() const { return name_; }

 private:
  // The key of a line, or null.
  static const BulkKey* key_of(std::string_view line);
  // Connects the scan to the unit's file at its start; null when the unit
  // is not connected.
  io::Connection* rewind() const;

  int unit_;
  std::string name_;
  std::string record_;
  std::vector<std::string> lines_;  // the lines of the card in hand, reused
};

template <class Other, class Card>
int BulkFile::scan(Other&& other, Card&& card) {
  io::Connection* file = rewind();
  if (file == nullptr) return io::kReadError;
  BulkCardLines current;
  std::size_t count = 0;
  std::int64_t number = 0;
  auto hand_over = [&]() {
    current.lines = std::span<const std::string>(lines_.data(), count);
    return card(static_cast<const BulkCardLines&>(current));
  };
  int st;
  while ((st = file->read_text_record(record_)) == io::kOk) {
    ++number;
    const BulkKey* key = key_of(record_);
    if (key == nullptr) {
      other(std::string_view(record_), number);
      if (current.key != nullptr && count < kMaxCardLines) lines_[count++].assign(record_);
      continue;
    }
    if (current.key != nullptr && !hand_over()) return io::kOk;
    current.key = key;
    current.line = number;
    count = 0;
    lines_[count++].assign(record_);
  }
  if (st != io::kEndOfFile) return st;
  if (current.key != nullptr) hand_over();
  return io::kOk;
}

}  // namespace rada
