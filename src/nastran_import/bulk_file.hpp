// The NASTRAN bulk-data file as the reader of conversion 1 sees it: a
// sequence of cards, each a line whose columns 1-8 hold a key of the key
// table, with the lines after it that continue it as its further lines; and
// the reading of a card's fields through the record engine's layouts. The
// file is read again from its start for every pass, so that no more of it
// than one card is held at a time.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/blanks.hpp"
#include "io/layout.hpp"
#include "io/record_io.hpp"
#include "io/units.hpp"

namespace rada {

// The cards of the key table, whatever their field width: those the reader
// converts, then the kinds it passes over although they change the model.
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
  OtherElement,     // an element card of a kind the reader does not convert
  OtherConstraint,  // a constraint card other than SPC1
};

// Whether the reader converts the card, rather than passing it over.
constexpr bool is_converted(BulkCard card) { return card < BulkCard::OtherElement; }

// One key of columns 1-8: a card in one field width.
struct BulkKey {
  std::array<char, 8> chars;  // blank-padded: "GRID    ", "GRID*   "
  BulkCard card;
  bool large;
  // The card may hold more lines than any read takes (an SPC1's grid list,
  // a CHEXA's mid-side grids): every line of it is kept, not only the first
  // `kMaxCardLines`.
  bool keeps_every_line;
  std::string_view text() const { return {chars.data(), chars.size()}; }
};

// Whether the line is written in free field: a card ("GRID,1,,0.,0.,0.")
// whose text before the first comma names a card of the key table, in any
// case, or a continuation ("+,6", ",6") whose text before the first comma,
// at most 8 columns, is blank or begins with "+" or "*".
bool is_free_field_line(std::string_view line);

inline bool is_comment_line(std::string_view line) { return !line.empty() && line[0] == '$'; }

// The continuation mark of a card's line: its columns 74-80 (field 10 but
// its first column, which holds "+" or a blank), blank-padded. A line whose
// columns 2-8 repeat it continues that line, whatever the mark spells.
using ContinuationMark = std::array<char, 7>;
inline ContinuationMark continuation_mark(std::string_view line) {
  ContinuationMark mark;
  mark.fill(' ');
  if (line.size() > 73) line.copy(mark.data(), mark.size(), 73);
  return mark;
}

// What a line is to the card above it, whose last line has the
// continuation mark `above`. An empty line, a line of blanks and a comment line neither continue
// nor end it. A line whose column 1 holds "+" or "*", as NASTRAN's
// continuations do, or a comma, as a continuation in free field does,
// continues it; so does a line whose column 1 is blank, unless it is a
// card shifted out of its columns (`is_shifted_card`). Any other line is
// the next card.
enum class LineRole : std::uint8_t { Continues, PassedOver, Ends };
LineRole line_role(std::string_view line, const ContinuationMark& above);

// Whether a line whose column 1 is blank is a card shifted out of its
// columns: its first word begins in columns 2-8, ends at a blank, a tab or
// a comma, and names a card of the key table in any case ("  GRID 4",
// " cquad4* 3"); but not when its columns 2-8 repeat the mark of the line
// above, which it then continues (" SPC" under a line whose field 10 is
// "+SPC"), nor when it is a case-control command ("  SPC = 1").
bool is_shifted_card(std::string_view line, const ContinuationMark& above);

// Where a line names a card: the first column of the name (from 0) and its
// length, 0 when the line names none.
struct CardNamed {
  std::size_t offset = 0;
  std::size_t length = 0;
  explicit operator bool() const { return length > 0; }
  std::string_view in(std::string_view line) const { return line.substr(offset, length); }
};

// What the warning of lines passed over says of a line that no card takes:
// where it names a card of the key table otherwise than as its key, with a
// word that begins in columns 1-8 (in lower case, after blanks or a tab,
// ended by a tab or a comma, or with its fields out of their columns), the
// name as written, with the "*" of large field. Nothing for a key line,
// and for a case-control command ("SPC = 1").
CardNamed misnamed_card(std::string_view line);

// Whether the line is an INCLUDE statement, in any case of its letters.
bool is_include_line(std::string_view line);

// A card of the file as a pass meets it: its key, the number of its key
// line (from 1), and its lines: the key line, then the lines after it that
// continue it, the comments among them left out, up to the next card or the
// end of the file (at most `kMaxCardLines` of a card that does not keep
// every line).
struct BulkCardLines {
  const BulkKey* key = nullptr;
  std::int64_t line = 0;
  std::span<const std::string> lines;
};

// Line `l` of the card as its fields are read: a further line in free field
// reads as blank.
inline std::string_view fixed_field_line(const BulkCardLines& card, std::size_t l) {
  return l > 0 && is_free_field_line(card.lines[l]) ? std::string_view() : card.lines[l];
}

// Calls `visit(field, text)` for the data fields of the card's lines, in
// order, from the key line's first (field 0: columns 9-16, or 9-24 in large
// field) on: eight fields of 8 columns a line in small field, four of 16 in
// large field. A field beyond the end of its line is empty, and so is every
// field of a line in free field, which the reader does not take. Stops when
// `visit` returns false, and returns false then.
template <class Visit>
bool each_field(const BulkCardLines& card, Visit&& visit) {
  const std::size_t width = card.key->large ? 16 : 8;
  int field = 0;
  for (std::size_t l = 0; l < card.lines.size(); ++l) {
    const std::string_view line = fixed_field_line(card, l);
    for (std::size_t column = 8; column < 72; column += width, ++field)
      if (!visit(field, column < line.size() ? line.substr(column, width) : std::string_view()))
        return false;
  }
  return true;
}

// One line of a card's read: the line (0 the key line, 1 the next, ...), the
// layout it is read with and how many of the read's items it takes, in
// order.
struct LineRead {
  LineRead(int offset_, std::string_view layout_, int items_)
      : offset(offset_), layout(layout_), items(items_) {}
  int offset;
  io::Layout layout;
  int items;
};

// A card's read in both field widths.
struct CardRead {
  std::vector<LineRead> small;
  std::vector<LineRead> large;
};

// The most lines a card's read goes into: a large-field PBEAM's seventh.
// A card that keeps every line has no such bound.
constexpr std::size_t kMaxCardLines = 7;
inline std::size_t most_card_lines(const BulkKey& key) {
  return key.keeps_every_line ? SIZE_MAX : kMaxCardLines;
}

// The file connected to a unit, read from its start once per pass.
class BulkFile {
 public:
  explicit BulkFile(int unit);

  // Reads the file from its start: every line without a key goes to
  // `other(line, number, role)`, with what it is to the line above it that
  // was not passed over, every card to `card(card)`, which returns false
  // to end the pass. A CR LF line end reads like an LF. Returns the I/O
  // status of a failed read of the file, 0 otherwise.
  template <class Other, class Card>
  int scan(Other&& other, Card&& card);
  template <class Card>
  int each_card(Card&& card) {
    return scan([](std::string_view, std::int64_t, LineRole) {}, card);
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
  // the card lacks (the next card or the end of the file comes first) is
  // not read: its items keep their values and `short_card` is set when it
  // had any. A line in free field reads as blank. Returns the status of the
  // first line that failed, 0 otherwise.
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
  // Room for one more line of the card in hand at `count`; a card that
  // keeps every line may need more than the lines kept for every card.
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
  bool taking = false;  // the lines after the card in hand may still continue it
  ContinuationMark above = continuation_mark({});  // of the last line not passed over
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
      const LineRole role = line_role(record_, above);
      other(std::string_view(record_), number, role);
      if (role == LineRole::PassedOver) continue;
      above = continuation_mark(record_);
      if (taking) {
        if (role == LineRole::Continues) line_at(count++).assign(record_);
        // Ends: the next card, of a kind the reader does not know.
        if (role == LineRole::Ends || count == most_card_lines(*current.key)) taking = false;
      }
      continue;
    }
    above = continuation_mark(record_);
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
  if (!found_complete_)
    return each_card([&](const BulkCardLines& c) { return wanted(c.key->card) ? card(c) : true; });
  io::Connection* file = io::find_unit(unit_);
  if (file == nullptr) return io::kReadError;
  BulkCardLines current;
  for (std::size_t i = 0; i + 1 < found_.size(); ++i) {
    const BulkKey* key = key_at(found_key_[i]);
    if (!wanted(key->card)) continue;
    // The key line and the lines that continue it, as the scan took them:
    // never beyond the next card found.
    const std::int64_t before_next = found_[i + 1].line - found_[i].line;
    const std::size_t most = most_card_lines(*key);
    if (int st = file->seek(found_[i].offset, found_[i].line - 1); st != io::kOk) return st;
    std::size_t lines = 0;
    ContinuationMark above = continuation_mark({});
    for (std::int64_t read = 0; read < before_next && lines < most; ++read) {
      std::string& line = line_at(lines);
      // A line the scan read is no end of the file: the file changed since.
      if (int st = file->read_text_record(line); st != io::kOk)
        return st == io::kEndOfFile ? io::kReadError : st;
      if (read > 0) {
        const LineRole role = line_role(line, above);
        if (role == LineRole::PassedOver) continue;
        if (role == LineRole::Ends) break;
      }
      above = continuation_mark(line);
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
