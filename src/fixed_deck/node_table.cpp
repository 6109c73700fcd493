// The node table of an old deck: a heading card, then one card per node with
// its coordinates, node code and masses; a card with a generation flag and
// the card after it give a run of nodes between them.
#include <algorithm>
#include <span>
#include <string>

#include "fixed_deck/sections.hpp"

namespace rada {

namespace {

using io::Layout;

struct NodeCode {
  std::int32_t code;
  std::int32_t fix, fix_zq2dsh;  // boundary-condition digits
  std::int32_t rotmass;          // mass 1 is a rotational inertia
  bool input_point;
};

constexpr NodeCode kNodeCodes[] = {
    {0, 0, 0, 0, false},  {6, 0, 0, 0, false},    {7, 0, 0, 0, false},  {1, 1, 12, 0, false},
    {2, 3, 3, 0, false},  {3, 13, 123, 0, false}, {4, 0, 0, 1, false},  {5, 5, 5, 1, false},
    {200, 0, 0, 0, true}, {201, 1, 1, 0, true},   {202, 3, 3, 0, true},
};

// One card of the table.
struct NodeCard {
  std::int32_t no = 0, code = 0, generate = 0;
  double x = 0.0, z = 0.0, mass1 = 0.0, mass2 = 0.0;
};

bool read_node_card(Translation& t, NodeCard& n) {
  static const Layout plain("(I5,2F10.0,I5,F10.0,I5)");
  static const Layout m_xyin("(I5,2F10.0,I5,2F10.0,15X,I5)");
  if (t.opt.m_xyin == 0) {
    if (!t.read_card(plain, {n.no, n.x, n.z, n.code, n.mass1, n.generate}, 120)) return false;
    n.mass2 = n.mass1;
    return true;
  }
  return t.read_card(m_xyin, {n.no, n.x, n.z, n.code, n.mass1, n.mass2, n.generate}, 120);
}

void store(OldNodeTable& table, std::size_t p, std::int32_t no, double x, double z, double mass1,
           double mass2, std::int32_t fix, std::int32_t rotmass) {
  table.no[p] = no;
  table.x[p] = x;
  table.z[p] = z;
  table.mass1[p] = mass1;
  table.mass2[p] = mass2;
  table.fix[p] = fix;
  table.rotmass[p] = rotmass;
}

}  // namespace

void read_node_table(Translation& t) {
  const std::int32_t count = t.ctl.deck_node_count;
  if (count <= 0) return;
  OldNodeTable& table = t.nodes;
  const std::size_t n = std::size_t(count);
  for (auto* column : {&table.no, &table.fix, &table.rotmass}) column->assign(n, 0);
  for (auto* column : {&table.x, &table.z, &table.mass1, &table.mass2}) column->assign(n, 0.0);

  (void)t.deck.next();   // the heading card
  std::int32_t fix = 0;  // a code outside the table repeats the card before
  for (std::size_t p = 0; p < n; ++p) {
    NodeCard start;
    if (!read_node_card(t, start)) return;
    std::int32_t rotmass = 0;
    auto code = std::find_if(std::begin(kNodeCodes), std::end(kNodeCodes),
                             [&](const NodeCode& c) { return c.code == start.code; });
    if (code != std::end(kNodeCodes)) {
      fix = t.opt.zq2dsh == 1 ? code->fix_zq2dsh : code->fix;
      rotmass = code->rotmass;
      if (code->input_point) t.input_points.push_back(start.no);
    }
    store(table, p, start.no, start.x, start.z, start.mass1, start.mass2, fix, rotmass);
    if (start.generate == 0) continue;

    NodeCard end;
    if (!read_node_card(t, end)) return;
    const std::int64_t g = std::int64_t(end.no) - start.no;
    // A run must go up, and its nodes must fit the table.
    if (g < 0 || std::int64_t(p) + g >= count) {
      t.refuse(1001, t.deck.current(120));
      return;
    }
    const double dx = (end.x - start.x) / double(g), dz = (end.z - start.z) / double(g);
    const double d1 = (end.mass1 - start.mass1) / double(g);
    const double d2 = (end.mass2 - start.mass2) / double(g);
    for (std::int64_t k = 1; k <= g; ++k) {
      const double kk = double(k);
      store(table, p + std::size_t(k), start.no + std::int32_t(k), start.x + kk * dx,
            start.z + kk * dz, start.mass1 + kk * d1, start.mass2 + kk * d2, fix, rotmass);
    }
    p += std::size_t(g);
  }
  table.index = FirstIndex(count, table.no);
}

}  // namespace rada
