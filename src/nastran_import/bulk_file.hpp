// The NASTRAN bulk-data file as the reader of conversion 1 sees it: a
// sequence of cards, each a line whose columns 1-8 hold a key the reader
// knows, with the lines after it taken by position as its further lines;
// and the reading of a card's fields through the record engine's layouts.
// The file is read again from its start for every pass, so that no more of
// it than one card is held at a time.
#pragma once

#include <algorithm>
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
  // The card goes on for as many lines as its writer needed (an SPC1 list):
  // its further lines are those that continue it, however many.
  bool open_ended = false;
};

// Whether the line is a card written in free field ("GRID,1,,0.,0.,0."):
// the text before its first comma names a card the reader knows.
bool is_free_field_card(std::string_view line);

// Whether the line can continue an open-ended card: it is empty, or its
// column 1 holds "+", "*" or a blank, as NASTRAN's continuation lines do. A
// comment, a card the reader passes over or ENDDATA ends the card.
bool is_continuation_line(std::string_view line);

// The name in columns 1-8 ("CQUAD8", "CTETRA*") when the line begins an
// element card of bulk data that the reader does not convert; empty
// otherwise.
std::string_view unconverted_element_key(std::string_view line);

// Whether the line is an INCLUDE statement, in any case of its letters.
bool is_include_line(std::string_view line);

// A card of the file as a pass meets it: its key, the number of its key
// line (from 1), and its lines: the key line, then the lines after it up to
// the next line with a key or the end of the file (at most as many as the
// longest card the reader takes; an open-ended card's up to the first line
// that does not continue it).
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
// An open-ended card has no such bound.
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

  // After a scan that ran to the end: the cards whose card `wanted` takes,
  // in file order, each read again from where the scan found it, with the
  // lines the scan gave it. Returns as scan does.
  template <class Wanted, class Card>
  int each_found_card(Wanted&& wanted, Card&& card);
  // After a scan that ran to the end: how many of its cards are `card`s.
  std::int64_t found_count(BulkCard card) const;
  bool found_all() const { return found_complete_; }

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
  // A key by its place in the key table, and the reverse.
  static std::uint8_t key_index(const BulkKey* key);
  static const BulkKey* key_at(std::uint8_t index);
  // Connects the scan to the unit's file at its start; null when the unit
  // is not connected.
  io::Connection* rewind() const;

  // Where the last scan found each card: the later passes read only the
  // cards they take, instead of the whole file again.
  struct Found {
    std::int64_t offset;  // of the key line
    std::int64_t line;    // its number, from 1
  };

  int unit_;
  std::string name_;
  std::string record_;
  std::vector<std::string> lines_;  // the lines of the card in hand, reused
  // Room for one more line of the card in hand at `count`; an open-ended
  // card may need more than the lines kept for every card.
  std::string& line_at(std::size_t count) {
    if (count == lines_.size()) lines_.emplace_back();
    return lines_[count];
  }
  std::vector<Found> found_;
  std::vector<std::uint8_t> found_key_;  // index into the key table
  bool found_complete_ = false;
};

template <class Other, class Card>
int BulkFile::scan(Other&& other, Card&& card) {
  io::Connection* file = rewind();
  if (file == nullptr) return io::kReadError;
  found_.clear();
  found_key_.clear();
  found_complete_ = false;
  // Room for a card in every 32 bytes of the file: untouched room costs no
  // memory, and the places are not copied again and again as they grow.
  const std::size_t expected = std::size_t(std::max<off_t>(file->remaining(), 0) / 32) + 16;
  found_.reserve(expected);
  found_key_.reserve(expected);
  BulkCardLines current;
  std::size_t count = 0;
  std::int64_t number = 0;
  bool taking = false;  // the lines without a key still belong to the card in hand
  auto hand_over = [&]() {
    current.lines = std::span<const std::string>(lines_.data(), count);
    return card(static_cast<const BulkCardLines&>(current));
  };
  int st;
  for (;;) {
    const std::int64_t offset = file->tell();
    if ((st = file->read_text_record(record_)) != io::kOk) break;
    ++number;
    const BulkKey* key = key_of(record_);
    if (key == nullptr) {
      other(std::string_view(record_), number);
      if (taking) {
        if (!current.key->open_ended)
          lines_[count++].assign(record_);
        else if (is_continuation_line(record_))
          line_at(count++).assign(record_);
        else
          taking = false;
        if (!current.key->open_ended && count == kMaxCardLines) taking = false;
      }
      continue;
    }
    if (current.key != nullptr && !hand_over()) return io::kOk;
    current.key = key;
    current.line = number;
    count = 0;
    lines_[count++].assign(record_);
    taking = true;
    found_.push_back({offset, number});
    found_key_.push_back(key_index(key));
  }
  if (st != io::kEndOfFile) return st;
  if (current.key != nullptr) hand_over();
  found_.push_back({file->tell(), number + 1});  // where a card after the last would start
  found_complete_ = true;
  return io::kOk;
}

template <class Wanted, class Card>
int BulkFile::each_found_card(Wanted&& wanted, Card&& card) {
  if (!found_complete_) return each_card([&](const BulkCardLines& c) {
      return wanted(c.key->card) ? card(c) : true;
    });
  io::Connection* file = io::find_unit(unit_);
  if (file == nullptr) return io::kReadError;
  BulkCardLines current;
  for (std::size_t i = 0; i + 1 < found_.size(); ++i) {
    const BulkKey* key = key_at(found_key_[i]);
    if (!wanted(key->card)) continue;
    // The key line and the lines up to the next card's, as the scan took them.
    const std::int64_t before_next = found_[i + 1].line - found_[i].line;
    const std::size_t most = std::size_t(
        key->open_ended ? before_next
                        : std::min<std::int64_t>(before_next, std::int64_t(kMaxCardLines)));
    if (int st = file->seek(found_[i].offset, found_[i].line - 1); st != io::kOk) return st;
    std::size_t lines = 0;
    while (lines < most) {
      std::string& line = line_at(lines);
      // A line the scan read is no end of the file: the file changed since.
      if (int st = file->read_text_record(line); st != io::kOk)
        return st == io::kEndOfFile ? io::kReadError : st;
      if (lines > 0 && key->open_ended && !is_continuation_line(line)) break;
      ++lines;
    }
    current.key = key;
    current.line = found_[i].line;
    current.lines = std::span<const std::string>(lines_.data(), lines);
    if (!card(static_cast<const BulkCardLines&>(current))) return io::kOk;
  }
  return io::kOk;
}

}  // namespace rada
