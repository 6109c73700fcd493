// The TABLES and BLOCKS sections of the 2010 drawing, byte for byte, in
// each colour mode, with the automatic colour file; the R12 layer table
// with colours.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::card;
using test::crlf;
using test::DrawingOptions;
using test::join;
using test::kRectangle;
using Lines = std::vector<std::string>;

// What lies between two lines of the drawing: from the line `from` (its
// "  0" included) to the "  0" before `to`.
std::string section(const std::string& drawing, const std::string& from, const std::string& to) {
  // Each section is located by its full four-line SECTION header. The text returned runs up to,
  // but not including, the "  0" that opens the next section, so it ends with the ENDSEC of
  // `from`.
  const std::size_t a = drawing.find("  0\r\nSECTION\r\n  2\r\n" + from + "\r\n");
  const std::size_t b = drawing.find("  0\r\nSECTION\r\n  2\r\n" + to + "\r\n");
  // A marker string, rather than a substr on npos, lets the EXPECT_EQ at the call fail with a
  // readable difference when either header is absent.
  if (a == std::string::npos || b == std::string::npos) return "(section missing)";
  return drawing.substr(a, b - a);
}

// A 2010 layer record: handle, name, colour and, when given, true colour.
Lines layer(const std::string& handle, const std::string& name, const std::string& colour,
            const std::string& true_colour = "") {
  // The colour value always gets five leading spaces, whatever its width, e.g. "     250" or "
  // 7", because the drawing is compared byte for byte.
  Lines l{"  0", "LAYER",
          "  5", handle,
          "100", "AcDbSymbolTableRecord",
          "100", "AcDbLayerTableRecord",
          "  2", name,
          " 70", "     0",
          " 62", "     " + colour};
  // The 420 group is added only when a true colour is given, written in decimal. For example 255,
  // 0, 16 gives 255 * 65536 + 16 = 16711696.
  if (!true_colour.empty()) l.insert(l.end(), {"420", "  " + true_colour});
  // Linetype and plot-style groups close every layer record, with or without a true colour.
  l.insert(l.end(), {"  6", "CONTINUOUS", "390", "F"});
  return l;
}

// The handle's group code is a parameter because the DIMSTYLE records below carry their handle
// under 105 while the other tables use 5.
Lines record(const std::string& kind, const std::string& code, const std::string& handle,
             const std::string& subclass, const std::string& name) {
  return {"  0", kind,     code,  handle, "100", "AcDbSymbolTableRecord",
          "100", subclass, "  2", name,   " 70", "     0"};
}

// The whole TABLES section of the 2010 drawing with the given material
// layers, layer "0" taking 6E and the fixed layers 6F to 73; the block
// records start at `first_record` (a handle number).
std::string tables_2010(const std::vector<Lines>& material_layers, int first_record) {
  // The fixed start of the section: the VPORT table, the LTYPE table with its three records, and
  // the head of the LAYER table with layer "0" and the five fixed layers. The LAYER table's 70
  // count stays "     2" however many material layers follow.
  std::vector<Lines> parts{
      {"  0", "SECTION",
       "  2", "TABLES",
       "  0", "TABLE",
       "  2", "VPORT",
       "  5", "8",
       "100", "AcDbSymbolTable",
       "  0", "VPORT",
       "  5", "64",
       "100", "AcDbSymbolTableRecord",
       "100", "AcDbViewportTableRecord",
       "  2", "*Active",
       " 70", "     0",
       "  0", "ENDTAB"},
      {"  0", "TABLE", "  2", "LTYPE", "  5", "65", "100", "AcDbSymbolTable", " 70", "     1"},
      record("LTYPE", "  5", "5A", "AcDbLinetypeTableRecord", "ByBlock"),
      record("LTYPE", "  5", "5B", "AcDbLinetypeTableRecord", "ByLayer"),
      record("LTYPE", "  5", "5C", "AcDbLinetypeTableRecord", "Continuous"),
      {"  0", "ENDTAB"},
      {"  0", "TABLE", "  2", "LAYER", "  5", "2", "100", "AcDbSymbolTable", " 70", "     2"},
      layer("6E", "0", "7"),
      layer("6F", "NODE", "250"),
      layer("70", "ELEM", "250"),
      layer("71", "BORDER", "250"),
      layer("72", "MEASURE", "250"),
      layer("73", "LEGEND", "250"),
  };
  // Material layers sit after the fixed layers and before the LAYER table's ENDTAB, in the order
  // the caller lists them.
  parts.insert(parts.end(), material_layers.begin(), material_layers.end());
  // The STYLE, VIEW, UCS, APPID and DIMSTYLE tables do not vary between the tests. The section
  // ends with the head of the BLOCK_RECORD table.
  const std::vector<Lines> rest{
      {"  0", "ENDTAB"},
      {"  0", "TABLE", "  2", "STYLE", "  5", "3", "100", "AcDbSymbolTable", " 70", "2"},
      record("STYLE", "  5", "50", "AcDbTextStyleTableRecord", "Standard"),
      record("STYLE", "  5", "51", "AcDbTextStyleTableRecord", "Annotative"),
      {"  0", "ENDTAB"},
      {"  0", "TABLE", "  2", "VIEW", "  5", "6", "100", "AcDbSymbolTable", " 70", "     0", "  0",
       "ENDTAB"},
      {"  0", "TABLE", "  2", "UCS", "  5", "7", "100", "AcDbSymbolTable", " 70", "     0", "  0",
       "ENDTAB"},
      {"  0", "TABLE", "  2", "APPID", "  5", "9", "100", "AcDbSymbolTable", " 70", "     2"},
      record("APPID", "  5", "52", "AcDbRegAppTableRecord", "ACAD"),
      record("APPID", "  5", "53", "AcDbRegAppTableRecord", "Annotative"),
      record("APPID", "  5", "54", "AcDbRegAppTableRecord", "ACAD_EXEMPT_FROM_CAD_STANDARDS"),
      record("APPID", "  5", "55", "AcDbRegAppTableRecord", "GradientColor1ACI"),
      record("APPID", "  5", "56", "AcDbRegAppTableRecord", "GradientColor2ACI"),
      record("APPID", "  5", "59", "AcDbRegAppTableRecord", "AcDbDynamicBlockGUID"),
      {"  0", "ENDTAB"},
      {"  0", "TABLE", "  2", "DIMSTYLE", "  5", "A", "100", "AcDbSymbolTable", " 70", "     2",
       "100", "AcDbDimStyleTable", " 71", "     0"},
      record("DIMSTYLE", "105", "57", "AcDbDimStyleTableRecord", "Standard"),
      record("DIMSTYLE", "105", "58", "AcDbDimStyleTableRecord", "Annotative"),
      {"  0", "ENDTAB"},
      {"  0", "TABLE", "  2", "BLOCK_RECORD", "  5", "1", "100", "AcDbSymbolTable", " 70",
       "     0"},
  };
  parts.insert(parts.end(), rest.begin(), rest.end());
  // Block-record handles run on from `first_record`, one per record, in upper-case hexadecimal
  // without leading zeros. With 0x7A the ten records take 7A to 83.
  int h = first_record;
  // `h` is captured by reference and post-incremented, so each call yields the next handle in the
  // order the records are pushed below.
  auto next = [&h] {
    char text[16];
    std::snprintf(text, sizeof text, "%X", h++);
    return std::string(text);
  };
  // The record order is fixed: the two space records, the five symbol blocks, then the three
  // anonymous blocks, ten in all.
  for (const char* name : {"*Model_Space", "*Paper_Space"})
    parts.push_back({"  0", "BLOCK_RECORD", "  5", next(), "100", "AcDbSymbolTableRecord", "100",
                     "AcDbBlockTableRecord", "  2", name});
  // No extension-dictionary group in the symbol blocks' records.
  for (const char* name : {"ETB_R", "ETB_L", "DP_R", "DP_L", "DP_B"})
    parts.push_back({"  0", "BLOCK_RECORD", "  5", next(), "100", "AcDbSymbolTableRecord", "100",
                     "AcDbBlockTableRecord", "  2", name, "102", "{BLKREFS", "102", "}", "1001",
                     "AcDbDynamicBlockGUID"});
  // The anonymous blocks' records carry a 340 group of "0" and the 70, 280 and 281 flags. The
  // symbol blocks' records carry none of these.
  for (const char* name : {"*D1", "*D2", "*T1"})
    parts.push_back({"  0", "BLOCK_RECORD", "  5", next(), "100", "AcDbSymbolTableRecord", "100",
                     "AcDbBlockTableRecord", "  2", name, "340", "0", " 70", "     0", "280",
                     "     1", "281", "     0"});
  // ENDTAB closes BLOCK_RECORD and ENDSEC closes TABLES. Both lie inside what `section` returns.
  parts.push_back({"  0", "ENDTAB", "  0", "ENDSEC"});
  return join(parts);
}

// The drawings of the rectangle on the level bottom deck (nodes 1 .. 13).
class Drawing2010 : public test::DrawingRunTest {
 protected:
  // Every test here starts from the level bottom deck numbered from node 1 and writes the
  // rectangle input that `draw` reads.
  void SetUp() override {
    DrawingRunTest::SetUp();
    DeckModel& m = model();
    m = test::level_bottom_deck(1);
    m.msolid = 1;
    m.mbeam = 1;
    put("m_acad.nas", kRectangle);
  }
  // EXPECT rather than ASSERT means a failed run still returns the drawing, so the section
  // comparisons that follow show what was written.
  std::string drawn(DrawingOptions options) {
    EXPECT_EQ(draw("m_acad.nas", options), "***NORMAL END***\r\n");
    EXPECT_EZDXF_CLEAN("m_acad.dxf");
    return slurp("m_acad.dxf");
  }
};

// With these options the drawing gets hatch, mesh and line layers for both groups. Six material
// layers take 74 to 79, so the block records start at 7A.
TEST_F(Drawing2010, TablesWithoutColoursMeshAndHatches) {
  // Mesh and hatches: hatch layers of colour 2, then mesh and line layers
  // of colour 250, group by group.
  const std::string d = drawn({1, "N", 1, 0});
  EXPECT_EQ(section(d, "TABLES", "BLOCKS"),
            tables_2010({layer("74", "HATCH00001", "2"), layer("75", "HATCH00002", "2"),
                         layer("76", "MESH00001", "250"), layer("77", "MESH00002", "250"),
                         layer("78", "LINE00001", "250"), layer("79", "LINE00002", "250")},
                        0x7A));
  // With colour source "N" no colour file is written.
  EXPECT_FALSE(fs::exists("m_acad_col.txt"));
}

TEST_F(Drawing2010, TablesWithAColourTableOfColourNumbers) {
  // Mode line 0: colour numbers; no true colours.
  put("colours.txt", "0\n2\n1 5\n2,3\n");
  const std::string d = drawn({1, "colours.txt", 1, 1});
  // Only mesh and line layers are drawn here: four material layers, 74 to 77, so the block records
  // move to 78.
  EXPECT_EQ(section(d, "TABLES", "BLOCKS"),
            tables_2010({layer("74", "MESH00001", "5"), layer("75", "MESH00002", "3"),
                         layer("76", "LINE00001", "5"), layer("77", "LINE00002", "3")},
                        0x78));
}

TEST_F(Drawing2010, TablesWithAColourTableOfComponents) {
  // Mode line 1: material 1 gets colour 255 and the true colour of
  // FF0010; material 2, not in the table, colour 7 without one.
  put("colours.txt", "1\n1\n1,255,0,16\n");
  // The mode is preset to a value the file does not hold, so the check after the run shows it was
  // replaced by the file's mode line.
  dialogue().opt_dxf_colour_mode.mode = 7;
  const std::string d = drawn({1, "colours.txt", 0, 1});
  // Only line layers appear, so there are two material layers and the block records begin at 76.
  EXPECT_EQ(
      section(d, "TABLES", "BLOCKS"),
      tables_2010({layer("74", "LINE00001", "255", "16711696"), layer("75", "LINE00002", "7")},
                  0x76));
  // The run leaves the dialogue's colour mode at 1, taken from the table's mode line.
  EXPECT_EQ(dialogue().opt_dxf_colour_mode.mode, 1);
}

TEST_F(Drawing2010, TablesWithAutomaticColoursAndTheColourFile) {
  // Palette entries 1 (255, 105, 225) and 2 (255, 135, 165). With hatches
  // the hatch layers show them and write the colour file's lines; the beam's
  // line layer shows its colour too, but writes no line.
  const std::string d = drawn({1, "A", 1, 0});
  // The true colours follow from the palette components: 255 * 65536 + 105 * 256 + 225 = 16738785
  // and 255 * 65536 + 135 * 256 + 165 = 16746405. The colour number is the red component, 255.
  EXPECT_EQ(
      section(d, "TABLES", "BLOCKS"),
      tables_2010({layer("74", "HATCH00001", "255", "16738785"),
                   layer("75", "HATCH00002", "255", "16746405"), layer("76", "MESH00001", "250"),
                   layer("77", "MESH00002", "250"), layer("78", "LINE00001", "250"),
                   layer("79", "LINE00002", "255", "16746405")},
                  0x7A));
  EXPECT_EQ(slurp("m_acad_col.txt"), crlf({"1", "   2", "   1,255,105,225,", "   2,255,135,165,"}));
  EXPECT_EQ(dialogue().opt_dxf_colour_mode.mode, 1);

  // Without hatches the line layers write the lines.
  const std::string plain = drawn({1, "a", 0, 1});
  EXPECT_EQ(section(plain, "TABLES", "BLOCKS"),
            tables_2010({layer("74", "LINE00001", "255", "16738785"),
                         layer("75", "LINE00002", "255", "16746405")},
                        0x76));
  EXPECT_EQ(slurp("m_acad_col.txt"), crlf({"1", "   2", "   1,255,105,225,", "   2,255,135,165,"}));
}

// The G20.10 form of the rulers: the number in 16 columns, then 4 blanks.
std::string g(const std::string& number) {
  // The number is right-aligned in 16 columns. For example "0.000000000" (11 characters) gets 5
  // leading blanks, and 4 blanks always follow.
  return std::string(16 - number.size(), ' ') + number + "    ";
}

// Named blocks carry only the handle, the subclass markers and the name.
Lines block(const std::string& h, const std::string& name) {
  return {"  0", "BLOCK", "  5", h, "100", "AcDbEntity", "100", "AcDbBlockBegin", "  2", name};
}
// Anonymous blocks are on layer "0" with flag 70 = 1, a zero base point, and their name repeated
// under group 3.
Lines anonymous(const std::string& h, const std::string& name) {
  return {
      "  0", "BLOCK", "  5", h,        "100", "AcDbEntity", "  8", "0",   "100", "AcDbBlockBegin",
      "  2", name,    " 70", "     1", " 10", "0.0",        " 20", "0.0", " 30", "0.0",
      "  3", name};
}
Lines block_end(const std::string& h) {
  return {"  0", "ENDBLK", "  5", h, "100", "AcDbEntity", "100", "AcDbBlockEnd"};
}
// Coordinates are passed as the exact text the drawing holds. The symbol blocks use shortest
// decimal forms, while the rulers pass G20.10 text through `ruler`.
Lines line(const std::string& h, const std::string& layer, const std::string& x1,
           const std::string& y1, const std::string& x2, const std::string& y2) {
  return {"  0", "LINE", "  5", h,     "100", "AcDbEntity", "  8", layer, "100", "AcDbLine", " 10",
          x1,    " 20",  y1,    " 30", "0.0", " 11",        x2,    " 21", y2,    " 31",      "0.0"};
}
// Arcs are always on the BORDER layer, with centre, radius and start and end angles in degrees as
// text.
Lines arc(const std::string& h, const std::string& cx, const std::string& cy, const std::string& r,
          const std::string& a1, const std::string& a2) {
  return {"  0", "ARC", "  5", h,  "100", "AcDbEntity", "  8", "BORDER", "100", "AcDbCircle",
          " 10", cx,    " 20", cy, " 30", "0.0",        " 40", r,        "100", "AcDbArc",
          " 50", a1,    " 51", a2};
}
// Ruler lines differ from `line` only in their layer, MEASURE, and in formatting each coordinate
// with `g`.
Lines ruler(const std::string& h, const std::string& x1, const std::string& y1,
            const std::string& x2, const std::string& y2) {
  return line(h, "MEASURE", g(x1), g(y1), g(x2), g(y2));
}
Lines mtext(const std::string& h, const std::string& x, const std::string& y,
            const std::string& attachment, const std::string& label) {
  // The 20 and 30 codes are written without the leading blank the other codes have, matching the
  // bytes the drawing holds. Group 71 takes the attachment and the label is prefixed with "\A1;".
  return {"  0", "MTEXT",
          "  5", h,
          "100", "AcDbEntity",
          "  8", "MEASURE",
          "100", "AcDbMText",
          " 10", g(x),
          "20",  g(y),
          "30",  "0.0",
          " 40", g("30.00000000"),
          " 41", "0.0",
          " 46", "0.0",
          " 71", "     " + attachment,
          " 72", "     1",
          "  1", "\\A1;" + label,
          " 73", "     1",
          " 44", "1.0"};
}
Lines point(const std::string& h, const std::string& x, const std::string& y) {
  // Points go on the Defpoints layer with the same unpadded 20 and 30 codes as the MTEXT records.
  return {"  0", "POINT",     "  5", h,    "100", "AcDbEntity", "  8", "Defpoints",
          "100", "AcDbPoint", " 10", g(x), "20",  g(y),         "30",  "0.0"};
}

TEST_F(Drawing2010, BlocksOfSymbolsAndRulers) {
  // Mesh off: layers up to 75, block records 76 .. 7F; blocks from 80.
  const std::string d = drawn({1, "N", 0, 1});
  // Each BLOCK and ENDBLK takes its own handle, and the entities inside a block take the handles
  // between them. The handles run consecutively from 80 to CD across the whole section.
  const std::string expected = join({
      {"  0", "SECTION", "  2", "BLOCKS"},
      block("80", "*Model_Space"),
      block_end("81"),
      block("82", "*Paper_Space"),
      block_end("83"),
      block("84", "ETB_R"),
      line("85", "BORDER", "16000.0", "0.0", "40000.0", "0.0"),
      arc("86", "12281.2686923649", "4990.484818951459", "6223.65658327635", "248.497121454574",
          "306.6921652838"),
      line("87", "BORDER", "10000.0", "-800.0", "6000.0", "800.0"),
      line("88", "BORDER", "16000.0", "0.0", "13834.81778635457", "-95.10129312519"),
      line("89", "BORDER", "16000.0", "0.0", "14743.30193831632", "-1910.8940565595"),
      arc("8A", "3717.695538383211", "-4982.71652618516", "6216.80980056763", "68.4619970304648",
          "126.7272897281"),
      block_end("8B"),
      block("8C", "ETB_L"),
      line("8D", "BORDER", "-16000.0", "0.0", "-40000.0", "0.0"),
      arc("8E", "-12281.2686923649", "4990.484818951459", "6223.65658327635", "233.3078347162",
          "291.5028785454"),
      line("8F", "BORDER", "-10000.0", "-800.0", "-6000.0", "800.0"),
      line("90", "BORDER", "-16000.0", "0.0", "-13834.81778635457", "-95.10129312519"),
      line("91", "BORDER", "-16000.0", "0.0", "-14743.3019383163", "-1910.8940565595"),
      arc("92", "-3717.695538383211", "-4982.71652618516", "6216.80980056763", "53.2727102719",
          "111.5380029695"),
      block_end("93"),
      block("94", "DP_R"),
      line("95", "BORDER", "0.0", "0.0", "6000.0", "0.0"),
      line("96", "BORDER", "2400.0", "2000.0", "12000.0", "2000.0"),
      line("97", "BORDER", "2400.0", "-2000.0", "12000.0", "-2000.0"),
      line("98", "BORDER", "6000.0", "1600.0", "6000.0", "-1600.0"),
      line("99", "BORDER", "12000.0", "2000.0", "12000.0", "-2000.0"),
      line("9A", "BORDER", "12000.0", "0.0", "16000.0", "0.0"),
      line("9B", "BORDER", "16000.0", "0.0", "40000.0", "0.0"),
      block_end("9C"),
      block("9D", "DP_L"),
      line("9E", "BORDER", "0.0", "0.0", "-6000.0", "0.0"),
      line("9F", "BORDER", "-2400.0", "2000.0", "-12000.0", "2000.0"),
      line("A0", "BORDER", "-2400.0", "-2000.0", "-12000.0", "-2000.0"),
      line("A1", "BORDER", "-6000.0", "1600.0", "-6000.0", "-1600.0"),
      line("A2", "BORDER", "-12000.0", "2000.0", "-12000.0", "-2000.0"),
      line("A3", "BORDER", "-12000.0", "0.0", "-16000.0", "0.0"),
      line("A4", "BORDER", "-16000.0", "0.0", "-40000.0", "0.0"),
      block_end("A5"),
      block("A6", "DP_B"),
      line("A7", "BORDER", "0.0", "0.0", "0.0", "-4000.0"),
      line("A8", "BORDER", "0.0", "-4000.0", "2000.0", "-4000.0"),
      line("A9", "BORDER", "2000.0", "-2400.0", "2000.0", "-5600.0"),
      line("AA", "BORDER", "800.0", "-2000.0", "4000.0", "-2000.0"),
      line("AB", "BORDER", "4000.0", "-2000.0", "4000.0", "-6000.0"),
      line("AC", "BORDER", "800.0", "-6000.0", "4000.0", "-6000.0"),
      line("AD", "BORDER", "4000.0", "-4000.0", "5200.0", "-4000.0"),
      line("AE", "BORDER", "5200.0", "-4000.0", "5200.0", "-8000.0"),
      line("AF", "BORDER", "3200.0", "-8000.0", "7200.0", "-8000.0"),
      block_end("B0"),
      // Width 120 from x = 0 to 120 at z = -40, u = 0.005: 10000u = 50,
      // 24000u = 120, 39000u = 195, 54000u = 270. Step 50: a short tick at
      // 50, a major one at 100; none at 150.
      anonymous("B1", "*D1"),
      ruler("B2", "0.000000000", "-90.00000000", "0.000000000", "-310.0000000"),
      ruler("B3", "120.0000000", "-90.00000000", "120.0000000", "-310.0000000"),
      ruler("B4", "0.000000000", "-160.0000000", "120.0000000", "-160.0000000"),
      mtext("B5", "0.000000000", "-310.0000000", "2", "0.0m"),
      mtext("B6", "120.0000000", "-310.0000000", "2", "120.0m"),
      ruler("B7", "50.00000000", "-160.0000000", "50.00000000", "-235.0000000"),
      ruler("B8", "100.0000000", "-160.0000000", "100.0000000", "-310.0000000"),
      mtext("B9", "100.0000000", "-310.0000000", "2", "100.0m"),
      point("BA", "0.000000000", "-310.0000000"),
      point("BB", "120.0000000", "-310.0000000"),
      point("BC", "120.0000000", "-160.0000000"),
      block_end("BD"),
      // Height 40 from -40 to 0, at x = 0 - 80000 x 0.005 = -400; long ticks
      // reach -250, short ones -325. The top is at 0: no extra zero line.
      // Step 10: ticks down to the bottom, no major one (the fifth, -50,
      // lies below it).
      anonymous("BE", "*D2"),
      ruler("BF", "-400.0000000", "-40.00000000", "-400.0000000", "0.000000000"),
      ruler("C0", "-400.0000000", "-40.00000000", "-250.0000000", "-40.00000000"),
      ruler("C1", "-400.0000000", "0.000000000", "-250.0000000", "0.000000000"),
      mtext("C2", "-400.0000000", "-40.00000000", "7", "-40.0m"),
      mtext("C3", "-400.0000000", "0.000000000", "7", "0.0m"),
      ruler("C4", "-400.0000000", "-10.00000000", "-325.0000000", "-10.00000000"),
      ruler("C5", "-400.0000000", "-20.00000000", "-325.0000000", "-20.00000000"),
      ruler("C6", "-400.0000000", "-30.00000000", "-325.0000000", "-30.00000000"),
      ruler("C7", "-400.0000000", "-40.00000000", "-325.0000000", "-40.00000000"),
      point("C8", "-250.0000000", "-40.00000000"),
      point("C9", "-250.0000000", "0.000000000"),
      point("CA", "-400.0000000", "0.000000000"),
      block_end("CB"),
      anonymous("CC", "*T1"),
      block_end("CD"),
      {"  0", "ENDSEC"},
  });
  // The comparison covers the section up to the ENTITIES header. The next check pins the first
  // entity's handle, CE, right after the last ENDBLK.
  EXPECT_EQ(section(d, "BLOCKS", "ENTITIES"), expected);
  // The entities go on from CE.
  EXPECT_NE(d.find("  0\r\nLINE\r\n  5\r\nCE\r\n"), std::string::npos);
}

TEST_F(Drawing2010, ElevationRulerAboveAndBelowZero) {
  // A model from 500 to 560: the zero line and its label; upward ticks at
  // 10 to 100 only (ten steps), none reaching the model; no downward tick.
  std::vector<test::DeckNode> nodes{{1, 0.0, 500.0}, {2, 120.0, 500.0}, {3, 60.0, 560.0}};
  // Nine more base nodes lie at x = 12 to 108 along z = 500. With nodes 1 and 2 they form the
  // eleven-node base listed next.
  for (int k = 0; k < 9; ++k) nodes.push_back({10 + k, 12.0 * (k + 1), 500.0});
  std::vector<std::int32_t> base{1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 2};
  DeckModel& m = model();
  m = test::deck_with(nodes, {}, {}, base);
  m.msolid = m.mbeam = 1;
  const std::string d = drawn({1, "N", 0, 1});
  const std::string blocks = section(d, "BLOCKS", "ENTITIES");
  // In the BLOCKS section "*D2" first occurs as the name of the elevation ruler's block, so `d2`
  // starts inside that block.
  const std::string d2 = blocks.substr(blocks.find("*D2"));
  EXPECT_NE(d2.find(crlf({"  1", "\\A1;0.0m"})), std::string::npos);
  // The zero line is found by its end: z = 0 running out to the long-tick end at x = -250.
  EXPECT_NE(d2.find(crlf({" 20", g("0.000000000"), " 30", "0.0", " 11", g("-250.0000000")})),
            std::string::npos);
  for (const char* label : {"50.0m", "100.0m", "500.0m", "560.0m"})
    EXPECT_NE(d2.find(std::string("\\A1;") + label), std::string::npos) << label;
  // The ticks stop at 100, so there is no 110 label; with no downward tick no negative label
  // appears.
  EXPECT_EQ(d2.find("\\A1;110.0m"), std::string::npos);
  EXPECT_EQ(d2.find("\\A1;-"), std::string::npos);
  // 3 frame lines, 2 labels, the zero line and its label, 10 ticks with
  // labels at 50 and 100, 3 points: 22 entities before the block's end.
  EXPECT_EQ(test::count(d2.substr(0, d2.find("ENDBLK")), "  5\r\n"), 22u);
}

TEST_F(Drawing2010, MoreThanAThousandMaterialsDropLegendAndColours) {
  // The comment's capacity of 1002 is more than a thousand materials, which is the case this test
  // exercises.
  model().mdlm = 1000;  // with MSOLID and MBEAM: a capacity of 1002
  // The automatic palette is requested, yet the checks below show no colour file and the mode
  // reset to 0.
  const std::string d = drawn({1, "A", 0, 1});
  EXPECT_EQ(d.find("LEGEND"), std::string::npos);
  EXPECT_EQ(d.find("*T1"), std::string::npos);
  EXPECT_FALSE(fs::exists("m_acad_col.txt"));
  EXPECT_EQ(dialogue().opt_dxf_colour_mode.mode, 0);
  // Fixed colours: line layers of colour 1.
  EXPECT_NE(d.find(crlf({"  2", "LINE00001", " 70", "     0", " 62", "     1", "  6"})),
            std::string::npos);
}

TEST_F(Drawing2010, R12LayersWithColourSources) {
  // The automatic palette in R12: colour numbers are the red components,
  // no true colour; the colour file holds only its two header lines.
  std::string d = drawn({0, "A", 1, 0});
  // R12 layer records carry no handle, no subclass markers and no plot-style group.
  auto r12_layer = [](const std::string& name, const std::string& colour) {
    return crlf({"  0", "LAYER", "  2", name, " 70", "     0", " 62", "     " + colour, "  6",
                 "CONTINUOUS"});
  };
  // The four layers must be consecutive and followed directly by ENDTAB, so they are the last
  // entries of the layer table.
  EXPECT_NE(d.find(r12_layer("MESH00001", "255") + r12_layer("MESH00002", "255") +
                   r12_layer("LINE00001", "255") + r12_layer("LINE00002", "255") +
                   crlf({"  0", "ENDTAB"})),
            std::string::npos);
  // No 420 group appears anywhere in the R12 drawing.
  EXPECT_EQ(d.find("420"), std::string::npos);
  // Only the mode line and the count are written to the colour file, with no entry lines.
  EXPECT_EQ(slurp("m_acad_col.txt"), crlf({"1", "   2"}));

  // A colour table in R12 has no mode line: materials 12 and 7 get 5 and
  // 3, material 9 colour 7.
  put("m_acad.nas",
      card({"GRID", "1", "", "0.0", "0.0", "0.0"}) + card({"GRID", "2", "", "1.0", "0.0", "0.0"}) +
          card({"GRID", "3", "", "1.0", "0.0", "1.0"}) +
          card({"CTRIA3", "1", "12", "1", "2", "3"}) + card({"CTRIA3", "2", "7", "1", "2", "3"}) +
          card({"CTRIA3", "3", "9", "1", "2", "3"}));
  model().msolid = 3;
  // Without a mode line the first line is the count.
  put("colours.txt", "2\n12 5\n7 3\n");
  d = drawn({0, "colours.txt", 0, 1});
  // Layers follow the order in which the materials first appear, 12, 7 and then 9, and the
  // material number shows in five digits in the layer name. Material 9 is not in the table and
  // gets colour 7.
  EXPECT_NE(d.find(r12_layer("LINE00012", "5") + r12_layer("LINE00007", "3") +
                   r12_layer("LINE00009", "7")),
            std::string::npos);
}

}  // namespace
}  // namespace rada
