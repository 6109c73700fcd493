// Reading decks: the MODE check, the copy of a text deck, the card loop, the
// protocol every counted card follows (shown on the NODE card), external card
// files and binary card streams.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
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

namespace fs = std::filesystem;

const std::string kIndent(20, ' ');

std::string message(const std::string& first, const std::string& second) {
  return first + "\r\n" + kIndent + second + "\r\n";
}

// One NODE item line (I8,2F16.0,2I8).
std::string node_line(int no, const char* x, const char* z, int fix = 0, int col49 = 0) {
  char buf[80];
  std::snprintf(buf, sizeof buf, "%8d%16s%16s%8d%8d", no, x, z, fix, col49);
  return buf;
}

// A counted card's header line (A8,I8,16X,A56,I8).
std::string header(const char* key, int count, const std::string& file = "", int form = 0) {
  char buf[100];
  std::snprintf(buf, sizeof buf, "%-8s%8d%16s%-56s%8d", key, count, "", file.c_str(), form);
  return buf;
}

const std::string kMode = "MODE           1\r\n";

class DeckReader : public test::DeckTest {};

TEST_F(DeckReader, ModeCardDecidesWhetherTheDeckIsRead) {
  struct Case {
    std::string deck;
    std::int32_t ierr;
    std::string console;
  } cases[] = {
      {kMode, 0, ""},
      {"# only a comment\n" + kMode + "\n   42 not a card\n", 0, ""},
      {"TYPE    STATIC\n", 2800,
       message("  **** ERROR NO. 2800", "*** CARD IS NOT FOUND!!!  CARD[MODE] ***")},
      // The probe reads the deck before the copy upper-cases its keywords.
      {"mode           1\n", 2800,
       message("  **** ERROR NO. 2800", "*** CARD IS NOT FOUND!!!  CARD[MODE] ***")},
      {"MODE           2\n", 2800,
       message("  **** ERROR NO. 2800", "*** ONLY MODE 1 CARD IS AVAILABLE !!!  CARD[MODE] ***")},
      // A value that cannot be read is no mode at all: the read's status.
      {"MODE         abc\n", 64,
       message("  **** ERROR NO. 2800", "*** MODE CARD CANNOT BE READ!!!  CARD[MODE] ***")},
      {"", 2800, message("  **** ERROR NO. 2800", "*** CARD IS NOT FOUND!!!  CARD[MODE] ***")},
  };
  for (const Case& c : cases) {
    put("deck.txt", c.deck);
    std::int32_t ierr = -1;
    EXPECT_EQ(read_deck("deck.txt", ierr), c.console) << c.deck;
    EXPECT_EQ(ierr, c.ierr) << c.deck;
    io::close_all_units();
  }
}

TEST_F(DeckReader, CopyUpperCasesKeywordsDropsCommentsAndRefusesUnknownWords) {
  put("deck.txt", kMode + "# a comment line\n" + "node           2\n" +
                      node_line(1, "0.0", "1.5", 12, 7) + "\n" + "#" + node_line(9, "9.", "9.") +
                      "\n" + node_line(2, "2.5E1", "-.5") +
                      "\n type is not a card: blank in column 1\n");
  std::int32_t ierr = -1;
  EXPECT_EQ(read_deck("deck.txt", ierr), "");
  EXPECT_EQ(ierr, 0);
  const NodeTable& t = model().node_table;
  ASSERT_EQ(model().ndpt, 2);
  ASSERT_EQ(t.node_no.size(), 2);
  EXPECT_EQ(t.node_no(1), 1);
  EXPECT_EQ(t.node_z(1), 1.5);
  EXPECT_EQ(t.node_fix(1), 12);
  EXPECT_EQ(t.node_col49(1), 7);
  EXPECT_EQ(t.node_no(2), 2);
  EXPECT_EQ(t.node_x(2), 25.0);
  EXPECT_EQ(t.node_z(2), -0.5);

  io::close_all_units();
  put("deck.txt", kMode + "Foobar  x\n");
  EXPECT_EQ(read_deck("deck.txt", ierr),
            message("  **** ERROR NO. 2002", "*** The Card[ FOOBAR   ] May Be Wrong.  ***"));
  EXPECT_EQ(ierr, 2002);
  io::close_all_units();
  put("deck.txt", kMode + "SOLID1  x\n");  // a digit inside the keyword field
  EXPECT_EQ(read_deck("deck.txt", ierr),
            message("  **** ERROR NO. 2002", "*** The Card[ SOLID1   ] May Be Wrong.  ***"));
}

// A card of many items, large enough to be parsed in blocks: each item in
// its row, the lines that do not read as failures with the fields before
// the bad one kept, and the end of the deck before the count.
TEST_F(DeckReader, ManyItemsReadAsOneByOne) {
  constexpr int n = 70001, written = 69998, bad_x = 20000, bad_z = 50000;
  std::string deck = kMode + header("NODE", n) + "\n";
  deck.reserve(deck.size() + std::size_t(written) * 58);
  char x[24], z[24];
  for (int i = 1; i <= written; ++i) {
    std::snprintf(x, sizeof x, "%.1f", i * 0.5);
    std::snprintf(z, sizeof z, "%.2f", -i * 0.25);
    deck += node_line(i, i == bad_x ? "x" : x, i == bad_z ? "1.2.3" : z, i % 7) + "\n";
  }
  put("deck.txt", deck);
  std::int32_t ierr = -1;
  EXPECT_EQ(read_deck("deck.txt", ierr),
            message("  **** ERROR NO. 2700", "*** READ ERROR!!!  CARD[NODE    ] ***"));
  EXPECT_EQ(ierr, 2700);
  const DeckModel& m = model();
  ASSERT_EQ(m.ndpt, n);
  const NodeTable& t = m.node_table;
  ASSERT_EQ(t.node_no.size(), n);
  for (int i = 1; i <= n; ++i) {
    const bool read = i <= written;
    ASSERT_EQ(t.node_no(i), read ? i : 0) << i;
    ASSERT_EQ(t.node_x(i), read && i != bad_x ? i * 0.5 : 0.0) << i;
    // A bad field ends the reading of its line: what follows it stays 0.
    ASSERT_EQ(t.node_z(i), read && i != bad_x && i != bad_z ? -i * 0.25 : 0.0) << i;
    ASSERT_EQ(t.node_fix(i), read && i != bad_x && i != bad_z ? i % 7 : 0) << i;
  }
}

TEST_F(DeckReader, CountedCardItemsAndTheirErrors) {
  const std::string repeated =
      message("  **** ERROR NO.UNKNOWN", "*** CARD REPETITION ERROR!!!  CARD[NODE    ] ***");
  const std::string read_error =
      message("  **** ERROR NO. 2700", "*** READ ERROR!!!  CARD[NODE    ] ***");
  struct Case {
    std::string body;
    std::int32_t ierr;
    std::string console;
    std::int32_t ndpt;
  } cases[] = {
      // Two bad lines still give one message at the end of the card.
      {header("NODE", 3) + "\n" + node_line(1, "x", "0.") + "\n" + node_line(2, "0.", "0.") + "\n" +
           node_line(3, "0.", "1.2.3") + "\n",
       2700, read_error, 3},
      // More items asked for than lines: the end of the deck is a read error.
      {header("NODE", 5) + "\n" + node_line(1, "0.", "0.") + "\n", 2700, read_error, 5},
      // The next card's header read as an item.
      {header("NODE", 2) + "\n" + node_line(1, "0.", "0.") + "\nTYPE    STATIC\n", 2700, read_error,
       2},
      // A blank line inside the items is an item of zeros.
      {header("NODE", 2) + "\n\n" + node_line(2, "1.", "1.") + "\n", 0, "", 2},
      // A negative count reads nothing; the lines after are passed over.
      {header("NODE", -3) + "\n" + node_line(1, "0.", "0.") + "\n", 0, "", -3},
      {header("NODE", 1) + "\n" + node_line(1, "0.", "0.") + "\n" + header("NODE", 1) + "\n" +
           node_line(2, "0.", "0.") + "\n",
       2710, repeated, 1},
      // A header that does not read: no items, no external file.
      {"NODE         abc\n" + node_line(1, "0.", "0.") + "\n", 2700, read_error, 0},
  };
  for (const Case& c : cases) {
    static const DeckModel kFresh;
    model() = kFresh;
    put("deck.txt", kMode + c.body);
    model().reader.external_card_file_name = "left.over.from.a.card.before";
    std::int32_t ierr = -1;
    EXPECT_EQ(read_deck("deck.txt", ierr), c.console) << c.body;
    EXPECT_EQ(ierr, c.ierr) << c.body;
    EXPECT_EQ(model().ndpt, c.ndpt) << c.body;
    EXPECT_EQ(model().node_table.node_no.size(), std::max(c.ndpt, 0)) << c.body;
    io::close_all_units();
  }
  EXPECT_EQ(model().reader.external_card_file_name, std::string(56, ' '));
}

TEST_F(DeckReader, ExternalTextCardFiles) {
  put("nodes.txt", "# nodes of the model\nTYPE    STATIC\nnode           2\n" +
                       node_line(1, "0.", "0.") + "\n" + node_line(2, "3.", "4.") + "\n");
  put("empty.txt", "NODE           0\n");
  put("other.txt", "TYPE    STATIC\n");
  put("wrong.txt", "NODEX          1\n");
  struct Case {
    std::string file;
    std::int32_t ierr;
    std::string console;
    std::int32_t ndpt;
  } cases[] = {
      {"nodes.txt", 0, "", 2},
      {"empty.txt", 0, "", 0},
      {"other.txt", 2025,
       message("  **** ERROR NO.UNKNOWN", "*** The Card[ NODE ] is Not Found in ( other.txt ) ***"),
       0},
      {"missing.txt", 2001,
       message("  **** ERROR NO. 2001",
               "*** Can't Open ( missing.txt" + std::string(21, ' ') + " )"),
       0},
      {"wrong.txt", 2002,
       message("  **** ERROR NO. 2002", "*** The Card[ NODEX    ] May Be Wrong.  ***"), 0},
  };
  for (const Case& c : cases) {
    put("deck.txt", kMode + header("NODE", 0, c.file) + "\nTYPE    STATIC\n");
    std::int32_t ierr = -1;
    EXPECT_EQ(read_deck("deck.txt", ierr), c.console) << c.file;
    EXPECT_EQ(ierr, c.ierr) << c.file;
    EXPECT_EQ(model().ndpt, c.ndpt) << c.file;
    if (c.ierr == 0) {
      EXPECT_FALSE(io::is_connected(kUnitExternalCards));  // the scratch copy is gone
      EXPECT_EQ(model().type.type_static, 1);              // the deck went on after the card
    }
    io::close_all_units();
  }
}

TEST_F(DeckReader, ExternalBinaryCardFiles) {
  put("nodes.bin", record("TYPE    STATIC  " + f64(9.8)) + record("NODE    " + le32(1)) +
                       record(le32(7) + f64(1.5) + f64(-2.0) + le32(3) + le32(4)));
  put("other.bin", record("TYPE    ") + record("abc"));
  struct Case {
    std::string file;
    std::int32_t ierr;
    std::string console;
  } cases[] = {
      {"nodes.bin", 0, ""},
      {"other.bin", 2025,
       message("  **** ERROR NO.UNKNOWN",
               "*** The Card[ NODE ] is Not Found in ( other.bin ) ***")},
      {"missing.bin", 2024,
       message("  **** ERROR NO.UNKNOWN", "*** Can't Open ( missing.bin ) at Card[NODE    ] ***")},
  };
  for (const Case& c : cases) {
    put("deck.txt", kMode + header("NODE", 0, c.file, 1) + "\n");
    std::int32_t ierr = -1;
    EXPECT_EQ(read_deck("deck.txt", ierr), c.console) << c.file;
    EXPECT_EQ(ierr, c.ierr) << c.file;
    io::close_all_units();
  }
  EXPECT_TRUE(fs::exists("nodes.bin"));  // the user's file stays
  put("deck.txt", kMode + header("NODE", 0, "nodes.bin", 1) + "\n");
  std::int32_t ierr = -1;
  EXPECT_EQ(read_deck("deck.txt", ierr), "");
  ASSERT_EQ(model().ndpt, 1);
  EXPECT_EQ(model().node_table.node_no(1), 7);
  EXPECT_EQ(model().node_table.node_z(1), -2.0);
  EXPECT_EQ(model().node_table.node_col49(1), 4);
}

TEST_F(DeckReader, BinaryCardStreams) {
  const std::string mode = record("MODE    " + le32(1));
  const std::string nodes = record("NODE    " + le32(2)) +
                            record(le32(1) + f64(0.0) + f64(1.0) + le32(0) + le32(0)) +
                            record(le32(2) + f64(2.0) + f64(3.0) + le32(5) + le32(6) + "extra");
  struct Case {
    std::string stream;
    std::int32_t ierr;
    std::string console;
    std::int32_t ndpt;
  } cases[] = {
      {mode + nodes, 0, "", 2},
      // An empty record, or one shorter than a keyword, is passed over.
      {mode + record("") + record("abc") + nodes, 0, "", 2},
      {record("OTHER   " + le32(5)) + mode + nodes + record("TYPE    STATIC  " + f64(0.0)), 0, "",
       2},
      // A record whose length runs past the end of the file: the card
      // before it was read whole.
      {mode + nodes + le32(1000) + "NODE    ", 2700,
       message("  **** ERROR NO. 2700",
               "*** READ ERROR!!!  STREAM ENDS INSIDE THE RECORD AFTER CARD[NODE    ] ***"),
       2},
      // A short record passed over between them does not change the card.
      {mode + nodes + record("abc") + le32(12) + "TYPE", 2700,
       message("  **** ERROR NO. 2700",
               "*** READ ERROR!!!  STREAM ENDS INSIDE THE RECORD AFTER CARD[NODE    ] ***"),
       2},
      {mode + le32(12) + "NO", 2700,
       message("  **** ERROR NO. 2700",
               "*** READ ERROR!!!  STREAM ENDS INSIDE THE RECORD AFTER CARD[MODE    ] ***"),
       0},
      // An item record shorter than its fields.
      {mode + record("NODE    " + le32(1)) + record(le32(1) + f64(0.0)), 2700,
       message("  **** ERROR NO. 2700", "*** READ ERROR!!!  CARD[NODE    ] ***"), 1},
      {mode + record("NODE    " + le32(0)), 0, "", 0},
      {record("MODE    " + le32(2)), 2800,
       message("  **** ERROR NO. 2800", "*** ONLY MODE 1 CARD IS AVAILABLE !!!  CARD[MODE] ***"),
       0},
      // A MODE record too short for its value: the read's status 67.
      {record("MODE    " + std::string("\x01\x00", 2)) + nodes, 67,
       message("  **** ERROR NO. 2800", "*** MODE CARD CANNOT BE READ!!!  CARD[MODE] ***"), 0},
  };
  for (const Case& c : cases) {
    put("deck.bin", c.stream);
    std::int32_t ierr = -1;
    EXPECT_EQ(read_deck("deck.bin", ierr), c.console) << testing::PrintToString(c.stream);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(model().ndpt, c.ndpt);
    io::close_all_units();
  }
}

// The stream the old-deck translator leaves on unit 15 has no MODE record:
// a fault in its first record names no card.
TEST_F(DeckReader, TranslatedStreamThatCannotBeReadFromItsFirstRecord) {
  put("cut.bin", le32(40) + "NODE    ");
  int st = -1;
  io::file_control("cut.bin", kUnitCardStream, 3, st);
  ASSERT_EQ(st, 0);
  std::int32_t ierr = -1;
  EXPECT_EQ(read_deck("cut.bin", ierr, 1),
            message("  **** ERROR NO. 2700",
                    "*** READ ERROR!!!  STREAM ENDS INSIDE THE FIRST RECORD ***"));
  EXPECT_EQ(ierr, 2700);
  io::close_all_units();
  // A stream that is not there at all.
  EXPECT_EQ(read_deck("cut.bin", ierr, 1),
            message("  **** ERROR NO. 2700", "*** READ ERROR!!!  CANNOT READ THE FIRST RECORD ***"));
  EXPECT_EQ(ierr, 2700);
}

TEST_F(DeckReader, ADeckThatOpensInNeitherFormIsAFileError) {
  // A socket exists and is no directory, yet opens for no one, root
  // included.
  test::make_socket("deck.sock");
  std::int32_t ierr = -1;
  EXPECT_EQ(read_deck("deck.sock", ierr),
            message("  **** ERROR NO.15002 **** FILE OPEN ERROR ****",
                    "*** FILE NAME = deck.sock  IOSTAT =    42 ***"));
  EXPECT_EQ(ierr, 42);
  EXPECT_EQ(model().reader.mode_number, 0);
}

TEST_F(DeckReader, OneModelInThreeFormsReadsTheSame) {
  const std::string lines = node_line(10, "1.25", "-3.", 123, 1) + "\n" +
                            node_line(20, "1.E3", "0.5", 0, 0) + "\n" +
                            node_line(30, "-7", "2.5D-1", 1, 2) + "\n";
  const std::string control =
      "TYPE    STATIC  9.8\nBOUND          1       2       0       1       1       2\n";
  put("inline.txt", kMode + control + header("NODE", 3) + "\n" + lines);
  put("nodes.txt", "NODE           3\n" + lines);
  put("external.txt", kMode + control + header("NODE", 0, "nodes.txt") + "\n");
  put("stream.bin",
      record("MODE    " + le32(1)) + record("TYPE    STATIC  " + f64(9.8)) +
          record("BOUND   " + le32(1) + le32(2) + le32(0) + le32(1) + le32(1) + le32(2)) +
          record("NODE    " + le32(3)) +
          record(le32(10) + f64(1.25) + f64(-3.0) + le32(123) + le32(1)) +
          record(le32(20) + f64(1000.0) + f64(0.5) + le32(0) + le32(0)) +
          record(le32(30) + f64(-7.0) + f64(0.25) + le32(1) + le32(2)));
  std::vector<NodeTable> tables;
  std::vector<std::array<std::int32_t, 4>> counts;
  for (const char* deck : {"inline.txt", "external.txt", "stream.bin"}) {
    std::int32_t ierr = -1;
    EXPECT_EQ(read_deck(deck, ierr), "") << deck;
    EXPECT_EQ(ierr, 0) << deck;
    tables.push_back(model().node_table);
    counts.push_back({model().ndpt, model().bound.bound_type[2], model().bound.bound_node_count[3],
                      model().type.type_static});
    io::close_all_units();
  }
  for (std::size_t k = 1; k < tables.size(); ++k) {
    EXPECT_EQ(tables[k].node_no, tables[0].node_no);
    EXPECT_EQ(tables[k].node_x, tables[0].node_x);
    EXPECT_EQ(tables[k].node_z, tables[0].node_z);
    EXPECT_EQ(tables[k].node_fix, tables[0].node_fix);
    EXPECT_EQ(tables[k].node_col49, tables[0].node_col49);
    EXPECT_EQ(counts[k], counts[0]);
  }
  EXPECT_EQ(tables[0].node_z(3), 0.25);
  EXPECT_EQ(counts[0], (std::array<std::int32_t, 4>{3, 2, 2, 1}));
}

TEST_F(DeckReader, MirroringBuildsTheMissingSide) {
  DeckModel& m = model();
  m.mffrmt = 2;
  m.ffrms_table.ffrms_no.allocate(2);
  m.ffrms_table.ffrms_no(2) = 42;
  for (auto c : m.ffrms_table.columns())
    if (c.kind == ColumnKind::Real) static_cast<Column<double>*>(c.column)->allocate(2);
  m.ffrms_table.ffrms_plus73(1) = 0.75;
  m.ffrms_table.ffrms_col89.allocate(2);
  mirror_free_field(1);
  EXPECT_EQ(m.mfflmt, 2);
  EXPECT_EQ(m.fflms_table.fflms_no(2), 42);
  EXPECT_EQ(m.fflms_table.fflms_plus73(1), 0.75);

  m.ffctrl.layer1 = m.ffctrl.layer2 = 3;
  m.ffleft_table.ffleft_thick.allocate(3);
  m.ffleft_table.ffleft_thick(3) = 2.5;
  mirror_free_field(4);
  EXPECT_EQ(m.ffright_table.ffright_thick.size(), 3);
  EXPECT_EQ(m.ffright_table.ffright_thick(3), 2.5);
  EXPECT_EQ(m.ffright_table.ffright_no.size(), 3);  // every member is built
  mirror_free_field(7);                             // any other kind: nothing
}

// The road of conversion 0 with the real deck reader in it.
class DeckRoad : public test::ScratchDirTest {};

TEST_F(DeckRoad, ModeOnlyDeckHasNothingToConvertAndErrorsStopTheRoad) {
  const std::string tail =
      "\r\n  * PLEASE SELECT OUTPUT FILE FORMAT. (DEFAULT:0)\r\n"
      "           0 : LARGE FIELD FORMAT (16 DIGIT).\r\n"
      "           1 : SMALL FIELD FORMAT (8 DIGIT).\r\n";
  put("good.txt", kMode);
  put("bad.txt", kMode + header("NODE", 1) + "\n" + node_line(1, "abc", "0.") + "\n");
  // The deck reads without a word, and holds no node to convert.
  test::RunResult r = test::run_program(RADA_EXE, "0\ngood.txt\n0\n1\n");
  EXPECT_NE(r.out.find(tail +
                       message("  **** ERROR NO.    1",
                               "*** NO NODE IS FOUND!!!  NOTHING TO CONVERT IN ( good.txt ) ***") +
                       "***NORMAL END***\r\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_FALSE(fs::exists("good.nas"));
  r = test::run_program(RADA_EXE, "0\nbad.txt\n0\n1\n");
  EXPECT_NE(
      r.out.find(tail + message("  **** ERROR NO. 2700", "*** READ ERROR!!!  CARD[NODE    ] ***") +
                 "***NORMAL END***\r\n"),
      std::string::npos);
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_FALSE(fs::exists("bad.nas"));
}

TEST_F(DeckRoad, DecksThatCannotBeReadSayWhy) {
  const std::string tail =
      "\r\n  * PLEASE SELECT OUTPUT FILE FORMAT. (DEFAULT:0)\r\n"
      "           0 : LARGE FIELD FORMAT (16 DIGIT).\r\n"
      "           1 : SMALL FIELD FORMAT (8 DIGIT).\r\n";
  put("cut.bin", record("MODE    " + le32(1)) + record("NODE    " + le32(1)) +
                     record(le32(1) + f64(0.0) + f64(1.0) + le32(0) + le32(0)) + le32(24) +
                     "TYPE    ");
  put("mode.txt", "MODE          1x\n");
  test::make_socket("deck.sock");
  struct Case {
    const char* deck;
    std::string console;
  } cases[] = {
      {"cut.bin", message("  **** ERROR NO. 2700", "*** READ ERROR!!!  STREAM ENDS INSIDE THE "
                                                   "RECORD AFTER CARD[NODE    ] ***")},
      {"mode.txt",
       message("  **** ERROR NO. 2800", "*** MODE CARD CANNOT BE READ!!!  CARD[MODE] ***")},
      {"deck.sock", message("  **** ERROR NO.15002 **** FILE OPEN ERROR ****",
                            "*** FILE NAME = deck.sock  IOSTAT =    42 ***")},
  };
  for (const Case& c : cases) {
    test::RunResult r = test::run_program(RADA_EXE, std::string("0\n") + c.deck + "\n0\n0\n");
    EXPECT_TRUE(r.out.ends_with(tail + c.console + "***NORMAL END***\r\n")) << r.out;
    EXPECT_EQ(r.err, "") << c.deck;
    EXPECT_EQ(r.exit_status, 1) << c.deck;
  }
  EXPECT_FALSE(fs::exists("cut.nas"));
  EXPECT_FALSE(fs::exists("mode.nas"));
  EXPECT_FALSE(fs::exists("deck.nas"));
}

}  // namespace
}  // namespace rada
