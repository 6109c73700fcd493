// Decks of the neutral-file tests, written as keyword-card text lines, and
// the material vectors that their runs write, worked out by hand.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "neutral_text.hpp"

namespace rada::test {

// ---- deck lines ---------------------------------------------------------------

inline std::string line(const char* format, auto... values) {
  char buf[160];
  std::snprintf(buf, sizeof buf, format, values...);
  return std::string(buf) + "\n";
}
// A keyword and integers in 8 columns each.
inline std::string ints(const char* key, std::vector<int> values) {
  std::string s = line("%-8s", key);
  s.pop_back();
  for (int v : values) s += line("%8d", v).substr(0, 8);
  return s + "\n";
}
inline std::string items(std::vector<int> values) {
  std::string s;
  for (int v : values) s += line("%8d", v).substr(0, 8);
  return s + "\n";
}
inline std::string node(int no, const char* x, const char* z) {
  return line("%8d%16s%16s", no, x, z);
}
inline std::string soil(int no) {
  return line("%8d%16s%16s%16s%16s%16s", no, "0.3", "1.8", "100.0", "100.0", "0.05");
}
inline std::string layer(int no, int type, const char* thick, int sv, int sh) {
  return line("%8d%8d%8d%16s%8d%8d", no, type, 1, thick, sv, sh);
}
inline std::string beam_material() {
  return ints("MBEAM", {1}) +
         line("%8d%16s%16s%16s%16s%16s", 1, "0.3", "2.5", "", "100.0", "0.02") +
         line("%8s%16s%16s%16s%16s", "", "1.0", "1.0", "0.0", "0.0");
}

const std::string kMode = "MODE           1\n";

const std::string kBeamDeck = kMode + ints("NODE", {3}) + node(1, "0.0", "0.0") +
                              node(2, "10.0", "0.0") + node(3, "20.0", "0.0") + beam_material() +
                              ints("BEAM", {2}) + items({1, 1, 2, 1}) + items({2, 2, 3, 1});

// Solid 5 (SV material 3, SH 4) under beams 5 and 9: the solid keeps its
// number, beam 5 becomes 6 (5 is the solid's) and beam 9 stays 9.
const std::string kSolidAndBeamsDeck =
    kMode + ints("NODE", {4}) + node(1, "0.0", "0.0") + node(2, "10.0", "0.0") +
    node(3, "10.0", "-10.0") + node(4, "0.0", "-10.0") + ints("MSOLID", {1}) + soil(1) +
    ints("SOLID", {1}) + items({5, 4, 3, 2, 1, 1, 3, 4}) + beam_material() + ints("BEAM", {2}) +
    items({5, 1, 2, 1}) + items({9, 2, 3, 1});

// Solid 1 (SV material 3, SH 4) under a three-dimensional solid 1 of eight
// nodes 101 to 108: the plane solid keeps its number, the other one becomes
// 2 (1 is the plane solid's).
const std::string kPlaneAnd3dDeck =
    kMode + ints("NODE", {4}) + node(1, "0.0", "0.0") + node(2, "10.0", "0.0") +
    node(3, "10.0", "-10.0") + node(4, "0.0", "-10.0") + ints("MSOLID", {1}) + soil(1) +
    ints("SOLID", {1}) + items({1, 4, 3, 2, 1, 1, 3, 4}) + ints("MSOLID3D", {1}) +
    line("%8d%16s%16s%16s%16s%16s%8d", 1, "0.3", "2.0", "2.0E8", "2.0E8", "0.05", 0) +
    ints("NODE3D", {8}) + line("%8d%16s%16s%16s", 101, "0.0", "0.0", "0.0") +
    line("%8d%16s%16s%16s", 102, "1.0", "0.0", "0.0") +
    line("%8d%16s%16s%16s", 103, "1.0", "1.0", "0.0") +
    line("%8d%16s%16s%16s", 104, "0.0", "1.0", "0.0") +
    line("%8d%16s%16s%16s", 105, "0.0", "0.0", "1.0") +
    line("%8d%16s%16s%16s", 106, "1.0", "0.0", "1.0") +
    line("%8d%16s%16s%16s", 107, "1.0", "1.0", "1.0") +
    line("%8d%16s%16s%16s", 108, "0.0", "1.0", "1.0") + ints("SOLID3D", {1}) +
    items({1, 101, 102, 103, 104, 105, 106, 107, 108, 1});

// Two solids side by side, a JOINTA over the first and a JOINTB over the
// second, node 7 on the left edge in no element; left boundary nodes 1, 7,
// 4, right 3, 6, base 4, 5, 6; two left layers (4 and 6 thick) and one right
// layer (10 thick), each side closed by a record of type -100.
//
// The export numbers JOINTB 1 as 3 and JOINTA 2 as 4, the left column
// elements 5 and 6 and the right one 7. The left column's first node line
// is 8, 9, 10 (top to bottom), its second 11, 12, 13; the right column's
// lines are 14, 15 and 16, 17.
const std::string kLeftLayers =
    layer(1, 1, "4.0", 11, 12) + layer(2, 1, "6.0", 13, 14) + layer(3, -100, "0.0", 15, 16);
inline std::string soil_deck(int layer1, const std::string& left_layers) {
  return kMode + ints("BOUND", {1, 2, 1, 3, 2, 3}) + ints("FFCTRL", {layer1, 2}) +
         ints("NODE", {7}) + node(1, "0.0", "0.0") + node(2, "10.0", "0.0") +
         node(3, "20.0", "0.0") + node(4, "0.0", "-10.0") + node(5, "10.0", "-10.0") +
         node(6, "20.0", "-10.0") + node(7, "0.0", "-4.0") + ints("MSOLID", {2}) + soil(1) +
         soil(2) + ints("SOLID", {2}) + items({1, 4, 5, 2, 1, 1, 3, 4}) +
         items({2, 5, 6, 3, 2, 2, 5, 6}) + ints("MJONTA", {1}) +
         line("%8d%16s%16s%16s%16s", 1, "", "1000.0", "1000.0", "0.0") +
         line("%8s%16s%16s%16s%16s", "", "", "1000.0", "1000.0", "0.0") + ints("JOINTA", {1}) +
         items({2, 1, 2, 5, 4, 1, 7, 8, 9}) + ints("MJONTB", {1}) +
         line("%8d%16s%16s%16s%16s", 1, "1.0", "1.0", "1.0", "1.0") +
         line("%8s%16d%16s%16s%16s", "", 0, "1.0", "1.0", "1.0") + ints("JOINTB", {1}) +
         items({1, 2, 3, 6, 5, 1, 10, 11, 12}) + ints("FFLMS", {1}) + soil(1) + ints("FFRMS", {1}) +
         soil(1) + ints("FFLEFT", {}) + left_layers + ints("FFRIGHT", {}) +
         layer(1, 1, "10.0", 21, 22) + layer(2, -100, "0.0", 23, 24) + ints("BDFEML", {1, 7, 4}) +
         ints("BDFEMR", {3, 6}) + ints("BDBASE", {4, 5, 6});
}

// ---- the material vectors of these decks (data number 1) -------------------------

const std::string kSolidSv = "Equivalent linear material no. for Solid (SV)";
const std::string kSolidSh = "Equivalent linear material no. for Solid (SH)";

// The two solid vectors: the solid lines given, then the column lines.
inline std::string solid_material_vectors(const std::string& sv_lines,
                                          const std::string& sh_lines) {
  return material_vector_header("1", "60114", kSolidSv, "0,0,0,", "0") + sv_lines + kVectorEnd +
         material_vector_header("1", "60115", kSolidSh, "0,0,0,", "0") + sh_lines + kVectorEnd;
}

// The eight vectors of the soil deck, the column lines given.
inline std::string soil_material_vectors(const std::string& sv_columns,
                                         const std::string& sh_columns) {
  const std::string ja = "Equivalent linear material no. for Joint A (";
  const std::string jb = "Equivalent linear material no. for Joint B (";
  struct Joint {
    std::string id, title, line;
  } joints[] = {
      {"9119", ja + "in-plane shear direction)", "4,7,"},
      {"9120", ja + "in-plane axial direction)", "4,8,"},
      {"9121", ja + "out-of-plane shear direction)", "4,9,"},
      {"9617", jb + "in-plane shear direction)", "3,10,"},
      {"9618", jb + "in-plane axial direction)", "3,11,"},
      {"9619", jb + "out-of-plane shear direction)", "3,12,"},
  };
  std::string s =
      solid_material_vectors("1,3,\r\n2,5,\r\n" + sv_columns, "1,4,\r\n2,6,\r\n" + sh_columns);
  for (const Joint& j : joints)
    s += material_vector_header("1", j.id, j.title, j.id + "," + j.id + ",0,", "3") + j.line +
         "\r\n" + kVectorEnd;
  return s;
}

}  // namespace rada::test
