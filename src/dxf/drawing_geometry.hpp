// Plane geometry of the drawing: the area and centroid of a polygon, the
// area-weighted centroid of a fan of triangles (which also tells a clockwise
// element), the orientation check of every plane element, and the point at
// which an element's number is written.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "dxf/drawing_input.hpp"

namespace rada::dxf {

struct Centroid {
  double cx = 0.0, cy = 0.0, area = 0.0;
};

// Shoelace area and centroid of the polygon through the n corners in order,
// closed from the last back to the first. The area is positive for
// counter-clockwise corners; a zero area gives a centroid that is not a
// number.
Centroid polygon_centroid(std::span<const double> x, std::span<const double> y);

// Area-weighted centroid of the fan of triangles (1, k+1, k+2). When a fan
// triangle is clockwise (negative or undefined area) the result's area is -1
// and cx, cy are those of `start`.
Centroid fan_centroid(std::span<const double> x, std::span<const double> y,
                      Centroid start = Centroid{});

// The positions (from 0, ascending) of the plane elements whose corners run
// clockwise in the drawing plane (first coordinate to the right, second
// upwards). Each corner takes the first GRID of its node; an element with a
// corner that no GRID gives is not judged.
std::vector<std::int32_t> check_clockwise_elements(const DrawingNodeTable& nodes,
                                                   const NodeIndex& index,
                                                   const DrawingElementTable& elements);

// Where an element's number goes, from its corners (each x, y, z).
struct LabelPoint {
  bool labelled = false;  // false: the point is not a number, no label
  double px = 0.0, py = 0.0, pz = 0.0;
  double anchor_x = 0.0, anchor_y = 0.0;  // where the text starts
};

struct Corner {
  double x = 0.0, y = 0.0, z = 0.0;
};

// `digits` is the number of characters of the element's identifier as the
// label writes it.
LabelPoint element_label_point(std::span<const Corner> corners, int digits);

}  // namespace rada::dxf
