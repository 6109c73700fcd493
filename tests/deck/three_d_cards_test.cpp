// The cards of the three-dimensional structural part: MSOLID3D, SOLID3D,
// NODE3D, MSHELL3D, MBEAM3D, SHELL3D and BEAM3D, inline in a text deck, in
// binary card streams and from external text and binary card files; the
// messages of their protocol, the orientation rule of BEAM3D, and their
// independence from the plane model. The second spring family has no card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../support/deck_fixture.hpp"
#include "deck/card_protocol.hpp"
#include "io/units.hpp"
#include "services/unit_numbers.hpp"

namespace rada {
namespace {

using test::f64;
using test::le32;
using test::record;

namespace fs = std::filesystem;

// A stored row: every column of the item as a number, characters as their
// codes ('V' is 86); BEAM3D rows end with the derived orientation node.
using Row = std::vector<double>;

// A value a row does not compare: the field failed to read, or follows the
// failing field on its line.
const double kAny = std::numeric_limits<double>::quiet_NaN();

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

const std::string kMode = "MODE           1\n";
const std::string kType = "TYPE    STATIC\n";
const std::string kIndent(20, ' ');

const std::string kModeRecord = record("MODE    " + le32(1));
const std::string kTypeRecord = record("TYPE    STATIC  " + f64(9.8));

// ---- console lines -----------------------------------------------------------

std::string numbered(const std::string& number, const std::string& text) {
  return "  **** ERROR NO." + number + "\r\n" + kIndent + text + "\r\n";
}
std::string read_error(std::string_view keyword8) {
  return numbered(" 2700", "*** READ ERROR!!!  CARD[" + std::string(keyword8) + "] ***");
}
std::string unknown(const std::string& text) { return numbered("UNKNOWN", text); }

// ---- deck lines ----------------------------------------------------------------

std::string right(std::size_t width, std::string_view v) {
  return std::string(width - std::min(width, v.size()), ' ') + std::string(v);
}
std::string cols(std::size_t width, std::initializer_list<std::string_view> values) {
  std::string s;
  for (std::string_view v : values) s += right(width, v);
  return s;
}
// Fields of 8 and of 16 columns, each right-justified.
std::string c8(std::initializer_list<std::string_view> values) { return cols(8, values); }
std::string c16(std::initializer_list<std::string_view> values) { return cols(16, values); }
// A whole line of 8-column fields.
std::string line8(std::initializer_list<std::string_view> values) { return c8(values) + "\n"; }
// Text filling a field of `width` columns from its left.
std::string text(std::size_t width, std::string_view v) {
  std::string s(v);
  s.resize(width, ' ');
  return s;
}

// A counted card's header line (A8,I8,16X,A56,I8).
std::string header(std::string_view key, int count, const std::string& file = "", int form = 0) {
  char buf[100];
  std::snprintf(buf, sizeof buf, "%-8.8s%8d%16s%-56s%8d", std::string(key).c_str(), count, "",
                file.c_str(), form);
  return std::string(buf) + "\n";
}

// ---- binary records --------------------------------------------------------------

std::string ints(std::initializer_list<std::int32_t> values) {
  std::string s;
  for (std::int32_t v : values) s += le32(v);
  return s;
}
std::string reals(std::initializer_list<double> values) {
  std::string s;
  for (double v : values) s += f64(v);
  return s;
}
// A binary header record: the 8-character keyword and the count.
std::string header_record(std::string_view keyword8, std::int32_t count) {
  return record(std::string(keyword8) + le32(count));
}

// ---- how a test sees a table ------------------------------------------------------

double value_at(const ColumnRef& c, std::int32_t i) {
  switch (c.kind) {
    case ColumnKind::Int:
      return (*static_cast<Column<std::int32_t>*>(c.column))(i);
    case ColumnKind::Real:
      return (*static_cast<Column<double>*>(c.column))(i);
    case ColumnKind::Char:
      break;
  }
  return (*static_cast<Column<char>*>(c.column))(i);
}

std::int32_t size_of(const ColumnRef& c) {
  switch (c.kind) {
    case ColumnKind::Int:
      return static_cast<Column<std::int32_t>*>(c.column)->size();
    case ColumnKind::Real:
      return static_cast<Column<double>*>(c.column)->size();
    case ColumnKind::Char:
      break;
  }
  return static_cast<Column<char>*>(c.column)->size();
}

std::vector<Row> rows_of_columns(const std::vector<ColumnRef>& columns) {
  std::vector<std::int32_t> sizes;
  for (const ColumnRef& c : columns) sizes.push_back(size_of(c));
  auto [lo, hi] = std::minmax_element(sizes.begin(), sizes.end());
  if (*lo != *hi) ADD_FAILURE() << "the columns of a table differ in length";
  std::vector<Row> rows;
  for (std::int32_t i = 1; i <= *lo; ++i) {
    Row r;
    for (const ColumnRef& c : columns) r.push_back(value_at(c, i));
    rows.push_back(r);
  }
  return rows;
}

template <auto Table>
std::vector<Row> table_rows(DeckModel& m) {
  return rows_of_columns(table_columns<Table>(m));
}
std::vector<Row> beam3d_rows(DeckModel& m) {
  std::vector<ColumnRef> columns = table_columns<&DeckModel::beam3d_table>(m);
  columns.push_back(m.beam3d_table.beam3d_vnode);
  return rows_of_columns(columns);
}

// Whether `actual` holds `expected`, kAny matching any value.
bool matches(const Row& actual, const Row& expected) {
  if (actual.size() != expected.size()) return false;
  for (std::size_t k = 0; k < actual.size(); ++k)
    if (!std::isnan(expected[k]) && actual[k] != expected[k]) return false;
  return true;
}

struct Card {
  std::string_view name;
  std::string_view keyword;  // 8 characters
  std::int32_t DeckModel::*count;
  std::vector<Row> (*rows)(DeckModel&);
  int slot;
  int lines;  // text lines per item
};

const Card kCards[] = {
    {"MSOLID3D", "MSOLID3D", &DeckModel::msolid3, table_rows<&DeckModel::msolid3d_table>, 88, 1},
    {"SOLID3D", "SOLID3D ", &DeckModel::nsolel3, table_rows<&DeckModel::solid3d_table>, 89, 1},
    {"NODE3D", "NODE3D  ", &DeckModel::ndpt3, table_rows<&DeckModel::node3d_table>, 90, 1},
    {"MSHELL3D", "MSHELL3D", &DeckModel::mshell3, table_rows<&DeckModel::mshell3d_table>, 92, 1},
    {"MBEAM3D", "MBEAM3D ", &DeckModel::mbeam3, table_rows<&DeckModel::mbeam3d_table>, 93, 3},
    {"SHELL3D", "SHELL3D ", &DeckModel::nstsel3, table_rows<&DeckModel::shell3d_table>, 94, 1},
    {"BEAM3D", "BEAM3D  ", &DeckModel::nbeael3, beam3d_rows, 95, 1},
};

const Card& card(std::string_view name) {
  for (const Card& c : kCards)
    if (c.name == name) return c;
  ADD_FAILURE() << "no card " << name;
  return kCards[0];
}

std::int32_t count_of(std::string_view name) { return model().*card(name).count; }
std::vector<Row> rows_of(std::string_view name) { return card(name).rows(model()); }
std::int32_t times_read(std::string_view name) {
  return model().reader.card_read_count[std::size_t(card(name).slot)];
}

class ThreeDCards : public test::DeckTest {
 protected:
  static void fresh_model() {
    static const DeckModel kFresh;
    model() = kFresh;
  }
  std::string read(const std::string& deck, const std::string& name, std::int32_t& ierr) {
    fresh_model();
    put(name, deck);
    ierr = -1;
    return read_deck(name, ierr);
  }
};

// ---- every card, every form ----------------------------------------------------------

enum class Form { Inline, Stream, TextFile, BinaryFile };

// The deck that holds `body` in the given form: inline after a header with
// `count`; a stream of the card's records; or a header naming the external
// card file whose content is `body`. A TYPE card follows the card.
std::string deck_of(Form form, std::string_view name, std::int32_t count, const std::string& body,
                    void (*put_file)(const std::string&, const std::string&)) {
  switch (form) {
    case Form::Inline:
      return kMode + header(card(name).keyword, count) + body + kType;
    case Form::Stream:
      return kModeRecord + body + kTypeRecord;
    case Form::TextFile:
      put_file("cards.txt", body);
      return kMode + header(name, 0, "cards.txt") + kType;
    case Form::BinaryFile:
      put_file("cards.bin", body);
      return kMode + header(name, 0, "cards.bin", 1) + kType;
  }
  return {};
}

TEST_F(ThreeDCards, EveryCardFillsItsTableInEveryForm) {
  // One MBEAM3D item of three lines; lines 2 and 3 begin with "+" or blanks,
  // and columns 41-56 of line 1 hold letters that must not be read.
  const std::string beam_material =
      c8({"1"}) + c16({"0.3", "7.8"}) + text(16, "not read") + c16({"2.1E8", "0.02"}) + "\n" +
      text(8, "+") + c16({"0.01", "1.0E-4", "2.0E-4"}) + "\n" + text(8, "+") +
      c16({"3.0E-4", "0.5", "0.6"}) + "\n";
  const Row beam_material_row{1, 0.3, 7.8, 2.1E8, 0.02, 0.01, 1.0E-4, 2.0E-4, 3.0E-4, 0.5, 0.6};
  const std::string node_record = record(ints({21}) + reals({1.25, -3.5, 1.0E3}) + ints({12, 1, 2, 3}));

  struct Case {
    const char* card;
    Form form;
    std::int32_t count;  // the header's count for inline items
    std::string body;
    std::int32_t stored_count;
    std::vector<Row> rows;
  } cases[] = {
      // Columns beyond 96 are not read; a short line reads 0, and a real
      // without a decimal point reads as a whole number.
      {"MSOLID3D", Form::Inline, 2,
       c8({"1"}) + c16({"0.3", "2.0", "2.0E8", "2.0E8", "0.05"}) + c8({"0", "7"}) + "\n" +
           c8({"2"}) + c16({"0.25", "18"}) + "\n",
       2, {{1, 0.3, 2.0, 2.0E8, 2.0E8, 0.05, 0}, {2, 0.25, 18, 0, 0, 0, 0}}},
      {"MSOLID3D", Form::Stream, 0,
       header_record("MSOLID3D", 1) +
           record(ints({4}) + reals({0.3, 1.9, 8.0E4, 9.0E4, 0.02}) + ints({-1})),
       1, {{4, 0.3, 1.9, 8.0E4, 9.0E4, 0.02, -1}}},
      // A lower-case keyword is found in the upper-cased copy.
      {"MSOLID3D", Form::TextFile, 0,
       "msolid3d       1\n" + c8({"5"}) + c16({"0.35", "1.7", "6.0E4", "6.5E4", "0.1"}) +
           c8({"2"}) + "\n",
       1, {{5, 0.35, 1.7, 6.0E4, 6.5E4, 0.1, 2}}},
      {"SOLID3D", Form::Inline, 2,
       line8({"1", "1", "2", "3", "4", "5", "6", "7", "8", "1", "5", "6"}) +
           line8({"2", "5", "6", "7", "8", "9", "10", "11", "12", "1"}),
       2, {{1, 1, 2, 3, 4, 5, 6, 7, 8, 1, 5, 6}, {2, 5, 6, 7, 8, 9, 10, 11, 12, 1, 0, 0}}},
      // A negative count reads no line; the line after it is passed over.
      {"SOLID3D", Form::Inline, -2, line8({"1", "1", "2", "3", "4", "5", "6", "7", "8", "1"}), -2,
       {}},
      // Records before the header are passed over.
      {"SOLID3D", Form::BinaryFile, 0,
       header_record("NODE3D  ", 1) + node_record + header_record("SOLID3D ", 2) +
           record(ints({3, 1, 2, 3, 4, 5, 6, 7, 8, 2, 0, 0})) +
           record(ints({4, 5, 6, 7, 8, 9, 10, 11, 12, 2, 1, -1})),
       2, {{3, 1, 2, 3, 4, 5, 6, 7, 8, 2, 0, 0}, {4, 5, 6, 7, 8, 9, 10, 11, 12, 2, 1, -1}}},
      {"NODE3D", Form::Inline, 3,
       c8({"1"}) + c16({"0.", "0.", "0."}) + c8({"123"}) + "\n" + c8({"2"}) +
           c16({"10.5", "-2.25", "1.0E2"}) + c8({"0", "7", "8", "9"}) + "\n" + c8({"3"}) +
           c16({"", "5"}) + "\n",
       3, {{1, 0, 0, 0, 123, 0, 0, 0}, {2, 10.5, -2.25, 100, 0, 7, 8, 9}, {3, 0, 5, 0, 0, 0, 0, 0}}},
      // Another card and a comment before the header; the line after the
      // last item is not read.
      {"NODE3D", Form::TextFile, 0,
       "# the nodes\nMSOLID3D       1\n" + c8({"1"}) + c16({"0.3"}) + "\nnode3d         2\n" +
           c8({"11"}) + c16({"1.", "2.", "3."}) + c8({"1"}) + "\n" + c8({"12"}) +
           c16({"4.", "5.", "6."}) + "\n" + c8({"13"}) + c16({"7.", "8.", "9."}) + "\n",
       2, {{11, 1, 2, 3, 1, 0, 0, 0}, {12, 4, 5, 6, 0, 0, 0, 0}}},
      {"NODE3D", Form::Stream, 0, header_record("NODE3D  ", 1) + node_record, 1,
       {{21, 1.25, -3.5, 1.0E3, 12, 1, 2, 3}}},
      // A binary deck with count 0 has no items and consults no file.
      {"NODE3D", Form::Stream, 0, header_record("NODE3D  ", 0), 0, {}},
      // Columns 41-56 are skipped, letters or not.
      {"MSHELL3D", Form::Inline, 2,
       c8({"7"}) + c16({"1.5", "2.5"}) + text(16, "ignored text  xx") + c16({"3.5", "4.5"}) +
           c8({"3"}) + "\n" + c8({"8"}) + c16({"1"}) + "\n",
       2, {{7, 1.5, 2.5, 3.5, 4.5, 3}, {8, 1, 0, 0, 0, 0}}},
      {"MSHELL3D", Form::TextFile, 0,
       "MSHELL3D       2\n" + c8({"7"}) + c16({"1.5", "2.5", "", "3.5", "4.5"}) + c8({"3"}) + "\n" +
           c8({"8"}) + c16({"1"}) + "\n" + c8({"9"}) + c16({"x"}) + "\n",
       2, {{7, 1.5, 2.5, 3.5, 4.5, 3}, {8, 1, 0, 0, 0, 0}}},
      {"MSHELL3D", Form::BinaryFile, 0,
       header_record("MSHELL3D", 2) + record(ints({7}) + reals({1.5, 2.5, 3.5, 4.5}) + ints({3})) +
           record(ints({8}) + reals({1, 0, 0, 0}) + ints({0})),
       2, {{7, 1.5, 2.5, 3.5, 4.5, 3}, {8, 1, 0, 0, 0, 0}}},
      {"MBEAM3D", Form::Inline, 2,
       beam_material + c8({"2"}) + c16({"0.2"}) + "\n" + text(8, "") + c16({"1", "2", "3"}) +
           "\n" + text(8, "") + c16({"4", "5", "6"}) + "\n",
       2, {beam_material_row, {2, 0.2, 0, 0, 0, 1, 2, 3, 4, 5, 6}}},
      {"MBEAM3D", Form::TextFile, 0, "MBEAM3D        1\n" + beam_material, 1, {beam_material_row}},
      {"MBEAM3D", Form::Stream, 0,
       header_record("MBEAM3D ", 1) +
           record(ints({1}) + reals({0.3, 7.8, 2.1E8, 0.02, 0.01, 1.0E-4, 2.0E-4, 3.0E-4, 0.5, 0.6})),
       1, {beam_material_row}},
      {"MBEAM3D", Form::BinaryFile, 0,
       header_record("MBEAM3D ", 1) +
           record(ints({1}) + reals({0.3, 7.8, 2.1E8, 0.02, 0.01, 1.0E-4, 2.0E-4, 3.0E-4, 0.5, 0.6})),
       1, {beam_material_row}},
      {"SHELL3D", Form::Inline, 2,
       c8({"10", "1", "2", "3", "4", "5"}) + c16({"0.25"}) + "\n" +
           line8({"11", "4", "3", "6", "6", "5"}),
       2, {{10, 1, 2, 3, 4, 5, 0.25}, {11, 4, 3, 6, 6, 5, 0}}},
      {"SHELL3D", Form::Stream, 0,
       header_record("SHELL3D ", 1) + record(ints({12, 1, 2, 3, 4, 6}) + reals({0.5})), 1,
       {{12, 1, 2, 3, 4, 6, 0.5}}},
      {"SHELL3D", Form::BinaryFile, 0,
       header_record("SHELL3D ", 1) + record(ints({13, 2, 3, 4, 5, 6}) + reals({-1.5})), 1,
       {{13, 2, 3, 4, 5, 6, -1.5}}},
      {"BEAM3D", Form::Inline, 2,
       c8({"1", "1", "2", "3", "V", "1.0", "0.0", "-1.0"}) + "\n" +
           c8({"2", "2", "3", "3", "N", "25."}) + "\n",
       2, {{1, 1, 2, 3, 'V', 1, 0, -1, 0}, {2, 2, 3, 3, 'N', 25, 0, 0, 25}}},
      {"BEAM3D", Form::Stream, 0,
       header_record("BEAM3D  ", 1) + record(ints({3, 4, 5, 3}) + "V" + reals({0, 1, 0})), 1,
       {{3, 4, 5, 3, 'V', 0, 1, 0, 0}}},
      {"BEAM3D", Form::BinaryFile, 0,
       header_record("BEAM3D  ", 1) + record(ints({4, 5, 6, 3}) + "N" + reals({9, 0, 0})), 1,
       {{4, 5, 6, 3, 'N', 9, 0, 0, 9}}},
  };
  for (const Case& c : cases) {
    std::string deck = deck_of(c.form, c.card, c.count, c.body, put);
    std::string where = std::string(c.card) + " form " + std::to_string(int(c.form));
    std::int32_t ierr = -1;
    EXPECT_EQ(read(deck, c.form == Form::Stream ? "deck.bin" : "deck.txt", ierr), "") << where;
    EXPECT_EQ(ierr, 0) << where;
    EXPECT_EQ(count_of(c.card), c.stored_count) << where;
    EXPECT_EQ(rows_of(c.card), c.rows) << where;
    EXPECT_EQ(times_read(c.card), 1) << where;
    EXPECT_EQ(model().type.type_static, 1) << where;  // the deck went on after the card
    EXPECT_FALSE(io::is_connected(kUnitExternalCards)) << where;
    // The user's card file stays; a scratch copy of it is gone with its unit.
    if (c.form == Form::TextFile) {
      EXPECT_TRUE(fs::exists("cards.txt")) << where;
    }
    if (c.form == Form::BinaryFile) {
      EXPECT_TRUE(fs::exists("cards.bin")) << where;
    }
    io::close_all_units();
  }
}

// ---- the protocol's messages, card by card ---------------------------------------------

TEST_F(ThreeDCards, ProtocolMessagesNameEachCard) {
  put("other.txt", "TYPE    STATIC\nNODE           1\n" + line8({"1"}));
  put("other.bin", header_record("NODE    ", 1) + record(ints({1}) + reals({0, 0}) + ints({0, 0})));
  struct Case {
    const char* card;
    std::string cant_open;  // 2024, after the 20 blanks
    std::string bad_items;  // two items that both fail, after a header with count 2
  } cases[] = {
      {"MSOLID3D", "*** Can't Open ( gone.bin ) at Card[msolid3  ] ***",
       c8({"1"}) + c16({"0.3", "x"}) + "\n" + c8({"2"}) + c16({"", "", "", "", "", "y"}) + "\n"},
      {"SOLID3D", "*** Can't Open ( gone.bin ) at Card[SOLID3D ] ***",
       line8({"1", "a"}) + line8({"2", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "b"})},
      {"NODE3D", "*** Can't Open ( gone.bin ) at Card[NODE3D    ] ***",
       c8({"1"}) + c16({"one"}) + "\n" + c8({"2"}) + c16({"", "", "", ""}) + c8({"z"}) + "\n"},
      {"MSHELL3D", "*** Can't Open ( gone.bin ) at Card[MSHELL3D] ***",
       c8({"1"}) + c16({"bad"}) + "\n" + line8({"x"})},
      {"MBEAM3D", "*** Can't Open ( gone.bin ) at Card[MBEAM3D   ] ***",
       line8({"1"}) + text(8, "+") + c16({"bad"}) + "\n" + "\n" + line8({"2"}) + "\n" +
           text(8, "+") + c16({"", "", "bad"}) + "\n"},
      {"SHELL3D", "*** Can't Open ( gone.bin ) at Card[SHELL3D ] ***",
       c8({"1", "2", "3", "4", "5", "6"}) + c16({"bad"}) + "\n" + line8({"q"})},
      {"BEAM3D", "*** Can't Open ( gone.bin ) at Card[BEAM3D  ] ***",
       c8({"1", "1", "2", "3", "V", "a"}) + "\n" + c8({"2", "1", "2", "3", "N", "1", "2", "b"}) +
           "\n"},
  };
  for (const Case& c : cases) {
    const Card& k = card(c.card);
    const std::string trimmed_key(c.card);
    const std::string keyword(k.keyword);
    std::string one_item;
    for (int l = 0; l < k.lines; ++l) one_item += line8({"1"});
    struct Run {
      std::string deck;
      std::int32_t ierr;
      std::string console;
      std::int32_t count;
    } runs[] = {
        // Repeated: the first card's row stays; the second reads nothing.
        {kMode + header(keyword, 1) + one_item + header(keyword, 1) + one_item + kType, 2710,
         unknown("*** CARD REPETITION ERROR!!!  CARD[" + keyword + "] ***"), 1},
        // Every item fails: one message for the card, every item read.
        {kMode + header(keyword, 2) + c.bad_items + kType, 2700, read_error(keyword), 2},
        {kMode + header(keyword, 0, "gone.bin", 1) + kType, 2024, unknown(c.cant_open), 0},
        {kMode + header(keyword, 0, "other.txt") + kType, 2025,
         unknown("*** The Card[ " + trimmed_key + " ] is Not Found in ( other.txt ) ***"), 0},
        {kMode + header(keyword, 0, "other.bin", 1) + kType, 2025,
         unknown("*** The Card[ " + trimmed_key + " ] is Not Found in ( other.bin ) ***"), 0},
    };
    for (const Run& r : runs) {
      std::int32_t ierr = -1;
      EXPECT_EQ(read(r.deck, "deck.txt", ierr), r.console) << r.deck;
      EXPECT_EQ(ierr, r.ierr) << r.deck;
      EXPECT_EQ(count_of(c.card), r.count) << r.deck;
      std::vector<Row> rows = rows_of(c.card);
      EXPECT_EQ(rows.size(), std::size_t(r.count)) << r.deck;
      // The first of two repeated cards keeps its item: number 1.
      if (r.ierr == 2710 && rows.size() == 1) {
        EXPECT_EQ(rows[0][0], 1) << r.deck;
      }
      EXPECT_EQ(model().type.type_static, 0) << r.deck;  // the deck stopped at the card
      io::close_all_units();
    }
  }
  // In a binary stream the repeated card is named by its record's keyword.
  std::int32_t ierr = -1;
  const std::string shell = header_record("SHELL3D ", 1) + record(ints({1, 1, 2, 3, 4, 1}) + reals({0}));
  EXPECT_EQ(read(kModeRecord + shell + shell + kTypeRecord, "deck.bin", ierr),
            unknown("*** CARD REPETITION ERROR!!!  CARD[SHELL3D ] ***"));
  EXPECT_EQ(ierr, 2710);
  EXPECT_EQ(model().nstsel3, 1);
}

// ---- read errors: the card reads on to its end, then one message -------------------------

TEST_F(ThreeDCards, ReadErrorsReadOnToTheCardsEnd) {
  put("nodes.txt", "NODE3D         5\n" + c8({"1"}) + c16({"1.", "2.", "3."}) + "\n" + c8({"2"}) +
                       "\n" + c8({"3"}) + "\n" + c8({"4"}) + c16({"4.", "5.", "6."}) + c8({"9"}) +
                       "\n");
  put("beams.bin", header_record("BEAM3D  ", 2) + record(ints({1, 1, 2, 3}) + "V") +
                       record(ints({2, 2, 3, 3}) + "X" + reals({-4.5, 0, 0})));
  put("materials.bin", header_record("MSOLID3D", 2) +
                           record(ints({1}) + reals({0.3, 1.8, 5.0E4, 5.0E4, 0.05}) + ints({0})));
  struct Case {
    const char* card;
    bool stream;
    std::string body;  // what stands between the MODE card and the TYPE card
    std::int32_t count;
    std::vector<std::pair<std::int32_t, Row>> known;  // rows whose values are defined
  } cases[] = {
      // Letters in a coordinate: the next line is the next node.
      {"NODE3D", false,
       header("NODE3D", 3) + c8({"1"}) + c16({"1.", "2.", "3."}) + "\n" + c8({"2"}) +
           c16({"abc"}) + "\n" + c8({"3"}) + c16({"7.", "8.", "9."}) + c8({"4"}) + "\n",
       3,
       {{1, {1, 1, 2, 3, 0, 0, 0, 0}}, {2, {2, kAny, kAny, kAny, kAny, kAny, kAny, kAny}},
        {3, {3, 7, 8, 9, 4, 0, 0, 0}}}},
      // An external file with four of its five nodes: the fifth meets the end.
      {"NODE3D", false, header("NODE3D", 0, "nodes.txt"), 5,
       {{1, {1, 1, 2, 3, 0, 0, 0, 0}}, {4, {4, 4, 5, 6, 9, 0, 0, 0}}}},
      // A bad last value of line 1: lines 2 and 3 of the item are still read.
      {"MBEAM3D", false,
       header("MBEAM3D", 2) + c8({"1"}) + c16({"0.3", "7.8", "", "2.1E8", "bad"}) + "\n" +
           text(8, "+") + c16({"0.01", "1.0E-4", "2.0E-4"}) + "\n" + text(8, "+") +
           c16({"3.0E-4", "0.5", "0.6"}) + "\n" + c8({"2"}) + c16({"0.2"}) + "\n" + "\n" +
           text(8, "") + c16({"4", "5", "6"}) + "\n",
       2,
       {{1, {1, 0.3, 7.8, 2.1E8, kAny, 0.01, 1.0E-4, 2.0E-4, 3.0E-4, 0.5, 0.6}},
        {2, {2, 0.2, 0, 0, 0, 0, 0, 0, 4, 5, 6}}}},
      // The last item has two lines: the TYPE card is no third line of it.
      {"MBEAM3D", false,
       header("MBEAM3D", 1) + c8({"1"}) + c16({"0.3"}) + "\n" + text(8, "+") + c16({"1", "2", "3"}) +
           "\n",
       1, {{1, {1, 0.3, 0, 0, 0, 1, 2, 3, kAny, kAny, kAny}}}},
      // A record without its real; the next record is the next element.
      {"SHELL3D", true,
       header_record("SHELL3D ", 2) + record(ints({1, 1, 2, 3, 4, 5})) +
           record(ints({2, 3, 4, 5, 6, 5}) + reals({0.75})),
       2, {{2, {2, 3, 4, 5, 6, 5, 0.75}}}},
      // The TYPE record taken as the third solid is too short for one.
      {"SOLID3D", true,
       header_record("SOLID3D ", 3) + record(ints({1, 1, 2, 3, 4, 5, 6, 7, 8, 1, 0, 0})) +
           record(ints({2, 5, 6, 7, 8, 9, 10, 11, 12, 1, 0, 0})),
       3, {{2, {2, 5, 6, 7, 8, 9, 10, 11, 12, 1, 0, 0}}}},
      // Errors inside an external file are reported once, by its reader.
      {"BEAM3D", false, header("BEAM3D", 0, "beams.bin", 1), 2,
       {{2, {2, 2, 3, 3, 'N', -4.5, 0, 0, -4}}}},
      {"MSOLID3D", false, header("MSOLID3D", 0, "materials.bin", 1), 2,
       {{1, {1, 0.3, 1.8, 5.0E4, 5.0E4, 0.05, 0}}}},
      // A header that does not read: no item is read.
      {"MSHELL3D", false, "MSHELL3D     abc\n" + line8({"1"}), 0, {}},
  };
  for (const Case& c : cases) {
    std::string deck = c.stream ? kModeRecord + c.body + kTypeRecord : kMode + c.body + kType;
    std::int32_t ierr = -1;
    EXPECT_EQ(read(deck, c.stream ? "deck.bin" : "deck.txt", ierr),
              read_error(card(c.card).keyword))
        << c.body;
    EXPECT_EQ(ierr, 2700) << c.body;
    EXPECT_EQ(count_of(c.card), c.count) << c.body;
    std::vector<Row> rows = rows_of(c.card);
    EXPECT_EQ(rows.size(), std::size_t(c.count)) << c.body;
    for (const auto& [i, expected] : c.known) {
      if (std::size_t(i) > rows.size()) continue;
      EXPECT_TRUE(matches(rows[std::size_t(i - 1)], expected))
          << c.card << " row " << i << ": " << ::testing::PrintToString(rows[std::size_t(i - 1)]);
    }
    EXPECT_EQ(model().type.type_static, 0) << c.body;  // the deck stopped at the card
    EXPECT_FALSE(io::is_connected(kUnitExternalCards)) << c.body;
    io::close_all_units();
  }
}

// ---- the orientation of BEAM3D elements ----------------------------------------------------

// The fields of a BEAM3D line after its number: nodes 1 and 2, material 3,
// then the 8-column kind field and the three 8-column values as given.
std::string beam_line(int no, std::string_view kind_field, std::string_view values) {
  return c8({std::to_string(no), "1", "2", "3"}) + std::string(kind_field) + std::string(values);
}

TEST_F(ThreeDCards, BeamOrientationRule) {
  struct TextCase {
    std::string line;
    Row orientation;  // kind, v1, v2, v3, orientation node
  } text_cases[] = {
      // "V" in column 40: vector-oriented, the values kept, node 0.
      {beam_line(1, "       V", "     1.5     0.0    -2.0"), {'V', 1.5, 0, -2, 0}},
      // "V" in column 33 is not the kept column.
      {beam_line(2, "V       ", "     7.0"), {'N', 7, 0, 0, 7}},
      {beam_line(3, "       v", "    12.9     1.0"), {'N', 12.9, 1, 0, 12}},
      {beam_line(4, "       N", "    -3.7"), {'N', -3.7, 0, 0, -3}},
      {beam_line(5, "        ", "     123"), {'N', 123, 0, 0, 123}},
      // The line ends before column 40.
      {beam_line(6, "", ""), {'N', 0, 0, 0, 0}},
      // Values no node number can hold saturate.
      {beam_line(7, "       X", "  1.0E10"), {'N', 1.0E10, 0, 0, kIntMax}},
      {beam_line(8, "       N", " -1.0E10"), {'N', -1.0E10, 0, 0, kIntMin}},
  };
  struct BinaryCase {
    char kind;
    double v1;
    Row orientation;
  } binary_cases[] = {
      {'V', 0.0, {'V', 0, 0, 1, 0}},
      {'X', 42.99, {'N', 42.99, 0, 1, 42}},
      {'v', -7.5, {'N', -7.5, 0, 1, -7}},
      {' ', 0.0, {'N', 0, 0, 1, 0}},
      {'N', std::numeric_limits<double>::infinity(),
       {'N', std::numeric_limits<double>::infinity(), 0, 1, kIntMax}},
  };

  std::vector<Row> text_rows;
  std::string lines;
  for (std::size_t k = 0; k < std::size(text_cases); ++k) {
    lines += text_cases[k].line + "\n";
    Row r{double(k + 1), 1, 2, 3};
    r.insert(r.end(), text_cases[k].orientation.begin(), text_cases[k].orientation.end());
    text_rows.push_back(r);
  }
  std::vector<Row> binary_rows;
  std::string records;
  for (std::size_t k = 0; k < std::size(binary_cases); ++k) {
    const BinaryCase& b = binary_cases[k];
    records += record(ints({std::int32_t(k + 1), 1, 2, 3}) + std::string(1, b.kind) +
                      reals({b.v1, 0, 1}));
    Row r{double(k + 1), 1, 2, 3};
    r.insert(r.end(), b.orientation.begin(), b.orientation.end());
    binary_rows.push_back(r);
  }
  const auto n_text = std::int32_t(std::size(text_cases));
  const auto n_binary = std::int32_t(std::size(binary_cases));

  // The same lines inline and in an external text file, the same records in
  // a binary stream and in an external binary file.
  put("beams.txt", header("BEAM3D", n_text) + lines);
  put("beams.bin", header_record("BEAM3D  ", n_binary) + records);
  struct Run {
    std::string deck;
    const char* name;
    std::vector<Row>* rows;
  } runs[] = {
      {kMode + header("BEAM3D", n_text) + lines + kType, "deck.txt", &text_rows},
      {kMode + header("BEAM3D", 0, "beams.txt") + kType, "deck.txt", &text_rows},
      {kModeRecord + header_record("BEAM3D  ", n_binary) + records + kTypeRecord, "deck.bin",
       &binary_rows},
      {kMode + header("BEAM3D", 0, "beams.bin", 1) + kType, "deck.txt", &binary_rows},
  };
  for (const Run& r : runs) {
    std::int32_t ierr = -1;
    EXPECT_EQ(read(r.deck, r.name, ierr), "") << r.deck;
    EXPECT_EQ(ierr, 0) << r.deck;
    EXPECT_EQ(rows_of("BEAM3D"), *r.rows) << r.deck;
    EXPECT_EQ(model().type.type_static, 1) << r.deck;
    io::close_all_units();
  }

  // A value that is no number gives node 0.
  std::int32_t ierr = -1;
  (void)read(kModeRecord + header_record("BEAM3D  ", 1) +
                 record(ints({1, 1, 2, 3}) + "N" +
                        reals({std::numeric_limits<double>::quiet_NaN(), 0, 0})),
             "deck.bin", ierr);
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(model().beam3d_table.beam3d_vnode.size(), 1);
  EXPECT_EQ(model().beam3d_table.beam3d_vtype(1), 'N');
  EXPECT_EQ(model().beam3d_table.beam3d_vnode(1), 0);
  io::close_all_units();

  // A deck read after another one in the same store: the vector-oriented
  // element starts from node 0, not from the node the earlier deck left.
  put("first.txt", kMode + header("BEAM3D", 1) + beam_line(1, "       N", "      44") + "\n");
  put("second.txt", kMode + header("BEAM3D", 1) + beam_line(1, "       V", "      44") + "\n");
  fresh_model();
  ierr = -1;
  EXPECT_EQ(read_deck("first.txt", ierr), "");
  EXPECT_EQ(model().beam3d_table.beam3d_vnode(1), 44);
  io::close_all_units();
  ierr = -1;
  EXPECT_EQ(read_deck("second.txt", ierr), "");
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(rows_of("BEAM3D"), (std::vector<Row>{{1, 1, 2, 3, 'V', 44, 0, 0, 0}}));
}

// ---- beside a plane model -------------------------------------------------------------------

// Every plane table of the store as its columns.
using ColumnsOf = std::vector<ColumnRef> (*)(DeckModel&);
const ColumnsOf kPlaneTables[] = {
    table_columns<&DeckModel::msolid_table>,  table_columns<&DeckModel::mbeam_table>,
    table_columns<&DeckModel::msprg_table>,   table_columns<&DeckModel::mwter_table>,
    table_columns<&DeckModel::mwterb_table>,  table_columns<&DeckModel::mshell_table>,
    table_columns<&DeckModel::mjontb_table>,  table_columns<&DeckModel::mjonta_table>,
    table_columns<&DeckModel::mdashp_table>,  table_columns<&DeckModel::solid_table>,
    table_columns<&DeckModel::jointb_table>,  table_columns<&DeckModel::jointa_table>,
    table_columns<&DeckModel::beam_table>,    table_columns<&DeckModel::spring_table>,
    table_columns<&DeckModel::water_table>,   table_columns<&DeckModel::waterb_table>,
    table_columns<&DeckModel::shell_table>,   table_columns<&DeckModel::rigid_table>,
    table_columns<&DeckModel::matx_table>,    table_columns<&DeckModel::dashp_table>,
    table_columns<&DeckModel::void_table>,    table_columns<&DeckModel::node_table>,
    table_columns<&DeckModel::fflms_table>,   table_columns<&DeckModel::ffrms_table>,
    table_columns<&DeckModel::ffleft_table>,  table_columns<&DeckModel::ffright_table>,
};

std::int32_t DeckModel::* const kPlaneCounts[] = {
    &DeckModel::ndpt,   &DeckModel::msolid, &DeckModel::nsolel, &DeckModel::mbeam,
    &DeckModel::nbeael, &DeckModel::msprg,  &DeckModel::nsprel, &DeckModel::mwter,
    &DeckModel::nwatel, &DeckModel::mwterb, &DeckModel::nwsiel, &DeckModel::mshell,
    &DeckModel::nstsel, &DeckModel::mjonta, &DeckModel::njona,  &DeckModel::mjontb,
    &DeckModel::njonb,  &DeckModel::mmatx,  &DeckModel::nmatx,  &DeckModel::mdashp,
    &DeckModel::ndashp, &DeckModel::nrigel, &DeckModel::mdlm,   &DeckModel::mfflmt,
    &DeckModel::mffrmt};

bool same_column(const ColumnRef& a, const ColumnRef& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case ColumnKind::Int:
      return *static_cast<Column<std::int32_t>*>(a.column) ==
             *static_cast<Column<std::int32_t>*>(b.column);
    case ColumnKind::Real:
      return *static_cast<Column<double>*>(a.column) == *static_cast<Column<double>*>(b.column);
    case ColumnKind::Char:
      break;
  }
  return *static_cast<Column<char>*>(a.column) == *static_cast<Column<char>*>(b.column);
}

TEST_F(ThreeDCards, PlaneModelKeepsItsTablesBesideTheThreeDimensionalPart) {
  const std::string blank16(16, ' ');
  // The plane cards, among them each plane counterpart of a 3-D card.
  const std::string msolid =
      header("MSOLID", 1) + c8({"1"}) + c16({"0.3", "1.8", "5.0E4", "5.0E4", "0.05"}) + "\n";
  const std::string node = header("NODE", 3) + c8({"1"}) + c16({"0.", "0."}) + "\n" + c8({"2"}) +
                           c16({"10.", "0."}) + "\n" + c8({"3"}) + c16({"10.", "-5."}) +
                           c8({"11"}) + "\n";
  const std::string solid = header("SOLID", 1) + line8({"1", "1", "2", "3", "3", "1"});
  const std::string mshell =
      header("MSHELL", 1) + c8({"1"}) + c16({"0.2", "2.4"}) + blank16 + c16({"1.0E7", "0.05"}) + "\n";
  const std::string shell = header("SHELL", 1) + line8({"1", "1", "2", "2", "2", "1"});
  const std::string mbeam = header("MBEAM", 1) + c8({"1"}) + c16({"0.2", "2.4"}) + blank16 +
                            c16({"1.0E7", "0.02"}) + "\n" + text(8, "+") +
                            c16({"0.5", "0.01", "1.0", "1.0"}) + "\n";
  const std::string beam = header("BEAM", 1) + line8({"1", "1", "2", "1"});

  // The three-dimensional part: a cube of eight nodes, one solid, two
  // shells on its faces and one beam along an edge.
  const std::string msolid3d =
      header("MSOLID3D", 1) + c8({"5"}) + c16({"0.2", "2.5", "1.0E7", "1.0E7", "0.03"}) + "\n";
  std::string node3d = header("NODE3D", 8);
  const char* corners[8][3] = {{"0.", "0.", "0."}, {"1.", "0.", "0."}, {"1.", "1.", "0."},
                               {"0.", "1.", "0."}, {"0.", "0.", "1."}, {"1.", "0.", "1."},
                               {"1.", "1.", "1."}, {"0.", "1.", "1."}};
  for (int k = 0; k < 8; ++k)
    node3d += c8({std::to_string(101 + k)}) + c16({corners[k][0], corners[k][1], corners[k][2]}) +
              "\n";
  const std::string solid3d = header("SOLID3D", 1) +
                              line8({"1", "101", "102", "103", "104", "105", "106", "107", "108", "5"});
  put("mshell3d.txt", "MSHELL3D       1\n" + c8({"6"}) + c16({"0.2", "2.4", "", "1.0E7", "0.05"}) +
                          c8({"1"}) + "\n");
  put("shell3d.bin", header_record("SHELL3D ", 2) +
                         record(ints({1, 101, 102, 103, 104, 6}) + reals({0.1})) +
                         record(ints({2, 105, 106, 107, 108, 6}) + reals({0.1})));
  const std::string mbeam3d = header("MBEAM3D", 1) + c8({"7"}) + c16({"0.2", "7.8"}) + blank16 +
                              c16({"2.1E8", "0.02"}) + "\n" + text(8, "+") +
                              c16({"0.01", "1.0E-4", "2.0E-4"}) + "\n" + text(8, "+") +
                              c16({"3.0E-4", "", ""}) + "\n";
  put("beam3d.txt", "BEAM3D         1\n" + c8({"1", "101", "105", "7", "N", "102."}) + "\n");

  const std::string plane = kMode + msolid + node + solid + mshell + shell + mbeam + beam + kType;
  // Each 3-D card right after its plane counterpart, where it would spoil it.
  const std::string both = kMode + msolid + msolid3d + node + node3d + solid + solid3d + mshell +
                           header("MSHELL3D", 0, "mshell3d.txt") + shell +
                           header("SHELL3D", 0, "shell3d.bin", 1) + mbeam + mbeam3d + beam +
                           header("BEAM3D", 0, "beam3d.txt") + kType;

  std::int32_t ierr = -1;
  EXPECT_EQ(read(plane, "plane.txt", ierr), "");
  ASSERT_EQ(ierr, 0);
  DeckModel reference = model();
  io::close_all_units();

  ierr = -1;
  EXPECT_EQ(read(both, "both.txt", ierr), "");
  ASSERT_EQ(ierr, 0);
  DeckModel& m = model();

  // The plane part, as the plane cards alone left it.
  for (std::int32_t DeckModel::*count : kPlaneCounts)
    EXPECT_EQ(m.*count, reference.*count);
  for (ColumnsOf table : kPlaneTables) {
    std::vector<ColumnRef> now = table(m), before = table(reference);
    ASSERT_EQ(now.size(), before.size());
    for (std::size_t c = 0; c < now.size(); ++c) EXPECT_TRUE(same_column(now[c], before[c]));
  }
  EXPECT_EQ(m.mmatx_table.mmatx_col25, reference.mmatx_table.mmatx_col25);
  for (int slot = 1; slot <= 87; ++slot)
    EXPECT_EQ(m.reader.card_read_count[std::size_t(slot)],
              reference.reader.card_read_count[std::size_t(slot)])
        << slot;
  // ... which holds what the plane lines say.
  EXPECT_EQ(m.ndpt, 3);
  EXPECT_EQ(table_rows<&DeckModel::node_table>(m),
            (std::vector<Row>{{1, 0, 0, 0, 0}, {2, 10, 0, 0, 0}, {3, 10, -5, 11, 0}}));
  EXPECT_EQ(table_rows<&DeckModel::solid_table>(m),
            (std::vector<Row>{{1, 1, 2, 3, 3, 1, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(table_rows<&DeckModel::shell_table>(m), (std::vector<Row>{{1, 1, 2, 2, 2, 1}}));
  EXPECT_EQ(table_rows<&DeckModel::beam_table>(m), (std::vector<Row>{{1, 1, 2, 1, 0, 0}}));
  EXPECT_EQ(table_rows<&DeckModel::mshell_table>(m), (std::vector<Row>{{1, 0.2, 2.4, 1.0E7, 0.05}}));
  EXPECT_EQ(table_rows<&DeckModel::mbeam_table>(m),
            (std::vector<Row>{{1, 0.2, 2.4, 1.0E7, 0.02, 0.5, 0.01, 1.0, 1.0}}));
  EXPECT_EQ(m.msolid, 1);
  EXPECT_EQ(m.nsolel, 1);
  EXPECT_EQ(m.nstsel, 1);
  EXPECT_EQ(m.nbeael, 1);

  // The three-dimensional part, read completely.
  EXPECT_EQ(rows_of("MSOLID3D"), (std::vector<Row>{{5, 0.2, 2.5, 1.0E7, 1.0E7, 0.03, 0}}));
  EXPECT_EQ(count_of("NODE3D"), 8);
  ASSERT_EQ(rows_of("NODE3D").size(), 8u);
  EXPECT_EQ(rows_of("NODE3D")[6], (Row{107, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(rows_of("SOLID3D"),
            (std::vector<Row>{{1, 101, 102, 103, 104, 105, 106, 107, 108, 5, 0, 0}}));
  EXPECT_EQ(rows_of("MSHELL3D"), (std::vector<Row>{{6, 0.2, 2.4, 1.0E7, 0.05, 1}}));
  EXPECT_EQ(rows_of("SHELL3D"), (std::vector<Row>{{1, 101, 102, 103, 104, 6, 0.1},
                                                  {2, 105, 106, 107, 108, 6, 0.1}}));
  EXPECT_EQ(rows_of("MBEAM3D"),
            (std::vector<Row>{{7, 0.2, 7.8, 2.1E8, 0.02, 0.01, 1.0E-4, 2.0E-4, 3.0E-4, 0, 0}}));
  EXPECT_EQ(rows_of("BEAM3D"), (std::vector<Row>{{1, 101, 105, 7, 'N', 102, 0, 0, 102}}));
  const std::pair<std::string_view, std::int32_t> counts[] = {
      {"MSOLID3D", 1}, {"SOLID3D", 1}, {"NODE3D", 8},  {"MSHELL3D", 1},
      {"MBEAM3D", 1},  {"SHELL3D", 2}, {"BEAM3D", 1}};
  for (const auto& [name, n] : counts) {
    EXPECT_EQ(count_of(name), n) << name;
    EXPECT_EQ(times_read(name), 1) << name;
  }
  EXPECT_EQ(m.reader.card_read_count[91], 0);

  // The second spring family is never filled.
  EXPECT_EQ(m.msprg2, 0);
  EXPECT_EQ(m.nsprel2, 0);
  EXPECT_TRUE(m.msprg2_table.msprg2_no.empty());
  EXPECT_TRUE(m.spring2_table.spring2_no.empty());
  EXPECT_EQ(m.type.type_static, 1);
}

// ---- the second spring family -----------------------------------------------------------------

TEST_F(ThreeDCards, SecondSpringFamilyHasNoCard) {
  // In a binary stream their keywords are passed by like any unknown record.
  std::int32_t ierr = -1;
  std::string stream = kModeRecord + header_record("MSPRG2  ", 1) + record(ints({1}) + reals({1, 2})) +
                       header_record("SPRING2 ", 1) + record(ints({1, 1, 2, 0, 0, 0})) +
                       header_record("NODE3D  ", 1) +
                       record(ints({1}) + reals({0, 0, 0}) + ints({0, 0, 0, 0})) + kTypeRecord;
  EXPECT_EQ(read(stream, "deck.bin", ierr), "");
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(model().msprg2, 0);
  EXPECT_EQ(model().nsprel2, 0);
  EXPECT_TRUE(model().msprg2_table.msprg2_no.empty());
  EXPECT_TRUE(model().spring2_table.spring2_no.empty());
  EXPECT_EQ(model().ndpt3, 1);  // the stream went on past them
  EXPECT_EQ(model().type.type_static, 1);
  io::close_all_units();

  // In a text deck they are no accepted keyword.
  ierr = -1;
  EXPECT_EQ(read(kMode + header("SPRING2", 1) + line8({"1", "1", "2"}), "deck.txt", ierr),
            numbered(" 2002", "*** The Card[ SPRING2  ] May Be Wrong.  ***"));
  EXPECT_EQ(ierr, 2002);
  EXPECT_EQ(model().nsprel2, 0);
  EXPECT_TRUE(model().spring2_table.spring2_no.empty());
}

}  // namespace
}  // namespace rada
