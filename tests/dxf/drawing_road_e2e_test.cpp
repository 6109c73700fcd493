// Answer 99 as a user runs it: the deck is converted, its NASTRAN file read
// back and drawn, and ezdxf opens what was drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/checkerboard_deck.hpp"
#include "drawing_fixture.hpp"
#include "io/blanks.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::checkerboard_deck;
using test::checkerboard_stream;
using test::count;
using test::crlf;
using test::read_whole_file;
using test::RunResult;

const fs::path kFixtures = FIXTURE_DIR;
// The export's deck of every plane card, free field on both sides.
const fs::path kFullModel = fs::path(EXPORT_FIXTURE_DIR) / "full_model.txt";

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

// The bottom's ends moved to x = -a and a (`a` as the deck writes it), and
// node 7 on top to height `top`.
std::string moved_model(std::string deck, const char* a, const char* top) {
  auto set = [&deck](const std::string& n, const std::string& x, const std::string& z) {
    deck.replace(deck.find(n), n.size(), n.substr(0, 8) + x + z + n.substr(40));
  };
  set("       1             0.0             0.0", "-" + std::string(a), "             0.0");
  set("       4             0.0           -10.0", "-" + std::string(a), "           -10.0");
  set("       3            20.0             0.0", " " + std::string(a), "             0.0");
  set("       6            20.0           -10.0", " " + std::string(a), "           -10.0");
  set("       7            10.0             5.0", "            10.0", top);
  return deck;
}

// Extents the 2010 drawing cannot be sized from are refused before anything
// is drawn: a width that overflows to an infinity (the scale is not a
// number), or extents whose rulers would take more ticks than any site
// needs (at 1.0E20 a step of 50 no longer moves a tick: the ruler never
// ended). The R12 drawing, which draws only the coordinates read back, is
// still drawn.
TEST_F(DrawingRoad, ExtentsBeyondAnySiteRefuseThe2010Drawing) {
  const std::string original = slurp("small_model.txt");
  const std::string too_long = "A RULER WOULD NEED MORE THAN 100000 TICKS";
  const struct {
    const char* a;
    const char* top;
    std::string error[2];
  } cases[] = {
      {"       1.0E308", "             5.0",
       {"ERROR :   NO DRAWING SCALE FROM THE BOTTOM BOUNDARY NODES",
        "A SIZE OF THE MODEL IS NOT A FINITE NUMBER"}},
      {"        1.0E20", "             5.0",
       {"ERROR :   THE MODEL IS TOO LARGE FOR THE RULERS OF THE DRAWING", too_long}},
      // 5,000,100 wide: 100,002 ticks of 50.
      {"     2500050.0", "             5.0",
       {"ERROR :   THE MODEL IS TOO LARGE FOR THE RULERS OF THE DRAWING", too_long}},
      // The elevation ruler ticks from 0 to the top: 200,000 ticks of 50.
      {"          10.0", "          1.0E07",
       {"ERROR :   THE MODEL IS TOO LARGE FOR THE RULERS OF THE DRAWING", too_long}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    put("small_model.txt", moved_model(original, c.a, c.top));
    RunResult r = draw("1\nN\n0\n");
    EXPECT_TRUE(ends_with(r.out, "***ABORT***\r\n")) << r.out;
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(slurp("small_model_acad.err"),
              crlf({"VER:2.1 UPDATE:2020.02.20", c.error[0], c.error[1]}));
    EXPECT_FALSE(fs::exists("small_model_acad.dxf"));
    EXPECT_FALSE(fs::exists("small_model_acad.lst"));
    fs::remove("small_model_acad.err");
  }

  put("small_model.txt", moved_model(original, "       1.0E308", "             5.0"));
  RunResult r = draw("0\nN\n0\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  EXPECT_TRUE(ends_with(r.out, "***NORMAL END***\r\n")) << r.out;
  const std::string drawing = slurp("small_model_acad.dxf");
  EXPECT_NE(drawing.find("-1.0000000+308"), std::string::npos);
  EXPECT_EQ(drawing.find("Inf"), std::string::npos);
  EXPECT_EQ(drawing.find("NaN"), std::string::npos);
}

TEST_F(DrawingRoad, CarriageReturnsEndingInformationLinesAreNotValues) {
  // CR LF line ends, and a last line ending in a carriage return alone.
  RunResult r = draw("0\r\nN\r\n1\r\n1\r");
  EXPECT_EQ(r.exit_status, 0) << r.err;
  EXPECT_TRUE(ends_with(r.out, "***NORMAL END***\r\n"));
  EXPECT_NE(slurp("small_model_acad.dxf").find("MESH00001"), std::string::npos);
}

TEST_F(DrawingRoad, AColourTableThatCannotBeReadStopsTheRun) {
  // A missing file, and a 2010 table without its mode line, end the run
  // with the diagnostic of an unchecked read; an R12 table that is broken
  // further on only turns the colours off.
  RunResult r = draw("1\nmissing.txt\n0\n");
  EXPECT_EQ(r.exit_status, 29);
  EXPECT_EQ(r.err, "rada_ra2ri6_vor: severe (29): file not found, unit 3, file missing.txt\r\n");
  put("empty.txt", "");
  r = draw("1\nempty.txt\n0\n");
  EXPECT_EQ(r.exit_status, 24);
  EXPECT_EQ(r.err,
            "rada_ra2ri6_vor: severe (24): end-of-file during read, unit 3, file empty.txt\r\n");
  put("short.txt", "3\n1 5\n");
  r = draw("0\nshort.txt\n0\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(slurp("small_model_acad.dxf")
                .find(crlf({"  2", "LINE00001", " 70", "     0", " 62", "     1"})),
            std::string::npos);
}

// The automatic colour file has the form of a colour table: edited, it is
// named as the colour table of the next drawing, which shows the edited
// colours and leaves the file as the user left it.
TEST_F(DrawingRoad, TheColourFileEditedIsTheColourTableOfTheNextDrawing) {
  const std::string colours = "small_model_acad_col.txt";
  // The layer of a material's hatches, with its colour number and true colour.
  const auto hatch_layer = [](const char* name, const char* number, const char* true_colour) {
    return crlf({name, " 70", "     0", " 62", number, "420", true_colour});
  };
  RunResult r = draw("1\nA\n1\n0\n");
  ASSERT_EQ(r.exit_status, 0) << r.out << r.err;
  const std::string automatic = slurp(colours);
  ASSERT_EQ(automatic,
            crlf({"1", "   3", "   1,255,105,225,", "   2,255,135,165,", "   3,195, 45, 75,"}));
  ASSERT_NE(slurp("small_model_acad.dxf").find(hatch_layer("HATCH00001", "     255", "  16738785")),
            std::string::npos);

  std::string edited = automatic;
  const std::string first = "   1,255,105,225,";
  edited.replace(edited.find(first), first.size(), "   1, 10, 20, 30,");
  put(colours, edited);
  r = draw("1\n" + colours + "\n1\n0\n");
  EXPECT_EQ(r.exit_status, 0) << r.out << r.err;
  EXPECT_TRUE(ends_with(r.out, "***NORMAL END***\r\n")) << r.out;
  const std::string drawing = slurp("small_model_acad.dxf");
  // 10 x 65536 + 20 x 256 + 30.
  EXPECT_NE(drawing.find(hatch_layer("HATCH00001", "     10", "  660510")), std::string::npos);
  EXPECT_NE(drawing.find(hatch_layer("HATCH00002", "     255", "  16746405")), std::string::npos);
  EXPECT_EQ(slurp(colours), edited);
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

// The handles of a 2010 drawing as numbers: those it gives (code 5) and
// those it points to (105, 320 to 369, 390 to 399, 480, 481 and 1005); and
// its $HANDSEED apart.
struct DrawingHandles {
  std::int64_t seed = -1;
  std::vector<std::int64_t> handles;
};

DrawingHandles handles_of(const std::string& drawing) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < drawing.size();) {
    const std::size_t end = drawing.find("\r\n", at);
    if (end == std::string::npos) break;
    lines.push_back(drawing.substr(at, end - at));
    at = end + 2;
  }
  DrawingHandles found;
  for (std::size_t k = 0; k + 1 < lines.size(); k += 2) {
    int code = -1;
    const std::string c(io::trimmed_around(lines[k]));
    if (std::from_chars(c.data(), c.data() + c.size(), code).ptr != c.data() + c.size() ||
        c.empty()) {
      ADD_FAILURE() << "line " << k + 1 << " is no group code: " << lines[k];
      return found;
    }
    if (code != 5 && code != 105 && !(code >= 320 && code <= 369) &&
        !(code >= 390 && code <= 399) && code != 480 && code != 481 && code != 1005)
      continue;
    const std::string& v = lines[k + 1];
    std::int64_t handle = -1;
    if (v.empty() ||
        std::from_chars(v.data(), v.data() + v.size(), handle, 16).ptr != v.data() + v.size()) {
      ADD_FAILURE() << "line " << k + 2 << " is no handle: " << v;
      continue;
    }
    if (code == 5 && k > 0 && lines[k - 1] == "$HANDSEED")
      found.seed = handle;
    else
      found.handles.push_back(handle);
  }
  return found;
}

class CheckerboardRoad : public test::ScratchDirTest {
 protected:
  // Answer 99 on a checkerboard of side x side elements, small field, with
  // the DXF information file `info`.
  RunResult draw(int side, const std::string& info, const std::vector<std::string>& env = {}) {
    put("board.txt", checkerboard_deck(side));
    put("info.txt", info);
    return test::run_program(RADA_EXE, "99\nboard.txt\n10\n1\ninfo.txt\n", {}, env);
  }
};

// A CAD program gives its new objects handles from $HANDSEED on. A 2010
// drawing of lone zones, each with its outline, hatch and number, takes
// more than 16 handles an element: past some thousand elements its handles
// pass the element count's seed, and the seed is then the handle after its
// last one. Below that the seed is the element count's.
TEST_F(CheckerboardRoad, TheHandleSeedLiesAboveEveryHandleOfTheDrawing) {
  const struct {
    int side;
    bool past_element_seed;
  } boards[] = {{10, false}, {60, true}};
  std::string names;
  for (const auto& b : boards) {
    SCOPED_TRACE(b.side);
    // Mesh, hatches and automatic colours: every handle a drawing can take.
    const RunResult r = draw(b.side, "1\nA\n1\n0\n");
    ASSERT_EQ(r.exit_status, 0) << r.out << r.err;
    ASSERT_TRUE(ends_with(r.out, "***NORMAL END***\r\n"));
    const std::string drawing = slurp("board_acad.dxf");
    // The header first, then the rest of the drawing whole, up to its end.
    EXPECT_TRUE(drawing.starts_with(crlf({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER",
                                          "  1", "AC1024", "  9", "$HANDSEED"})));
    EXPECT_TRUE(ends_with(drawing, crlf({"  0", "ENDSEC", "  0", "EOF", ""})));
    const DrawingHandles h = handles_of(drawing);
    ASSERT_FALSE(h.handles.empty());
    const std::int64_t last = *std::max_element(h.handles.begin(), h.handles.end());
    const std::int64_t element_seed = std::int64_t(b.side) * b.side * 16 + 1000;
    EXPECT_EQ(last >= element_seed, b.past_element_seed) << std::hex << last;
    EXPECT_EQ(h.seed, std::max(element_seed, last + 1)) << std::hex << h.seed << " " << last;
    const std::string name = "board_" + std::to_string(b.side) + ".dxf";
    fs::rename("board_acad.dxf", name);
    names += name + " ";
  }
  EXPECT_EZDXF_CLEAN(names);
}

// A write that the drawing or its colour file refuses ends the run with the
// engine's diagnostic naming that file, and the drawing is never called
// made. The colour file is written once the drawing is: a drawing that
// fails leaves an earlier run's colours as they were.
TEST_F(CheckerboardRoad, ADrawingTheDiskRefusesIsNeverCalledMade) {
  const std::string earlier_colours = "an earlier run's colours\r\n";
  const struct {
    const char* what;
    std::vector<std::string> env;
    std::string diagnostic;
    bool colours_kept;
  } cases[] = {
      {"the drawing refuses a write", test::failing_io("FAILIO_WRITE", "board_acad.dxf", 200000),
       "severe (38): error during write, unit 2, file board_acad.dxf", true},
      {"the colour file refuses a write", test::failing_io("FAILIO_WRITE", "board_acad_col.txt", 4),
       "severe (38): error during write, unit 5000, file board_acad_col.txt", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove("board_acad.lst");
    put("board_acad_col.txt", earlier_colours);
    const RunResult r = draw(10, "1\nA\n1\n0\n", c.env);
    EXPECT_EQ(r.exit_status, 38);
    EXPECT_EQ(r.out.find("***NORMAL END***"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(c.diagnostic), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists("board_acad.lst"));
    EXPECT_EQ(slurp("board_acad_col.txt") == earlier_colours, c.colours_kept);
  }
}

// The drawing needs no temporary folder: it is made in its own file. A
// binary card stream, which needs no working copy either, is drawn as ever
// when the folder is missing or is no folder. A text deck is read from a
// working copy made there: without one the run ends naming the deck and
// the temporary folder, before anything of the drawing is begun, so that
// an earlier drawing, colour file and list file stay as they were, and a
// fresh folder gets none of them.
TEST_F(CheckerboardRoad, TheTemporaryFolderIsNoneOfTheDrawingsBusiness) {
  const std::string info = "1\nA\n1\n0\n";
  const std::string outputs[] = {"board_acad.dxf", "board_acad_col.txt", "board_acad.lst"};
  put("board.bin", checkerboard_stream(10));
  put("info.txt", info);
  const std::string answers = "99\nboard.bin\n10\n1\ninfo.txt\n";
  ASSERT_EQ(test::run_program(RADA_EXE, answers).exit_status, 0);
  std::vector<std::string> made;
  for (const std::string& name : outputs) made.push_back(slurp(name));
  const std::string here = fs::current_path().string();
  put("a_file", "");
  for (const std::string& tmpdir : {here + "/missing", here + "/a_file"}) {
    SCOPED_TRACE(tmpdir);
    for (const std::string& name : outputs) fs::remove(name);
    const RunResult r = test::run_program(RADA_EXE, answers, {}, {"TMPDIR=" + tmpdir});
    EXPECT_EQ(r.exit_status, 0) << r.out << r.err;
    EXPECT_TRUE(ends_with(r.out, "***NORMAL END***\r\n"));
    for (std::size_t k = 0; k < std::size(outputs); ++k)
      EXPECT_TRUE(slurp(outputs[k]) == made[k]) << outputs[k];
  }

  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "beside an earlier run's files" : "in a fresh folder");
    for (const std::string& name : outputs) {
      fs::remove(name);
      if (earlier) put(name, "an earlier run's " + name + "\r\n");
    }
    const RunResult r = draw(10, info, {"TMPDIR=" + here + "/missing"});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_NE(r.out.find("  **** ERROR NO.15010 **** FILE WRITE ERROR ****\r\n"
                         "                    *** FILE NAME = board.txt  ITS WORKING COPY IN THE "
                         "TEMPORARY DIRECTORY CANNOT BE WRITTEN  IOSTAT =    29 ***\r\n"),
              std::string::npos)
        << r.out;
    for (const std::string& name : outputs)
      if (earlier)
        EXPECT_EQ(slurp(name), "an earlier run's " + name + "\r\n");
      else
        EXPECT_FALSE(fs::exists(name)) << name;
  }
}

// The full model: every plane element family, free-field columns on both
// sides, materials renumbered by the export. Its SHELL names a material no
// MSHELL card holds; `mended` gives it MSHELL 2.
class FullModelRoad : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    std::string deck = read_whole_file(kFullModel.string());
    const std::string shell = "       3     111     112     108     107       8";
    mended_ = deck;
    mended_.replace(mended_.find(shell), shell.size(),
                    "       3     111     112     108     107       2");
    put("full_model.txt", mended_);
    put("broken_model.txt", deck);
  }
  RunResult draw(const std::string& deck, const std::string& free_field, const std::string& format,
                 const std::string& info) {
    put("info.txt", info);
    return test::run_program(RADA_EXE,
                             "99\n" + deck + "\n" + free_field + "\n" + format + "\ninfo.txt\n");
  }
  std::string mended_;
};

TEST_F(FullModelRoad, EveryAnswerOfTheDrawingRoadDraws) {
  // Free field on both sides, left, right or none; both field widths; both
  // dialects, with and without mesh and hatches and colours.
  const struct {
    const char *free_field, *format, *info;
  } runs[] = {
      {"0", "0", "1\nA\n1\n0\n"}, {"1", "1", "1\nN\n1\n1\n"}, {"2", "0", "0\nA\n1\n1\n"},
      {"10", "1", "1\nN\n0\n"},   {"0", "1", "0\nN\n0\n"},    {"1", "0", "1\nA\n0\n"},
  };
  std::string names;
  for (std::size_t k = 0; k < std::size(runs); ++k) {
    const RunResult r = draw("full_model.txt", runs[k].free_field, runs[k].format, runs[k].info);
    EXPECT_EQ(r.exit_status, 0) << k << r.err;
    EXPECT_TRUE(ends_with(r.out, "***NORMAL END***\r\n")) << k;
    // 16 materials need no fallback to one: the list file has 3 lines.
    EXPECT_EQ(count(slurp("full_model_acad.lst"), "\r\n"), 3u) << k;
    const std::string name = "full_" + std::to_string(k) + ".dxf";
    fs::rename("full_model_acad.dxf", name);
    names += name + " ";
  }
  EXPECT_EZDXF_CLEAN(names);
}

TEST_F(FullModelRoad, TheLegendShowsEachDeckMaterialUnderItsIdentifier) {
  ASSERT_EQ(draw("full_model.txt", "0", "1", "1\nN\n0\n").exit_status, 0);
  const std::string d = slurp("full_model_acad.dxf");
  const std::string table = d.substr(d.find("ACAD_TABLE"));
  // The first cell of every row, in order.
  std::vector<std::string> first_cells;
  std::size_t at = 0, cell = 0;
  while ((at = table.find("301\r\nCELL_VALUE\r\n", at)) != std::string::npos) {
    const std::size_t text = table.find("  1\r\n", at) + 5;
    if (cell++ % 6 == 0) first_cells.push_back(table.substr(text, table.find("\r\n", text) - text));
    at = text;
  }
  // Identifiers 1 .. 17 in ascending order: 1 and 2 are MSOLID 1 and 2, 4
  // MDASHP 4, 6 MBEAM 1, 7 MSPRG 7, 9 MWTER 6, 10 MWTERB 9, 11 MSHELL 2;
  // the joints (3, 5), RIGID (12), VOID (13) and the free-field materials
  // (14 .. 17) stand in none of the legend's tables.
  EXPECT_EQ(first_cells, (std::vector<std::string>{"LEGEND", "MAT No.", "1(SOLID)", "2(SOLID)",
                                                   "4(DASHPOT)", "1(BEAM)", "7(SPRING)", "6(WATER)",
                                                   "9(WATERB)", "2(SHELL)"}));
  EXPECT_NE(table.find(crlf({" 91", "       10", " 92", "        6"})), std::string::npos);
  // MBEAM 1: unit weight 24.0 and gravity 9.8 give 2.449; G 1.0E7.
  EXPECT_NE(table.find(crlf({"  1", "2.449"})), std::string::npos);
}

TEST_F(FullModelRoad, AMaterialMissingFromTheDeckStopsTheDrawing) {
  const RunResult r = draw("broken_model.txt", "0", "1", "1\nN\n0\n");
  EXPECT_NE(r.exit_status, 0);
  EXPECT_TRUE(ends_with(r.out, "***ABORT***\r\n"));
  // The SHELL card's CQUAD4 follows the WATERB element 22 in the file.
  EXPECT_EQ(slurp("broken_model_acad.err"),
            crlf({"VER:2.1 UPDATE:2020.02.20", "ERROR :   MATERIAL NUMBER HAVE AN INCORRECT VALUE",
                  "NEXT MATERIAL NUMBER OF ELEMENT NUMBER:        22"}));
}

TEST_F(FullModelRoad, TheDrawingRendersToAPictureOfTheMesh) {
  if (!test::ezdxf_available())
    GTEST_SKIP() << "/usr/bin/python3 has no ezdxf (Debian package python3-ezdxf); .ci/run "
                    "installs it";
  if (std::system("/usr/bin/python3 -c 'import matplotlib' > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "/usr/bin/python3 has no matplotlib (Debian package python3-matplotlib)";
  ASSERT_EQ(draw("full_model.txt", "0", "1", "1\nA\n1\n0\n").exit_status, 0);
  EXPECT_EQ(test::ezdxf_findings("full_model_acad.dxf", "mesh.png").value(), "");
  ASSERT_TRUE(fs::exists("mesh.png"));
  // The zones are filled: a good part of the picture is drawn.
  const std::string report = slurp(".picture");
  long drawn = 0, all = 1;
  ASSERT_EQ(std::sscanf(report.c_str(), "%ld %ld", &drawn, &all), 2) << report;
  EXPECT_GT(drawn * 10, all) << drawn << " of " << all;
}

}  // namespace
}  // namespace rada
