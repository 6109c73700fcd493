// The node section: GRID cards in both widths, the free-field columns
// generated beside the model with the tables they leave, the numbering of
// the generated nodes, layer records that stand for no layer, a model
// without plane nodes, and the base line.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "section_fixture.hpp"

namespace rada {
namespace {

using test::i16;
using test::i8;
using test::kB16;
using test::kB8;
using test::lines;
using test::rep;
using test::set;

template <class T>
std::vector<T> all(const Column<T>& c) {
  return c.storage();
}

void plane_nodes(std::initializer_list<std::int32_t> no, std::initializer_list<double> x,
                 std::initializer_list<double> z) {
  DeckModel& m = model();
  m.ndpt = std::int32_t(no.size());
  set(m.node_table.node_no, no);
  set(m.node_table.node_x, x);
  set(m.node_table.node_z, z);
}

struct Layers {
  std::initializer_list<std::int32_t> type, mat;
  std::initializer_list<double> thick;
};

void left_layers(const Layers& l) {
  DeckModel& m = model();
  m.ffctrl.layer1 = std::int32_t(l.type.size());
  std::vector<std::int32_t> no;
  for (std::int32_t i = 1; i <= m.ffctrl.layer1; ++i) no.push_back(i);
  m.ffleft_table.ffleft_no.storage() = no;
  set(m.ffleft_table.ffleft_type, l.type);
  set(m.ffleft_table.ffleft_mat, l.mat);
  set(m.ffleft_table.ffleft_thick, l.thick);
}

void right_layers(const Layers& l) {
  DeckModel& m = model();
  m.ffctrl.layer2 = std::int32_t(l.type.size());
  std::vector<std::int32_t> no;
  for (std::int32_t i = 1; i <= m.ffctrl.layer2; ++i) no.push_back(i);
  m.ffright_table.ffright_no.storage() = no;
  set(m.ffright_table.ffright_type, l.type);
  set(m.ffright_table.ffright_mat, l.mat);
  set(m.ffright_table.ffright_thick, l.thick);
}

class NodeSection : public test::SectionTest {};

TEST_F(NodeSection, GridCardsOfPlaneAndThreeDimensionalNodes) {
  plane_nodes({3, 1}, {12.5, -0.05}, {-7.25, 1234.5});
  DeckModel& m = model();
  m.ndpt3 = 1;
  set(m.node3d_table.node3d_no, {1001});
  set(m.node3d_table.node3d_x, {1.0});
  set(m.node3d_table.node3d_y, {2.0});
  set(m.node3d_table.node3d_z, {-0.5});
  struct Case {
    const BulkWidth& width;
    std::string bulk;
  } cases[] = {
      {large_field(),
       lines({"GRID*   " + i16(3) + kB16 + "  1.25000000E+01" + "  0.00000000E+00",
              "*       " + std::string(" -7.25000000E+00") + rep(kB16, 3),
              "GRID*   " + i16(1) + kB16 + " -5.00000000E-02" + "  0.00000000E+00",
              "*       " + std::string("  1.23450000E+03") + rep(kB16, 3),
              "GRID*   " + i16(1001) + kB16 + "  1.00000000E+00" + "  2.00000000E+00",
              "*       " + std::string(" -5.00000000E-01") + rep(kB16, 3)})},
      // Small field: the coordinates as their 8-character texts, the Y of a
      // plane node as a 1P,E8.1 zero.
      {small_field(),
       lines({"GRID    " + i8(3) + kB8 + "12.50000" + " 0.0E+00" + "-7.25000" + rep(kB8, 3),
              "GRID    " + i8(1) + kB8 + "-5.00E-2" + " 0.0E+00" + "1234.500" + rep(kB8, 3),
              "GRID    " + i8(1001) + kB8 + "1.000000" + "2.000000" + "-0.50000" + rep(kB8, 3)})},
  };
  for (const Case& c : cases) {
    Output o = run(c.width, false, false, /*elements=*/false);
    EXPECT_EQ(o.bulk, c.bulk) << c.width.field;
    EXPECT_EQ(o.node_status, 0);
    EXPECT_EQ(o.bulk_status, 0);
    EXPECT_EQ(o.console, "");
    const ExportNodeTable& nodes = export_node_table();
    EXPECT_EQ(nodes.gennode_count, 0);
    EXPECT_EQ(nodes.allnode_count, 2);
    EXPECT_EQ(all(nodes.allnode_no), (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(free_field_column().ffcol_left_count, 0);
    EXPECT_EQ(free_field_column().ffcol_right_count, 0);
    // Two elements' worth of room: the outline table is ready and empty.
    EXPECT_EQ(outline_edge_table().outline_count, 0);
    EXPECT_EQ(outline_edge_table().outline_capacity, 2);
  }
}

// Plane nodes from x = 0 to 100 and z = -30 to 0, the largest number 500,
// three layers of 10 on each side, both sides with a boundary.
class Columns : public test::SectionTest {
 protected:
  void SetUp() override {
    test::SectionTest::SetUp();
    plane_nodes({1, 500, 7}, {0.0, 100.0, 50.0}, {0.0, -30.0, -15.0});
    left_layers({{0, 0, 0}, {1, 1, 1}, {10.0, 10.0, 10.0}});
    right_layers({{0, 0, 0}, {1, 1, 1}, {10.0, 10.0, 10.0}});
    model().bound.bound_type = {0, 1, 1, 0};
  }
};

TEST_F(Columns, TwoNodeLinesPerSideBesideTheModel) {
  Output o = run(large_field(), true, false, false);
  EXPECT_EQ(o.node_status, 0);
  EXPECT_EQ(o.console, "");
  const ExportNodeTable& nodes = export_node_table();
  EXPECT_EQ(nodes.gennode_base, 500);
  EXPECT_EQ(nodes.gennode_count, 16);
  EXPECT_EQ(nodes.allnode_count, 19);
  std::vector<std::int32_t> numbers{1, 500, 7};
  for (std::int32_t n = 501; n <= 516; ++n) numbers.push_back(n);
  EXPECT_EQ(all(nodes.allnode_no), numbers);
  // Left outer, left inner, right inner, right outer; each top to bottom.
  EXPECT_EQ(all(nodes.gennode_x), (std::vector<double>{-15, -15, -15, -15, -5, -5, -5, -5, 105, 105,
                                                       105, 105, 115, 115, 115, 115}));
  EXPECT_EQ(all(nodes.gennode_z), (std::vector<double>{0, -10, -20, -30, 0, -10, -20, -30, 0, -10,
                                                       -20, -30, 0, -10, -20, -30}));
  const FreeFieldColumn& c = free_field_column();
  EXPECT_EQ(c.ffcol_left_count, 3);
  EXPECT_EQ(c.ffcol_right_count, 3);
  EXPECT_EQ(all(c.ffcol_left_layer), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(c.ffcol_left_x, -5.0);
  EXPECT_EQ(all(c.ffcol_left_zlev), (std::vector<double>{0, -10, -20, -30}));
  EXPECT_EQ(c.ffcol_right_x, 105.0);
  EXPECT_EQ(all(c.ffcol_right_zlev), (std::vector<double>{0, -10, -20, -30}));

  // After the three plane nodes, the generated ones in their order.
  auto grid = [](std::int32_t n, const char* x, const char* z) {
    return lines({"GRID*   " + i16(n) + kB16 + x + "  0.00000000E+00",
                  "*       " + std::string(z) + rep(kB16, 3)});
  };
  const char* xs[] = {" -1.50000000E+01", " -5.00000000E+00", "  1.05000000E+02",
                      "  1.15000000E+02"};
  const char* zs[] = {"  0.00000000E+00", " -1.00000000E+01", " -2.00000000E+01",
                      " -3.00000000E+01"};
  std::string generated;
  for (int col = 0; col < 4; ++col)
    for (int lev = 0; lev < 4; ++lev) generated += grid(501 + 4 * col + lev, xs[col], zs[lev]);
  ASSERT_GE(o.bulk.size(), generated.size());
  EXPECT_EQ(o.bulk.substr(o.bulk.size() - generated.size()), generated);
  EXPECT_EQ(o.bulk.substr(0, o.bulk.size() - generated.size()),
            grid(1, "  0.00000000E+00", "  0.00000000E+00") +
                grid(500, "  1.00000000E+02", " -3.00000000E+01") +
                grid(7, "  5.00000000E+01", " -1.50000000E+01"));
}

TEST_F(Columns, SmallFieldCoordinateTexts) {
  Output o = run(small_field(), true, false, false);
  // Node 505 tops the left inner column, 514 is the second node of the
  // right outer one.
  EXPECT_NE(o.bulk.find(lines(
                {"GRID    " + i8(505) + kB8 + "-5.00000" + " 0.0E+00" + "0.000E+0" + rep(kB8, 3)})),
            std::string::npos);
  EXPECT_NE(o.bulk.find(lines(
                {"GRID    " + i8(514) + kB8 + "115.0000" + " 0.0E+00" + "-10.0000" + rep(kB8, 3)})),
            std::string::npos);
}

TEST_F(Columns, WithoutABoundaryTheColumnKeepsNoLevels) {
  model().bound.bound_type = {0, 0, 2, 0};
  run(large_field(), true, false, false);
  const FreeFieldColumn& c = free_field_column();
  EXPECT_EQ(c.ffcol_left_count, 3);  // generated as usual
  EXPECT_EQ(export_node_table().gennode_count, 16);
  EXPECT_EQ(c.ffcol_left_x, 0.0);
  EXPECT_TRUE(c.ffcol_left_zlev.empty());
  EXPECT_EQ(c.ffcol_right_x, 105.0);
  EXPECT_EQ(c.ffcol_right_zlev.size(), 4);
}

TEST_F(Columns, NoFreeFieldNoColumns) {
  DeckModel& m = model();
  m.ffctrl.layer1 = m.ffctrl.layer2 = 0;  // what the road leaves for answer 10
  Output o = run(small_field(), false, false, false);
  EXPECT_EQ(export_node_table().gennode_count, 0);
  EXPECT_EQ(export_node_table().allnode_count, 3);
  EXPECT_EQ(free_field_column().ffcol_left_count, 0);
  EXPECT_EQ(free_field_column().ffcol_right_count, 0);
  EXPECT_EQ(o.bulk.find("GRID    " + i8(501)), std::string::npos);
  // The base line then takes the model's height as its size.
  m.bound.bound_node_count[3] = 1;
  set(m.bound.bound_base_nodes, {500});
  run(small_field(), false, false, false);
  EXPECT_EQ(base_line_table().baseline_z, -30.0 - 30.0 / 20);
}

// Records of type -100 stand for no layer: they add no depth, get no node
// and no element, wherever they stand among the side's records; the column
// steps down by the thickness of the layer above, and the column keeps the
// records its elements belong to.
TEST_F(Columns, RecordsOfNoLayer) {
  struct Case {
    const char* what;
    Layers left;
    std::vector<std::int32_t> kept;
    std::vector<double> z;  // the inner column, top first
  } cases[] = {
      {"last record", {{0, 0, -100}, {1, 1, 1}, {10.0, 10.0, 0.0}}, {1, 2}, {-10, -20, -30}},
      {"first record", {{-100, 0, 0}, {1, 1, 1}, {99.0, 10.0, 5.0}}, {2, 3}, {-15, -25, -30}},
      {"middle record", {{0, -100, 0}, {1, 1, 1}, {4.0, 99.0, 6.0}}, {1, 3}, {-20, -24, -30}},
  };
  for (const Case& c : cases) {
    left_layers(c.left);
    model().ffctrl.layer2 = 0;
    run(large_field(), true, false, false);
    const FreeFieldColumn& col = free_field_column();
    const ExportNodeTable& nodes = export_node_table();
    EXPECT_EQ(col.ffcol_left_count, 2) << c.what;
    EXPECT_EQ(all(col.ffcol_left_layer), c.kept) << c.what;
    EXPECT_EQ(all(col.ffcol_left_zlev), c.z) << c.what;
    EXPECT_EQ(nodes.gennode_count, 6) << c.what;
    std::vector<double> inner(nodes.gennode_z.storage().begin() + 3,
                              nodes.gennode_z.storage().end());
    EXPECT_EQ(inner, c.z) << c.what;
  }
}

TEST_F(Columns, ASideOfNoLayersAtAllKeepsItsPlacesEmpty) {
  left_layers({{-100, -100}, {1, 1}, {5.0, 5.0}});
  right_layers({{0}, {1}, {30.0}});
  run(large_field(), true, false, false);
  const ExportNodeTable& nodes = export_node_table();
  EXPECT_EQ(free_field_column().ffcol_left_count, 0);
  EXPECT_EQ(free_field_column().ffcol_right_count, 1);
  EXPECT_EQ(nodes.gennode_count, 2 + 4);
  // The right columns take the first numbers; the left side's two places
  // stay 0.
  EXPECT_EQ(all(nodes.allnode_no),
            (std::vector<std::int32_t>{1, 500, 7, 501, 502, 503, 504, 0, 0}));
  EXPECT_EQ(all(nodes.gennode_x), (std::vector<double>{105, 105, 115, 115, 0, 0}));
  EXPECT_EQ(all(nodes.gennode_z), (std::vector<double>{0, -30, 0, -30, 0, 0}));
}

// The generated numbers come after every node number of the model, plane
// and three-dimensional alike.
TEST_F(Columns, GeneratedNumbersFollowEveryNodeNumber) {
  struct Case {
    std::vector<std::int32_t> node3d;
    std::int32_t base;
  } cases[] = {
      {{}, 500},
      {{1001, 1002, 1010}, 1010},
      {{1, 2, 10}, 500},  // below the plane numbers: the plane numbers count
      {{5, 900, 3}, 900},
  };
  for (const Case& c : cases) {
    DeckModel& m = model();
    m.ndpt3 = std::int32_t(c.node3d.size());
    m.node3d_table.node3d_no.storage() = c.node3d;
    m.node3d_table.node3d_x.storage().assign(c.node3d.size(), 0.0);
    m.node3d_table.node3d_y.storage().assign(c.node3d.size(), 0.0);
    m.node3d_table.node3d_z.storage().assign(c.node3d.size(), 0.0);
    Output o = run(large_field(), true, false, false);
    EXPECT_EQ(export_node_table().gennode_base, c.base);
    EXPECT_EQ(export_node_table().allnode_no(4), c.base + 1);
    EXPECT_NE(o.bulk.find("GRID*   " + i16(c.base + 1)), std::string::npos) << c.base;
    EXPECT_EQ(o.bulk.find("GRID*   " + i16(c.base + 17)), std::string::npos) << c.base;
  }
}

// Without plane nodes the columns have nothing to stand beside: none is
// generated, no layer element is written, and a warning says so.
TEST_F(Columns, NoPlaneNodesNoColumns) {
  const std::string warning =
      "\r\n  * WARNING ! NO NODE EXISTS IN ZQ2D INPUT DATA. FREE FIELD COLUMNS ARE NOT "
      "CREATED.\r\n";
  for (std::int32_t ndpt : {0, -1}) {
    DeckModel& m = model();
    m.ndpt = ndpt;
    m.node_table.node_no.allocate(0);
    m.node_table.node_x.allocate(0);
    m.node_table.node_z.allocate(0);
    Output o = run(small_field(), true);
    EXPECT_EQ(o.console, warning) << ndpt;
    EXPECT_EQ(o.list, warning) << ndpt;
    EXPECT_EQ(o.bulk, "") << ndpt;
    EXPECT_EQ(o.node_status, 0);
    EXPECT_EQ(o.element_status, 0);
    const FreeFieldColumn& c = free_field_column();
    EXPECT_EQ(c.ffcol_left_count, 0);
    EXPECT_EQ(c.ffcol_right_count, 0);
    EXPECT_TRUE(c.ffcol_left_eid.empty());
    const ExportNodeTable& nodes = export_node_table();
    EXPECT_EQ(nodes.gennode_count, 4);
    EXPECT_EQ(nodes.allnode_count, 4);
    EXPECT_EQ(all(nodes.allnode_no), (std::vector<std::int32_t>{0, 0, 0, 0}));
  }
  // Without free-field layers nothing is missing: no warning.
  model().ffctrl.layer1 = model().ffctrl.layer2 = 0;
  Output o = run(small_field(), true);
  EXPECT_EQ(o.console, "");
}

// A generated number past the 32-bit range is refused on its GRID card,
// which ends the export, instead of wrapping round to a number in use.
TEST_F(Columns, GeneratedNumberBeyond32Bits) {
  plane_nodes({1, 2147483647}, {0.0, 100.0}, {0.0, -30.0});
  Output o = run(large_field(), true);
  EXPECT_EQ(o.bulk_status, kFieldOverflow);
  EXPECT_NE(o.console.find("*** IDENTIFIER 2147483648 DOES NOT FIT ITS FIELD  CARD[GRID*   ] ***"),
            std::string::npos)
      << o.console;
  // The plane nodes are written; nothing after the refused card.
  EXPECT_EQ(o.bulk.find("GRID*   " + i16(2147483648LL)), std::string::npos);
  EXPECT_NE(o.bulk.find("GRID*   " + i16(2147483647)), std::string::npos);
}

// Columns beside nodes at -1.0E308 and 1.0E308: the model's width, and
// with it the x of every column, overflows to an infinity. The first
// generated GRID is refused before any of its lines, naming it, and nothing
// is written after it; the plane nodes keep the packed texts of the small
// field.
TEST_F(Columns, AColumnBeyondTheLargestDoubleIsRefused) {
  plane_nodes({1, 2}, {-1.0e308, 1.0e308}, {0.0, -30.0});
  const std::string refused = "  **** ERROR NO. 4201 **** NASTRAN VALUE ERROR ****\r\n" + std::string(20, ' ') +
                              "*** A VALUE OF CARD[%s] ID 3 IS NOT A FINITE NUMBER ***\r\n";
  struct Case {
    const BulkWidth& width;
    std::string plane_nodes;
    std::string card;
  } cases[] = {
      {large_field(),
       lines({"GRID*   " + i16(1) + kB16 + " -1.00000000+308" + "  0.00000000E+00",
              "*       " + std::string("  0.00000000E+00") + rep(kB16, 3),
              "GRID*   " + i16(2) + kB16 + "  1.00000000+308" + "  0.00000000E+00",
              "*       " + std::string(" -3.00000000E+01") + rep(kB16, 3)}),
       "GRID*   "},
      {small_field(),
       lines({"GRID    " + i8(1) + kB8 + "-1.0+308" + " 0.0E+00" + "0.000E+0" + rep(kB8, 3),
              "GRID    " + i8(2) + kB8 + "1.00+308" + " 0.0E+00" + "-30.0000" + rep(kB8, 3)}),
       "GRID    "},
  };
  for (const Case& c : cases) {
    Output o = run(c.width, true);
    EXPECT_EQ(o.bulk_status, kValueNotFinite);
    std::string message = refused;
    message.replace(message.find("%s"), 2, c.card);
    EXPECT_EQ(o.console, message);
    EXPECT_EQ(o.bulk, c.plane_nodes);
  }
}

// A coordinate that came in as a NaN among many nodes, whose GRID cards are
// formatted in blocks on several threads: the file, the one message and the
// status are those of the cards written one by one.
TEST_F(NodeSection, ANodeThatIsNotANumberIsRefusedAmongMany) {
  constexpr std::int32_t kNodes = 30000, kBad = 20001;
  DeckModel& m = model();
  m.ndpt = kNodes;
  m.node_table.node_no.allocate(kNodes);
  m.node_table.node_x.allocate(kNodes);
  m.node_table.node_z.allocate(kNodes);
  for (std::int32_t i = 1; i <= kNodes; ++i) {
    m.node_table.node_no(i) = i;
    m.node_table.node_x(i) = i == kBad ? std::numeric_limits<double>::quiet_NaN() : 1.0;
    m.node_table.node_z(i) = -1.0;
  }
  for (const BulkWidth* width : {&large_field(), &small_field()}) {
    Output o = run(*width, false, false, false);
    EXPECT_EQ(o.bulk_status, kValueNotFinite);
    EXPECT_EQ(o.console, "  **** ERROR NO. 4201 **** NASTRAN VALUE ERROR ****\r\n" + std::string(20, ' ') +
                             "*** A VALUE OF CARD[" + std::string(width->name(CardName::Grid)) +
                             "] ID 20001 IS NOT A FINITE NUMBER ***\r\n");
    const std::string last =
        width->large
            ? lines({"GRID*   " + i16(kBad - 1) + kB16 + "  1.00000000E+00" + "  0.00000000E+00",
                     "*       " + std::string(" -1.00000000E+00") + rep(kB16, 3)})
            : lines({"GRID    " + i8(kBad - 1) + kB8 + "1.000000" + " 0.0E+00" + "-1.00000" +
                     rep(kB8, 3)});
    ASSERT_GE(o.bulk.size(), last.size());
    EXPECT_EQ(o.bulk.substr(o.bulk.size() - last.size()), last);
    EXPECT_EQ(o.bulk.size(), std::size_t(kBad - 1) * last.size());
  }
}

TEST_F(NodeSection, BaseLine) {
  // Node 4 comes twice: the first one counts.
  plane_nodes({1, 4, 6, 4}, {0.0, 0.0, 20.0, 99.0}, {0.0, -10.0, -10.0, 99.0});
  DeckModel& m = model();
  struct Case {
    const char* what;
    std::vector<std::int32_t> base;
    bool free_field;
    std::vector<double> x;
    double z;
    std::int32_t length = -1;  // the list's length when not its size
  } cases[] = {
      // Size: the height |99 - (-10)| without a free field, the width 99
      // with one.
      {"model height", {4, 6, 77}, false, {0.0, 20.0, 0.0}, -10.0 - 109.0 / 20},
      {"model width", {4, 6, 77}, true, {0.0, 20.0, 0.0}, -10.0 - 99.0 / 20},
      {"first node unknown", {77, 6}, false, {0.0, 20.0}, 0.0},
      {"empty list", {}, false, {}, 0.0},
      // A length that the deck could never fill: one x per entry held.
      {"length beyond the list", {4, 6}, false, {0.0, 20.0}, -10.0 - 109.0 / 20, 2000000000},
  };
  for (const Case& c : cases) {
    m.bound.bound_node_count[3] = c.length < 0 ? std::int32_t(c.base.size()) : c.length;
    m.bound.bound_base_nodes.storage() = c.base;
    run(large_field(), c.free_field, false, false);
    EXPECT_EQ(all(base_line_table().baseline_x), c.x) << c.what;
    EXPECT_EQ(base_line_table().baseline_z, c.z) << c.what;
  }
}

}  // namespace
}  // namespace rada
