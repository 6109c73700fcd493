// What every road makes of the text it is given, as a user runs it: an input
// that holds no model ends the run with a message and a failing status, and
// a byte-order mark before the first line of a text input changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../support/scratch_dir.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::RunResult;

const fs::path kExportFixtures = EXPORT_FIXTURE_DIR;
const fs::path kOldDeckFixtures = OLD_DECK_FIXTURE_DIR;
const std::string kEnd = "***NORMAL END***\r\n";
const std::string kMark = "\xEF\xBB\xBF";

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// `text` without its lines up to the first that begins with `from`.
std::string from_line(const std::string& text, const std::string& from) {
  const std::size_t at = text.rfind("\n" + from, text.find(from));
  return text.substr(at == std::string::npos ? 0 : at + 1);
}

// `text` with every line end (LF or CR LF) made a carriage return alone.
std::string cr_only(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != '\n')
      out.push_back(c);
    else if (out.empty() || out.back() != '\r')
      out.push_back('\r');
  }
  return out;
}

class Inputs : public test::ScratchDirTest {
 protected:
  static std::string fixture(const fs::path& file) { return slurp(file.string()); }
};

// ---- inputs that hold no model ---------------------------------------------

TEST_F(Inputs, AnInputWithoutANodeEndsTheRoadWithAMessage) {
  // Its first line is the MODE card: read as one line, the deck is that card.
  const std::string deck = from_line(fixture(kExportFixtures / "full_model.txt"), "MODE");
  const std::string one_node_deck =
      "MODE           1\nNODE           1\n       1             0.0             0.0\n";
  // An old deck of blank cards from the TYPE card to the property values.
  const std::string old_deck =
      "CONTROL   \n    1\n" + std::string(14, '\n') + "MOTION\n\nFREEFIELD\n";
  const std::string binary("\x7f\x45\x4c\x46\x02\x01\x01\x00\x00\xff\xfe\x0c\x00\x10\x00\x00", 16);
  struct Case {
    const char* what;
    std::string content;
    const char* answers;
    const char* output;   // the file the road would have written the model to
    bool output_opened;   // conversion 1 opens its deck before it reads the bulk data
  } cases[] = {
      {"conversion 0, a keyword deck with lines ending in CR", cr_only(deck), "0\nin.dat\n0\n0\n",
       "in.nas", false},
      {"conversion 0, a keyword deck of materials only",
       "MODE           1\nMSOLID         1\n       1             0.3            18.0\n",
       "0\nin.dat\n0\n0\n", "in.nas", false},
      {"conversion 0, an old deck without node table", old_deck, "0\nin.dat\n0\n1\n", "in.nas",
       false},
      {"conversion 2, a keyword deck with lines ending in CR", cr_only(deck), "2\nin.dat\n1\n\n",
       "in.nas", false},
      {"answer 99, a keyword deck with lines ending in CR", cr_only(deck),
       "99\nin.dat\n0\n0\ninfo.txt\n", "in_acad.nas", false},
      {"conversion 1, an empty file", "", "1\nin.dat\n0\n1\n", "in.inp", true},
      {"conversion 1, blank lines", "\n  \n\r\n\n", "1\nin.dat\n0\n1\n", "in.inp", true},
      {"conversion 1, a binary file", binary, "1\nin.dat\n0\n1\n", "in.inp", true},
      {"conversion 1, a keyword deck", one_node_deck, "1\nin.dat\n0\n1\n", "in.inp", true},
      {"conversion 1, bulk data with lines ending in CR",
       cr_only("$ comment\nGRID           1               0.0     0.0     0.0\n"),
       "1\nin.dat\n0\n1\n", "in.inp", true},
      {"answer 9, blank lines", "\n\n", "9\nin.dat\n0\n1\n", "in.tmp", true},
  };
  put("info.txt", "0\nN\n1\n1\n");
  const std::string message = "  **** ERROR NO.    1\r\n" + std::string(20, ' ') +
                              "*** NO NODE IS FOUND!!!  NOTHING TO CONVERT IN ( in.dat ) ***\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put("in.dat", c.content);
    const RunResult r = test::run_program(RADA_EXE, c.answers);
    EXPECT_TRUE(ends_with(r.out, message + kEnd)) << r.out;
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err, "");
    // No model is written: the road stops before the output is opened, or
    // leaves the deck as it opened it (there is no include file here).
    if (c.output_opened)
      EXPECT_EQ(slurp(c.output), "");
    else
      EXPECT_FALSE(fs::exists(c.output));
    EXPECT_FALSE(fs::exists("in_acad.dxf"));
    fs::remove(c.output);
  }
}

// ---- a byte-order mark before the first line -------------------------------

// Each text input in turn starts with the mark: the run prints, ends and
// writes what it does without it, which is where a golden file exists the
// file worked out for that input. Each input's first line is one the road
// cannot pass over.
TEST_F(Inputs, AByteOrderMarkBeforeATextInputChangesNothing) {
  const std::string deck = from_line(fixture(kExportFixtures / "full_model.txt"), "MODE");
  // The export of that deck without its comments: its first line a PSHELL.
  const std::string bulk = from_line(fixture(kExportFixtures / "full_model_large.nas"), "PSHELL");
  const std::string old_deck = from_line(fixture(kOldDeckFixtures / "old_model.txt"), "CONTROL");
  // The drawing needs every element's material: the deck's shell names a
  // material it lacks.
  std::string drawn_deck = deck;
  const std::string shell = "       3     111     112     108     107       8";
  drawn_deck.replace(drawn_deck.find(shell), shell.size(),
                     "       3     111     112     108     107       2");
  using Files = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* what;
    Files files;
    std::string marked;  // the file that gets the mark
    const char* answers;
    std::vector<std::string> outputs;
    std::map<std::string, fs::path> golden;
  } cases[] = {
      {"keyword deck",
       {{"full_model.txt", deck}},
       "full_model.txt",
       "0\nfull_model.txt\n0\n0\n",
       {"full_model.nas", "rada_ra2ri6_vor.lst"},
       {{"full_model.nas", kExportFixtures / "full_model_large.nas"},
        {"rada_ra2ri6_vor.lst", kExportFixtures / "full_model_large.lst"}}},
      {"NASTRAN file",
       {{"bulk.nas", bulk}},
       "bulk.nas",
       "1\nbulk.nas\n0\n1\n",
       {"bulk.inp", "rada_ra2ri6_vor.lst"},
       {}},
      {"old deck",
       {{"old_model.txt", old_deck}},
       "old_model.txt",
       "0\nold_model.txt\n0\n0\n",
       {"old_model.nas", "rada_ra2ri6_vor.lst"},
       {{"old_model.nas", kOldDeckFixtures / "old_model_large.nas"},
        {"rada_ra2ri6_vor.lst", kOldDeckFixtures / "old_model_large.lst"}}},
      {"DXF information file",
       {{"full_model.txt", drawn_deck}, {"info.txt", "1\nN\n1\n1\n"}},
       "info.txt",
       "99\nfull_model.txt\n0\n0\ninfo.txt\n",
       {"full_model_acad.dxf", "full_model_acad.lst"},
       {}},
      {"multiplication-factors file",
       {{"full_model.txt", deck}, {"factors.txt", "             2.0\n" + std::string(8, '\n')}},
       "factors.txt",
       "2\nfull_model.txt\n1\nfactors.txt\n",
       {"rada_ra2ri6_vor.lst", "full_model.neu"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<RunResult> runs;
    std::vector<std::vector<std::string>> written;
    for (bool mark : {false, true}) {
      for (const auto& [name, content] : c.files)
        put(name, (mark && name == c.marked ? kMark : "") + content);
      runs.push_back(test::run_program(RADA_EXE, c.answers));
      written.emplace_back();
      for (const std::string& name : c.outputs) {
        written.back().push_back(slurp(name));
        fs::remove(name);
      }
    }
    EXPECT_EQ(runs[0].exit_status, 0) << runs[0].out;
    EXPECT_TRUE(ends_with(runs[0].out, kEnd)) << runs[0].out;
    EXPECT_EQ(runs[0].out.find("ERROR"), std::string::npos) << runs[0].out;
    EXPECT_EQ(runs[1].out, runs[0].out);
    EXPECT_EQ(runs[1].err, "");
    EXPECT_EQ(runs[1].exit_status, 0);
    for (std::size_t k = 0; k < c.outputs.size(); ++k) {
      EXPECT_FALSE(written[0][k].empty()) << c.outputs[k];
      EXPECT_EQ(written[1][k], written[0][k]) << c.outputs[k];
      auto golden = c.golden.find(c.outputs[k]);
      if (golden != c.golden.end()) {
        EXPECT_EQ(written[1][k], fixture(golden->second));
      }
    }
  }
}

}  // namespace
}  // namespace rada
