// The element cards of the plane model: SOLID, JOINTB, JOINTA, BEAM, SPRING,
// WATER, WATERB, SHELL, RIGID, MATX, DASHP and VOID, inline in a text deck,
// from external text and binary card files and in binary card streams.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../support/deck_fixture.hpp"
#include "io/units.hpp"
#include "services/unit_numbers.hpp"

namespace rada {
namespace {

using test::f64;
using test::le32;
using test::record;

namespace fs = std::filesystem;

using Row = std::vector<std::int32_t>;

const std::string kMode = "MODE           1\n";
const std::string kIndent(20, ' ');

// A console message: the catalogue line with its number field, then the
// caller's line after 20 blanks.
std::string message(const std::string& number_field, const std::string& text) {
  // The number field is spliced in as given, so callers pass " 2700" with its leading blank or
  // "UNKNOWN". Both lines end in CR LF. For example, message(" 2700", "x") gives "  **** ERROR NO.
  // 2700\r\n", then 20 blanks and "x\r\n".
  return "  **** ERROR NO." + number_field + "\r\n" + kIndent + text + "\r\n";
}

// Fields of a given width, each right-justified, without the line end.
std::string columns(std::size_t width, std::initializer_list<std::string> values) {
  // Each value is padded on the left up to the width. std::min keeps the pad count from going
  // negative, so a value longer than the width is appended whole and pushes the later fields
  // right. For example, columns(8, {"7", "11"}) gives seven blanks, "7", six blanks, "11": 16
  // columns.
  std::string s;
  for (const std::string& v : values) s += std::string(width - std::min(width, v.size()), ' ') + v;
  return s;
}
// i8 builds the integer fields of item lines. r16 builds the 16-column real fields that the
// material cards use.
std::string i8(std::initializer_list<std::string> values) { return columns(8, values); }
std::string r16(std::initializer_list<std::string> values) { return columns(16, values); }

// A text line of 8-column fields.
std::string fields(std::initializer_list<std::string> values) { return i8(values) + "\n"; }

// A '+' line: "+" and `text` filling columns 1-48, then 8-column fields.
std::string plus_line(const std::string& text, std::initializer_list<std::string> values) {
  // "+" takes column 1 and the text follows it.
  std::string s = "+" + text;
  // Resizing to 48 pads short text with blanks and cuts text longer than 47 characters. The values
  // therefore always start at column 49.
  s.resize(48, ' ');
  return s + fields(values);
}

// A counted card's header line (A8,I8,16X,A56,I8).
std::string header(const char* key, int count, const std::string& file = "", int form = 0) {
  // The format is key left-justified in 8 columns, count right-justified in 8, 16 blanks, file
  // left-justified in 56, then form in 8: 96 columns in all. For example, header("SOLID", 3) gives
  // "SOLID   ", seven blanks and "3", then 72 blanks and "       0". The tests pass form 1 with
  // .bin card files and 0 with text ones.
  char buf[100];
  std::snprintf(buf, sizeof buf, "%-8s%8d%16s%-56s%8d", key, count, "", file.c_str(), form);
  return std::string(buf) + "\n";
}

// The body of a binary record of 4-byte integers.
std::string ints(const Row& values) {
  // Only the concatenated little-endian values are built. record() adds the framing that makes
  // them one binary record.
  std::string s;
  for (std::int32_t v : values) s += le32(v);
  return s;
}

// The stored rows of a table, one vector per item with the members in the
// order given (the card's field order).
template <auto Table, auto... Members>
std::vector<Row> stored_rows(const DeckModel& m) {
  // Table is a DeckModel member and each of Members is a column of it. A column reports its length
  // with size() and is indexed from 1 with operator().
  const auto& t = m.*Table;
  const std::int32_t sizes[] = {(t.*Members).size()...};
  // Rows are built up to the shortest column. A length mismatch is reported as a test failure, but
  // the rows still come back. An empty table gives n = 0 and no rows.
  std::int32_t n = *std::min_element(std::begin(sizes), std::end(sizes));
  if (n != *std::max_element(std::begin(sizes), std::end(sizes)))
    ADD_FAILURE() << "the columns of a table differ in length";
  std::vector<Row> rows;
  // The pack expansion keeps the order of Members. Each Row's values therefore follow the template
  // arguments, which kCards lists in the card's field order.
  for (std::int32_t i = 1; i <= n; ++i) rows.push_back(Row{(t.*Members)(i)...});
  return rows;
}

// The entry that ties a card keyword to its count member, to the function that extracts its stored
// rows, and to its index in reader.card_read_count.
struct CardTable {
  std::string_view key;
  std::int32_t DeckModel::*count;
  std::vector<Row> (*rows)(const DeckModel&);
  int slot;
};

// There is one entry per element card. The slot numbers 32 to 45 are the indices checked in
// CompletePlaneModelDeck, and 34 and 36 belong to none of these cards.
const CardTable kCards[] = {
    {"SOLID", &DeckModel::nsolel,
     stored_rows<&DeckModel::solid_table, &SolidTable::solid_no, &SolidTable::solid_n1,
                 &SolidTable::solid_n2, &SolidTable::solid_n3, &SolidTable::solid_n4,
                 &SolidTable::solid_mat, &SolidTable::solid_eqmat_sv, &SolidTable::solid_eqmat_sh,
                 &SolidTable::solid_col65, &SolidTable::solid_col73, &SolidTable::solid_col81>,
     32},
    {"JOINTB", &DeckModel::njonb,
     stored_rows<&DeckModel::jointb_table, &JointbTable::jointb_no, &JointbTable::jointb_n1,
                 &JointbTable::jointb_n2, &JointbTable::jointb_n3, &JointbTable::jointb_n4,
                 &JointbTable::jointb_mat, &JointbTable::jointb_eqmat_shear,
                 &JointbTable::jointb_eqmat_axial, &JointbTable::jointb_eqmat_oshear,
                 &JointbTable::jointb_col73, &JointbTable::jointb_plus49,
                 &JointbTable::jointb_plus57, &JointbTable::jointb_plus65>,
     35},
    {"JOINTA", &DeckModel::njona,
     stored_rows<&DeckModel::jointa_table, &JointaTable::jointa_no, &JointaTable::jointa_n1,
                 &JointaTable::jointa_n2, &JointaTable::jointa_n3, &JointaTable::jointa_n4,
                 &JointaTable::jointa_mat, &JointaTable::jointa_eqmat_shear,
                 &JointaTable::jointa_eqmat_axial, &JointaTable::jointa_eqmat_oshear,
                 &JointaTable::jointa_col73, &JointaTable::jointa_plus49,
                 &JointaTable::jointa_plus57, &JointaTable::jointa_plus65>,
     33},
    {"BEAM", &DeckModel::nbeael,
     stored_rows<&DeckModel::beam_table, &BeamTable::beam_no, &BeamTable::beam_n1,
                 &BeamTable::beam_n2, &BeamTable::beam_mat, &BeamTable::beam_col33,
                 &BeamTable::beam_col41>,
     37},
    {"SPRING", &DeckModel::nsprel,
     stored_rows<&DeckModel::spring_table, &SpringTable::spring_no, &SpringTable::spring_n1,
                 &SpringTable::spring_n2, &SpringTable::spring_mat>,
     38},
    {"WATER", &DeckModel::nwatel,
     stored_rows<&DeckModel::water_table, &WaterTable::water_no, &WaterTable::water_n1,
                 &WaterTable::water_n2, &WaterTable::water_n3, &WaterTable::water_n4,
                 &WaterTable::water_mat, &WaterTable::water_col49>,
     39},
    {"WATERB", &DeckModel::nwsiel,
     stored_rows<&DeckModel::waterb_table, &WaterbTable::waterb_no, &WaterbTable::waterb_n1,
                 &WaterbTable::waterb_n2, &WaterbTable::waterb_n3, &WaterbTable::waterb_n4,
                 &WaterbTable::waterb_mat>,
     40},
    {"SHELL", &DeckModel::nstsel,
     stored_rows<&DeckModel::shell_table, &ShellTable::shell_no, &ShellTable::shell_n1,
                 &ShellTable::shell_n2, &ShellTable::shell_n3, &ShellTable::shell_n4,
                 &ShellTable::shell_mat>,
     41},
    {"RIGID", &DeckModel::nrigel,
     stored_rows<&DeckModel::rigid_table, &RigidTable::rigid_no, &RigidTable::rigid_n1,
                 &RigidTable::rigid_n2, &RigidTable::rigid_col33, &RigidTable::rigid_col41>,
     42},
    {"MATX", &DeckModel::nmatx,
     stored_rows<&DeckModel::matx_table, &MatxTable::matx_no, &MatxTable::matx_col9,
                 &MatxTable::matx_col17, &MatxTable::matx_col25>,
     43},
    {"DASHP", &DeckModel::ndashp,
     stored_rows<&DeckModel::dashp_table, &DashpTable::dashp_no, &DashpTable::dashp_n1,
                 &DashpTable::dashp_n2, &DashpTable::dashp_mat>,
     44},
    {"VOID", &DeckModel::mdlm,
     stored_rows<&DeckModel::void_table, &VoidTable::void_no, &VoidTable::void_n1,
                 &VoidTable::void_n2, &VoidTable::void_n3, &VoidTable::void_n4>,
     45},
};

const CardTable& card(std::string_view key) {
  // This is a linear search by exact, case-sensitive keyword.
  for (const CardTable& c : kCards)
    if (c.key == key) return c;
  // An unknown key fails the test but still returns the SOLID entry, so the caller gets a usable
  // reference instead of crashing.
  ADD_FAILURE() << "no card " << key;
  return kCards[0];
}

// The count is read through the pointer-to-member on the current model(), so it reflects the last
// read.
std::int32_t count_of(std::string_view key) { return model().*card(key).count; }
std::vector<Row> rows_of(std::string_view key) { return card(key).rows(model()); }
// Row i (from 1) of a card's table, or no values when the table is shorter.
Row row_of(std::string_view key, std::size_t i) {
  std::vector<Row> rows = rows_of(key);
  // Out-of-range indices, including 0, give an empty Row. A comparison then fails cleanly instead
  // of indexing past the vector.
  return i >= 1 && i <= rows.size() ? rows[i - 1] : Row{};
}

// The fixture runs every case of a loop in one test object, so it has to reset the model itself
// between cases.
class ElementCards : public test::DeckTest {
 protected:
  void fresh_model() {
    // kFresh is a default-constructed model built once. Copying it clears every table, count and
    // reader counter left by the previous case.
    static const DeckModel kFresh;
    model() = kFresh;
  }
  // The steps are: reset the model, write the deck under the given name, preset ierr to -1 and
  // read. The -1 shows whether the reader never set ierr. The returned string is the console
  // output that the tests compare against expected messages.
  std::string read(const std::string& deck, const std::string& name, std::int32_t& ierr) {
    fresh_model();
    put(name, deck);
    ierr = -1;
    return read_deck(name, ierr);
  }
};

// Each card inline in a text deck, followed by a TYPE line that must be
// read as the next card.
TEST_F(ElementCards, TextItemLinesFillTheRows) {
  // A case holds a keyword, the count written in its header, the raw item lines and the rows
  // expected in the table afterwards.
  struct Case {
    const char* key;
    int count;
    std::string items;
    std::vector<Row> rows;
  } cases[] = {
      {"SOLID",
       3,
       // A triangle repeats node 3; a line ending at column 48 leaves the rest 0;
       // columns beyond 88 are not read.
       fields({"7", "11", "12", "13", "13", "2"}) +
           fields({"8", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "99"}) +
           fields({"9", "", "-3"}),
       {{7, 11, 12, 13, 13, 2, 0, 0, 0, 0, 0},
        {8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        {9, 0, -3, 0, 0, 0, 0, 0, 0, 0, 0}}},
      {"JOINTB",
       6,
       // Switch 0 -> 1, with a '+' line whose columns 2-48 hold text.
       fields({"1", "1", "2", "3", "3", "4", "5", "6", "7", "0"}) +
           plus_line("these columns are not read 1 2 3", {"5", "6", "7"}) +
           // Switch blank -> 1, a '+' line of "+" alone.
           fields({"2", "5", "6", "7", "8", "4"}) + "+\n" +
           // Switch 3 and -2 -> 1, no '+' lines.
           fields({"3", "1", "2", "3", "4", "4", "1", "1", "1", "3"}) +
           fields({"4", "1", "2", "3", "4", "4", "1", "1", "1", "-2"}) +
           // Switch 2 stays; a '+' line with its first field only.
           fields({"5", "1", "2", "3", "4", "4", "1", "1", "1", "2"}) + plus_line("", {"9"}) +
           // Columns beyond 80 are not read.
           fields({"6", "1", "2", "3", "4", "4", "1", "1", "1", "2", "77"}),
       {{1, 1, 2, 3, 3, 4, 5, 6, 7, 1, 5, 6, 7},
        {2, 5, 6, 7, 8, 4, 0, 0, 0, 1, 0, 0, 0},
        {3, 1, 2, 3, 4, 4, 1, 1, 1, 1, 0, 0, 0},
        {4, 1, 2, 3, 4, 4, 1, 1, 1, 1, 0, 0, 0},
        {5, 1, 2, 3, 4, 4, 1, 1, 1, 2, 9, 0, 0},
        {6, 1, 2, 3, 4, 4, 1, 1, 1, 2, 0, 0, 0}}},
      {"JOINTA",
       2,
       fields({"1", "10", "11", "12", "12", "3", "4", "5", "6", "2"}) +
           plus_line("", {"-1", "0", "12"}) + fields({"2", "10", "11", "12", "13", "3"}),
       {{1, 10, 11, 12, 12, 3, 4, 5, 6, 2, -1, 0, 12},
        {2, 10, 11, 12, 13, 3, 0, 0, 0, 1, 0, 0, 0}}},
      {"BEAM",
       2,
       fields({"4", "21", "22", "1"}) + fields({"5", "1", "2", "3", "4", "5", "77"}),
       {{4, 21, 22, 1, 0, 0}, {5, 1, 2, 3, 4, 5}}},
      {"SPRING", 1, fields({"1", "2", "3", "4", "x"}), {{1, 2, 3, 4}}},
      {"WATER",
       3,
       fields({"1", "1", "2", "3", "4", "5", "0"}) + fields({"2", "3", "4", "5", "6", "5"}) +
           fields({"3", "1", "2", "3", "4", "5", "8", "99"}),
       {{1, 1, 2, 3, 4, 5, 0}, {2, 3, 4, 5, 6, 5, 0}, {3, 1, 2, 3, 4, 5, 8}}},
      {"WATERB", 1, fields({"3", "1", "2", "3", "4", "9", "junk"}), {{3, 1, 2, 3, 4, 9}}},
      {"SHELL",
       2,
       fields({"10", "1", "2", "3", "3", "7", "text"}) + fields({"11", "3", "4", "5", "6", "7"}),
       {{10, 1, 2, 3, 3, 7}, {11, 3, 4, 5, 6, 7}}},
      // Columns 25-32 are never converted, letters or not.
      {"RIGID",
       2,
       fields({"5", "101", "102", "abcdefgh", "7", "8"}) + fields({"6", "1", "2"}),
       {{5, 101, 102, 7, 8}, {6, 1, 2, 0, 0}}},
      {"MATX",
       3,
       fields({"1", "2", "3", "4"}) + fields({"2", "5", "6", "7", "8"}) + fields({"3"}),
       {{1, 2, 3, 4}, {2, 5, 6, 7}, {3, 0, 0, 0}}},
      {"DASHP", 1, fields({"1", "3", "4", "10", "x"}), {{1, 3, 4, 10}}},
      {"VOID",
       2,
       fields({"1", "1", "2", "3"}) + fields({"2", "5", "6", "7", "8", "99"}),
       {{1, 1, 2, 3, 0}, {2, 5, 6, 7, 8}}},
      // A negative count reads no line; the line after it is passed over.
      {"WATER", -2, fields({"1", "2"}), {}},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -1;
    // Every deck has the same shape: MODE line, card header, item lines, then a TYPE line. A
    // correct line count is proven by TYPE being read as the next card.
    std::string deck = kMode + header(c.key, c.count) + c.items + "TYPE    STATIC\n";
    EXPECT_EQ(read(deck, "deck.txt", ierr), "") << deck;
    EXPECT_EQ(ierr, 0) << deck;
    // The stored count equals the header count even when it is negative, as in the WATER -2 case.
    EXPECT_EQ(count_of(c.key), c.count) << deck;
    EXPECT_EQ(rows_of(c.key), c.rows) << deck;
    EXPECT_EQ(model().type.type_static, 1) << deck;  // the next card was read
    // Units opened while reading a case are closed before the next case so that none stays
    // connected into it.
    io::close_all_units();
  }
}

TEST_F(ElementCards, BinaryRecordsHoldWholeItems) {
  // The binary MODE record is the 8-column keyword followed by a 4-byte integer.
  const std::string mode = record("MODE    " + le32(1));
  // The TYPE record carries an 8-character subkeyword and an 8-byte real after the keyword. It
  // follows every stream, and a later check on it shows whether reading went past the element
  // card.
  const std::string type = record("TYPE    STATIC  " + f64(9.8));
  const std::string read_error = "*** READ ERROR!!!  CARD[";
  // A case holds the binary records of one card, the expected error code and console text, the
  // count and the expected rows.
  struct Case {
    std::string stream;
    const char* key;
    std::int32_t ierr;
    std::string console;
    std::int32_t count;
    std::vector<Row> rows;  // checked when the card read without error
  } cases[] = {
      // A longer record's rest is passed over.
      {record("SOLID   " + le32(2)) + record(ints({7, 11, 12, 13, 13, 2, 0, 0, 0, 0, 0})) +
           record(ints({8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) + le32(99) + "tail"),
       "SOLID",
       0,
       "",
       2,
       {{7, 11, 12, 13, 13, 2, 0, 0, 0, 0, 0}, {8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}},
      // The '+' values are in the record, and the switch is stored as written.
      {record("JOINTA  " + le32(3)) + record(ints({1, 10, 11, 12, 12, 3, 4, 5, 6, 2, -1, 0, 12})) +
           record(ints({2, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0})) +
           record(ints({3, 1, 2, 3, 4, 5, 6, 7, 8, 3, 9, 9, 9})),
       "JOINTA",
       0,
       "",
       3,
       {{1, 10, 11, 12, 12, 3, 4, 5, 6, 2, -1, 0, 12},
        {2, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0},
        {3, 1, 2, 3, 4, 5, 6, 7, 8, 3, 9, 9, 9}}},
      {record("VOID    " + le32(1)) + record(ints({1, 1, 2, 3, 4, 5})),
       "VOID",
       0,
       "",
       1,
       {{1, 1, 2, 3, 4}}},
      {record("VOID    " + le32(0)), "VOID", 0, "", 0, {}},
      // A shorter record is a read error; the items after it are still read.
      {record("VOID    " + le32(2)) + record(ints({1, 1, 2, 3})) + record(ints({2, 5, 6, 7, 8})),
       "VOID",
       2700,
       message(" 2700", read_error + "VOID    ] ***"),
       2,
       {}},
      {record("JOINTA  " + le32(1)) + record(ints({1, 10, 11, 12, 12, 3, 4, 5, 6, 2})),
       "JOINTA",
       2700,
       message(" 2700", read_error + "JOINTA  ] ***"),
       1,
       {}},
      {record("SOLID   " + le32(2)) + record(ints({7, 11, 12, 13, 13, 2, 0, 0, 0, 0, 0})),
       "SOLID",
       2700,
       message(" 2700", read_error + "SOLID   ] ***"),
       2,
       {}},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -1;
    // Only the element records vary; the same MODE and TYPE records frame each stream.
    EXPECT_EQ(read(mode + c.stream + type, "deck.bin", ierr), c.console) << c.key;
    EXPECT_EQ(ierr, c.ierr) << c.key;
    // The count from the card's header record is stored even when one of its items fails to read.
    EXPECT_EQ(count_of(c.key), c.count) << c.key;
    if (c.ierr == 0) {
      EXPECT_EQ(rows_of(c.key), c.rows) << c.key;
      EXPECT_EQ(model().type.type_static, 1) << c.key;
    } else {
      EXPECT_EQ(model().type.type_static, 0) << c.key;  // the deck stopped at the card
    }
    // Each case leaves its unit connected until closed here, and the next case reopens deck.bin.
    io::close_all_units();
  }
  // The item read after a short record lands in its own row.
  std::int32_t ierr = -1;
  (void)read(
      mode + record("VOID    " + le32(2)) + record(ints({1, 1})) + record(ints({2, 5, 6, 7, 8})),
      "deck.bin", ierr);
  EXPECT_EQ(ierr, 2700);
  // There are two rows, matching the header count of 2. The short first record does not shift the
  // second item into row 1.
  EXPECT_EQ(rows_of("VOID").size(), 2u);
  EXPECT_EQ(row_of("VOID", 2), (Row{2, 5, 6, 7, 8}));
}

TEST_F(ElementCards, ExternalCardFiles) {
  // form is 0 for a text card file and 1 for a binary one. content is written to the card file
  // before the deck is read.
  struct Case {
    const char* key;
    std::string file;
    int form;
    std::string content;
    std::int32_t count;
    std::vector<Row> rows;
  } cases[] = {
      // A lower-case keyword after another card's line, found in the
      // upper-cased copy.
      {"SOLID",
       "solid.txt",
       0,
       "# the solids\nTYPE    OTHER\nsolid          2\n" + fields({"1", "1", "2", "5", "4", "1"}) +
           fields({"2", "2", "3", "5", "5", "1", "3", "4"}),
       2,
       {{1, 1, 2, 5, 4, 1, 0, 0, 0, 0, 0}, {2, 2, 3, 5, 5, 1, 3, 4, 0, 0, 0}}},
      {"SHELL",
       "shell.txt",
       0,
       "Shell          1\n" + fields({"10", "1", "2", "3", "3", "7"}),
       1,
       {{10, 1, 2, 3, 3, 7}}},
      // The lines of a SOLID card before the header are passed over.
      {"WATERB",
       "waterb.txt",
       0,
       "SOLID          1\n" + fields({"1", "1", "2", "3", "4", "1"}) + "waterb         1\n" +
           fields({"4", "5", "6", "7", "8", "2"}),
       1,
       {{4, 5, 6, 7, 8, 2}}},
      // A '+' line, and a last item that meets the end of the file.
      {"JOINTB",
       "joints.txt",
       0,
       "JOINTB         2\n" + fields({"1", "1", "2", "3", "4", "1"}) +
           plus_line("", {"5", "6", "7"}) +
           fields({"2", "3", "4", "5", "6", "1", "0", "0", "0", "2"}),
       2,
       {{1, 1, 2, 3, 4, 1, 0, 0, 0, 1, 5, 6, 7}, {2, 3, 4, 5, 6, 1, 0, 0, 0, 2, 0, 0, 0}}},
      {"DASHP",
       "dashp.txt",
       0,
       "DASHP          2\n" + fields({"1", "3", "4", "10"}) + fields({"2", "4", "5", "10"}),
       2,
       {{1, 3, 4, 10}, {2, 4, 5, 10}}},
      // Records before the header are passed over.
      {"SOLID",
       "solid.bin",
       1,
       record("NODE    " + le32(1)) + record(le32(1) + f64(0.0) + f64(0.0) + le32(0) + le32(0)) +
           record("SOLID   " + le32(1)) + record(ints({3, 4, 5, 6, 6, 2, 1, 1, 0, 0, 0})),
       1,
       {{3, 4, 5, 6, 6, 2, 1, 1, 0, 0, 0}}},
      // Item records longer than six values keep their first six.
      {"SHELL",
       "shell.bin",
       1,
       record("SHELL   " + le32(2)) + record(ints({10, 1, 2, 3, 3, 7, 8, 9})) +
           record(ints({11, 3, 4, 5, 6, 7, 1})),
       2,
       {{10, 1, 2, 3, 3, 7}, {11, 3, 4, 5, 6, 7}}},
      {"RIGID",
       "rigid.bin",
       1,
       record("RIGID   " + le32(1)) + record(ints({5, 101, 102, 7, 8})),
       1,
       {{5, 101, 102, 7, 8}}},
      {"SHELL", "empty.txt", 0, "SHELL          0\n", 0, {}},
  };
  for (const Case& c : cases) {
    // read() writes only the deck and resets the model, so this card file persists into the read.
    // Cases that reuse a name overwrite it first.
    put(c.file, c.content);
    std::int32_t ierr = -1;
    // A count of 0 is written in the header, so the count and rows can come only from the header
    // inside the card file.
    std::string deck = kMode + header(c.key, 0, c.file, c.form) + "TYPE    STATIC\n";
    EXPECT_EQ(read(deck, "deck.txt", ierr), "") << c.file;
    EXPECT_EQ(ierr, 0) << c.file;
    // The count checked here is the one written in the card file's own header.
    EXPECT_EQ(count_of(c.key), c.count) << c.file;
    EXPECT_EQ(rows_of(c.key), c.rows) << c.file;
    EXPECT_FALSE(io::is_connected(kUnitExternalCards)) << c.file;  // closed; a copy deleted
    EXPECT_TRUE(fs::exists(c.file)) << c.file;                     // the user's file stays
    EXPECT_EQ(model().type.type_static, 1) << c.file;              // the deck went on
    io::close_all_units();
  }
}

// A missing binary card file is named with the card's own keyword.
TEST_F(ElementCards, MissingBinaryCardFileNamesTheCard) {
  // Each case pairs an element keyword with the exact console line its missing-file error prints.
  struct Case {
    const char* key;
    std::string line;
  } cases[] = {
      {"SOLID", "*** Can't Open ( gone.bin ) at Card[SOLID   ] ***"},
      {"JOINTB", "*** Can't Open ( gone.bin ) at Card[JOINTB  ] ***"},
      {"JOINTA", "*** Can't Open ( gone.bin ) at Card[JOINTA  ] ***"},
      {"BEAM", "*** Can't Open ( gone.bin ) at Card[BEAM    ] ***"},
      {"SPRING", "*** Can't Open ( gone.bin ) at Card[SPRING  ] ***"},
      {"WATER", "*** Can't Open ( gone.bin ) at Card[WATER   ] ***"},
      {"WATERB", "*** Can't Open ( gone.bin ) at Card[WATERB  ] ***"},
      {"SHELL", "*** Can't Open ( gone.bin ) at Card[SHELL   ] ***"},
      {"RIGID", "*** Can't Open ( gone.bin ) at Card[RIGID   ] ***"},
      {"MATX", "*** Can't Open ( gone.bin ) at Card[MATX    ] ***"},
      {"DASHP", "*** Can't Open ( gone.bin ) at Card[DASHP   ] ***"},
      {"VOID", "*** Can't Open ( gone.bin ) at Card[VOID    ] ***"},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -1;
    // gone.bin is never written, so opening it fails. The keyword appears in the message padded to
    // 8 columns, and the message's number field is "UNKNOWN".
    EXPECT_EQ(read(kMode + header(c.key, 0, "gone.bin", 1), "deck.txt", ierr),
              message("UNKNOWN", c.line))
        << c.key;
    // Error 2024 goes with the missing binary card file. No count or rows are stored for the card.
    EXPECT_EQ(ierr, 2024) << c.key;
    EXPECT_EQ(count_of(c.key), 0) << c.key;
    EXPECT_TRUE(rows_of(c.key).empty()) << c.key;
    io::close_all_units();
  }
}

// Each error ends the deck with its one message: a DASHP card before it
// keeps its row, and the TYPE and MATX cards after it are not read.
TEST_F(ElementCards, ErrorsStopTheDeck) {
  // other.txt holds only a TYPE line, so a SOLID card searched for in it is not found. other.bin
  // holds a SOLID card but no SHELL card.
  put("other.txt", "TYPE    STATIC\n");
  put("other.bin", record("SOLID   " + le32(1)) + record(ints({1, 1, 2, 3, 4, 5})));
  // wrong.txt starts with the unknown keyword JOINTX, which the 2002 case expects to see quoted
  // back.
  put("wrong.txt", "JOINTX         1\n");
  // short.txt declares three SHELL items but gives only two lines before the end of the file.
  put("short.txt", "SHELL          3\n" + fields({"1", "1", "2", "3", "3", "7"}) +
                       fields({"2", "1", "2", "3", "3", "7"}));
  // In short.bin, the first SOLID record has six of the eleven values and the second is whole.
  // That is why row 2 is expected intact.
  put("short.bin", record("SOLID   " + le32(2)) + record(ints({1, 1, 2, 3, 4, 5})) +
                       record(ints({2, 1, 2, 3, 4, 5, 0, 0, 0, 0, 0})));
  const std::string read_error = "*** READ ERROR!!!  CARD[";
  // A case holds the failing card's text, its keyword, the expected error code, console text and
  // count, and one row to check.
  struct Case {
    std::string body;
    const char* key;  // the card that fails
    std::int32_t ierr;
    std::string console;
    std::int32_t count;
    int row;  // a row of that card known after the error (0: none)
    Row stored;
  } cases[] = {
      // A letter on the first of three lines: all three are read, one message.
      {header("WATER", 3) + fields({"1", "x", "2", "3", "4", "5"}) +
           fields({"2", "3", "4", "5", "6", "5"}) + fields({"3", "1", "2", "3", "4", "5", "7"}),
       "WATER",
       2700,
       message(" 2700", read_error + "WATER   ] ***"),
       3,
       3,
       {3, 1, 2, 3, 4, 5, 7}},
      {header("VOID", 5) + fields({"1", "1", "2", "3", "4"}) + fields({"2", "1", "2", "3", "4"}) +
           fields({"3", "1", "2", "3.5", "4"}) + fields({"4", "1", "2", "3", "4"}) +
           fields({"5", "6", "7", "8", "9"}),
       "VOID",
       2700,
       message(" 2700", read_error + "VOID    ] ***"),
       5,
       5,
       {5, 6, 7, 8, 9}},
      // More items than lines: the TYPE line is read as the third item.
      {header("SOLID", 3) + fields({"1", "1", "2", "3", "4", "1"}) +
           fields({"2", "1", "2", "3", "4", "1"}),
       "SOLID",
       2700,
       message(" 2700", read_error + "SOLID   ] ***"),
       3,
       2,
       {2, 1, 2, 3, 4, 1, 0, 0, 0, 0, 0}},
      // A '+' line that does not read: the fields before the bad one stored.
      {header("JOINTB", 1) + fields({"1", "1", "2", "3", "4", "5"}) +
           plus_line("", {"5", "x", "7"}),
       "JOINTB",
       2700,
       message(" 2700", read_error + "JOINTB  ] ***"),
       1,
       1,
       {1, 1, 2, 3, 4, 5, 0, 0, 0, 1, 5, 0, 0}},
      // A header that does not read: no item is read.
      {"SHELL        abc\n" + fields({"10", "1", "2", "3", "3", "7"}),
       "SHELL",
       2700,
       message(" 2700", read_error + "SHELL   ] ***"),
       0,
       0,
       {}},
      {header("DASHP", 1) + fields({"9", "9", "9", "9"}),
       "DASHP",
       2710,
       message("UNKNOWN", "*** CARD REPETITION ERROR!!!  CARD[DASHP   ] ***"),
       1,
       1,
       {1, 3, 4, 10}},
      {header("SOLID", 1) + fields({"1", "1", "2", "3", "3", "1"}) + header("SOLID", 1) +
           fields({"2", "4", "5", "6", "6", "1"}),
       "SOLID",
       2710,
       message("UNKNOWN", "*** CARD REPETITION ERROR!!!  CARD[SOLID   ] ***"),
       1,
       1,
       {1, 1, 2, 3, 3, 1, 0, 0, 0, 0, 0}},
      {header("SOLID", 0, "gone.bin", 1),
       "SOLID",
       2024,
       message("UNKNOWN", "*** Can't Open ( gone.bin ) at Card[SOLID   ] ***"),
       0,
       0,
       {}},
      {header("SHELL", 0, "gone.bin", 1),
       "SHELL",
       2024,
       message("UNKNOWN", "*** Can't Open ( gone.bin ) at Card[SHELL   ] ***"),
       0,
       0,
       {}},
      {header("SOLID", 0, "other.txt"),
       "SOLID",
       2025,
       message("UNKNOWN", "*** The Card[ SOLID ] is Not Found in ( other.txt ) ***"),
       0,
       0,
       {}},
      {header("SHELL", 0, "other.bin", 1),
       "SHELL",
       2025,
       message("UNKNOWN", "*** The Card[ SHELL ] is Not Found in ( other.bin ) ***"),
       0,
       0,
       {}},
      {header("SHELL", 0, "gone.txt"),
       "SHELL",
       2001,
       message(" 2001", "*** Can't Open ( gone.txt" + std::string(21, ' ') + " )"),
       0,
       0,
       {}},
      {header("JOINTA", 0, "wrong.txt"),
       "JOINTA",
       2002,
       message(" 2002", "*** The Card[ JOINTX   ] May Be Wrong.  ***"),
       0,
       0,
       {}},
      // Errors inside an external file are reported once, by its reader.
      {header("SHELL", 0, "short.txt"),
       "SHELL",
       2700,
       message(" 2700", read_error + "SHELL   ] ***"),
       3,
       2,
       {2, 1, 2, 3, 3, 7}},
      {header("SOLID", 0, "short.bin", 1),
       "SOLID",
       2700,
       message(" 2700", read_error + "SOLID   ] ***"),
       2,
       2,
       {2, 1, 2, 3, 4, 5, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -1;
    // A good DASHP card always comes first, so the DASHP repetition case meets a second DASHP
    // card. The TYPE and MATX cards after the body show whether the reader stopped.
    std::string deck = kMode + header("DASHP", 1) + fields({"1", "3", "4", "10"}) + c.body +
                       "TYPE    STATIC\n" + header("MATX", 1) + fields({"1", "2", "3", "4"});
    EXPECT_EQ(read(deck, "deck.txt", ierr), c.console) << deck;
    EXPECT_EQ(ierr, c.ierr) << deck;
    EXPECT_EQ(count_of(c.key), c.count) << deck;
    std::vector<Row> rows = rows_of(c.key);
    // The table always has as many rows as the stored count, clamped at 0, even when the items
    // failed. For example, SOLID with count 3 but only two item lines still has three rows.
    EXPECT_EQ(rows.size(), std::size_t(std::max(c.count, 0))) << deck;
    // A row is compared only when the case names one and the table reaches it, so rows_of never
    // gets indexed past its end.
    if (c.row > 0 && std::size_t(c.row) <= rows.size()) {
      EXPECT_EQ(rows[c.row - 1], c.stored) << deck;
    }
    // The first DASHP card keeps its single row in every case. In the repetition case, the second
    // card's values 9 9 9 9 never replace it.
    EXPECT_EQ(rows_of("DASHP"), (std::vector<Row>{{1, 3, 4, 10}})) << deck;
    // type_static staying 0 and nmatx staying 0 show that nothing after the failing card was read.
    EXPECT_EQ(model().type.type_static, 0) << deck;
    EXPECT_EQ(model().nmatx, 0) << deck;
    io::close_all_units();
  }
}

// One node line (I8,2F16.0,2I8).
std::string node(int no, const char* x, const char* z) {
  // The buffer holds the 8-column number, two 16-column fields and the newline. The coordinates
  // are passed as text and right-justified by the format.
  char buf[80];
  std::snprintf(buf, sizeof buf, "%8d%16s%16s\n", no, x, z);
  return buf;
}

// A plane model of nine nodes on a 3 x 3 grid with every material and
// element card; JOINTB comes from a text card file, SHELL from a binary one.
TEST_F(ElementCards, CompletePlaneModelDeck) {
  // The card file opens with a comment line and a lower-case keyword. Its first item has a '+'
  // line, and the second leaves the switch blank, which is stored as 1.
  put("joints.txt", "# joints of the model\njointb         2\n" +
                        fields({"1", "1", "2", "5", "4", "1", "1", "2", "3", "2"}) +
                        plus_line("", {"4", "5", "6"}) + fields({"2", "2", "3", "6", "5", "1"}));
  // The binary SHELL file holds two six-value item records after its header record.
  put("shells.bin", record("SHELL   " + le32(2)) + record(ints({1, 1, 2, 2, 2, 1})) +
                        record(ints({2, 2, 3, 3, 3, 1})));
  // A 16-column blank leaves one real field of a material line empty.
  const std::string blank16(16, ' ');
  // The expected bound arrays below start with a 0 and then hold this BOUND line's values: 2, 2, 1
  // and then 3, 3, 3. The BDBASE line supplies base nodes 7, 8 and 9.
  std::string deck = kMode + "# a plane model\n" + "TYPE    STATIC               9.8\n" +
                     "BOUND          2       2       1       3       3       3\n" +
                     "BDFEML         1       4       7\n" + "BDFFL        101     104     107\n" +
                     "BDFEMR         3       6       9\n" + "BDFFR        103     106     109\n" +
                     "BDBASE         7       8       9\n";
  // Materials.
  deck += header("MSOLID", 2) + i8({"1"}) + r16({"0.3", "1.8", "5.0E4", "5.0E4", "0.05"}) + "\n" +
          i8({"2"}) + r16({"0.4", "1.9", "8.0E4", "8.0E4", "0.03"}) + "\n";
  // A continuation line starts with "+" and seven blanks. Its reals then begin at column 9.
  deck += header("MBEAM", 1) + i8({"1"}) + r16({"0.2", "2.4"}) + blank16 + r16({"1.0E7", "0.02"}) +
          "\n" + "+       " + r16({"0.5", "0.01", "1.0", "1.0"}) + "\n";
  deck += header("MSPRG", 1) + i8({"1", "1"}) + r16({"1.0E5", "0.0", "0.0", "0.0", "0.0"}) + "\n";
  deck += header("MWTER", 1) + i8({"1"}) + blank16 + r16({"1.0"}) + blank16 + r16({"2.2E3"}) + "\n";
  deck += header("MWTERB", 1) + i8({"1"}) + blank16 + r16({"1.0"}) + "\n";
  deck += header("MSHELL", 1) + i8({"1"}) + r16({"0.2", "2.4"}) + blank16 + r16({"1.0E7", "0.05"}) +
          "\n";
  // The MJONTB '+' line begins with a value written as "1" in a 16-column real field.
  deck += header("MJONTB", 1) + i8({"1"}) + r16({"1.0E3", "1.0E3", "1.0E3", "0.1"}) + "\n" +
          "+       " + r16({"1", "1.0E3", "1.0E3", "0.1"}) + "\n";
  deck += header("MJONTA", 1) + i8({"1"}) + blank16 + r16({"1.0E3", "1.0E3", "0.0"}) + "\n" +
          "+       " + blank16 + r16({"1.0E3", "1.0E3", "0.0"}) + "\n";
  deck += header("MMATX", 1) + i8({"1", "1", "1"}) + r16({"1.0", "2.0", "3.0"}) + "\n" +
          "+       " + i8({"2", "2"}) + r16({"4.0", "5.0", "6.0"}) + "\n";
  deck += header("MDASHP", 1) + i8({"1", "0"}) + blank16 + r16({"1.0", "2.0", "3.0", "4.0"}) + "\n";
  // Nodes and elements.
  deck += header("NODE", 9) + node(1, "0.", "0.") + node(2, "10.", "0.") + node(3, "20.", "0.") +
          node(4, "0.", "-5.") + node(5, "10.", "-5.") + node(6, "20.", "-5.") +
          node(7, "0.", "-10.") + node(8, "10.", "-10.") + node(9, "20.", "-10.");
  // Element 4 repeats node 9 in the third and fourth node fields, the same triangle form as the
  // first TextItemLinesFillTheRows SOLID case.
  deck += header("SOLID", 4) + fields({"1", "1", "2", "5", "4", "1", "1", "1"}) +
          fields({"2", "2", "3", "6", "5", "1", "2", "2"}) +
          fields({"3", "4", "5", "8", "7", "2", "3", "3"}) +
          fields({"4", "5", "6", "9", "9", "2", "4", "4"});
  // The JOINTB header has count 0, a file name and form 0, so its items come from joints.txt.
  deck += header("JOINTB", 0, "joints.txt");
  deck += header("JOINTA", 1) + fields({"1", "4", "5", "8", "7", "1", "1", "1", "1"});
  // This header is written by hand with a lower-case keyword, and BEAM is still expected with
  // count 2.
  deck += "beam           2\n" + fields({"1", "1", "2", "1"}) + fields({"2", "2", "3", "1"});
  deck += header("SPRING", 1) + fields({"1", "3", "6", "1"});
  deck += header("WATER", 1) + fields({"1", "1", "2", "5", "4", "1"});
  deck += header("WATERB", 1) + fields({"1", "2", "3", "6", "5", "1"});
  deck += header("SHELL", 0, "shells.bin", 1);
  // The blank fourth field lies in columns 25-32, which RIGID does not convert. The stored row is
  // therefore 1, 5, 6, 0, 0.
  deck += header("RIGID", 1) + fields({"1", "5", "6", "", "0", "0"});
  deck += header("MATX", 1) + fields({"1", "1", "1", "1"});
  // The DASHP second nodes 107 and 109 are node numbers listed on the BDFFL and BDFFR lines.
  deck += header("DASHP", 2) + fields({"1", "7", "107", "1"}) + fields({"2", "9", "109", "1"});
  deck += header("VOID", 1) + fields({"1", "5", "6", "9", "8"});
  std::int32_t ierr = -1;
  EXPECT_EQ(read(deck, "model.txt", ierr), "");
  EXPECT_EQ(ierr, 0);
  const DeckModel& m = model();
  EXPECT_EQ(m.type.type_static, 1);
  // An exact comparison is used, so reading "9.8" must give the same double as the literal 9.8.
  EXPECT_EQ(m.type.type_gravity, 9.8);
  EXPECT_EQ(m.bound.bound_type, (std::array<std::int32_t, 4>{0, 2, 2, 1}));
  EXPECT_EQ(m.bound.bound_node_count, (std::array<std::int32_t, 4>{0, 3, 3, 3}));
  // bound_base_nodes is indexed from 1, so index 3 is the third BDBASE node, 9.
  EXPECT_EQ(m.bound.bound_base_nodes(3), 9);
  // ndpt holds the count of nine nodes from the NODE header.
  EXPECT_EQ(m.ndpt, 9);
  EXPECT_EQ(m.node_table.node_z(9), -10.0);
  const std::pair<std::string_view, std::int32_t> counts[] = {
      {"SOLID", 4},  {"JOINTB", 2}, {"JOINTA", 1}, {"BEAM", 2}, {"SPRING", 1}, {"WATER", 1},
      {"WATERB", 1}, {"SHELL", 2},  {"RIGID", 1},  {"MATX", 1}, {"DASHP", 2},  {"VOID", 1}};
  for (const auto& [key, n] : counts) {
    EXPECT_EQ(count_of(key), n) << key;
    EXPECT_EQ(rows_of(key).size(), std::size_t(n)) << key;
    // A slot of 1 means each element card was counted once, including JOINTB and SHELL, whose
    // headers also appear inside their card files.
    EXPECT_EQ(m.reader.card_read_count[std::size_t(card(key).slot)], 1) << key;
  }
  const std::pair<std::int32_t, std::int32_t> materials[] = {
      {m.msolid, 2}, {m.mbeam, 1},  {m.msprg, 1},  {m.mwter, 1}, {m.mwterb, 1},
      {m.mshell, 1}, {m.mjontb, 1}, {m.mjonta, 1}, {m.mmatx, 1}, {m.mdashp, 1}};
  // Each material count must match its card's header count: MSOLID 2 and every other material card
  // 1.
  for (const auto& [read, expected] : materials) EXPECT_EQ(read, expected);
  // TYPE, BOUND, five node lists, ten material cards, NODE and the twelve
  // element cards, each counted in a slot of its own.
  int counted = 0;
  for (std::int32_t c : m.reader.card_read_count) counted += c;
  // The sum is 1 TYPE + 1 BOUND + 5 lists + 10 materials + 1 NODE + 12 elements = 30. A total of
  // exactly 30 also means the MODE line and the headers inside the two card files add nothing.
  EXPECT_EQ(counted, 30);
  EXPECT_EQ(row_of("SOLID", 4), (Row{4, 5, 6, 9, 9, 2, 4, 4, 0, 0, 0}));
  // The '+' line of joints.txt supplies the last three values, 4, 5 and 6. The written switch 2 is
  // kept.
  EXPECT_EQ(row_of("JOINTB", 1), (Row{1, 1, 2, 5, 4, 1, 1, 2, 3, 2, 4, 5, 6}));
  EXPECT_EQ(row_of("JOINTB", 2), (Row{2, 2, 3, 6, 5, 1, 0, 0, 0, 1, 0, 0, 0}));
  // The JOINTA line stops before the switch field, so the switch is stored as 1 and the three '+'
  // values as 0.
  EXPECT_EQ(row_of("JOINTA", 1), (Row{1, 4, 5, 8, 7, 1, 1, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(row_of("SHELL", 2), (Row{2, 2, 3, 3, 3, 1}));
  EXPECT_EQ(row_of("RIGID", 1), (Row{1, 5, 6, 0, 0}));
  EXPECT_EQ(row_of("DASHP", 2), (Row{2, 9, 109, 1}));
  // After the whole deck, the unit used for both external card files is no longer connected.
  EXPECT_FALSE(io::is_connected(kUnitExternalCards));
}

}  // namespace
}  // namespace rada
