/*
 * Writes the drawing's TABLES section in either dialect. write_tables picks the R12 or the 2010
 * layout; each writes layer "0" itself and then calls write_layers_after_zero, which adds the 2010
 * fixed layers, builds the automatic palette when it is chosen, and writes one layer per material
 * group for each family of kFamilies that the switches allow. In the 2010 dialect each layer
 * written by write_layer and each block record takes the document's next handle in the order
 * written. The counting pass and the writing pass of write_drawing must therefore make these calls
 * in the same order for their handle counts to agree.
 */
#include "dxf/dxf_tables.hpp"

#include <string>

#include "dxf/outline_entities.hpp"

namespace rada::dxf {

namespace {

using io::Layout;

// A colour that is not a fixed number.
constexpr int kMaterialColour = -1;
// The material colour for a material of two-node elements, else 250.
constexpr int kMaterialColourIfLine = -2;
// This is the colour of HATCH's no-fill entries. family_written writes HATCH only under hatch
// switch 0, so these entries are never looked up.
constexpr int kNotWritten = 0;

// One family of material layers: its prefix, its colour by colour source
// and hatch switch, and whether its layers write the automatic colour
// file's entries (under hatch switch 0, 1).
struct LayerFamily {
  std::string_view prefix;
  int plain_no_fill, plain_fill;    // no colour source; hatch switch 1, 0
  int source_no_fill, source_fill;  // colour source; hatch switch 1, 0
  // This marks the fill state under which this family's layers add a line to the automatic colour
  // file: HATCH under hatch switch 0, LINE under hatch switch 1. At most one family does it in a
  // run.
  bool colour_line_fill, colour_line_no_fill;
};

// Example: with a table loaded and hatch switch 0, HATCH takes the table colour and MESH takes
// 250. LINE takes the table colour for a material of two-node elements and 250 for any other.
constexpr LayerFamily kFamilies[] = {
    {"HATCH", kNotWritten, 2, kNotWritten, kMaterialColour, true, false},
    {"MESH", 2, 250, kMaterialColour, 250, false, false},
    {"LINE", 1, 250, kMaterialColour, kMaterialColourIfLine, false, true},
};

bool family_written(const LayerFamily& f, const DrawingSwitches& sw) {
  if (f.prefix == "HATCH") return sw.mesh == 1 && sw.hatch == 0;
  if (f.prefix == "MESH") return sw.mesh == 1;
  return true;
}

// The fixed layers of the numbers, symbols, dimensions and legend (2010).
constexpr std::string_view kFixedLayers[] = {"NODE", "ELEM", "BORDER", "MEASURE", "LEGEND"};

// In the 2010 dialect the record takes a handle and the subclass markers. A true colour (group
// 420) follows group 62 only when tc carries one, and R12 never gets it.
void write_layer(DxfDocument& doc, std::string_view name, int colour, const MaterialColour* tc) {
  static const Layout kColour("(5X,I0)");
  static const Layout kTrueColour("('420'/2X,I0)");
  if (doc.r12()) {
    doc.lines({"  0", "LAYER", "  2", name, " 70", "     0", " 62"});
  } else {
    const std::string handle = doc.next_handle();
    doc.lines({"  0", "LAYER", "  5", handle, "100", "AcDbSymbolTableRecord", "100",
               "AcDbLayerTableRecord", "  2", name, " 70", "     0", " 62"});
  }
  // Group 62's value is written as five blanks and then the number, so 250 gives "     250".
  doc.put(kColour, {colour});
  if (tc != nullptr && tc->has_true_colour && !doc.r12()) doc.put(kTrueColour, {tc->true_colour});
  if (doc.r12())
    doc.lines({"  6", "CONTINUOUS"});
  else
    doc.lines({"  6", "CONTINUOUS", "390", "F"});
}

void write_material_layers(DxfDocument& doc, const DrawingRun& run, std::string& colour_records) {
  static const Layout kColourLine("(I4,',',I3,',',I3,',',I3,',')");
  const bool fill = run.sw.hatch == 0;
  const ColourState& colours = run.colours;
  for (const LayerFamily& f : kFamilies) {
    if (!family_written(f, run.sw)) continue;
    for (std::int32_t m : run.groups.group_material) {
      // The choice depends on whether a table is loaded, not on the colour option. A colour table
      // that failed to parse leaves loaded false, so its layers fall back to the plain colours.
      int colour = colours.loaded ? (fill ? f.source_fill : f.source_no_fill)
                                  : (fill ? f.plain_fill : f.plain_no_fill);
      // This is resolved per material: a material of two-node elements takes its table colour, as
      // kMaterialColour does, and any other material gets 250.
      if (colour == kMaterialColourIfLine)
        colour = run.input.line_material(m) ? kMaterialColour : 250;
      const MaterialColour mc = material_colour(colours, m);
      const bool from_table = colour == kMaterialColour;
      write_layer(doc, material_layer(f.prefix, m), from_table ? mc.number : colour,
                  from_table ? &mc : nullptr);
      // The automatic colour file lists the colours the zones show.
      const bool colour_line = fill ? f.colour_line_fill : f.colour_line_no_fill;
      // has_true_colour is set only when material_colour found an entry. With automatic colours,
      // both material_colour and legend_colour_entry look up into_palette(m), so e is a valid
      // index here.
      if (colours.automatic && from_table && mc.has_true_colour && colour_line && !doc.r12()) {
        const auto e = std::size_t(legend_colour_entry(colours, m));
        const ColourTable& t = colours.table;
        io::require(io::append_records(colour_records, kColourLine,
                                       {m, t.colour_red[e], t.colour_green[e], t.colour_blue[e]}));
      }
    }
  }
}

// Everything of the LAYER table after layer "0".
void write_layers_after_zero(DxfDocument& doc, DrawingRun& run, std::string& colour_records) {
  if (!doc.r12())
    for (std::string_view name : kFixedLayers) {
      // LEGEND is left out above 1000 material identifiers, the same bound at which colour_source
      // takes no colours and write_block_records skips *T1.
      if (name == "LEGEND" && run.groups.group_capacity > 1000) continue;
      write_layer(doc, name, 250, nullptr);
    }
  if (run.colours.automatic) {
    // The palette is built before the material layers because material_colour reads it. The two
    // header records, mode 1 and then the group count, go into colour_records ahead of the
    // per-material lines.
    build_automatic_table(run.colours);
    io::require(
        io::append_records(colour_records, Layout("(I1/I4)"), {1, run.groups.group_count()}));
  }
  write_material_layers(doc, run, colour_records);
}

void write_r12_tables(DxfDocument& doc, DrawingRun& run, std::string& colour_records) {
  doc.lines({"  0",   "SECTION", "  2",    "TABLES", "  0",   "TABLE",     "  2",
             "LAYER", " 70",     "     2", "  0",    "LAYER", "  2",       "0",
             " 70",   "     0",  " 62",    "     7", "  6",   "CONTINUOUS"});
  write_layers_after_zero(doc, run, colour_records);
  doc.lines({"  0", "ENDTAB", "  0", "ENDSEC"});
}

// A record of a fixed table: its kind, fixed handle and name.
void fixed_record(DxfDocument& doc, std::string_view kind, std::string_view handle,
                  std::string_view subclass, std::string_view name, std::string_view handle_code) {
  // handle_code is the group code the handle goes under: "  5" for most records and "105" for
  // DIMSTYLE.
  doc.lines({"  0", kind, handle_code, handle, "100", "AcDbSymbolTableRecord", "100", subclass,
             "  2", name, " 70", "     0"});
}

// This function also ends the TABLES section with ENDSEC, so it must be the last table written.
void write_block_records(DxfDocument& doc, const DrawingRun& run) {
  doc.lines({"  0", "TABLE", "  2", "BLOCK_RECORD", "  5", "1", "100", "AcDbSymbolTable", " 70",
             "     0"});
  for (std::string_view name : {"*Model_Space", "*Paper_Space"}) {
    const std::string h = doc.next_handle();
    doc.lines({"  0", "BLOCK_RECORD", "  5", h, "100", "AcDbSymbolTableRecord", "100",
               "AcDbBlockTableRecord", "  2", name});
  }
  // The symbol blocks' records carry no extension dictionary: a group
  // "{ACAD_XDICTIONARY" without the dictionary's handle is no valid DXF.
  for (std::string_view name : {"ETB_R", "ETB_L", "DP_R", "DP_L", "DP_B"}) {
    const std::string h = doc.next_handle();
    doc.lines({"  0", "BLOCK_RECORD", "  5", h, "100", "AcDbSymbolTableRecord", "100",
               "AcDbBlockTableRecord", "  2", name, "102", "{BLKREFS", "102", "}", "1001",
               "AcDbDynamicBlockGUID"});
  }
  for (std::string_view name : {"*D1", "*D2", "*T1"}) {
    if (name == "*T1" && run.groups.group_capacity > 1000) continue;
    const std::string h = doc.next_handle();
    doc.lines({"  0", "BLOCK_RECORD", "  5", h, "100", "AcDbSymbolTableRecord", "100",
               "AcDbBlockTableRecord", "  2", name, "340", "0", " 70", "     0", "280", "     1",
               "281", "     0"});
  }
  doc.lines({"  0", "ENDTAB", "  0", "ENDSEC"});
}

// The tables go in the order VPORT, LTYPE, LAYER, STYLE, VIEW, UCS, APPID, DIMSTYLE, BLOCK_RECORD.
// Apart from the layers and block records, every table and record carries a fixed handle written
// here.
void write_2010_tables(DxfDocument& doc, DrawingRun& run, std::string& colour_records) {
  doc.lines({"  0", "SECTION",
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
             "  0", "ENDTAB"});
  doc.lines(
      {"  0", "TABLE", "  2", "LTYPE", "  5", "65", "100", "AcDbSymbolTable", " 70", "     1"});
  for (auto [name, handle] : {std::pair{"ByBlock", "5A"}, {"ByLayer", "5B"}, {"Continuous", "5C"}})
    fixed_record(doc, "LTYPE", handle, "AcDbLinetypeTableRecord", name, "  5");
  doc.lines({"  0", "ENDTAB"});

  const std::string zero = doc.first_handle();
  doc.lines({"  0", "TABLE",
             "  2", "LAYER",
             "  5", "2",
             "100", "AcDbSymbolTable",
             " 70", "     2",
             "  0", "LAYER",
             "  5", zero,
             "100", "AcDbSymbolTableRecord",
             "100", "AcDbLayerTableRecord",
             "  2", "0",
             " 70", "     0",
             " 62", "     7",
             "  6", "CONTINUOUS",
             "390", "F"});
  write_layers_after_zero(doc, run, colour_records);
  doc.lines({"  0", "ENDTAB"});

  doc.lines({"  0", "TABLE", "  2", "STYLE", "  5", "3", "100", "AcDbSymbolTable", " 70", "2"});
  for (auto [name, handle] : {std::pair{"Standard", "50"}, {"Annotative", "51"}})
    fixed_record(doc, "STYLE", handle, "AcDbTextStyleTableRecord", name, "  5");
  doc.lines({"  0", "ENDTAB"});
  for (auto [name, handle] : {std::pair{"VIEW", "6"}, {"UCS", "7"}})
    doc.lines({"  0", "TABLE", "  2", name, "  5", handle, "100", "AcDbSymbolTable", " 70",
               "     0", "  0", "ENDTAB"});
  doc.lines(
      {"  0", "TABLE", "  2", "APPID", "  5", "9", "100", "AcDbSymbolTable", " 70", "     2"});
  for (auto [name, handle] : {std::pair{"ACAD", "52"},
                              {"Annotative", "53"},
                              {"ACAD_EXEMPT_FROM_CAD_STANDARDS", "54"},
                              {"GradientColor1ACI", "55"},
                              {"GradientColor2ACI", "56"},
                              {"AcDbDynamicBlockGUID", "59"}})
    fixed_record(doc, "APPID", handle, "AcDbRegAppTableRecord", name, "  5");
  doc.lines({"  0", "ENDTAB"});
  doc.lines({"  0", "TABLE", "  2", "DIMSTYLE", "  5", "A", "100", "AcDbSymbolTable", " 70",
             "     2", "100", "AcDbDimStyleTable", " 71", "     0"});
  for (auto [name, handle] : {std::pair{"Standard", "57"}, {"Annotative", "58"}})
    fixed_record(doc, "DIMSTYLE", handle, "AcDbDimStyleTableRecord", name, "105");
  doc.lines({"  0", "ENDTAB"});
  write_block_records(doc, run);
}

}  // namespace

// write_drawing clears colour_records between its two passes, so the colour file holds the records
// of the writing pass only.
void write_tables(DxfDocument& doc, DrawingRun& run, std::string& colour_records) {
  if (doc.r12())
    write_r12_tables(doc, run, colour_records);
  else
    write_2010_tables(doc, run, colour_records);
}

}  // namespace rada::dxf
