// The result neutral file and the list file of a result conversion as the
// tests expect them: assembled from titles, ids and number texts written
// out by hand, so that a vector need not be spelt out line by line.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "neutral_text.hpp"

namespace rada::test {

// Block 450 with the maximum set of data number 1 and the snapshot sets
// given (each as its id, title and value text), and the start of block 451.
inline std::string output_sets(const std::vector<std::array<std::string, 3>>& snapshots = {}) {
  auto set = [](const std::string& id, const std::string& title, const std::string& value) {
    return id + ",\r\n" + title + "\r\n1,3,\r\n" + value + ",\r\n   1,\r\n\r\n";
  };
  std::string s = "   -1\r\n   450\r\n" + set("1", "C: 1 Maxmum Value", "0.00000000E+00");
  for (const auto& snap : snapshots) s += set(snap[0], snap[1], snap[2]);
  return s + "   -1\r\n";
}

// The result neutral file of data number 1: its sets and its vectors.
inline std::string neutral_file(const std::string& vectors,
                                const std::string& sets = output_sets()) {
  return kHeaderBlock + sets + "   -1\r\n   451\r\n" + vectors + kBlockEnd;
}

// One vector: its id, title and components, its extremes and the entities
// at them (with the two codes), and its entity lines.
struct Vector {
  std::string id, title, components;
  std::string extremes, at;
  std::string lines;
};
inline std::string vectors(const std::string& set, const std::vector<Vector>& vs,
                           const std::string& code) {
  std::string s;
  for (const Vector& v : vs)
    s += result_vector_header(set, v.id, v.title, v.extremes, v.components, v.at, code) + v.lines +
         kVectorEnd;
  return s;
}

// A component's extremes, the entities at them and its lines.
struct Component {
  std::string extremes, at, lines;
};

// The seven vectors of a node motion: X, Y, Z, RX, RY, RZ, Total, their ids
// counted from the total's (1 acceleration, 11 velocity, 21 displacement).
inline std::string motion_vectors(const std::string& set, int total_id, const std::string& quantity,
                                  const std::vector<Component>& c) {
  const char* axes[] = {"X ", "Y ", "Z ", "RX ", "RY ", "RZ ", "Total "};
  const int offsets[] = {1, 2, 3, 4, 5, 6, 0};
  auto id = [&](int k) { return std::to_string(total_id + k); };
  const std::string components[] = {id(1) + ",0,0,",
                                    "0," + id(2) + ",0,",
                                    "0,0," + id(3) + ",",
                                    "0,0,0,",
                                    "0,0,0,",
                                    "0,0,0,",
                                    id(1) + "," + id(2) + "," + id(3) + ","};
  std::vector<Vector> vs;
  for (std::size_t k = 0; k < 7; ++k)
    vs.push_back(
        {id(offsets[k]), axes[k] + quantity, components[k], c[k].extremes, c[k].at, c[k].lines});
  return vectors(set, vs, "1");
}
inline std::string acceleration_vectors(const std::vector<Component>& c) {
  return motion_vectors("1", 1, "Acceleration", c);
}

// The list file's part of the result conversion: the heading with the
// input names given, then the factors (1.0 unless given by label number).
inline std::string list_section(const std::vector<std::string>& inputs,
                                const std::map<int, std::string>& factors = {}) {
  const char* labels[] = {
      "  NODE   / Acceleration : ", "  NODE   / Velocity     : ", "  NODE   / Displacement : ",
      "  NODE   / Force        : ", "  SOLID  / Stress       : ", "  SOLID  / Strain       : ",
      "  BEAM   / Force        : ", "  BEAM   / Moment       : ", "  JOINTA / Force        : ",
      "  JOINTA / Displacement : ", "  JOINTB / Stress       : ", "  JOINTB / Strain       : ",
      "  SHELL  / Stress       : ", "  SHELL  / Strain       : ", "  WATER  / Pressure     : ",
      "  RIGID  / Force        : ", "  RIGID  / Moment       : ", "  SPRING / Force        : ",
      "  SPRING / Moment       : ", "  SOLID3D/ Stress       : ", "  SOLID3D/ Strain       : ",
      "  BEAM3D / Force        : ", "  BEAM3D / Moment       : ", "  SHELL3D/ Force        : ",
      "  SHELL3D/ Moment       : "};
  std::string s =
      "\r\n RADA_RA2RI6_VOR : RA2ZU6(OUTPUT)  ---> NEUTRAL(*.NEU)\r\n"
      "       Version 1.6 (Feb.04, 2022)\r\n";
  for (const std::string& name : inputs) s += " INPUT FILE NAME : " + name + "\r\n";
  s += "\r\n MULTIPLICATION FACTORS\r\n";
  for (int k = 0; k < 25; ++k) {
    auto f = factors.find(k + 1);
    s += std::string(labels[k]) + (f == factors.end() ? " 1.00000E+00" : f->second) + "\r\n";
  }
  return s + "\r\n";
}

// The warning lines (each after an empty line) of a result file cut short
// or broken at `record`, and of one that ends cleanly before `record` where
// more must follow.
inline std::string cut_warning(const std::string& file, int record) {
  return "\r\n  * WARNING ! " + file + " IS CUT SHORT OR DAMAGED AT RECORD " +
         std::to_string(record) + ". THAT RECORD AND ALL AFTER IT ARE LEFT OUT.\r\n";
}
inline std::string early_end_warning(const std::string& file, int record) {
  return "\r\n  * WARNING ! " + file + " ENDS BEFORE RECORD " + std::to_string(record) +
         ", WHERE MORE MUST FOLLOW. WHAT IS MISSING IS LEFT OUT.\r\n";
}

// The warning lines of a record too short for what it must hold, of a file
// without any record, of a maxima or snapshot file ending after a header,
// of a data record that cannot be read, and of an element block ending on
// a record too short for its items.
inline std::string too_short_warning(const std::string& file, int record) {
  return "\r\n  * WARNING ! RECORD " + std::to_string(record) + " OF " + file +
         " IS TOO SHORT FOR WHAT IT MUST HOLD. WHAT DEPENDS ON IT IS LEFT OUT.\r\n";
}
inline std::string empty_file_warning(const std::string& file) {
  return "\r\n  * WARNING ! " + file + " HOLDS NO RECORD. NOTHING OF IT IS CONVERTED.\r\n";
}
inline std::string data_record_missing_warning(const std::string& file, int record) {
  return "\r\n  * WARNING ! DATA RECORD " + std::to_string(record) + " OF " + file +
         " IS MISSING: THE FILE ENDS AFTER ITS HEADER. ITS ENTITIES ARE LEFT OUT.\r\n";
}
inline std::string data_unreadable_warning(const std::string& file, int record, int kind,
                                           int sub_type) {
  return "\r\n  * WARNING ! DATA RECORD " + std::to_string(record) + " OF KIND " +
         std::to_string(kind) + ", SUB-TYPE " + std::to_string(sub_type) + " IN " + file +
         " CANNOT BE READ. ITS ENTITIES ARE LEFT OUT.\r\n";
}
inline std::string element_block_warning(const std::string& file, int kind, int taken, int count,
                                         int record) {
  return "\r\n  * WARNING ! ELEMENT BLOCK OF KIND " + std::to_string(kind) + " IN " + file +
         " ENDS AFTER " + std::to_string(taken) + " OF " + std::to_string(count) +
         " ELEMENTS: RECORD " + std::to_string(record) +
         " IS TOO SHORT FOR ITS ITEMS. THE OTHERS ARE LEFT OUT.\r\n";
}

// The warning lines of a result conversion that found none of the result
// files of the base name `base`: the four names it looked for, in the order
// the list file names result files.
inline std::string no_result_file_warning(const std::string& base) {
  return "\r\n  * WARNING ! NO RESULT FILE WAS FOUND (" + base + ".TP18, " + base + ".06, " + base +
         ".02, " + base + ".TP20): THE NEUTRAL FILE HOLDS NO RESULT.\r\n";
}

}  // namespace rada::test
