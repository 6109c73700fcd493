#include "dxf/drawing_geometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace rada::dxf {

Centroid polygon_centroid(std::span<const double> x, std::span<const double> y) {
  const std::size_t n = std::min(x.size(), y.size());
  double area = 0.0, sx = 0.0, sy = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = i + 1 == n ? 0 : i + 1;
    const double k = x[i] * y[j] - x[j] * y[i];
    area += 0.5 * k;
    sx += (x[i] + x[j]) * (k / 6.0);
    sy += (y[i] + y[j]) * (k / 6.0);
  }
  return {sx / area, sy / area, area};
}

Centroid fan_centroid(std::span<const double> x, std::span<const double> y, Centroid start) {
  const std::size_t n = std::min(x.size(), y.size());
  double area = 0.0, sx = 0.0, sy = 0.0;
  for (std::size_t k = 1; k + 1 < n; ++k) {
    const std::array<double, 3> tx{x[0], x[k], x[k + 1]}, ty{y[0], y[k], y[k + 1]};
    const Centroid t = polygon_centroid(tx, ty);
    if (t.area < 0.0 || std::isnan(t.area)) return {start.cx, start.cy, -1.0};
    // A triangle of no area weighs nothing: a corner given twice leaves the
    // centroid of what remains instead of spoiling the sum.
    if (t.area == 0.0) continue;
    area += t.area;
    sx += t.cx * t.area;
    sy += t.cy * t.area;
  }
  return {sx / area, sy / area, area};
}

std::vector<std::int32_t> check_clockwise_elements(const DrawingNodeTable& nodes,
                                                   const NodeIndex& index,
                                                   const DrawingElementTable& elements) {
  std::vector<std::int32_t> clockwise;
  for (std::int32_t e = 0; e < elements.count(); ++e) {
    if (elements.corner(e, 2) == 0) continue;  // two-node elements have no side
    const int n = elements.corner(e, 3) != 0 ? 4 : 3;
    std::array<double, 4> x{}, y{};
    bool complete = true;
    // A node that stands for two corners (a triangle given as a
    // quadrilateral with G3 = G4) fills both.
    for (int k = 0; k < n && complete; ++k) {
      const std::int32_t row = index.first(elements.corner(e, k));
      complete = row >= 0;
      if (complete) {
        x[std::size_t(k)] = nodes.drawing_node_x1[std::size_t(row)];
        y[std::size_t(k)] = nodes.drawing_node_x2[std::size_t(row)];
      }
    }
    if (!complete) continue;
    const Centroid c = fan_centroid(std::span<const double>(x).first(std::size_t(n)),
                                    std::span<const double>(y).first(std::size_t(n)));
    if (c.area == -1.0) clockwise.push_back(e);
  }
  return clockwise;
}

LabelPoint element_label_point(std::span<const Corner> corners, int digits) {
  LabelPoint p;
  const std::size_t nc = std::min<std::size_t>(corners.size(), 4);
  if (nc == 2) {
    p.px = 0.5 * (corners[0].x + corners[1].x);
    p.py = 0.5 * (corners[0].y + corners[1].y);
    p.pz = 0.5 * (corners[0].z + corners[1].z);
  } else if (nc == 3) {
    p.px = (corners[0].x + corners[1].x + corners[2].x) / 3.0;
    p.py = (corners[0].y + corners[1].y + corners[2].y) / 3.0;
    p.pz = (corners[0].z + corners[1].z + corners[2].z) / 3.0;
  } else if (nc == 4) {
    // Coincident corners: each pair marks both corners with the number of
    // its first corner.
    std::array<int, 4> mark{};
    int pairs = 0;
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b)
        if (corners[std::size_t(a)].x == corners[std::size_t(b)].x &&
            corners[std::size_t(a)].y == corners[std::size_t(b)].y) {
          ++pairs;
          mark[std::size_t(a)] = mark[std::size_t(b)] = a + 1;
        }
    int other = 0;
    for (int k = 1; k < 4 && other == 0; ++k)
      if (mark[std::size_t(k)] != 1) other = k;
    if (pairs == 2 && other != 0) {
      // The element collapses to a segment: its middle.
      p.px = 0.5 * (corners[0].x + corners[std::size_t(other)].x);
      p.py = 0.5 * (corners[0].y + corners[std::size_t(other)].y);
    } else {
      std::array<double, 4> x{}, y{};
      for (std::size_t k = 0; k < 4; ++k) {
        x[k] = corners[k].x;
        y[k] = corners[k].y;
      }
      Centroid c = fan_centroid(x, y);
      // A clockwise quadrilateral still gets its number, at the centroid of
      // its outline, so that the element the error file lists can be found.
      if (c.area == -1.0) c = polygon_centroid(x, y);
      p.px = c.cx;
      p.py = c.cy;
    }
    p.pz = 0.0;  // the plane model lies in the drawing plane
  } else {
    return p;  // fewer than two corners: nowhere to put a number
  }
  if (std::isnan(p.px) || std::isnan(p.py)) return p;
  p.labelled = true;
  const float shift = 0.05f * float(digits - 1);
  p.anchor_x = p.px - double(0.15f) - double(shift);
  p.anchor_y = p.py - double(0.05f);
  return p;
}

}  // namespace rada::dxf
