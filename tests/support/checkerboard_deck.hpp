// A checkerboard of side x side unit squares in two SOLID materials: no
// element shares its material with a neighbour, so every one is a zone of
// its own, as in a model that gives each element a material of its own (the
// largest drawing a model of its size gives). Nodes row by row from the
// top; the two bottom corners are the base list that the 2010 drawing takes
// its scale from. As a keyword text deck, and as the same cards in a binary
// card stream. Shared by the drawing tests and the drawing benchmark.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>

#include "binary_bytes.hpp"

namespace rada::test {

// Calls node(number, x, z) for every node and solid(number, n1, n2, n3, n4,
// material) for every element, in card order.
template <class Node, class Solid>
void checkerboard_cards(long side, Node node, Solid solid) {
  const long n = side + 1;
  for (long r = 0; r < n; ++r)
    for (long c = 0; c < n; ++c) node(r * n + c + 1, double(c), double(-r));
  long e = 0;
  for (long r = 0; r < side; ++r)
    for (long c = 0; c < side; ++c) {
      const long top = r * n + c + 1, bottom = top + n;
      solid(++e, bottom, bottom + 1, top + 1, top, 1 + (r + c) % 2);
    }
}

inline std::string checkerboard_deck(long side) {
  const long n = side + 1;
  char line[96];
  std::string deck = "MODE           1\nBOUND          0       0       1       0       0       2\n";
  std::snprintf(line, sizeof line, "BDBASE  %8ld%8ld\nNODE    %8ld\n", side * n + 1, n * n, n * n);
  deck += line;
  std::string solids;
  checkerboard_cards(
      side,
      [&](long no, double x, double z) {
        std::snprintf(line, sizeof line, "%8ld%16.1f%16.1f\n", no, x, z);
        deck += line;
      },
      [&](long no, long n1, long n2, long n3, long n4, long mat) {
        std::snprintf(line, sizeof line, "%8ld%8ld%8ld%8ld%8ld%8ld%8d%8d\n", no, n1, n2, n3, n4,
                      mat, 1, 1);
        solids += line;
      });
  deck +=
      "MSOLID         2\n"
      "       1             0.3            18.0           5.0E4           5.0E4            0.02\n"
      "       2             0.3            19.0           6.0E4           6.0E4            0.02\n";
  std::snprintf(line, sizeof line, "SOLID   %8ld\n", side * side);
  return deck + line + solids;
}

// The same cards as binary records: a keyword record with the count, then
// one record per item.
inline std::string checkerboard_stream(long side) {
  const long n = side + 1;
  auto i32 = [](long v) { return le32(std::int32_t(v)); };
  std::string stream =
      record("MODE    " + le32(1)) +
      record("BOUND   " + le32(0) + le32(0) + le32(1) + le32(0) + le32(0) + le32(2)) +
      record("BDBASE  " + i32(side * n + 1) + i32(n * n)) + record("NODE    " + i32(n * n));
  std::string solids = record("SOLID   " + i32(side * side));
  checkerboard_cards(
      side,
      [&](long no, double x, double z) {
        stream += record(i32(no) + f64(x) + f64(z) + le32(0) + le32(0));
      },
      [&](long no, long n1, long n2, long n3, long n4, long mat) {
        solids += record(i32(no) + i32(n1) + i32(n2) + i32(n3) + i32(n4) + i32(mat) + le32(1) +
                         le32(1) + le32(0) + le32(0) + le32(0));
      });
  stream += record("MSOLID  " + le32(2));
  for (const auto& [no, dens, g] : {std::tuple{1, 18.0, 5.0E4}, std::tuple{2, 19.0, 6.0E4}})
    stream += record(le32(no) + f64(0.3) + f64(dens) + f64(g) + f64(g) + f64(0.02) + le32(0) +
                     f64(0.0) + f64(0.0) + f64(0.0));
  return stream + solids;
}

}  // namespace rada::test
