// The protocol every card reader of the deck follows, written once.
//
// A counted card (a header with a count, then one item per entry of its
// table) is described by a row of data: its keyword, its read-counter slot,
// its count, its table's columns in card field order, the layouts of its item
// lines, and its optional '+' line with the defaults that stand in for a
// missing one. One locator and one record reader read every such card:
// inline in a text deck, from an external text or binary card file, and from
// a binary card stream, where an item is one record holding all its fields.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "deck/deck_model.hpp"
#include "services/unit_numbers.hpp"

namespace rada {

// The signature of every card reader the dispatchers call.
using CardReader = void (*)(std::int32_t& deck_binary, int unit, std::int32_t& card_echo,
                            std::int32_t& ierr);

// One text line of an item: its layout fills `count` columns from `first`.
struct ItemLineSpec {
  std::string_view layout;
  int first;
  int count;
};

// The optional '+' line after an item's lines. A missing '+' line gives each
// of its columns its default: 0, or the value of the column named in
// `default_from` (an index into the card's columns; -1 for 0).
struct PlusLineSpec {
  std::string_view layout;
  int first;
  int count;
  std::array<int, 8> default_from{-1, -1, -1, -1, -1, -1, -1, -1};
};

// How the reads of a card on `unit` went: whether the card failed, whether
// a read met the end of the file (every later read would meet it again),
// and the status of a read that the file itself refused (an I/O error, a
// line beyond the longest record). Such a read is no failure of the card's
// content: it is reported at once (refused_card_read), the card reads
// nothing more, and the deck reading ends with that status.
class ReadTally {
 public:
  explicit ReadTally(int read_unit) : unit_(read_unit) {}
  bool failed() const { return failed_; }
  bool at_end() const { return at_end_; }
  std::int32_t refused() const { return refused_; }

  // Sums the status of one of the card's reads, just made.
  void add(int status);
  // Sums the status of a line read earlier and parsed since: only what the
  // line holds can have failed, and the unit's last read says nothing of it.
  void add_parsed(int status);
  // Fails the card for what it holds, with no read to blame (an item cut
  // short by the next card, fewer items than the count, a list without
  // room).
  void fail() { failed_ = true; }
  // Takes the status of a look at the next line, which the card does not
  // sum: a read the file refused is reported, and stops the card. Returns
  // whether the card is stopped, by this look or an earlier read.
  bool stopped_by_look(int status);

 private:
  int unit_;
  bool failed_ = false;
  bool at_end_ = false;
  std::int32_t refused_ = 0;
};

struct CountedCardSpec {
  std::string_view keyword;  // 8 characters, blank-padded
  int slot;                  // read-counter slot
  std::int32_t& (*count)(DeckModel&);
  std::vector<ColumnRef> (*columns)(DeckModel&);  // in card field order
  std::span<const ItemLineSpec> lines;            // text item lines, in order
  const PlusLineSpec* plus = nullptr;             // null: the card has no '+' line
  // Runs after each item is read (its clamps); `text` tells the form.
  void (*after_item)(DeckModel&, std::int32_t i, bool text) = nullptr;
  // A card whose header carries no count (the free-field layers): the
  // number of items is `count` as it stands when the card is read, the text
  // header is (A8,24X,A56,I8), the binary header is the keyword alone, and
  // the items are inline only when the header names no file and the number
  // is not 0.
  bool header_has_count = true;
  // Storage of the card beyond its columns, created with the same rows.
  void (*allocate_more)(DeckModel&, std::int32_t rows) = nullptr;
  // The end of the "can't open" message when it is not " ) at Card[" +
  // keyword + "] *** ".
  std::string_view cant_open_closing = {};
  // Reads item i itself instead of the item lines, '+' line and record.
  void (*read_item)(DeckModel&, int unit, bool binary, std::int32_t i, ReadTally&) = nullptr;
};

// The count `Count` of the store, as a card row's count accessor.
template <std::int32_t DeckModel::*Count>
std::int32_t& count_of(DeckModel& m) {
  return m.*Count;
}

// The columns of the table `Table` of the store, in card field order.
template <auto Table>
std::vector<ColumnRef> table_columns(DeckModel& m) {
  auto c = (m.*Table).columns();
  return std::vector<ColumnRef>(c.begin(), c.end());
}

// The locator of a counted card: the card's header line or record is the
// next thing to read on `unit`.
void read_counted_card(const CountedCardSpec& card, std::int32_t& deck_binary, int unit,
                       std::int32_t& card_echo, std::int32_t& ierr);

// The record reader of a counted card: reads the card from an external card
// file positioned at its header (form 0 text, any other value binary).
void read_counted_data(const CountedCardSpec& card, std::int32_t form, int unit,
                       std::int32_t& card_echo, std::int32_t& ierr);

// Defines the two named entry points of a counted card over its row: the
// locator `read_<name>_card` and the record reader `read_<name>_data`.
#define RADA_COUNTED_CARD_ENTRY_POINTS(name, spec)                                      \
  void read_##name##_card(std::int32_t& deck_binary, int unit, std::int32_t& card_echo, \
                          std::int32_t& ierr) {                                         \
    read_counted_card(spec, deck_binary, unit, card_echo, ierr);                        \
  }                                                                                     \
  void read_##name##_data(std::int32_t form, int unit, std::int32_t& card_echo,         \
                          std::int32_t& ierr) {                                         \
    read_counted_data(spec, form, unit, card_echo, ierr);                               \
  }

// The `binary` argument of the two readers below for a text file, read
// line by line.
constexpr bool kTextLines = false;

// Reads the keyword of the next line (its columns 1-8, a shorter line
// padded with blanks) or record (its first 8 bytes) on `unit` into `key`;
// returns the read's status.
[[nodiscard]] int read_card_key(int unit, bool binary, std::string& key);

// Reads on `unit` line by line (text) or record by record (binary) up to the
// first whose keyword is `key`, which is left just read: a deck searched for
// the card that gives its mode (CONTROL, MODE), an external card file for
// its card's header. A text line longer than any record is not that card
// and is passed over: a binary card stream looked at as text may go on for
// more than that without a line feed, and the reader that takes a text deck
// meets the line and refuses it. Returns 0 when the card is found, else the
// status of the read that ended the look (the end of the file, a record too
// short for a keyword, or a read the file itself refused).
[[nodiscard]] int find_card_key(int unit, std::string_view key, bool binary);

// For a failed read of a card reader on `unit` (the deck's copy or card
// stream, or the external card file on unit 16): when the file could not be
// read, reports it naming the deck or the card file (as its working copy
// when the cards are read from one), sets `ierr` to the status and returns
// true; otherwise (success, the end of the file, a failure of the record's
// content) returns false for the card's own rules.
bool refused_card_read(int unit, int status, std::int32_t& ierr);

// Ends a card: a refused read gives `ierr` its status (reported already);
// any other failed read one message 2700 naming `current_card_key`, unless
// the card stopped on 3001.
void finish_card(const ReadTally& tally, std::int32_t& ierr);

// The repetition guard and read counter of a card: returns false (with
// `ierr` 2710) when the card was read before in this deck.
bool count_card_once(int slot, std::int32_t& ierr);

// Messages of the card protocol, each built in a 256-character line of 20
// blanks and the text, and reported with its number.
void report_read_error(std::string_view key);       // 2700
void report_card_repetition(std::string_view key);  // 2710
// 2024; `closing` empty: " ) at Card[" + keyword + "] *** ".
void report_cant_open_card_file(std::string_view file, std::string_view keyword,
                                std::string_view closing = {});
void report_card_not_in_file(std::string_view key, std::string_view file);  // 2025
void report_allocation_error(std::string_view key);                         // 3001

}  // namespace rada
