// "geometry.neu": the plane model as points and straight lines on layers, to
// lay under the results: the free-field columns linked to the model's side
// boundaries, the base boundary linked to its drawing line, and the outlines
// of the material zones. Written from the model and the tables the NASTRAN
// export left, never from a result file.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "neutral/neutral_format.hpp"

namespace rada::neutral {

// The layers of the file, all in colour 124.
constexpr std::int32_t kLayerMain = 2;
constexpr std::int32_t kLayerFreeField = 3;
constexpr std::int32_t kLayerBoundary = 4;
constexpr std::int32_t kLayerColour = 124;
// Model points and outline curves.
constexpr std::int32_t kModelColour = 32;

// The generated free-field column of one side, as the export built it.
struct ColumnSide {
  std::int32_t count = 0;        // column elements; 0: no column
  double x = 0.0;                // x of the column
  std::span<const double> zlev;  // count + 1 level heights, top first
  bool exists() const { return count > 0 && zlev.size() >= std::size_t(count) + 1; }
};

// Everything the file is drawn from, as plain lists (element 0 is row 1).
struct GeometryInput {
  std::int32_t layer1 = 0, layer2 = 0;       // free-field layers of the left and right side
  std::array<std::int32_t, 3> bound_type{};  // left, right, base
  std::span<const std::int32_t> left_nodes;  // model-side boundary nodes, top to bottom
  std::span<const std::int32_t> right_nodes;
  std::span<const std::int32_t> base_nodes;  // left to right
  std::span<const std::int32_t> node_no;     // the deck's nodes
  std::span<const double> node_x, node_z;
  ColumnSide left_column, right_column;
  std::span<const double> baseline_x;  // one per base node
  double baseline_z = 0.0;
  std::span<const std::int32_t> allnode_no;  // deck nodes, then generated ones; > 0 on an outline
  std::span<const double> gennode_x, gennode_z;          // the generated nodes
  std::span<const std::int32_t> outline_seq;             // > 0: the edge's place among those drawn
  std::int32_t outline_main_count = 0;                   // the last place of the model's own edges
  std::span<const std::int32_t> outline_n1, outline_n2;  // the nodes at the two ends
};

// Colour of the points and links of a side (`side` 0 left, 1 right) or of
// the base (`side` 2) for boundary kind `kind`.
std::int32_t boundary_colour(int side, std::int32_t kind);

// Blocks 413, 570 and 571 of the geometry file from `in`.
void write_geometry_blocks(NeutralFile& out, const GeometryInput& in);

// The same from the model and the export's tables of this run.
void write_geometry_blocks(NeutralFile& out);

}  // namespace rada::neutral
