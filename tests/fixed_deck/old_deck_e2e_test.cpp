// Old decks given to the built converter as a user would: what a refused or
// broken deck prints, and how the run ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "old_deck_fixture.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;

using test::card;
using test::OldDeck;
using test::RunResult;

const std::string kIndent(20, ' ');
const std::string kEnd = "***NORMAL END***\r\n";
using test::convert_error;

class OldDeckRun : public test::OldDeckTest {
 protected:
  // Runs conversion 0 (large field) on `deck` and returns what was printed
  // after the dialogue.
  RunResult run(const std::string& deck) {
    put("old.txt", deck);
    RunResult r = test::run_program(RADA_EXE, "0\nold.txt\n0\n0\n");
    const std::string last_question = "(8 DIGIT).\r\n";
    std::size_t at = r.out.find(last_question);
    r.out = at == std::string::npos ? "dialogue not finished: " + r.out
                                    : r.out.substr(at + last_question.size());
    return r;
  }
};

TEST_F(OldDeckRun, RefusedDecksPrintTheirMessageAndWriteNoBulkData) {
  struct Case {
    std::string what;
    OldDeck deck;
    std::string console;
  };
  std::vector<Case> cases;
  {
    OldDeck d;
    d.counts = card({{1, "    1"}, {6, "   2x"}});
    cases.push_back({"counts card", d, convert_error(1001) + "    1   2x\r\n"});
  }
  {
    OldDeck d;
    d.options = "C ZQ2DSH VERSION\n";
    d.inpwv = "\n" + card({{1, "    1"}, {21, "     0.002"}});
    cases.push_back(
        {"wave amplitude", d, convert_error(1002) + "    1" + std::string(20, ' ') + "0.002\r\n"});
  }
  {
    OldDeck d;
    d.options = "C M2CONV run1\n";
    cases.push_back({"one merge line", d, convert_error(1004)});
  }
  {
    OldDeck d;
    d.options = "C M2CONV run1\nC M2CONV run1.dat\n";
    cases.push_back(
        {"merge of a missing job", d,
         "  **** ERROR NO. 1006\r\n" + kIndent + "*** NOT EXIST (run1.dat.00) ***\r\n"});
  }
  {
    OldDeck d;
    d.options = "C M2CONV run2\nC M2CONV run2.dat\n";
    cases.push_back({"merge", d,
                     convert_error(1004) + kIndent +
                         "*** MERGING AN EARLIER JOB (C M2CONV) IS NOT SUPPORTED !!! "
                         "***\r\n"});
  }
  put("run2.00", "");
  for (const Case& c : cases) {
    RunResult r = run(c.deck.text());
    EXPECT_EQ(r.out, c.console + kEnd) << c.what;
    EXPECT_EQ(r.err, "") << c.what;
    EXPECT_EQ(r.exit_status, 1) << c.what;
    EXPECT_FALSE(fs::exists("old.nas")) << c.what;
  }
}

TEST_F(OldDeckRun, ADeckCutShortEndsTheRunWithTheDiagnostic) {
  const std::string diagnostic =
      "rada_ra2ri6_vor: severe (24): end-of-file during read, unit 10, file old.txt\r\n";
  OldDeck whole;
  whole.bound = card({{26, "    2"}});
  whole.lists = card({{1, "    1"}, {6, "    2"}}) + card({{1, "    3"}, {6, "    4"}});
  whole.counts = card({{1, "    1"}, {51, "    1"}});
  whole.materials = "MATERIAL\n" + card({{1, "  1 0"}, {6, "       0.3"}});
  whole.elements = "ELEMENT\n";
  const std::string text = whole.text();
  // Cut after the MODE card, inside a boundary list, in the material table
  // and after the element table's heading card.
  for (const std::string& last : {std::string("    1\n"), std::string("    1    2\n"),
                                  std::string("MATERIAL\n"), std::string("ELEMENT\n")}) {
    RunResult r = run(text.substr(0, text.find(last) + last.size()));
    EXPECT_EQ(r.out, "") << last;
    EXPECT_EQ(r.err, diagnostic) << last;
    EXPECT_EQ(r.exit_status, 24) << last;
  }
  // Cut at the end of any line after its CONTROL line (a copy that stopped
  // anywhere), a deck never converts into another model: the run ends with
  // 24 (the diagnostic names the probe's unit 11 when the mode line is
  // missing, else the translator's unit 10), unless the cut falls in the
  // output requests that close the deck, which are passed over: its model
  // is whole then, and so is its bulk data.
  for (const char* fixture : {"old_model.txt", "old_ff_model.txt"}) {
    const std::string model = test::read_whole_file(std::string(FIXTURE_DIR) + "/" + fixture);
    ASSERT_EQ(run(model).exit_status, 0) << fixture;
    const std::string whole = slurp("old.nas");
    const std::size_t control = model.find("\nCONTROL");
    ASSERT_NE(control, std::string::npos) << fixture;
    int ended = 0;
    for (std::size_t end = model.find('\n', control + 1); end + 1 < model.size();
         end = model.find('\n', end + 1)) {
      SCOPED_TRACE(std::string(fixture) + " cut after byte " + std::to_string(end));
      fs::remove("old.nas");
      RunResult r = run(model.substr(0, end + 1));
      if (r.exit_status != 24) {
        EXPECT_EQ(r.exit_status, 0);
        EXPECT_EQ(r.out, kEnd);
        EXPECT_EQ(slurp("old.nas"), whole);
        continue;
      }
      ++ended;
      EXPECT_EQ(r.out, "");
      EXPECT_TRUE(r.err == diagnostic ||
                  r.err ==
                      "rada_ra2ri6_vor: severe (24): end-of-file during read, unit 11, "
                      "file old.txt\r\n")
          << r.err;
      EXPECT_FALSE(fs::exists("old.nas"));
    }
    EXPECT_GT(ended, 50) << fixture;
  }

  // A motion section with no FREEFIELD card after it reads to the end.
  OldDeck d;
  d.after_elements = "MOTION\n    1\nNO FREE FIELD HERE\n";
  RunResult r = run(d.text());
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, diagnostic);
  EXPECT_EQ(r.exit_status, 24);
}

// The value lines of the CURV50 property form are read without a status: a
// line that does not hold numbers ends the run like the end of the deck.
TEST_F(OldDeckRun, ACurv50ValueLineThatIsNoNumberEndsTheRun) {
  OldDeck d;
  d.options = "C CURV50 VERSION\n";
  d.masctrl = card({{6, "    1"}});
  d.properties =
      "PROPERTY\n" + card({{1, "    1"}, {6, "CURVE"}, {78, "  2"}}) + "       1.0     abc\n";
  RunResult r = run(d.text());
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "rada_ra2ri6_vor: severe (64): input conversion error, unit 10, file old.txt\r\n");
  EXPECT_EQ(r.exit_status, 64);
}

}  // namespace
}  // namespace rada
