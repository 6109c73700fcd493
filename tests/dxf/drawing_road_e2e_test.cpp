// Answer 99 as a user runs it: the deck is converted, its NASTRAN file read
// back and drawn, and ezdxf opens what was drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "drawing_fixture.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::count;
using test::crlf;
using test::RunResult;

const fs::path kFixtures = FIXTURE_DIR;

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class DrawingRoad : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    fs::copy_file(kFixtures / "small_model.txt", "small_model.txt");
  }
  // Answer 99 on small_model.txt without free field, in the given field
  // format, with the DXF information file `info`.
  RunResult draw(const std::string& info, const char* format = "1") {
    put("info.txt", info);
    return test::run_program(RADA_EXE,
                             std::string("99\nsmall_model.txt\n10\n") + format + "\ninfo.txt\n");
  }
};

TEST_F(DrawingRoad, BothFieldWidthsGiveTheSameR12Drawing) {
  RunResult r = draw("0\nN\n1\n1\n", "1");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_TRUE(ends_with(r.out, " INFORMATION FILE FOR DXF CONVERSION\r\n***NORMAL END***\r\n"))
      << r.out;
  EXPECT_EQ(r.out.find("NOT AVAILABLE"), std::string::npos);
  const std::string small = slurp("small_model_acad.dxf");
  EXPECT_EQ(slurp("small_model_acad.lst"),
            crlf({"VER:2.1 UPDATE:2020.02.20", "   NODE NUMBER:     7", "ELEMENT NUMBER:     4"}));
  EXPECT_FALSE(fs::exists("small_model_acad.err"));

  r = draw("0\nN\n1\n1\n", "0");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(slurp("small_model_acad.dxf"), small);

  // The water triangle, written as a CQUAD4 whose G3 and G4 are node 7,
  // is drawn as a triangle: three vertices and the closing one, and three
  // outline lines. The two soil quadrilaterals share one edge: six lines.
  EXPECT_EQ(count(small, "VERTEX\r\n  8\r\nMESH00003\r\n"), 4u);
  EXPECT_EQ(count(small, "LINE\r\n  8\r\nLINE00003\r\n"), 3u);
  EXPECT_EQ(count(small, "LINE\r\n  8\r\nLINE00001\r\n"), 6u);
  EXPECT_EQ(count(small, "LINE\r\n  8\r\nLINE00002\r\n"), 2u);
}

TEST_F(DrawingRoad, AMissingMaterialAbortsTheDrawing) {
  // SOLID 2 names material 5, which no MSOLID card holds: the export warns
  // and writes property 0, which the drawing refuses.
  std::string deck = slurp("small_model.txt");
  const std::string solid2 = "       2       5       6       3       2       1       1       1";
  deck.replace(deck.find(solid2), solid2.size(),
               "       2       5       6       3       2       5       1       1");
  put("small_model.txt", deck);
  RunResult r = draw("0\nN\n0\n");
  EXPECT_NE(r.out.find("MATERIAL NO.        5 IN SOLID ELEMENT NO.        2"), std::string::npos);
  EXPECT_TRUE(ends_with(r.out, "***ABORT***\r\n")) << r.out;
  EXPECT_EQ(r.out.find("***NORMAL END***"), std::string::npos);
  EXPECT_NE(r.exit_status, 0);
  EXPECT_EQ(slurp("small_model_acad.err"),
            crlf({"VER:2.1 UPDATE:2020.02.20", "ERROR :   MATERIAL NUMBER HAVE AN INCORRECT VALUE",
                  "NEXT MATERIAL NUMBER OF ELEMENT NUMBER:         1"}));
  EXPECT_FALSE(fs::exists("small_model_acad.dxf"));
  EXPECT_FALSE(fs::exists("small_model_acad.lst"));
}

TEST_F(DrawingRoad, CarriageReturnsEndingInformationLinesAreNotValues) {
  // CR LF line ends, and a last line ending in a carriage return alone.
  RunResult r = draw("0\r\nN\r\n1\r\n1\r");
  EXPECT_EQ(r.exit_status, 0) << r.err;
  EXPECT_TRUE(ends_with(r.out, "***NORMAL END***\r\n"));
  EXPECT_NE(slurp("small_model_acad.dxf").find("MESH00001"), std::string::npos);
}

TEST_F(DrawingRoad, EzdxfLoadsAndAuditsEveryDrawing) {
  if (!test::ezdxf_available())
    GTEST_SKIP() << "/usr/bin/python3 has no ezdxf (Debian package python3-ezdxf); .ci/run "
                    "installs it";
  // Both dialects, mesh on and off, small and large field, every colour
  // source.
  put("colours.txt", "1\n2\n1,10,20,30\n3 200 100 0\n");
  const struct {
    const char* info;
    const char* format;
    const char* name;
  } runs[] = {{"0\nN\n1\n1\n", "1", "mesh_small.dxf"},
              {"0\nN\n1\n1\n", "0", "mesh_large.dxf"},
              {"0\nN\n0\n", "1", "outline.dxf"},
              {"0\nA\n1\n1\n", "1", "r12_automatic.dxf"},
              {"1\nN\n0\n", "1", "outline_2010.dxf"},
              {"1\nA\n1\n0\n", "0", "hatched_automatic_2010.dxf"},
              {"1\ncolours.txt\n1\n1\n", "1", "mesh_colours_2010.dxf"}};
  std::string names;
  for (const auto& run : runs) {
    ASSERT_EQ(draw(run.info, run.format).exit_status, 0);
    fs::rename("small_model_acad.dxf", run.name);
    names += std::string(run.name) + " ";
  }
  EXPECT_EQ(test::ezdxf_findings(names).value(), "");
}

}  // namespace
}  // namespace rada
