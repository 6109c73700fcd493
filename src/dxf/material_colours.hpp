// The colours of the material layers: none, a user's colour table file, or
// the automatic 512-entry palette (whose colours used are written to the
// automatic colour file, in the layout of a colour table file).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rada::dxf {

// One entry per line of a colour table file, or 512 for the palette.
struct ColourTable {
  std::vector<std::int32_t> colour_material;
  std::vector<std::int32_t> colour_index;                           // colour numbers (mode 0)
  std::vector<std::int32_t> colour_red, colour_green, colour_blue;  // components (mode 1)
  std::vector<std::int32_t> colour_true;  // red x 65536 + green x 256 + blue (mode 1)
  std::int32_t colour_count() const { return std::int32_t(colour_material.size()); }
};

struct ColourState {
  bool loaded = false;     // a colour table is available
  bool automatic = false;  // the option "A": the palette, and the automatic colour file
  std::int32_t mode = 0;   // 0 colour numbers, 1 components and true colours
  ColourTable table;
};

// A material's colour: its colour number and, in mode 1, its true colour.
struct MaterialColour {
  std::int32_t number = 7;
  bool has_true_colour = false;
  std::int32_t true_colour = 0;
};

// The colour of material `m` for a layer: the first entry of the material
// (after a number above 512 is brought into 1 .. 512 for the palette), or
// colour 7 without a true colour when there is none.
MaterialColour material_colour(const ColourState& colours, std::int32_t m);

// The entry (from 0) of material `m` for the legend: the first entry whose
// material is `m` brought into 1 .. 512 whatever the colour source; -1 when
// there is none.
std::int32_t legend_colour_entry(const ColourState& colours, std::int32_t m);

// One line of a colour table file (at most 256 characters), without a
// carriage return that ends it. Returns the read's status.
int read_colour_line(int unit, std::string& line);

// Reads the count line and the entry lines of a colour table file from the
// text unit `unit` in colour mode `mode`. A table that ends early or holds
// what is not a colour leaves the table not loaded (no colours for the
// whole drawing). Returns 0, or the status of a read that failed because
// the file itself could not be read: the drawing cannot go on without
// knowing what the table holds.
int read_colour_table(int unit, std::int32_t mode, ColourState& colours);

// The palette as the colour table of the option "A": materials 1 .. 512,
// mode 1, loaded.
void build_automatic_table(ColourState& colours);

// The two hexadecimal digits of a component from 0 to 255, and the value of
// six hexadecimal digits (most significant first).
std::string component_hex_text(std::int32_t component);
std::int32_t hex_text_to_int(const std::string& text);

}  // namespace rada::dxf
