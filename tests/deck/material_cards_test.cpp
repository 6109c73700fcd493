// The material cards of the plane model: what each card's lines store, its
// '+' line and the defaults that stand in for a missing one, the binary
// records, the MMATX matrices and the errors of the card protocol.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/deck_fixture.hpp"
#include "deck/card_readers.hpp"
#include "io/file_control.hpp"
#include "io/units.hpp"
#include "services/unit_numbers.hpp"

namespace rada {
namespace {

using test::f64;
using test::le32;
using test::record;

using Row = std::vector<double>;

// Every text deck starts with this MODE line; read_text puts it in front of each body, so a case's
// text holds only its cards.
const std::string kMode = "MODE           1\n";
// The second line of every console message is indented by these 20 blanks.
const std::string kIndent(20, ' ');
// Placed after a card so a case can tell whether the reader left the next line for the deck loop:
// reading it sets type.type_static to 1.
const std::string kTypeLine = "TYPE    STATIC\n";

// Builds the two-line console form of a message, each line ending in CR LF. For example,
// message("A", "B") gives "A\r\n" followed by 20 blanks, then "B\r\n".
std::string message(const std::string& first, const std::string& second) {
  return first + "\r\n" + kIndent + second + "\r\n";
}
// The key is printed as the callers pass it, so a card's keyword must be padded to 8 characters
// (for example "MMATX   ") to match the reader's text.
std::string read_error(const std::string& key) {
  return message("  **** ERROR NO. 2700", "*** READ ERROR!!!  CARD[" + key + "] ***");
}

// A deck line of right-justified fields.
struct Field {
  // Column count that the text is right-justified into.
  int width;
  // May be blank, which leaves the whole width as spaces and so skips those columns.
  std::string text;
};
// Right-justifies each text in its width and joins the fields with nothing between them. For
// example, {{8,"1"},{16,"0.3"}} gives 7 blanks, "1", 13 blanks, then "0.3". A text longer than its
// width gets no padding and is not cut, so every later field shifts right.
std::string line(std::initializer_list<Field> fields) {
  std::string s;
  for (const Field& f : fields)
    s += std::string(std::size_t(std::max(0, f.width - int(f.text.size()))), ' ') + f.text;
  return s + "\n";
}

// A counted card's header line (A8,I8,16X,A56,I8).
std::string header(const char* key, int count, const std::string& file = "", int form = 0) {
  // 8+8+16+56+8 = 96 characters plus the terminating NUL, which fits the 100-byte buffer.
  char buf[100];
  // An inline card passes an empty file, so the file field is 56 blanks and the form prints as "
  // 0".
  std::snprintf(buf, sizeof buf, "%-8s%8d%16s%-56s%8d", key, count, "", file.c_str(), form);
  return std::string(buf) + "\n";
}

// ---- how a test sees a card's table -------------------------------------------

Row column_row(const std::vector<ColumnRef>& cols, std::int32_t i) {
  // Integer columns are widened to double, so a row of mixed kinds compares as one vector.
  Row r;
  for (const ColumnRef& c : cols) {
    // ColumnRef carries an untyped pointer, and its kind tag alone decides which Column type it is
    // cast back to.
    if (c.kind == ColumnKind::Int)
      r.push_back((*static_cast<Column<std::int32_t>*>(c.column))(i));
    else
      r.push_back((*static_cast<Column<double>*>(c.column))(i));
  }
  return r;
}

// Table is a pointer to a DeckModel table member, so one template serves every card with plain
// columns.
template <auto Table>
Row table_row(DeckModel& m, std::int32_t i) {
  // The index is passed straight to the columns' call operator; rows_of counts items from 1.
  return column_row(table_columns<Table>(m), i);
}
template <auto Table>
std::int32_t table_rows(DeckModel& m) {
  // -1 stays as the result when the table has no columns, which makes a size check against the
  // count fail.
  std::int32_t n = -1;
  for (const ColumnRef& c : table_columns<Table>(m)) {
    // The size is read through the same kind tag that column_row uses to pick the column type.
    std::int32_t size = c.kind == ColumnKind::Int
                            ? static_cast<Column<std::int32_t>*>(c.column)->size()
                            : static_cast<Column<double>*>(c.column)->size();
    if (n >= 0 && size != n) return -1;  // members of unequal length
    n = size;
  }
  return n;
}

// An MMATX material as its number, then for every place of the matrices
// that holds a value in any of the three: row, column, the three values.
Row matrix_row(DeckModel& m, std::int32_t i) {
  // Walks all 144 places of the 12 by 12 matrices in row-major order.
  const MmatxTable& t = m.mmatx_table;
  Row r{double(t.mmatx_no(i))};
  for (int row = 1; row <= 12; ++row)
    for (int col = 1; col <= 12; ++col) {
      // A place where all three matrices hold 0 is left out, so a value stored as 0 looks the same
      // as no value at all. For example, material 5 with (1,1) holding 1, 2 and 3 yields {5, 1, 1,
      // 1, 2, 3}.
      double a = t.mmatx_col25(i, row, col), b = t.mmatx_col41(i, row, col),
             c = t.mmatx_col57(i, row, col);
      if (a != 0.0 || b != 0.0 || c != 0.0) r.insert(r.end(), {double(row), double(col), a, b, c});
    }
  return r;
}
// Like table_rows for MMATX: the result is -1 when any matrix's item count differs from that of
// the number column.
std::int32_t matrix_rows(DeckModel& m) {
  const MmatxTable& t = m.mmatx_table;
  std::int32_t n = t.mmatx_no.size();
  bool same = t.mmatx_col25.size() == n && t.mmatx_col41.size() == n && t.mmatx_col57.size() == n;
  return same ? n : -1;
}

// Ties a keyword to the count field the reader sets, the function that renders one stored item as
// a Row, and the function that gives the stored item count.
struct CardView {
  std::string_view name;
  // Read as model().*count; this holds the count the header gave, not the rows actually stored.
  std::int32_t DeckModel::*count;
  Row (*row)(DeckModel&, std::int32_t);
  std::int32_t (*rows)(DeckModel&);
};

// MMATX uses the matrix functions because its values are indexed by material, row and column
// rather than lying in plain columns.
constexpr CardView kViews[] = {
    {"MSOLID", &DeckModel::msolid, table_row<&DeckModel::msolid_table>,
     table_rows<&DeckModel::msolid_table>},
    {"MBEAM", &DeckModel::mbeam, table_row<&DeckModel::mbeam_table>,
     table_rows<&DeckModel::mbeam_table>},
    {"MSPRG", &DeckModel::msprg, table_row<&DeckModel::msprg_table>,
     table_rows<&DeckModel::msprg_table>},
    {"MWTER", &DeckModel::mwter, table_row<&DeckModel::mwter_table>,
     table_rows<&DeckModel::mwter_table>},
    {"MWTERB", &DeckModel::mwterb, table_row<&DeckModel::mwterb_table>,
     table_rows<&DeckModel::mwterb_table>},
    {"MSHELL", &DeckModel::mshell, table_row<&DeckModel::mshell_table>,
     table_rows<&DeckModel::mshell_table>},
    {"MJONTB", &DeckModel::mjontb, table_row<&DeckModel::mjontb_table>,
     table_rows<&DeckModel::mjontb_table>},
    {"MJONTA", &DeckModel::mjonta, table_row<&DeckModel::mjonta_table>,
     table_rows<&DeckModel::mjonta_table>},
    {"MMATX", &DeckModel::mmatx, matrix_row, matrix_rows},
    {"MDASHP", &DeckModel::mdashp, table_row<&DeckModel::mdashp_table>,
     table_rows<&DeckModel::mdashp_table>},
};

// An unknown name records a non-fatal failure and falls back to the first view, so the test keeps
// running and reports every mismatch.
const CardView& view(std::string_view name) {
  for (const CardView& v : kViews)
    if (v.name == name) return v;
  ADD_FAILURE() << "no view of " << name;
  return kViews[0];
}

// Every stored row of a card, items 1..count.
std::vector<Row> rows_of(std::string_view name) {
  // Rows are taken only up to the smaller of the header count and the stored row count. A negative
  // count (as in the MDASHP -2 case) or a stored count of -1 gives no rows, and a count of
  // 99999999 stops at the items actually stored.
  const CardView& v = view(name);
  std::vector<Row> rows;
  for (std::int32_t i = 1; i <= std::min(model().*v.count, v.rows(model())); ++i)
    rows.push_back(v.row(model(), i));
  return rows;
}

// Each read starts from a default DeckModel and closes every unit afterwards, so tables, counts
// and open files from one case cannot reach the next.
class MaterialCards : public test::DeckTest {
 protected:
  std::string read_text(const std::string& body, std::int32_t& ierr) {
    // Built once and copied in before every read; this clears the tables and the reader's per-card
    // counts left by the last case.
    static const DeckModel kFresh;
    model() = kFresh;
    // Only the MODE line is added; the body supplies any header lines and files it names.
    put("deck.txt", kMode + body);
    std::string console = read_deck("deck.txt", ierr);
    // Closes any unit the deck or its card files opened, so no unit stays open into the next read.
    io::close_all_units();
    return console;
  }
  std::string read_binary(const std::string& stream, std::int32_t& ierr) {
    static const DeckModel kFresh;
    model() = kFresh;
    // A binary deck starts with a MODE record carrying 1 as a 32-bit little-endian value, just as
    // the text deck starts with kMode.
    put("deck.bin", record("MODE    " + le32(1)) + stream);
    std::string console = read_deck("deck.bin", ierr);
    io::close_all_units();
    return console;
  }
};

// ---- text items ---------------------------------------------------------------------

// Lines used by several cases.
const std::string kMsolid1 = line(
    {{8, "1"}, {16, "0.3"}, {16, "18.5"}, {16, "1000."}, {16, "2000."}, {16, "0.05"}, {8, "7"}});
// The second item has no integer field in columns 89-96, so it reads as 0, and no '+' line follows
// it in the cases that use it.
const std::string kMsolid2 =
    line({{8, "2"}, {16, "0.25"}, {16, "17."}, {16, "300."}, {16, "400."}, {16, "0.02"}});
// The '+' sits in column 1, and the 39 blanks put the three values in columns 41-56, 57-72 and
// 73-88.
const std::string kMsolidPlus = line({{1, "+"}, {39, ""}, {16, "11."}, {16, "22."}, {16, "0.5"}});

TEST_F(MaterialCards, TextItemsStoreTheirRows) {
  // count is the value expected in the model's count field; rows lists each stored item. An MSOLID
  // row is the number, five reals, the integer, and three '+' values. When no '+' line follows,
  // those three copy the item's third to fifth reals (300, 400, 0.02 in the first case), while a
  // blank '+' line gives zeros.
  struct Case {
    const char* what;
    std::string card;
    std::string text;
    std::int32_t count;
    std::vector<Row> rows;
  } cases[] = {
      {"MSOLID: a full '+' line, then an item without one before the next card",
       "MSOLID",
       header("MSOLID", 2) + kMsolid1 + kMsolidPlus + kMsolid2 + kTypeLine,
       2,
       {{1, 0.3, 18.5, 1000, 2000, 0.05, 7, 11, 22, 0.5},
        {2, 0.25, 17, 300, 400, 0.02, 0, 300, 400, 0.02}}},
      {"MSOLID: a blank '+' line, one with its first value only, a short last line at the end",
       "MSOLID",
       header("MSOLID", 3) + kMsolid1 + "+\n" + kMsolid2 + line({{1, "+"}, {39, ""}, {16, "5."}}) +
           line({{8, "3"}, {16, "0.5"}, {16, "19."}, {16, "60."}}),
       3,
       {{1, 0.3, 18.5, 1000, 2000, 0.05, 7, 0, 0, 0},
        {2, 0.25, 17, 300, 400, 0.02, 0, 5, 0, 0},
        {3, 0.5, 19, 60, 0, 0, 0, 60, 0, 0}}},
      {"MSOLID: '+' in column 2 marks no '+' line",
       "MSOLID",
       header("MSOLID", 1) + kMsolid1 + line({{2, " +"}, {38, ""}, {16, "11."}}) + kTypeLine,
       1,
       {{1, 0.3, 18.5, 1000, 2000, 0.05, 7, 1000, 2000, 0.05}}},
      {"MBEAM: line 2 read whatever columns 1-8 hold; columns 41-56 of line 1 skipped",
       "MBEAM",
       header("MBEAM", 2) +
           line({{8, "4"}, {16, "0.2"}, {16, "24.5"}, {16, "99."}, {16, "8000."}, {16, "0.03"}}) +
           line({{1, "+"}, {7, ""}, {16, "0.5"}, {16, "0.125"}, {16, "1.2"}, {16, "1.5"}}) +
           line({{8, "5"}, {16, "0.25"}, {16, "20."}, {16, ""}, {16, "100."}}) +
           line({{8, ""}, {16, "2."}}) + kTypeLine,
       2,
       {{4, 0.2, 24.5, 8000, 0.03, 0.5, 0.125, 1.2, 1.5}, {5, 0.25, 20, 100, 0, 2, 0, 0, 0}}},
      {"MSPRG: '+' line with text in columns 2-32; an item without one gets zeros",
       "MSPRG",
       header("MSPRG", 2) +
           line({{8, "6"}, {8, "2"}, {16, "1."}, {16, "2."}, {16, "3."}, {16, "4."}, {16, "5."}}) +
           line({{1, "+"},
                 {31, "text not read"},
                 {16, "1.5"},
                 {16, "2.5"},
                 {16, "3.5"},
                 {16, "4.5"}}) +
           line({{8, "7"}, {8, "1"}, {16, "9."}, {16, "8."}}) + kTypeLine,
       2,
       {{6, 2, 1, 2, 3, 4, 5, 1.5, 2.5, 3.5, 4.5}, {7, 1, 9, 8, 0, 0, 0, 0, 0, 0, 0}}},
      {"MWTER: columns 9-24 and 41-56 skipped; a '+' line after it is not the card's",
       "MWTER",
       header("MWTER", 1) + line({{8, "8"}, {16, "77."}, {16, "1.25"}, {16, "66."}, {16, "2.5"}}) +
           line({{1, "+"}, {23, ""}, {16, "3."}}) + kTypeLine,
       1,
       {{8, 1.25, 2.5}}},
      {"MWTERB: columns 9-24 and after 40 skipped, last line of the deck",
       "MWTERB",
       header("MWTERB", 1) + line({{8, "9"}, {16, "55."}, {16, "0.75"}, {16, "44."}}),
       1,
       {{9, 0.75}}},
      {"MSHELL: columns 41-56 skipped",
       "MSHELL",
       header("MSHELL", 1) +
           line({{8, "3"},
                 {16, "0.3"},
                 {16, "18.0"},
                 {16, "not a number"},
                 {16, "800.0"},
                 {16, "0.05"}}) +
           kTypeLine,
       1,
       {{3, 0.3, 18, 800, 0.05}}},
      {"MJONTB: no '+' line, a full one, a blank one",
       "MJONTB",
       header("MJONTB", 3) + line({{8, "7"}, {16, "1."}, {16, "2."}, {16, "3."}, {16, "4."}}) +
           line({{1, "+"}, {7, ""}, {16, "12"}, {16, "0.5"}, {16, "0.25"}, {16, "0.125"}}) +
           line({{8, "8"}, {16, "1."}, {16, "2."}, {16, "3."}, {16, "4."}}) +
           line({{8, ""}, {16, "3"}, {16, "1."}}) +
           line({{1, "+"}, {23, ""}, {16, "5."}, {16, "6."}, {16, "7."}}) +
           line({{8, "9"}, {16, "1."}, {16, "2."}, {16, "3."}, {16, "4."}}) + "+\n+\n" + kTypeLine,
       3,
       {{7, 1, 2, 3, 4, 12, 0.5, 0.25, 0.125, 2, 3, 4},
        {8, 1, 2, 3, 4, 3, 1, 0, 0, 5, 6, 7},
        {9, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0}}},
      {"MJONTA: a '+' line, then none at the end of the deck",
       "MJONTA",
       header("MJONTA", 2) + line({{8, "10"}, {16, "9."}, {16, "1."}, {16, "2."}, {16, "3."}}) +
           line({{1, "+"}, {23, ""}, {16, "4."}, {16, "5."}, {16, "6."}}) +
           line({{1, "+"}, {23, ""}, {16, "7."}, {16, "8."}, {16, "9."}}) +
           line({{8, "11"}, {16, ""}, {16, "1.5"}, {16, "2.5"}, {16, "3.5"}}) +
           line({{24, ""}, {16, "4.5"}}),
       2,
       {{10, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {11, 1.5, 2.5, 3.5, 4.5, 0, 0, 1.5, 2.5, 3.5}}},
      {"MMATX: a first line and two '+' lines, then the next card",
       "MMATX",
       header("MMATX", 1) +
           line({{8, "5"}, {8, "1"}, {8, "1"}, {16, "1."}, {16, "2."}, {16, "3."}}) +
           line({{1, "+"}, {7, ""}, {8, "1"}, {8, "2"}, {16, "4."}, {16, "5."}, {16, "6."}}) +
           line({{1, "+"}, {7, ""}, {8, "2"}, {8, "1"}, {16, "7."}, {16, "8."}, {16, "9."}}) +
           kTypeLine,
       1,
       {{5, 1, 1, 1, 2, 3, 1, 2, 4, 5, 6, 2, 1, 7, 8, 9}}},
      {"MMATX: a material of one short line; a later line at the same place replaces; "
       "the last '+' line at the end",
       "MMATX",
       header("MMATX", 2) + line({{8, "1"}, {8, "12"}, {8, "1"}, {16, "1.5"}}) +
           line({{8, "2"}, {8, "3"}, {8, "3"}, {16, "1."}, {16, "2."}, {16, "3."}}) +
           line({{1, "+"}, {7, ""}, {8, "3"}, {8, "3"}}) +
           line(
               {{1, "+"}, {7, ""}, {8, "12"}, {8, "12"}, {16, "0.5"}, {16, "0.25"}, {16, "0.125"}}),
       2,
       {{1, 12, 1, 1.5, 0, 0}, {2, 12, 12, 0.5, 0.25, 0.125}}},
      {"MDASHP: columns 17-32 skipped; a short line reads its missing reals as 0",
       "MDASHP",
       header("MDASHP", 2) +
           line({{8, "12"},
                 {8, "3"},
                 {16, "text not read"},
                 {16, "1."},
                 {16, "2."},
                 {16, "3."},
                 {16, "4."}}) +
           line({{8, "13"}, {8, "4"}, {16, ""}, {16, "0.5"}}) + kTypeLine,
       2,
       {{12, 3, 1, 2, 3, 4}, {13, 4, 0.5, 0, 0, 0}}},
      {"MDASHP: a negative count reads no line",
       "MDASHP",
       header("MDASHP", -2) + line({{8, "12"}, {8, "3"}}) + kTypeLine,
       -2,
       {}},
  };
  // Every case is read twice, and both readings must produce the same console output, count and
  // rows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same lines inline, and as a text card file the deck names (its
    // header line serves as the file's own keyword and count line).
    for (bool external : {false, true}) {
      SCOPED_TRACE(external ? "external text file" : "inline");
      std::string deck = c.text;
      // card.txt holds the case text including its header line. The deck itself holds only a
      // header with count 0 naming that file.
      if (external) {
        put("card.txt", c.text);
        deck = header(c.card.c_str(), 0, "card.txt");
      }
      std::int32_t ierr = -1;
      // An empty console means the reader printed no message.
      EXPECT_EQ(read_text(deck, ierr), "");
      EXPECT_EQ(ierr, 0);
      const CardView& v = view(c.card);
      EXPECT_EQ(model().*v.count, c.count);
      // A negative count still stores no rows, so the expected row count is clamped to 0.
      EXPECT_EQ(v.rows(model()), std::max(c.count, 0));
      EXPECT_EQ(rows_of(c.card), c.rows);
      // The line after the card was left for the deck loop; what follows
      // the card in its own file is not read.
      bool then_type = !external && c.text.find(kTypeLine) != std::string::npos;
      EXPECT_EQ(model().type.type_static, then_type ? 1 : 0);
    }
  }
}

// The record readers, as any caller uses them: the unit stands at the card's
// own header line in a card file.
TEST_F(MaterialCards, RecordReadersReadTheCardAtTheUnit) {
  using RecordReader = void (*)(std::int32_t, int, std::int32_t&, std::int32_t&);
  // Each case reads one item under a header with count 1; items lists that item's lines, and row
  // is the single row the reader should store.
  struct Case {
    std::string card;
    RecordReader reader;
    std::string items;
    Row row;
  } cases[] = {
      {"MSOLID", read_msolid_data, line({{8, "1"}, {16, "0.5"}}), {1, 0.5, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"MBEAM",
       read_mbeam_data,
       line({{8, "2"}}) + line({{8, ""}, {16, "0.5"}}),
       {2, 0, 0, 0, 0, 0.5, 0, 0, 0}},
      {"MSPRG", read_msprg_data, line({{8, "3"}, {8, "4"}}), {3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"MWTER", read_mwter_data, line({{8, "5"}, {16, ""}, {16, "0.5"}}), {5, 0.5, 0}},
      {"MWTERB", read_mwterb_data, line({{8, "6"}, {16, ""}, {16, "0.5"}}), {6, 0.5}},
      {"MSHELL", read_mshell_data, line({{8, "7"}, {16, "0.5"}}), {7, 0.5, 0, 0, 0}},
      {"MJONTB",
       read_mjontb_data,
       line({{8, "8"}, {16, "0.5"}}) + "+\n",
       {8, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"MJONTA",
       read_mjonta_data,
       line({{8, "9"}, {16, ""}, {16, "0.5"}}) + "+\n",
       {9, 0.5, 0, 0, 0, 0, 0, 0.5, 0, 0}},
      {"MMATX",
       read_mmatx_data,
       line({{8, "10"}, {8, "2"}, {8, "3"}, {16, "0.5"}}),
       {10, 2, 3, 0.5, 0, 0}},
      {"MDASHP",
       read_mdashp_data,
       line({{8, "11"}, {8, "12"}, {16, ""}, {16, "0.5"}}),
       {11, 12, 0.5, 0, 0, 0}},
  };
  // Opens card.txt on the external-cards unit so the reader starts at the header line, then
  // captures whatever the reader prints.
  auto read_file = [&](RecordReader reader, const std::string& text, std::int32_t& ierr) {
    static const DeckModel kFresh;
    model() = kFresh;
    put("card.txt", text);
    int st = -1;
    io::file_control("card.txt", kUnitExternalCards, 6, st);
    // A status of 0 means the open succeeded; otherwise the reader would see no file.
    EXPECT_EQ(st, 0);
    std::int32_t echo = 0;
    ierr = 0;
    std::string console = console_of([&] { reader(0, kUnitExternalCards, echo, ierr); });
    io::close_all_units();
    return console;
  };
  // Values a short line leaves out read as 0. The MJONTA row repeats 0.5 at the end because no '+'
  // line follows its blank second line, so the line-1 values are copied.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    std::int32_t ierr = -1;
    EXPECT_EQ(read_file(c.reader, header(c.card.c_str(), 1) + c.items, ierr), "");
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(model().*view(c.card).count, 1);
    EXPECT_EQ(rows_of(c.card), std::vector<Row>{c.row});
  }
  // Whatever keyword heads the lines, MSHELL's reader fills MSHELL's table
  // and names that keyword when a line fails.
  std::int32_t ierr = -1;
  EXPECT_EQ(
      read_file(read_mshell_data,
                "MSHELL3D       2\n" + line({{8, "7"}, {16, "x"}}) + line({{8, "8"}, {16, "0.5"}}),
                ierr),
      read_error("MSHELL3D"));
  EXPECT_EQ(ierr, 2700);
  // The failed item keeps its number with zeros, and the next item is still read and stored.
  EXPECT_EQ(rows_of("MSHELL"), (std::vector<Row>{{7, 0, 0, 0, 0}, {8, 0.5, 0, 0, 0}}));
}

// ---- text, external files and binary records give the same rows --------------------

TEST_F(MaterialCards, TextAndBinaryFormsGiveTheSameRows) {
  // Item 1's '+' line is blank, so it stores zeros; item 2 carries an explicit 0 integer and the
  // full '+' line.
  const std::string msolid_items = kMsolid1 + "+\n" +
                                   line({{8, "2"},
                                         {16, "0.25"},
                                         {16, "17."},
                                         {16, "300."},
                                         {16, "400."},
                                         {16, "0.02"},
                                         {8, "0"}}) +
                                   kMsolidPlus;
  // The first line, the mandatory second line (its '+' is not a marker), then the '+' line.
  const std::string mjontb_items =
      line({{8, "7"}, {16, "1."}, {16, "2."}, {16, "3."}, {16, "4."}}) +
      line({{1, "+"}, {7, ""}, {16, "12"}, {16, "0.5"}, {16, "0.25"}, {16, "0.125"}}) +
      line({{1, "+"}, {23, ""}, {16, "5."}, {16, "6."}, {16, "7."}});
  // The four lines set places (1,1), (1,12), (5,7) and (12,12), each line giving one value to each
  // of the three matrices.
  const std::string mmatx_items =
      line({{8, "5"}, {8, "1"}, {8, "1"}, {16, "1."}, {16, "2."}, {16, "3."}}) +
      line({{1, "+"}, {7, ""}, {8, "1"}, {8, "12"}, {16, "4."}, {16, "5."}, {16, "6."}}) +
      line({{1, "+"}, {7, ""}, {8, "5"}, {8, "7"}, {16, "7."}, {16, "8."}, {16, "9."}}) +
      line({{1, "+"}, {7, ""}, {8, "12"}, {8, "12"}, {16, "0.5"}, {16, "0.25"}, {16, "0.125"}});

  // The binary records: the '+' values are in the record, zeros included.
  const std::string msolid_records =
      record("MSOLID  " + le32(2)) +
      record(le32(1) + f64(0.3) + f64(18.5) + f64(1000.) + f64(2000.) + f64(0.05) + le32(7) +
             f64(0.) + f64(0.) + f64(0.)) +
      record(le32(2) + f64(0.25) + f64(17.) + f64(300.) + f64(400.) + f64(0.02) + le32(0) +
             f64(11.) + f64(22.) + f64(0.5));
  const std::string mjontb_records =
      record("MJONTB  " + le32(1)) +
      record(le32(7) + f64(1.) + f64(2.) + f64(3.) + f64(4.) + le32(12) + f64(0.5) + f64(0.25) +
             f64(0.125) + f64(5.) + f64(6.) + f64(7.));
  // The upper triangles row by row: (1,1) is entry 0, (1,12) entry 11,
  // (5,7) entry 12+11+10+9+2 = 44, (12,12) entry 77; each matrix 78 entries.
  std::vector<double> upper(3 * 78, 0.0);
  // at[m][k] is the value matrix m holds at the k-th place: each text line's three values are
  // split across the three matrices.
  const double at[3][4] = {{1., 4., 7., 0.5}, {2., 5., 8., 0.25}, {3., 6., 9., 0.125}};
  const int place[4] = {0, 11, 44, 77};
  for (int m = 0; m < 3; ++m)
    for (int k = 0; k < 4; ++k) upper[std::size_t(78 * m + place[k])] = at[m][k];
  // One item record is the material number followed by the three upper triangles in order.
  std::string mmatx_body = le32(5);
  for (double v : upper) mmatx_body += f64(v);
  // 4 bytes for the number plus 3 × 78 × 8 = 1872 bytes of reals gives 1876.
  ASSERT_EQ(mmatx_body.size(), 1876u);
  const std::string mmatx_records = record("MMATX   " + le32(1)) + record(mmatx_body);

  // Item 1's '+' values are zeros in both forms: the blank '+' line in text, and explicit zeros in
  // the record.
  const std::vector<Row> msolid_rows = {{1, 0.3, 18.5, 1000, 2000, 0.05, 7, 0, 0, 0},
                                        {2, 0.25, 17, 300, 400, 0.02, 0, 11, 22, 0.5}};
  const std::vector<Row> mjontb_rows = {{7, 1, 2, 3, 4, 12, 0.5, 0.25, 0.125, 5, 6, 7}};
  // The places are listed in row-major order: (1,1), (1,12), (5,7), (12,12).
  const std::vector<Row> mmatx_rows = {
      {5, 1, 1, 1, 2, 3, 1, 12, 4, 5, 6, 5, 7, 7, 8, 9, 12, 12, 0.5, 0.25, 0.125}};

  // An external text file holding the three cards, with other lines before
  // them; and an external binary file likewise.
  put("materials.txt", "# materials\nTYPE    STATIC\nMSOLID         2\n" + msolid_items +
                           "MJONTB         1\n" + mjontb_items + "MMATX          1\n" +
                           mmatx_items);
  // The TYPE record ahead of the cards shows that each card is located in the file by its keyword.
  put("materials.bin",
      record("TYPE    STATIC  " + f64(9.8)) + msolid_records + mjontb_records + mmatx_records);

  // In the headers, a last field of 1 marks the file as binary records. The MJONTB header's 7
  // still reads materials.txt as text, which the shared expected rows confirm.
  struct Form {
    const char* what;
    bool binary;
    std::string deck;
  } forms[] = {
      {"inline text", false,
       header("MSOLID", 2) + msolid_items + header("MJONTB", 1) + mjontb_items +
           header("MMATX", 1) + mmatx_items},
      {"external text file", false,
       header("MSOLID", 0, "materials.txt") + header("MJONTB", 0, "materials.txt", 7) +
           header("MMATX", 0, "materials.txt")},
      {"binary stream", true, msolid_records + mjontb_records + mmatx_records},
      {"external binary file", false,
       header("MSOLID", 0, "materials.bin", 1) + header("MJONTB", 0, "materials.bin", 1) +
           header("MMATX", 0, "materials.bin", 1)},
  };
  // All four forms must leave identical rows for all three cards, with no message.
  for (const Form& f : forms) {
    SCOPED_TRACE(f.what);
    std::int32_t ierr = -1;
    // Only the inline binary stream goes through read_binary; external files are named from a text
    // deck.
    std::string console = f.binary ? read_binary(f.deck, ierr) : read_text(f.deck, ierr);
    EXPECT_EQ(console, "");
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(rows_of("MSOLID"), msolid_rows);
    EXPECT_EQ(rows_of("MJONTB"), mjontb_rows);
    EXPECT_EQ(rows_of("MMATX"), mmatx_rows);
  }
}

TEST_F(MaterialCards, BinaryItemRecordsOfTheOtherCards) {
  std::int32_t ierr = -1;
  // Unlike text, a binary item stores its zeros as given, with no defaults copied in their place:
  // MSPRG keeps 0 and 2.5 alternating, and MJONTA keeps three zeros at its end.
  EXPECT_EQ(read_binary(record("MBEAM   " + le32(1)) +
                            record(le32(4) + f64(0.2) + f64(24.5) + f64(8000.) + f64(0.03) +
                                   f64(0.5) + f64(0.125) + f64(1.2) + f64(1.5)) +
                            record("MSPRG   " + le32(1)) +
                            record(le32(6) + le32(2) + f64(1.) + f64(2.) + f64(3.) + f64(4.) +
                                   f64(5.) + f64(0.) + f64(2.5) + f64(0.) + f64(4.5)) +
                            record("MWTER   " + le32(1)) + record(le32(8) + f64(1.25) + f64(2.5)) +
                            record("MWTERB  " + le32(1)) + record(le32(9) + f64(0.75)) +
                            record("MSHELL  " + le32(1)) +
                            record(le32(3) + f64(0.3) + f64(18.) + f64(800.) + f64(0.05)) +
                            record("MJONTA  " + le32(1)) +
                            record(le32(10) + f64(1.) + f64(2.) + f64(3.) + f64(4.) + f64(5.) +
                                   f64(6.) + f64(0.) + f64(0.) + f64(0.)) +
                            record("MDASHP  " + le32(1)) +
                            record(le32(12) + le32(3) + f64(1.) + f64(2.) + f64(3.) + f64(4.)),
                        ierr),
            "");
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(rows_of("MBEAM"), (std::vector<Row>{{4, 0.2, 24.5, 8000, 0.03, 0.5, 0.125, 1.2, 1.5}}));
  EXPECT_EQ(rows_of("MSPRG"), (std::vector<Row>{{6, 2, 1, 2, 3, 4, 5, 0, 2.5, 0, 4.5}}));
  EXPECT_EQ(rows_of("MWTER"), (std::vector<Row>{{8, 1.25, 2.5}}));
  EXPECT_EQ(rows_of("MWTERB"), (std::vector<Row>{{9, 0.75}}));
  EXPECT_EQ(rows_of("MSHELL"), (std::vector<Row>{{3, 0.3, 18, 800, 0.05}}));
  EXPECT_EQ(rows_of("MJONTA"), (std::vector<Row>{{10, 1, 2, 3, 4, 5, 6, 0, 0, 0}}));
  EXPECT_EQ(rows_of("MDASHP"), (std::vector<Row>{{12, 3, 1, 2, 3, 4}}));

  // Records shorter than their item: one message for the card.
  struct Case {
    // Item records cut short of the item's length.
    std::string stream;
    std::string key;
  } cases[] = {
      {record("MMATX   " + le32(2)) + record(le32(5) + std::string(100 * 8, '\0')) +
           record(le32(6)),
       "MMATX   "},
      {record("MWTERB  " + le32(1)) + record(le32(9) + "abc"), "MWTERB  "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_binary(c.stream, ierr), read_error(c.key)) << c.key;
    EXPECT_EQ(ierr, 2700) << c.key;
  }
}

// ---- MMATX lines that name no place of the matrices ---------------------------------------------

TEST_F(MaterialCards, RefusedMatrixLinesStoreNothing) {
  // A valid second material that must be stored whatever happened to the first.
  const std::string second =
      line({{8, "8"}, {8, "3"}, {8, "4"}, {16, "7."}, {16, "8."}, {16, "9."}});
  const Row second_row = {8, 3, 4, 7, 8, 9};
  // The first line of material 6, with the place given as strings so out-of-range values can be
  // written.
  auto first = [](const char* row, const char* col) {
    return line({{8, "6"}, {8, row}, {8, col}, {16, "1."}, {16, "2."}, {16, "3."}});
  };
  auto plus = [](const char* row, const char* col) {
    return line({{1, "+"}, {7, ""}, {8, row}, {8, col}, {16, "4."}, {16, "5."}, {16, "6."}});
  };
  // Each case refuses one line of material 6 for its place or its values. Only the other line's
  // values are stored, and reading still goes on to material 8.
  struct Case {
    std::string material;
    Row stored;
  } cases[] = {
      {first("13", "1") + plus("2", "2"), {6, 2, 2, 4, 5, 6}},
      {first("1", "0") + plus("2", "2"), {6, 2, 2, 4, 5, 6}},
      {first("1", "1") + plus("1", "13"), {6, 1, 1, 1, 2, 3}},
      {first("1", "1") + plus("-1", "2"), {6, 1, 1, 1, 2, 3}},
      {first("1", "1") + plus("0", "5"), {6, 1, 1, 1, 2, 3}},
      {first("1", "1") + plus("99999999", "99999999"), {6, 1, 1, 1, 2, 3}},
      {first("1", "1") + "+\n", {6, 1, 1, 1, 2, 3}},  // a '+' line naming no place
      // A line that does not read stores nothing, even at a good place.
      {first("1", "1") + line({{1, "+"}, {7, ""}, {8, "2"}, {8, "2"}, {16, "4."}, {16, "x"}}),
       {6, 1, 1, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    std::int32_t ierr = -1;
    // Every case gives the same single message, padded key included.
    EXPECT_EQ(read_text(header("MMATX", 2) + c.material + second, ierr), read_error("MMATX   "));
    EXPECT_EQ(ierr, 2700);
    EXPECT_EQ(rows_of("MMATX"), (std::vector<Row>{c.stored, second_row}));
  }
}

// A mistyped count far beyond the materials in the file: the card fails at
// the end of the file, and the matrices hold room for the materials read
// (at most twice as many), not for the count.
TEST_F(MaterialCards, MatrixRoomFollowsTheMaterialsRead) {
  // Only two materials follow the count, so reading fails at the end of the file.
  std::int32_t ierr = -1;
  EXPECT_EQ(read_text(header("MMATX", 99999999) + line({{8, "1"}, {8, "1"}, {8, "1"}, {16, "1."}}) +
                          line({{8, "2"}, {8, "2"}, {8, "2"}, {16, "2."}}),
                      ierr),
            read_error("MMATX   "));
  EXPECT_EQ(ierr, 2700);
  const MmatxTable& t = model().mmatx_table;
  // The count field keeps the header's value even though only two materials were read.
  EXPECT_EQ(model().mmatx, 99999999);
  // Room grows with what was read: at least the two materials, and no more than twice that.
  ASSERT_GE(t.mmatx_col25.size(), 2);
  EXPECT_LE(t.mmatx_col25.size(), 4);
  EXPECT_EQ(t.mmatx_col41.size(), t.mmatx_col25.size());
  EXPECT_EQ(t.mmatx_col57.size(), t.mmatx_col25.size());
  // Material 1's value at (1,1) and material 2's at (2,2) land in the first matrix.
  EXPECT_EQ(t.mmatx_col25(1, 1, 1), 1.0);
  EXPECT_EQ(t.mmatx_col25(2, 2, 2), 2.0);
}

// ---- errors of the card protocol ------------------------------------------------------

TEST_F(MaterialCards, ProtocolErrorsAndTheirMessages) {
  // other.txt holds only a TYPE line, so looking for MDASHP in it finds nothing.
  put("other.txt", kTypeLine);
  // Both MSHELL items fail on a non-numeric field, which tests that a file read prints one
  // message, not one per line.
  put("bad.txt", "MSHELL         2\n" + line({{8, "3"}, {16, "x"}}) + line({{8, "4"}, {16, "y"}}));
  const std::string mjonta_line1 = line({{8, "10"}, {16, ""}, {16, "1."}, {16, "2."}, {16, "3."}});
  const std::string mjonta_line2 = line({{1, "+"}, {23, ""}, {16, "4."}});
  // ierr and console are the code and the exact console text each deck must produce.
  struct Case {
    const char* what;
    std::string deck;
    std::int32_t ierr;
    std::string console;
  } cases[] = {
      {"a second card of a kind",
       header("MSPRG", 1) + line({{8, "6"}}) + header("MSPRG", 1) + line({{8, "7"}}), 2710,
       message("  **** ERROR NO.UNKNOWN", "*** CARD REPETITION ERROR!!!  CARD[MSPRG   ] ***")},
      {"three failing lines, one message",
       header("MJONTA", 2) + line({{8, "10"}, {16, ""}, {16, "x"}}) + mjonta_line2 +
           line({{1, "+"}, {23, ""}, {16, "y"}}) + mjonta_line1 +
           line({{1, "+"}, {23, ""}, {16, "z"}}),
       2700, read_error("MJONTA  ")},
      {"failing lines of an external text file: the record reader's message only",
       header("MSHELL", 0, "bad.txt"), 2700, read_error("MSHELL  ")},
      {"a binary card file that does not open", header("MMATX", 0, "missing.bin", 1), 2024,
       message("  **** ERROR NO.UNKNOWN", "*** Can't Open ( missing.bin ) at Card[MMATX   ] ***")},
      {"a card file without the card", header("MDASHP", 0, "other.txt"), 2025,
       message("  **** ERROR NO.UNKNOWN",
               "*** The Card[ MDASHP ] is Not Found in ( other.txt ) ***")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::int32_t ierr = -1;
    EXPECT_EQ(read_text(c.deck, ierr), c.console);
    EXPECT_EQ(ierr, c.ierr);
  }
  // The repeated card left the first one's table as it was.
  std::int32_t ierr = -1;
  (void)read_text(cases[0].deck, ierr);
  // Item 6 of the first card stays; item 7 of the repeated card is not stored.
  EXPECT_EQ(rows_of("MSPRG"), (std::vector<Row>{{6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
}

// A mandatory second item line must not swallow the next card's header.
TEST_F(MaterialCards, SecondItemLineThatIsACardHeaderIsAReadError) {
  // A NODE header and one node item; a mandatory second item line would meet the header first.
  const std::string next = "NODE           1\n" + line({{8, "1"}, {16, "0."}, {16, "0."}});
  // stored is the item as left after the failure: the header line supplies no second-line values.
  // Where a '+' line is optional, its absence still copies line-1 values, as in MJONTB's 2, 3, 4.
  struct Case {
    std::string card;
    std::string first_line;
    Row stored;
  } cases[] = {
      {"MBEAM",
       line({{8, "4"}, {16, "0.2"}, {16, "24.5"}, {16, ""}, {16, "8000."}}),
       {4, 0.2, 24.5, 8000, 0, 0, 0, 0, 0}},
      {"MJONTB",
       line({{8, "7"}, {16, "1."}, {16, "2."}, {16, "3."}, {16, "4."}}),
       {7, 1, 2, 3, 4, 0, 0, 0, 0, 2, 3, 4}},
      {"MJONTA",
       line({{8, "10"}, {16, ""}, {16, "1."}, {16, "2."}, {16, "3."}}),
       {10, 1, 2, 3, 0, 0, 0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    std::int32_t ierr = -1;
    // Pads the keyword to 8 characters, for example "MBEAM" to "MBEAM   ", to match the message.
    std::string key = c.card + std::string(8 - c.card.size(), ' ');
    EXPECT_EQ(read_text(header(c.card.c_str(), 1) + c.first_line + next, ierr), read_error(key));
    EXPECT_EQ(ierr, 2700);
    EXPECT_EQ(rows_of(c.card), std::vector<Row>{c.stored});
  }
}

// ---- a deck of every material card ----------------------------------------------------

TEST_F(MaterialCards, DeckOfEveryMaterialCardReadsCompletely) {
  // Three MSPRG items: item 21 has a '+' line, and items 22 and 23 are number-only lines.
  put("springs.txt", "MSPRG          3\n" + line({{8, "21"}, {8, "1"}, {16, "1."}}) +
                         line({{1, "+"}, {31, ""}, {16, "2."}}) + line({{8, "22"}}) +
                         line({{8, "23"}}));
  // Two MSHELL items as binary records, read through a header with form 1.
  put("shells.bin", record("MSHELL  " + le32(2)) +
                        record(le32(31) + f64(0.3) + f64(18.) + f64(800.) + f64(0.05)) +
                        record(le32(32) + f64(0.25) + f64(19.) + f64(900.) + f64(0.04)));
  // Cards are mixed inline, in a text file and in a binary file. MJONTA item 71 has its mandatory
  // line and a blank '+' line, while item 72 has the mandatory line only. The deck ends with NODE
  // and a TYPE line to show that reading goes on past all the material cards.
  const std::string deck =
      header("MSOLID", 2) + line({{8, "1"}, {16, "0.3"}, {16, "18."}, {16, "100."}}) +
      line({{1, "+"}, {39, ""}, {16, "5."}}) + line({{8, "2"}, {16, "0.3"}}) + header("MBEAM", 1) +
      line({{8, "11"}}) + line({{1, "+"}, {7, ""}, {16, "0.5"}}) +
      header("MSPRG", 0, "springs.txt") + header("MWTER", 1) + line({{8, "41"}}) +
      header("MWTERB", 2) + line({{8, "51"}}) + line({{8, "52"}}) +
      header("MSHELL", 0, "shells.bin", 1) + header("MJONTB", 1) + line({{8, "61"}}) + "+\n" +
      header("MJONTA", 2) + line({{8, "71"}}) + "+\n" + "+\n" + line({{8, "72"}}) + "+\n" +
      header("MMATX", 3) + line({{8, "81"}, {8, "1"}, {8, "1"}, {16, "1."}}) +
      line({{8, "82"}, {8, "2"}, {8, "2"}, {16, "2."}}) +
      line({{1, "+"}, {7, ""}, {8, "2"}, {8, "3"}, {16, "3."}}) +
      line({{8, "83"}, {8, "4"}, {8, "4"}, {16, "4."}}) + header("MDASHP", 1) +
      line({{8, "91"}, {8, "1"}}) + header("NODE", 3) + line({{8, "1"}}) + line({{8, "2"}}) +
      line({{8, "3"}}) + kTypeLine;
  std::int32_t ierr = -1;
  EXPECT_EQ(read_text(deck, ierr), "");
  EXPECT_EQ(ierr, 0);
  const DeckModel& m = model();
  // The header counts, with MSPRG and MSHELL taking theirs from their files, plus the node count.
  EXPECT_EQ((std::vector<std::int32_t>{m.msolid, m.mbeam, m.msprg, m.mwter, m.mwterb, m.mshell,
                                       m.mjontb, m.mjonta, m.mmatx, m.mdashp, m.ndpt}),
            (std::vector<std::int32_t>{2, 1, 3, 1, 2, 2, 1, 2, 3, 1, 3}));
  // Each of these reader count slots must record exactly one read.
  for (int slot : {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 47})
    EXPECT_EQ(m.reader.card_read_count[std::size_t(slot)], 1) << slot;
  EXPECT_EQ(m.type.type_static, 1);
  // Every item landed in its place: the material numbers in card order.
  auto numbers = [](std::string_view card) {
    std::vector<double> no;
    for (const Row& r : rows_of(card)) no.push_back(r[0]);
    return no;
  };
  EXPECT_EQ(numbers("MSOLID"), (std::vector<double>{1, 2}));
  EXPECT_EQ(numbers("MSPRG"), (std::vector<double>{21, 22, 23}));
  EXPECT_EQ(numbers("MWTERB"), (std::vector<double>{51, 52}));
  EXPECT_EQ(numbers("MSHELL"), (std::vector<double>{31, 32}));
  EXPECT_EQ(numbers("MJONTA"), (std::vector<double>{71, 72}));
  EXPECT_EQ(view("MMATX").rows(model()), 3);  // the number column and the three matrices
  // Item 82's '+' line adds place (2,3); places where all three matrices are zero are dropped from
  // the rows.
  EXPECT_EQ(rows_of("MMATX"),
            (std::vector<Row>{
                {81, 1, 1, 1, 0, 0}, {82, 2, 2, 2, 0, 0, 2, 3, 3, 0, 0}, {83, 4, 4, 4, 0, 0}}));
  EXPECT_EQ(numbers("MDASHP"), (std::vector<double>{91}));
  // The node numbers are read straight from the column's storage, in card order.
  EXPECT_EQ(m.node_table.node_no.storage(), (std::vector<std::int32_t>{1, 2, 3}));
}

}  // namespace
}  // namespace rada
