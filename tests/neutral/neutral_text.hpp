// Lines of the neutral files as the tests expect them, built from texts
// written out by hand: entries are assembled here only so that a point or a
// curve need not be spelt out six lines at a time.
#pragma once

#include <cstdint>
#include <string>

namespace rada::test {

const std::string kHeaderBlock = "   -1\r\n   100\r\n\r\n10.0,\r\n   -1\r\n";
const std::string kLayerBlock =
    "   -1\r\n   413\r\n"
    "1,124,\r\nDefault Layer\r\n"
    "2,124,\r\nMain\r\n"
    "3,124,\r\nFree Field\r\n"
    "4,124,\r\nBoundary\r\n"
    "9999,124,\r\nConstruction Layer\r\n"
    "   -1\r\n";
const std::string kPointsBegin = "   -1\r\n   570\r\n";
const std::string kCurvesBegin = "   -1\r\n   571\r\n";
const std::string kBlockEnd = "   -1\r\n";

// A point entry at (x, 0, z), the coordinates given as their texts.
inline std::string point(std::int64_t id, int layer, int colour, const std::string& x,
                         const std::string& z) {
  return std::to_string(id) + ",0,0,0," + std::to_string(layer) + "," + std::to_string(colour) +
         ",0.,0,0,0,\r\n" + x + ",0.," + z + ",\r\n";
}

// A point entry without coordinates.
inline std::string bare_point(int id, int layer, int colour) {
  return std::to_string(id) + ",0,0,0," + std::to_string(layer) + "," + std::to_string(colour) +
         ",0.,0,0,0,\r\n0.,0.,0.,\r\n";
}

// A curve entry from point p1 to point p2.
inline std::string curve(std::int64_t id, int colour, int layer, std::int64_t p1, std::int64_t p2) {
  return std::to_string(id) + "," + std::to_string(colour) + ",0," + std::to_string(layer) +
         ",0,0.,0,0,0,0,0,\r\n0,0,0,\r\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\r\n0.,0.,0.,\r\n"
         "0.,0.,0.,0.,0.,0.,\r\n" +
         std::to_string(p1) + "," + std::to_string(p2) + ",0,0,0,\r\n";
}

// The eight header lines of an equivalent-linear material vector.
inline std::string material_vector_header(const std::string& set, const std::string& id,
                                          const std::string& title, const std::string& components,
                                          const std::string& code) {
  return set + "," + id + ",1,\r\n" + title + "\r\n" +
         "0.000000000000000E+000,0.000000000000000E+000,0.000000000000000E+000,\r\n" + components +
         "0,0,0,0,0,0,0,\r\n0,0,0,0,0,0,0,0,0,0,\r\n0,\r\n0,0,0,8,\r\n0," + code + ",1,\r\n";
}

const std::string kVectorEnd = "-1,0.,\r\n";

// The eight header lines of a result vector: the set, the vector id and the
// title; the extremes line, the three component ids, the line of the
// entities at the extremes with the two codes, and the middle code of the
// eighth line, each as it is written; the sixth line is "0," unless given.
inline std::string result_vector_header(const std::string& set, const std::string& id,
                                        const std::string& title, const std::string& extremes,
                                        const std::string& components, const std::string& at,
                                        const std::string& code, const std::string& sixth = "0,") {
  return set + "," + id + ",1,\r\n" + title + "\r\n" + extremes + "\r\n" + components +
         "0,0,0,0,0,0,0,\r\n0,0,0,0,0,0,0,0,0,0,\r\n" + sixth + "\r\n" + at + "\r\n0," + code +
         ",1,\r\n";
}

// The 4-byte zero as vectors write it, and three of them as an extremes line.
const std::string Z4 = "0.0000000E+00";
const std::string kZeroExtremes = Z4 + "," + Z4 + "," + Z4 + ",";

}  // namespace rada::test
