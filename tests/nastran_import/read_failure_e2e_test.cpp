// Conversion 1 when a file it reads cannot be read to its end: the NASTRAN
// input or the include file "zqconv.incl" refused by the system partway
// through, or holding a line longer than any record. The end of a file is
// the only end: each such run names the file and the line, ends with exit
// status 1, and leaves no deck that looks finished. And the include file is
// an input of the run: a deck that is the include file under another name
// is never written over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "import_fixture.hpp"
#include "io/record_io.hpp"
#include "nastran_import/bulk_file.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::large;
using test::small;

const std::string kIndent(20, ' ');
const std::string kListFile = "rada_ra2ri6_vor.lst";
// Longer than the longest line a read takes (1 MiB).
const std::size_t kLongLine = std::size_t(1.1 * 1024 * 1024);

// The lines of message 15011 for a read of `file` that failed at `where`.
std::string read_error(const std::string& file, const std::string& where) {
  return "  **** ERROR NO.15011 **** FILE READ ERROR ****\r\n" + kIndent +
         "*** FILE NAME = " + file + "  " + where + "  IOSTAT =    39 ***\r\n";
}

// An include line as the deck holds it: 96 columns and CR LF.
std::string head_line(const std::string& text) {
  std::string line = text;
  line.resize(96, ' ');
  return line + "\r\n";
}

class Conversion1ReadFailures : public test::ConverterHereTest {
 protected:
  test::RunResult run_with(const std::string& answers, const std::vector<std::string>& env) {
    return test::run_program("./rada", answers, {}, env);
  }
};

struct InputCase {
  const char* what;
  std::string bulk;
  std::vector<std::string> env;  // of the run: a failing read, or none
  std::string where;             // in the message
};

TEST_F(Conversion1ReadFailures, AnUnreadableNastranInputEndsTheRunNamingItsLine) {
  // Four small-field GRIDs of 49 bytes each; the reads fail within line 3.
  std::string small_field;
  for (const char* id : {"1", "2", "3", "4"})
    small_field += small("GRID", {id, "0", "0.0", "0.0", std::string("-") + id + ".0"});
  // Four large-field GRIDs of two lines (73 and 25 bytes); the reads fail
  // within the second GRID's continuation line, line 4.
  std::string large_field;
  for (const char* id : {"1", "2", "3", "4"})
    large_field += large("GRID*", {id, "0", "0.0", "0.0"}) + large("*", {"-1.0"});
  // A GRID line of 1.1 MiB after the first GRID: the lines after it are as
  // sound as the one before.
  const std::string long_grid = small("GRID", {"1", "0", "0.0", "0.0", "0.0"}) + "GRID    2" +
                                std::string(kLongLine, ' ') + "\n" +
                                small("GRID", {"3", "0", "0.0", "0.0", "-1.0"});
  const InputCase kCases[] = {
      {"small field, the system refuses a read", small_field,
       test::failing_io("FAILIO_READ", "model.nas", 2 * 49 + 20), "LINE 3"},
      {"large field, the system refuses a read", large_field,
       test::failing_io("FAILIO_READ", "model.nas", 98 + 73 + 5), "LINE 4"},
      {"a line over 1 MiB", long_grid, {}, "LINE 2 IS LONGER THAN 1048576 CHARACTERS"},
  };
  put("zqconv.incl", "MODE           1\n");
  for (const InputCase& c : kCases) {
    SCOPED_TRACE(c.what);
    fs::remove("model.inp");
    fs::remove(kListFile);
    put("model.nas", c.bulk);
    const test::RunResult r = run_with("1\nmodel.nas\n0\n1\n", c.env);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_NE(r.out.find(read_error("model.nas", c.where) + "***NORMAL END***\r\n"),
              std::string::npos)
        << r.out;
    // The failure is an error, not a warning the conversion goes on after.
    EXPECT_EQ(r.out.find("WARNING"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
    // The deck holds the include's head and nothing of the model.
    EXPECT_EQ(slurp("model.inp"), head_line("MODE           1"));
    EXPECT_FALSE(fs::exists(kListFile));
    EXPECT_EQ(slurp("model.nas"), c.bulk);
  }
}

struct IncludeCase {
  const char* what;
  std::string include;
  std::vector<std::string> env;
  std::string where;
  std::string deck;  // the head lines copied before the failure
};

TEST_F(Conversion1ReadFailures, AnUnreadableIncludeFileEndsTheRunNamingItsLine) {
  // The MODE card comes after the line that cannot be read: a deck without
  // it would not be read back as the model.
  const std::string three_lines = "$ HEAD\n$ SECOND\nMODE           1\n";
  const std::string long_line = "$ HEAD\n$ " + std::string(kLongLine, 'x') + "\nMODE           1\n";
  const IncludeCase kCases[] = {
      {"the system refuses a read", three_lines,
       test::failing_io("FAILIO_READ", "zqconv.incl", 7 + 9 + 5), "LINE 3",
       head_line("$ HEAD") + head_line("$ SECOND")},
      {"a line over 1 MiB",
       long_line,
       {},
       "LINE 2 IS LONGER THAN 1048576 CHARACTERS",
       head_line("$ HEAD")},
  };
  put("model.nas", small("GRID", {"1", "0", "0.0", "0.0", "0.0"}));
  for (const IncludeCase& c : kCases) {
    SCOPED_TRACE(c.what);
    fs::remove("model.inp");
    fs::remove(kListFile);
    put("zqconv.incl", c.include);
    const test::RunResult r = run_with("1\nmodel.nas\n0\n1\n", c.env);
    EXPECT_EQ(r.exit_status, 1);
    // The program was started as ./rada: its include file is ./zqconv.incl.
    EXPECT_NE(r.out.find(read_error("./zqconv.incl", c.where) + "***NORMAL END***\r\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(slurp("model.inp"), c.deck);
    EXPECT_FALSE(fs::exists(kListFile));
    EXPECT_EQ(slurp("zqconv.incl"), c.include);
  }
}

struct LinkCase {
  const char* answer;
  const char* deck;
  bool symbolic;
};

TEST_F(Conversion1ReadFailures, NeverWritesTheDeckOverTheIncludeFile) {
  // The deck of an earlier run, which the include file is another name of.
  const std::string include = "MODE           1\nTYPE           1\n";
  const LinkCase kCases[] = {
      {"1", "model.inp", false},
      {"1", "model.inp", true},
      {"9", "model.tmp", false},
      {"9", "model.tmp", true},
  };
  put("model.nas", small("GRID", {"1", "0", "0.0", "0.0", "0.0"}));
  for (const LinkCase& c : kCases) {
    SCOPED_TRACE(std::string("answer ") + c.answer + (c.symbolic ? ", symbolic" : ", hard") +
                 " link");
    fs::remove("zqconv.incl");
    fs::remove(c.deck);
    fs::remove(kListFile);
    put(c.deck, include);
    if (c.symbolic)
      fs::create_symlink(c.deck, "zqconv.incl");
    else
      fs::create_hard_link(c.deck, "zqconv.incl");
    const test::RunResult r = run(std::string(c.answer) + "\nmodel.nas\n0\n1\n");
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_NE(r.out.find("  **** ERROR NO.15002 **** FILE OPEN ERROR ****\r\n" + kIndent +
                         "*** FILE NAME = " + c.deck + "  IOSTAT =    10 ***\r\n" +
                         "***NORMAL END***\r\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(slurp("zqconv.incl"), include);
    EXPECT_EQ(fs::is_symlink("zqconv.incl"), c.symbolic);
    EXPECT_FALSE(fs::exists(kListFile));
  }
}

// A card that the first pass found and that a later pass reads again, when
// the file changed between the two: the later pass gives a read error at
// the card's line, never the end of the bulk data.
class BulkFileChanged : public test::ImportTest {};

TEST_F(BulkFileChanged, ALaterPassTakesACardItCannotReadAgainForAReadError) {
  // Two GRIDs around comment lines of more than the read-ahead, so that the
  // later pass reads the first card from the file again.
  const std::string first = small("GRID", {"1", "0", "0.0", "0.0", "0.0"});
  const std::string bulk =
      first + std::string(200000, '$') + "\n" + small("GRID", {"2", "0", "0.0", "0.0", "-1.0"});
  struct Change {
    const char* what;
    std::string bytes;  // the file's whole content after the first pass
    io::Refusal refusal;
  };
  const Change kChanges[] = {
      {"its first line grew over 1 MiB", std::string(kLongLine, 'x'), io::Refusal::LongLine},
      {"the file was emptied", "", io::Refusal::None},
  };
  for (const Change& c : kChanges) {
    SCOPED_TRACE(c.what);
    put("model.nas", bulk);
    int st = 0;
    io::file_control("model.nas", kUnitNastranIn, 6, st);
    ASSERT_EQ(st, 0);
    BulkFile file(kUnitNastranIn);
    int cards = 0;
    ASSERT_EQ(file.each_card([&](const BulkCardLines&) { return ++cards, true; }), io::kOk);
    ASSERT_EQ(cards, 2);
    ASSERT_TRUE(file.found_all());
    put("model.nas", c.bytes);  // the same file, rewritten in place
    int again = 0;
    EXPECT_EQ(file.each_found_card([](BulkCard) { return true; },
                                   [&](const BulkCardLines&) { return ++again, true; }),
              io::kReadError);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(io::read_refusal(kUnitNastranIn), c.refusal);
    EXPECT_EQ(io::record_number(kUnitNastranIn), 1);
    io::file_control("", kUnitNastranIn, 1, st);
  }
}

}  // namespace
}  // namespace rada
