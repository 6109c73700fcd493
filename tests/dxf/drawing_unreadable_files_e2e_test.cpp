// Answer 99 when a file the drawing reads cannot be read: the NASTRAN file
// read back, and the colour table. A read that fails other than at the end
// of its file ends the drawing with an error file naming the file, or,
// where the read takes no status, with the diagnostic of the engine; it is
// never taken for the end of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::crlf;
using test::RunResult;

const fs::path kFixtures = FIXTURE_DIR;
const std::string kVersion = "VER:2.1 UPDATE:2020.02.20";
// A line beyond the longest record the engine reads (1 MiB): 1.1 MiB.
const std::string kTooLongLine = std::string(1153434, '7');
const std::string kLastPrompt = " INFORMATION FILE FOR DXF CONVERSION\r\n";

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class UnreadableDrawingFiles : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    fs::copy_file(kFixtures / "small_model.txt", "small_model.txt");
  }
  // Answer 99 on small_model.txt without free field, in the field format
  // `format`, with the DXF information file `info`.
  RunResult draw(const std::string& info, const std::string& format,
                 const std::vector<std::string>& env = {}) {
    for (const char* name :
         {"small_model_acad.dxf", "small_model_acad.lst", "small_model_acad.err"})
      fs::remove(name);
    put("info.txt", info);
    return test::run_program(RADA_EXE, "99\nsmall_model.txt\n10\n" + format + "\ninfo.txt\n", {},
                             env);
  }
  // An abort: the error file `error` and nothing else drawn.
  void expect_abort(const RunResult& r, const std::string& error, const std::string& what) {
    EXPECT_EQ(r.exit_status, 1) << what;
    EXPECT_TRUE(ends_with(r.out, kLastPrompt + "***ABORT***\r\n")) << what;
    EXPECT_EQ(r.err, "") << what;
    EXPECT_EQ(slurp("small_model_acad.err"), error) << what;
    EXPECT_FALSE(fs::exists("small_model_acad.dxf")) << what;
    EXPECT_FALSE(fs::exists("small_model_acad.lst")) << what;
  }
  // A run ended by the engine on a read without a status.
  void expect_stopped(const RunResult& r, const std::string& diagnostic, const std::string& what) {
    EXPECT_EQ(r.exit_status, 39) << what;
    EXPECT_TRUE(ends_with(r.out, kLastPrompt)) << what;
    EXPECT_EQ(r.err, "rada_ra2ri6_vor: severe (39): " + diagnostic + "\r\n") << what;
    for (const char* name :
         {"small_model_acad.dxf", "small_model_acad.lst", "small_model_acad.err"})
      EXPECT_FALSE(fs::exists(name)) << what << " " << name;
  }
};

TEST_F(UnreadableDrawingFiles, TheNastranFileReadBackThatCannotBeReadEndsTheDrawing) {
  // The large-field file as the road writes it, to find its lines.
  ASSERT_EQ(draw("0\nN\n1\n1\n", "0").exit_status, 0);
  const std::string nas = slurp("small_model_acad.nas");
  const std::size_t grid2 = nas.find("GRID*                  2");
  ASSERT_NE(grid2, std::string::npos);
  const std::size_t grid2_continuation = nas.find("\r\n", grid2) + 2;
  // The line read last into the card line: GRID* 1's first line (its
  // second line is read apart).
  const std::size_t grid1 = nas.find("GRID*                  1");
  std::string data = nas.substr(grid1, nas.find("\r\n", grid1) - grid1);
  data.resize(120, ' ');
  std::size_t line = 1;
  for (std::size_t k = 0; k < grid2; ++k) line += nas[k] == '\n';

  // GRID* 2's first line is read with a status: the abort names the file
  // and the line, after the card line read last.
  RunResult r = draw("0\nN\n1\n1\n", "0",
                     test::failing_io("FAILIO_READ", "small_model_acad.nas", long(grid2) + 10));
  expect_abort(r,
               crlf({kVersion, "ERROR : DATA READ ERROR", "DATA:" + data,
                     "FILE NAME = small_model_acad.nas  LINE " + std::to_string(line)}),
               "first line of GRID* 2");

  // Its second line is read without a status.
  r = draw("0\nN\n1\n1\n", "0",
           test::failing_io("FAILIO_READ", "small_model_acad.nas", long(grid2_continuation) + 10));
  expect_stopped(r, "error during read, unit 1, file small_model_acad.nas",
                 "second line of GRID* 2");
}

TEST_F(UnreadableDrawingFiles, AColourTableThatCannotBeReadEndsTheDrawing) {
  const std::string cannot = "ERROR :   THE COLOUR TABLE CANNOT BE READ";
  const struct {
    const char* what;
    const char* info;
    std::string table;
    long refused_from;  // -1: every byte can be read
    std::string error;
  } cases[] = {
      // R12: the count line, then an entry per line; line 3 is refused.
      {"entry of an R12 table", "0\ncolours.txt\n1\n1\n", "3\n1 5\n2 6\n3 7\n", 7,
       crlf({kVersion, cannot, "FILE NAME = colours.txt  LINE 3"})},
      {"count line of an R12 table", "0\ncolours.txt\n0\n", "3\n1 5\n2 6\n3 7\n", 0,
       crlf({kVersion, cannot, "FILE NAME = colours.txt  LINE 1"})},
      // 2010: the mode line, the count line, the entries.
      {"1.1 MiB entry of a 2010 table", "1\ncolours.txt\n1\n1\n",
       "1\n3\n1 10 20 30\n" + kTooLongLine + "\n3 200 100 0\n", -1,
       crlf({kVersion, cannot,
             "FILE NAME = colours.txt  LINE 4 IS LONGER THAN 1048576 CHARACTERS"})},
  };
  for (const auto& c : cases) {
    put("colours.txt", c.table);
    const RunResult r =
        draw(c.info, "1",
             c.refused_from < 0 ? std::vector<std::string>{}
                                : test::failing_io("FAILIO_READ", "colours.txt", c.refused_from));
    expect_abort(r, c.error, c.what);
  }

  // The mode line of a 2010 table is read without a status.
  put("colours.txt", "1\n2\n1 10 20 30\n3 200 100 0\n");
  RunResult r =
      draw("1\ncolours.txt\n1\n1\n", "1", test::failing_io("FAILIO_READ", "colours.txt", 0));
  expect_stopped(r, "error during read, unit 3, file colours.txt", "mode line");
  put("colours.txt", kTooLongLine + "\n2\n1 10 20 30\n3 200 100 0\n");
  r = draw("1\ncolours.txt\n1\n1\n", "1");
  expect_stopped(r, "error during read, unit 3, file colours.txt", "1.1 MiB mode line");

  // What the table holds is no refusal of its file: a letter for a colour
  // turns the colours off, and the drawing is made.
  put("colours.txt", "1\n2\n1 10 20 30\n3 red 100 0\n");
  r = draw("1\ncolours.txt\n1\n1\n", "1");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  EXPECT_TRUE(ends_with(r.out, "***NORMAL END***\r\n"));
  EXPECT_TRUE(fs::exists("small_model_acad.dxf"));
  EXPECT_FALSE(fs::exists("small_model_acad.err"));
}

}  // namespace
}  // namespace rada
