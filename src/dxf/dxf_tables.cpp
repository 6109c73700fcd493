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
constexpr int kNotWritten = 0;

// One family of material layers: its prefix, and its colour by colour
// source and hatch switch.
struct LayerFamily {
  std::string_view prefix;
  int plain_no_fill, plain_fill;    // no colour source; hatch switch 1, 0
  int source_no_fill, source_fill;  // colour source; hatch switch 1, 0
};

constexpr LayerFamily kFamilies[] = {
    {"HATCH", kNotWritten, 2, kNotWritten, kMaterialColour},
    {"MESH", 2, 250, kMaterialColour, 250},
    {"LINE", 1, 250, kMaterialColour, kMaterialColourIfLine},
};

int family_colour(const LayerFamily& f, bool source, bool fill) {
  if (source) return fill ? f.source_fill : f.source_no_fill;
  return fill ? f.plain_fill : f.plain_no_fill;
}

bool family_written(const LayerFamily& f, const DrawingSwitches& sw) {
  if (f.prefix == "HATCH") return sw.mesh == 1 && sw.hatch == 0;
  if (f.prefix == "MESH") return sw.mesh == 1;
  return true;
}

void write_r12_layer(DxfDocument& doc, std::string_view name, int colour) {
  static const Layout kColour("(5X,I0)");
  doc.lines({"  0", "LAYER", "  2", name, " 70", "     0", " 62"});
  doc.put(kColour, {colour});
  doc.lines({"  6", "CONTINUOUS"});
}

void write_material_layers(DxfDocument& doc, const DrawingRun& run) {
  const bool fill = run.sw.hatch == 0;
  for (const LayerFamily& f : kFamilies) {
    if (!family_written(f, run.sw)) continue;
    for (std::int32_t m : run.groups.group_material) {
      int colour = family_colour(f, false, fill);
      if (colour == kMaterialColourIfLine)
        colour = run.input.line_material(m) ? kMaterialColour : 250;
      write_r12_layer(doc, material_layer(f.prefix, m), colour);
    }
  }
}

}  // namespace

void write_tables(DxfDocument& doc, const DrawingRun& run) {
  if (!doc.r12()) return;
  doc.lines({"  0",   "SECTION", "  2",    "TABLES", "  0",   "TABLE",     "  2",
             "LAYER", " 70",     "     2", "  0",    "LAYER", "  2",       "0",
             " 70",   "     0",  " 62",    "     7", "  6",   "CONTINUOUS"});
  write_material_layers(doc, run);
  doc.lines({"  0", "ENDTAB", "  0", "ENDSEC"});
}

}  // namespace rada::dxf
