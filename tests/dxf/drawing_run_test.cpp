// The drawing run on a drawing input written by hand: the R12 drawing and
// its list file byte for byte, the error file of every abort, the
// clockwise report, the switches as the run leaves them, the output names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "dxf/drawing_passes.hpp"
#include "services/road_services.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::card;
using test::crlf;
using test::DrawingOptions;
using test::join;

using test::kRectangle;

const std::string kListOfRectangle =
    crlf({"VER:2.1 UPDATE:2020.02.20", "   NODE NUMBER:     4", "ELEMENT NUMBER:     2"});

class DrawingRun : public test::DrawingRunTest {
 protected:
  void SetUp() override {
    DrawingRunTest::SetUp();
    DeckModel& m = model();
    m.msolid = 1;
    m.mbeam = 1;
  }
  // The deck's nodes and bottom list that the 2010 dialect takes its scale
  // from: the rectangle's bottom, nodes 4 and 3.
  void give_bottom() {
    const DeckModel deck = test::deck_with({{4, 0.0, -5.0}, {3, 10.0, -5.0}}, {}, {}, {4, 3});
    DeckModel& m = model();
    m.ndpt = deck.ndpt;
    m.node_table = deck.node_table;
    m.bound = deck.bound;
  }
};

std::vector<std::string> r12_layer(const std::string& name, const std::string& colour) {
  return {"  0", "LAYER",          "  2", name,        " 70", "     0",
          " 62", "     " + colour, "  6", "CONTINUOUS"};
}

std::vector<std::string> r12_vertex(const std::string& layer, const std::string& x,
                                    const std::string& y) {
  return {"VERTEX", "  8", layer, " 10", x, " 20", y, " 30", " 0.0000000E+00", " 70", "32", "  0"};
}

std::vector<std::string> r12_line(const std::string& layer, const std::string& x1,
                                  const std::string& y1, const std::string& x2,
                                  const std::string& y2) {
  return {"LINE", "  8", layer,
          " 10",  x1,    " 20",
          y1,     " 30", " 0.0000000E+00",
          " 11",  x2,    " 21",
          y2,     " 31", " 0.0000000E+00",
          "  0"};
}

const std::string kZero = " 0.0000000E+00", kTen = " 1.0000000E+01", kDown = "-5.0000000E+00";

// The rectangle's outline in R12: each line starts at whichever of its
// nodes comes first in the GRID order. Edge 4-3 starts at node 3, 3-2 at 2,
// 2-1 at 1, 1-4 at 1; the beam's two edges give two identical lines.
const std::string kRectangleOutline = join({
    r12_line("LINE00001", kTen, kDown, kZero, kDown),
    r12_line("LINE00001", kTen, kZero, kTen, kDown),
    r12_line("LINE00001", kZero, kZero, kTen, kZero),
    r12_line("LINE00001", kZero, kZero, kZero, kDown),
    r12_line("LINE00002", kZero, kZero, kTen, kZero),
    r12_line("LINE00002", kZero, kZero, kTen, kZero),
});

TEST_F(DrawingRun, SmallR12DrawingWithMeshAndItsListFile) {
  put("m_acad.nas", kRectangle);
  std::int32_t status = -1;
  DrawingOptions options{0, "N", 1, 0};
  EXPECT_EQ(draw("m_acad.nas", options, status), "***NORMAL END***\r\n");
  EXPECT_EQ(status, 0);
  const std::string& zero = kZero;
  const std::string& ten = kTen;
  const std::string& down = kDown;
  const std::string expected =
      join({
          {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  0", "ENDSEC"},
          {"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", " 70", "     2"},
          r12_layer("0", "7"),
          // Mesh layers of colour 2, then line layers of colour 1, group by group.
          r12_layer("MESH00001", "2"),
          r12_layer("MESH00002", "2"),
          r12_layer("LINE00001", "1"),
          r12_layer("LINE00002", "1"),
          {"  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES", "  0"},
          // The quadrilateral's polyline: G1 .. G4 (nodes 4, 3, 2, 1) and G1 again.
          {"POLYLINE", "  8", "MESH00001", " 66", "     1", " 10", "0.0", " 20", "0.0", " 30",
           "0.0", " 70", "8", "  0"},
          r12_vertex("MESH00001", zero, down),
          r12_vertex("MESH00001", ten, down),
          r12_vertex("MESH00001", ten, zero),
          r12_vertex("MESH00001", zero, zero),
          r12_vertex("MESH00001", zero, down),
          {"SEQEND", "  8", "MESH00001", "  0"},
          // The beam's: G1, G2, G1.
          {"POLYLINE", "  8", "MESH00002", " 66", "     1", " 10", "0.0", " 20", "0.0", " 30",
           "0.0", " 70", "8", "  0"},
          r12_vertex("MESH00002", zero, zero),
          r12_vertex("MESH00002", ten, zero),
          r12_vertex("MESH00002", zero, zero),
          {"SEQEND", "  8", "MESH00002", "  0"},
      }) +
      kRectangleOutline + join({{"ENDSEC", "  0", "EOF", ""}});
  EXPECT_EQ(slurp("m_acad.dxf"), expected);
  EXPECT_EQ(slurp("m_acad.lst"), kListOfRectangle);
  EXPECT_FALSE(fs::exists("m_acad.err"));
  EXPECT_EZDXF_CLEAN("m_acad.dxf");
}

TEST_F(DrawingRun, WithoutTheMeshOnlyOutlinesOnLineLayers) {
  put("m_acad.nas", kRectangle);
  draw("m_acad.nas");
  const std::string entities = join({{"  0", "SECTION", "  2", "ENTITIES", "  0"}}) +
                               kRectangleOutline + join({{"ENDSEC", "  0", "EOF", ""}});
  const std::string drawing = slurp("m_acad.dxf");
  EXPECT_EQ(drawing.substr(drawing.find("  0\r\nSECTION\r\n  2\r\nENTITIES")), entities);
  EXPECT_EQ(drawing.find("MESH"), std::string::npos);
  EXPECT_EZDXF_CLEAN("m_acad.dxf");
}

struct AbortCase {
  const char* what;
  std::string input;
  std::string error_file;
};

TEST_F(DrawingRun, BadCardsAbortWithTheirErrorFile) {
  const std::string version = "VER:2.1 UPDATE:2020.02.20";
  const AbortCase cases[] = {
      {"third GRID numbered 0",
       card({"GRID", "11", "", "0.0", "0.0", "0.0"}) +
           card({"GRID", "12", "", "1.0", "0.0", "0.0"}) +
           card({"GRID", "0", "", "2.0", "0.0", "0.0"}),
       crlf({version, "ERROR :   NODE NUMBER HAVE AN INCORRECT VALUE",
             "NEXT NODE NUMBER OF         12"})},
      {"first GRID numbered 0", card({"GRID", "0", "", "2.0", "0.0", "0.0"}),
       crlf({version, "ERROR :   NODE NUMBER HAVE AN INCORRECT VALUE", "FIRST NODE NUMBER"})},
      {"first element card with PID 0",
       card({"GRID", "1", "", "0.0", "0.0", "0.0"}) +
           card({"CQUAD4", "5", "0", "1", "2", "3", "4"}),
       crlf(
           {version, "ERROR :   MATERIAL NUMBER HAVE AN INCORRECT VALUE", "FIRST ELEMENT NUMBER"})},
      {"second element numbered 0",
       card({"CTRIA3", "5", "1", "1", "2", "3"}) + card({"CBEAM", "0", "1", "1", "2"}),
       crlf({version, "ERROR :   ELEMENT NUMBER HAVE AN INCORRECT VALUE",
             "NEXT ELEMENT NUMBER OF          5"})},
      {"third element with PID -1",
       card({"CTRIA3", "5", "1", "1", "2", "3"}) + card({"CTRIA3", "6", "1", "1", "2", "3"}) +
           card({"CVISC", "7", "-1", "1", "2"}),
       crlf({version, "ERROR :   MATERIAL NUMBER HAVE AN INCORRECT VALUE",
             "NEXT MATERIAL NUMBER OF ELEMENT NUMBER:         6"})},
  };
  for (const AbortCase& c : cases) {
    for (const char* name : {"m_acad.dxf", "m_acad.lst", "m_acad.err"}) fs::remove(name);
    put("m_acad.nas", c.input);
    std::int32_t status = 0;
    DrawingOptions options;
    EXPECT_EQ(draw("m_acad.nas", options, status), "***ABORT***\r\n") << c.what;
    EXPECT_NE(status, 0) << c.what;
    EXPECT_EQ(slurp("m_acad.err"), c.error_file) << c.what;
    EXPECT_FALSE(fs::exists("m_acad.dxf")) << c.what;
    EXPECT_FALSE(fs::exists("m_acad.lst")) << c.what;
  }
}

// The drawing is known to be unfinishable before its file is begun: an
// earlier run's drawing and colour file stay as they were, and a fresh
// folder gets neither.
TEST_F(DrawingRun, ANodeWithoutCoordinatesBeginsNoDrawing) {
  // Edge 2-9 of the quadrilateral: node 9 has no GRID.
  put("m_acad.nas", card({"GRID", "1", "", "0.0", "0.0", "0.0"}) +
                        card({"GRID", "2", "", "1.0", "0.0", "0.0"}) +
                        card({"GRID", "4", "", "0.0", "0.0", "1.0"}) +
                        card({"CQUAD4", "11", "1", "1", "2", "9", "4"}));
  // Files of an earlier run and of the user: not this run's to change.
  const std::string kept[] = {"m_acad.lst", "m_acad.log", "m_acad.dxf", "m_acad_col.txt"};
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "beside an earlier run's files" : "in a fresh folder");
    for (const std::string& name : kept)
      if (earlier)
        put(name, "an earlier " + name + "\r\n");
      else
        fs::remove(name);
    std::int32_t status = 0;
    DrawingOptions options{0, "A", 1, 0};
    EXPECT_EQ(draw("m_acad.nas", options, status), "***ABORT***\r\n");
    EXPECT_NE(status, 0);
    EXPECT_EQ(
        slurp("m_acad.err"),
        crlf({"VER:2.1 UPDATE:2020.02.20", "ERROR :   NO COORDINATES CORRESPONDING TO NODE NUMBER",
              "NODE NUMBER 1:         2", "NODE NUMBER 2:         9", "EITHER OR BOTH"}));
    for (const std::string& name : kept)
      if (earlier)
        EXPECT_EQ(slurp(name), "an earlier " + name + "\r\n");
      else
        EXPECT_FALSE(fs::exists(name)) << name;
  }
}

TEST_F(DrawingRun, ClockwiseElementsAreReportedAndTheDrawingIsFinished) {
  put("m_acad.nas", card({"GRID", "1", "", "0.0", "0.0", "0.0"}) +
                        card({"GRID", "2", "", "10.0", "0.0", "0.0"}) +
                        card({"GRID", "3", "", "10.0", "0.0", "-5.0"}) +
                        card({"GRID", "4", "", "0.0", "0.0", "-5.0"}) +
                        card({"CQUAD4", "11", "1", "4", "3", "2", "1"}) +  // counter-clockwise
                        card({"CQUAD4", "12", "1", "1", "2", "3", "4"}) +  // clockwise
                        card({"CTRIA3", "13", "1", "1", "3", "4"}) +       // clockwise
                        card({"CBEAM", "14", "2", "2", "1"}));
  EXPECT_EQ(draw("m_acad.nas"), "***NORMAL END***\r\n");
  EXPECT_EQ(slurp("m_acad.err"),
            crlf({"VER:2.1 UPDATE:2020.02.20", "ERROR : COORDINATE OF NODE IS SET CLOCKWISE",
                  " ELEMENT_NUMBER  NODE_NUMBER_1  NODE_NUMBER_2  NODE_NUMBER_3  NODE_NUMBER_4",
                  "             12              1              2              3              4",
                  "             13              1              3              4              0"}));
  EXPECT_TRUE(fs::exists("m_acad.dxf"));
  EXPECT_EQ(slurp("m_acad.lst"),
            crlf({"VER:2.1 UPDATE:2020.02.20", "   NODE NUMBER:     4", "ELEMENT NUMBER:     4"}));
  EXPECT_EZDXF_CLEAN("m_acad.dxf");
}

struct SwitchCase {
  DrawingOptions in;
  std::int32_t dialect, rec3, rec4;
};

TEST_F(DrawingRun, SwitchesAreWrittenBackNormalised) {
  give_bottom();
  const SwitchCase cases[] = {
      {{7, "N", 0, 0}, 0, 0, 1},  // any dialect but 1 is R12
      {{0, "N", 1, 0}, 0, 1, 1},  // no fills in R12, whatever record 4 says
      {{1, "N", 0, 0}, 1, 0, 1},  // no fills without the mesh
      {{1, "N", 2, 0}, 1, 0, 1},  // a mesh switch other than 1 is 0
      {{1, "N", 1, 5}, 1, 1, 0},  // a hatch switch other than 1 is 0
      {{1, "N", 1, 1}, 1, 1, 1},
  };
  for (const SwitchCase& c : cases) {
    put("m_acad.nas", kRectangle);
    DrawingOptions o = c.in;
    std::int32_t status = -1;
    draw("m_acad.nas", o, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(o.dialect, c.dialect) << c.in.dialect << c.in.rec3 << c.in.rec4;
    EXPECT_EQ(o.rec3, c.rec3) << c.in.dialect << c.in.rec3 << c.in.rec4;
    EXPECT_EQ(o.rec4, c.rec4) << c.in.dialect << c.in.rec3 << c.in.rec4;
    EXPECT_EZDXF_CLEAN("m_acad.dxf");
  }
  // A coordinate switch other than 1 is 0: the GRID's X2 (here 0) then
  // stays the drawing's second coordinate.
  put("m_acad.nas", kRectangle);
  dialogue().opt_dxf_info_read = 3;
  DialogueState& d = dialogue();
  console_of([&] {
    write_dxf_drawing(d.opt_dxf_dialect, d.file_dxf_input, d.opt_dxf_info_read, d.opt_dxf_read_942,
                      d.opt_dxf_colour_mode, d.opt_dxf_colour, d.opt_dxf_rec3, d.opt_dxf_rec4);
  });
  EXPECT_EQ(d.opt_dxf_info_read, 0);
  const std::string drawing = slurp("m_acad.dxf");
  EXPECT_EQ(drawing.find(" 20\r\n-5.0000000E+00"), std::string::npos);
  EXPECT_NE(drawing.find(" 30\r\n-5.0000000E+00"), std::string::npos);
}

TEST_F(DrawingRun, TheDrawingScaleNeedsABottomOfTwoNodesIn2010) {
  // The deck has no bottom list: R12 draws, 2010 refuses before writing.
  put("m_acad.nas", kRectangle);
  EXPECT_EQ(draw("m_acad.nas", {0, "N", 0, 1}), "***NORMAL END***\r\n");
  fs::remove("m_acad.dxf");
  fs::remove("m_acad.lst");
  std::int32_t status = 0;
  DrawingOptions o{1, "N", 0, 1};
  EXPECT_EQ(draw("m_acad.nas", o, status), "***ABORT***\r\n");
  EXPECT_NE(status, 0);
  EXPECT_EQ(slurp("m_acad.err"),
            crlf({"VER:2.1 UPDATE:2020.02.20",
                  "ERROR :   NO DRAWING SCALE FROM THE BOTTOM BOUNDARY NODES",
                  "THE LIST NEEDS TWO OR MORE NODES WITH COORDINATES, AT DIFFERENT X"}));
  EXPECT_FALSE(fs::exists("m_acad.dxf"));
  EXPECT_FALSE(fs::exists("m_acad.lst"));
}

TEST_F(DrawingRun, NoOutputReplacesAnInputOfTheRun) {
  // The deck, the DXF information file or the colour table happens to
  // carry the name of an output the drawing writes: a side file, the
  // drawing, or the colour file of the automatic colours.
  put("m_acad.nas", kRectangle);
  const struct {
    std::string DialogueState::*name;
    const char* file;
    const char* colour;  // the colour option
  } inputs[] = {{&DialogueState::file_input, "m_acad.lst", "N"},
                {&DialogueState::file_dxf_info, "m_acad.err", "N"},
                {&DialogueState::file_dxf_info, "m_acad_col.txt", "A"},
                {&DialogueState::opt_dxf_colour, "m_acad.err", "m_acad.err"}};
  for (const auto& input : inputs) {
    put(input.file, "1\nN\n0\n");
    DrawingOptions o;
    // The colour option also comes with the switches, which draw() sets.
    o.colour = input.colour;
    dialogue().*input.name = fixed_text(input.file, 256);
    guard_dialogue_inputs();  // as the run does after the dialogue
    std::int32_t status = 0;
    EXPECT_EQ(draw("m_acad.nas", o, status),
              "  **** ERROR NO.15002 **** FILE OPEN ERROR ****\r\n"
              "                    *** FILE NAME = " +
                  std::string(input.file) +
                  "  IOSTAT =    10 ***\r\n"
                  "***ABORT***\r\n");
    EXPECT_NE(status, 0);
    EXPECT_EQ(slurp(input.file), "1\nN\n0\n");
    EXPECT_FALSE(fs::exists("m_acad.dxf"));
    static const DialogueState kFresh;
    dialogue() = kFresh;
    io::close_all_units();  // the end of that run: its inputs are forgotten
    fs::remove(input.file);
  }
}

TEST(OutputNames, FromTheFileNamesFirstDotOnly) {
  const struct {
    const char* input;
    const char *dxf, *lst, *err, *colour;
  } cases[] = {
      {"m_acad.nas", "m_acad.dxf", "m_acad.lst", "m_acad.err", "m_acad_col.txt"},
      // A "." in the base name cuts early.
      {"dam.rev_acad.nas", "dam.dxf", "dam.lst", "dam.err", "dam_col.txt"},
      // A "." of a directory does not count.
      {"./m_acad.nas", "./m_acad.dxf", "./m_acad.lst", "./m_acad.err", "./m_acad_col.txt"},
      {"data.d/m_acad.nas", "data.d/m_acad.dxf", "data.d/m_acad.lst", "data.d/m_acad.err",
       "data.d/m_acad_col.txt"},
      {"C:\\jobs.1\\m_acad.nas", "C:\\jobs.1\\m_acad.dxf", "C:\\jobs.1\\m_acad.lst",
       "C:\\jobs.1\\m_acad.err", "C:\\jobs.1\\m_acad_col.txt"},
  };
  for (const auto& c : cases) {
    const dxf::OutputNames n = dxf::output_names(fixed_text(c.input, 256));
    EXPECT_EQ(n.dxf, c.dxf);
    EXPECT_EQ(n.lst, c.lst);
    EXPECT_EQ(n.err, c.err);
    EXPECT_EQ(n.colour, c.colour);
  }
}

TEST_F(DrawingRun, GroupCapacityCountsFreeFieldAndRigidProperties) {
  // Material cards of one solid, free-field materials 2 + 1 and RIGID
  // elements: the export can give 1 + 3 + 1 = 5 property identifiers.
  DeckModel& m = model();
  m.mbeam = 0;
  m.mfflmt = 2;
  m.mffrmt = 1;
  m.nrigel = 4;
  // Triangles side by side, each of its own material: triangle k on the
  // bottom nodes k, k + 1 and the apex 100 + k.
  std::string grids;
  std::vector<std::string> triangles;
  for (int k = 1; k <= 7; ++k) {
    grids += card({"GRID", std::to_string(k), "", std::to_string(k) + ".0", "0.0", "0.0"});
    grids += card({"GRID", std::to_string(100 + k), "", std::to_string(k) + ".5", "0.0", "1.0"});
    triangles.push_back(card({"CTRIA3", std::to_string(10 + k), std::to_string(k),
                              std::to_string(k), std::to_string(k + 1), std::to_string(100 + k)}));
  }
  auto first_lines = [&](int n) {
    std::string text = grids;
    for (int k = 0; k < n; ++k) text += triangles[std::size_t(k)];
    return text;
  };
  put("m_acad.nas", first_lines(5));
  EXPECT_EQ(draw("m_acad.nas"), "***NORMAL END***\r\n");
  EXPECT_EQ(slurp("m_acad.lst"),
            crlf({"VER:2.1 UPDATE:2020.02.20", "   NODE NUMBER:    14", "ELEMENT NUMBER:     5"}));
  for (const char* layer : {"LINE00001", "LINE00002", "LINE00003", "LINE00004", "LINE00005"})
    EXPECT_NE(slurp("m_acad.dxf").find(std::string("  2\r\n") + layer + "\r\n"), std::string::npos);

  // A sixth material is one more than the model can have: everything is
  // drawn as one material, on the one layer declared for it, with the
  // warning in the list file and on the console.
  put("m_acad.nas", first_lines(6));
  const std::string warning =
      crlf({"", "* WARNING: TOTAL NUMBER OF MATERIAL TYPE IS GREATER THAN 1000.",
            "           CREATE DATA ON THE ASSUMPTION THAT ALL TYPES OF "
            "MATERIAL ARE THE SAME."});
  EXPECT_EQ(draw("m_acad.nas"), warning + "***NORMAL END***\r\n");
  EXPECT_EQ(slurp("m_acad.lst"),
            crlf({"VER:2.1 UPDATE:2020.02.20", "   NODE NUMBER:    14", "ELEMENT NUMBER:     6"}) +
                warning);
  const std::string drawing = slurp("m_acad.dxf");
  EXPECT_NE(drawing.find("  2\r\nLINE00000\r\n"), std::string::npos);
  EXPECT_EQ(drawing.find("  2\r\nLINE00001\r\n"), std::string::npos);
  // Six triangles that share no side: 18 lines, all on that layer.
  EXPECT_EQ(test::count(drawing, "LINE\r\n  8\r\nLINE00000\r\n"), 18u);
  EXPECT_EQ(drawing.find("*****"), std::string::npos);
  EXPECT_EZDXF_CLEAN("m_acad.dxf");
}

// Bodies of a drawing that its two passes go through: a section with three
// handles in both, and three ways for the writing pass to leave the count.
std::optional<dxf::Unfinished> three_handles(dxf::DxfDocument& doc, dxf::DrawingRun&,
                                             std::string& colour_records) {
  colour_records = "   1   1\r\n";
  doc.lines({"  0", "SECTION", "  5", doc.first_handle(), "  5", doc.next_handle(), "  5",
             doc.next_handle(), "  0", "EOF"});
  return std::nullopt;
}

std::optional<dxf::Unfinished> one_handle_more_when_written(dxf::DxfDocument& doc,
                                                            dxf::DrawingRun& run,
                                                            std::string& colour_records) {
  std::optional<dxf::Unfinished> u = three_handles(doc, run, colour_records);
  if (!doc.counting()) (void)doc.next_handle();
  return u;
}

std::optional<dxf::Unfinished> one_handle_less_when_written(dxf::DxfDocument& doc,
                                                            dxf::DrawingRun& run,
                                                            std::string& colour_records) {
  std::optional<dxf::Unfinished> u = three_handles(doc, run, colour_records);
  if (doc.counting()) (void)doc.next_handle();
  return u;
}

std::optional<dxf::Unfinished> stopping_when_written(dxf::DxfDocument& doc, dxf::DrawingRun& run,
                                                     std::string& colour_records) {
  (void)three_handles(doc, run, colour_records);
  if (doc.counting()) return std::nullopt;
  return dxf::Unfinished{dxf::AbortCause::ValueNotFinite, {}, "TEXT"};
}

TEST_F(DrawingRun, TheWritingPassMustWriteWhatTheCountingPassCounted) {
  dxf::DrawingRun run;
  run.sw.dialect = dxf::Dialect::R2010;
  run.colours.automatic = true;
  const dxf::OutputNames names = dxf::output_names("m_acad.nas");
  struct Case {
    const char* what;
    dxf::DrawingBody body;
  };
  const Case differing[] = {{"one handle more", one_handle_more_when_written},
                            {"one handle less", one_handle_less_when_written},
                            {"a writing pass that stops", stopping_when_written}};
  for (const Case& c : differing) {
    SCOPED_TRACE(c.what);
    std::int32_t status = 0;
    EXPECT_EQ(console_of([&] { status = dxf::write_drawing_files(names, run, c.body); }),
              "***ABORT***\r\n");
    EXPECT_EQ(status, 1);
    // Nothing begun is left, and nothing made after the drawing is made.
    for (const std::string& name : {names.dxf, names.lst, names.colour})
      EXPECT_FALSE(fs::exists(name)) << name;
    EXPECT_EQ(slurp(names.err), crlf({"VER:2.1 UPDATE:2020.02.20",
                                      "ERROR :   INTERNAL ERROR: THE DRAWING WAS NOT WRITTEN AS "
                                      "IT WAS COUNTED",
                                      "FILE NAME = m_acad.dxf"}));
    fs::remove(names.err);
  }

  // Passes that agree give the drawing under its header, whose seed is the
  // element count's (none here: 1000, 3E8), above the three handles 6E to 70.
  std::int32_t status = 1;
  EXPECT_EQ(console_of([&] { status = dxf::write_drawing_files(names, run, three_handles); }),
            "***NORMAL END***\r\n");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(slurp(names.dxf),
            crlf({"  0", "SECTION",   "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1024",
                  "  9", "$HANDSEED", "  5", "3E8",    "  0", "ENDSEC",   "  0", "SECTION",
                  "  5", "6E",        "  5", "6F",     "  5", "70",       "  0", "EOF"}));
  EXPECT_EQ(slurp(names.colour), "   1   1\r\n");
  EXPECT_FALSE(fs::exists(names.err));
}

}  // namespace
}  // namespace rada
