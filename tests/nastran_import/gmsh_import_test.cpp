// Bulk data that no one here wrote: gmsh meshes a rectangle in the X-Z
// plane and writes the mesh as NASTRAN bulk data in both field widths; with
// a PSHELL and a MAT1 for its property added, conversion 1 reads each into
// the nodes and elements of the mesh as gmsh wrote it in its own format.
// As gmsh writes it, without property cards, first or second order, the
// conversion keeps the nodes and says which elements it left out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "import_fixture.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;

struct MshNode {
  double x, y, z;
};
struct MshElement {
  int type;
  std::vector<std::int32_t> nodes;
};
struct Msh {
  std::map<std::int32_t, MshNode> nodes;
  std::map<std::int32_t, MshElement> elements;
};

// The nodes and elements of a gmsh msh2 text file.
Msh read_msh2(const std::string& text) {
  Msh m;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    if (word == "$Nodes") {
      int n = 0;
      in >> n;
      for (int i = 0; i < n; ++i) {
        std::int32_t id;
        MshNode p{};
        in >> id >> p.x >> p.y >> p.z;
        m.nodes[id] = p;
      }
    } else if (word == "$Elements") {
      int n = 0;
      in >> n;
      for (int i = 0; i < n; ++i) {
        std::int32_t id;
        int type, tags;
        in >> id >> type >> tags;
        for (int k = 0; k < tags; ++k) in >> word;
        const int count = type == 3 ? 4 : type == 2 ? 3 : type == 1 ? 2 : 1;
        MshElement e{type, {}};
        for (int k = 0; k < count; ++k) {
          std::int32_t node;
          in >> node;
          e.nodes.push_back(node);
        }
        m.elements[id] = e;
      }
    }
  }
  return m;
}

// The bulk data with the cards of property 1 put before its ENDDATA.
std::string with_property(const std::string& bulk, bool wide) {
  const std::string cards =
      wide ? test::large("PSHELL*", {"1", "1", "0.1", "-1"}) + test::large("*", {}) +
                 test::large("MAT1*", {"1", "200.0", "80.0", ""}) + test::large("*", {"1.8"})
           : test::small("PSHELL", {"1", "1", "0.1", "-1"}) +
                 test::small("MAT1", {"1", "200.0", "80.0", "", "1.8"});
  const std::size_t end = bulk.find("ENDDATA");
  return end == std::string::npos ? bulk + cards : bulk.substr(0, end) + cards + bulk.substr(end);
}

class GmshImport : public test::ImportTest {};

TEST_F(GmshImport, ReadsTheMeshGmshWroteInBothFieldWidths) {
  if (std::system("command -v gmsh > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "gmsh is not installed (Debian package gmsh); .ci/run installs it";
  fs::copy_file(fs::path(FIXTURE_DIR) / "rectangle.geo", "rectangle.geo");
  ASSERT_EQ(std::system("gmsh -2 rectangle.geo -format msh2 -o rectangle.msh > gmsh.log 2>&1"), 0)
      << slurp("gmsh.log");
  const Msh mesh = read_msh2(slurp("rectangle.msh"));
  ASSERT_EQ(mesh.nodes.size(), 12u);
  ASSERT_EQ(mesh.elements.size(), 6u);

  for (const char* width : {"1", "2"}) {
    SCOPED_TRACE(std::string("gmsh field format ") + width);
    const bool wide = std::string(width) == "2";
    const std::string command = std::string("gmsh rectangle.msh -0 -format bdf ") +
                                "-setnumber Mesh.BdfFieldFormat " + width +
                                " -o rectangle.bdf > gmsh.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << slurp("gmsh.log");
    put("rectangle.nas", with_property(slurp("rectangle.bdf"), wide));
    fresh();
    std::int32_t ierr = -1;
    EXPECT_EQ(read_file("rectangle.nas", 1, ierr), "");
    ASSERT_EQ(ierr, 0);
    const DeckModel& m = model();

    ASSERT_EQ(m.ndpt, 12);
    for (std::int32_t i = 1; i <= m.ndpt; ++i) {
      const auto node = mesh.nodes.find(m.node_table.node_no(i));
      ASSERT_NE(node, mesh.nodes.end()) << m.node_table.node_no(i);
      // gmsh writes its coordinates to about seven digits in bulk data.
      EXPECT_NEAR(m.node_table.node_x(i), node->second.x, 1.0e-6) << node->first;
      EXPECT_NEAR(m.node_table.node_z(i), node->second.z, 1.0e-6) << node->first;
    }

    ASSERT_EQ(m.nsolel, 6);
    const SolidTable& s = m.solid_table;
    for (std::int32_t i = 1; i <= m.nsolel; ++i) {
      const auto e = mesh.elements.find(s.solid_no(i));
      ASSERT_NE(e, mesh.elements.end()) << s.solid_no(i);
      EXPECT_EQ(e->second.type, 3);
      EXPECT_EQ(
          (std::vector<std::int32_t>{s.solid_n1(i), s.solid_n2(i), s.solid_n3(i), s.solid_n4(i)}),
          e->second.nodes)
          << s.solid_no(i);
      EXPECT_EQ(s.solid_mat(i), 1);
    }

    ASSERT_EQ(m.msolid, 1);
    EXPECT_EQ(m.msolid_table.msolid_no(1), 1);
    EXPECT_EQ(m.msolid_table.msolid_g1(1), 80.0);
    EXPECT_EQ(m.msolid_table.msolid_nu(1), 0.25);
    EXPECT_EQ(m.msolid_table.msolid_dens(1), 1.8);
  }
}

// The first card of `key` in `bulk` (a small-field key, blank-padded to
// 8 columns): its line number and its second field.
struct FirstCard {
  int line = 0;
  std::string id;
};
FirstCard first_card(const std::string& bulk, const std::string& key) {
  std::istringstream in(bulk);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number)
    if (line.compare(0, 8, key) == 0) {
      std::istringstream field(line.substr(8, 8));
      FirstCard c{number, ""};
      field >> c.id;
      return c;
    }
  return {};
}

class GmshConversion : public test::ConverterHereTest {};

// gmsh writes no property cards: the plates of a first-order mesh name a
// PID without a PSHELL, and a second-order mesh is of CQUAD9 cards. Either
// converts to the nodes alone, and the run says why.
TEST_F(GmshConversion, ConvertsAMeshWithoutPropertyCardsAndSaysWhatItLeftOut) {
  if (std::system("command -v gmsh > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "gmsh is not installed (Debian package gmsh); .ci/run installs it";
  fs::copy_file(fs::path(FIXTURE_DIR) / "rectangle.geo", "rectangle.geo");
  struct {
    const char* order;
    const char* name;
    LeftOut kind;
  } const kCases[] = {
      {"1", "CQUAD4", LeftOut::PlatesWithoutKind},
      {"2", "CQUAD9", LeftOut::OtherElements},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("gmsh element order ") + c.order);
    const std::string command = std::string("gmsh -2 -order ") + c.order +
                                " rectangle.geo -format bdf -o rectangle.nas > gmsh.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << slurp("gmsh.log");
    const std::string bulk = slurp("rectangle.nas");
    const FirstCard first = first_card(bulk, std::string(c.name) + "  ");
    ASSERT_GT(first.line, 0) << bulk;
    // The first plate names property 1, as the geometry's surface is numbered.
    const std::string said = test::left_out_warning(
        c.kind, 6, std::string(c.name) + " " + first.id + (c.order[0] == '1' ? " (PID 1)" : ""),
        first.line);

    const test::RunResult r = run("1\nrectangle.nas\n10\n1\n");
    EXPECT_EQ(r.exit_status, 0) << r.out;
    EXPECT_NE(r.out.find(said + "***NORMAL END***\r\n"), std::string::npos) << r.out;
    const std::string list = slurp("rada_ra2ri6_vor.lst");
    EXPECT_NE(list.find("  layer2=        0\r\n" + said), std::string::npos) << list;
    const std::string deck = slurp("rectangle.inp");
    std::size_t grids = 0;
    for (std::size_t at = bulk.find("GRID    "); at != std::string::npos;
         at = bulk.find("\nGRID    ", at + 1))
      ++grids;
    std::string count = std::to_string(grids);
    EXPECT_NE(deck.find("NODE    " + std::string(8 - count.size(), ' ') + count + "\r\n"),
              std::string::npos)
        << deck;
    EXPECT_EQ(deck.find("SOLID   "), std::string::npos) << deck;
  }
}

// gmsh writes its second-order hexahedra as CHEXA cards of 27 grids (20
// with incomplete elements), without a PSOLID: each is taken at its eight
// corners, as a SOLID3D of the deck, and the run says both.
TEST_F(GmshConversion, TakesTheCornersOfSecondOrderHexahedraAndSaysSo) {
  if (std::system("command -v gmsh > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "gmsh is not installed (Debian package gmsh); .ci/run installs it";
  fs::copy_file(fs::path(FIXTURE_DIR) / "box.geo", "box.geo");
  for (const char* incomplete : {"0", "1"}) {
    SCOPED_TRACE(std::string("incomplete second order ") + incomplete);
    const std::string command =
        std::string("gmsh -3 -order 2 -setnumber Mesh.SecondOrderIncomplete ") + incomplete +
        " box.geo -format bdf -o box.nas > gmsh.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << slurp("gmsh.log");
    const std::string bulk = slurp("box.nas");
    const FirstCard first = first_card(bulk, "CHEXA   ");
    ASSERT_GT(first.line, 0) << bulk;
    // EID, PID and G1-G6 on the key line, G7 and G8 first on the next.
    std::istringstream lines(bulk.substr(bulk.find("CHEXA   ")));
    std::string key_line, next_line;
    std::getline(lines, key_line);
    std::getline(lines, next_line);
    std::string item;
    for (const std::string& f :
         {key_line.substr(8, 8), key_line.substr(24, 8), key_line.substr(32, 8),
          key_line.substr(40, 8), key_line.substr(48, 8), key_line.substr(56, 8),
          key_line.substr(64, 8), next_line.substr(8, 8), next_line.substr(16, 8),
          key_line.substr(16, 8)}) {
      std::istringstream field(f);
      std::string value;
      field >> value;
      item += std::string(8 - value.size(), ' ') + value;
    }
    item += "       0       0\r\n";

    std::istringstream pid_field(key_line.substr(16, 8));
    std::string pid;
    pid_field >> pid;

    const test::RunResult r = run("1\nbox.nas\n10\n1\n");
    EXPECT_EQ(r.exit_status, 0) << r.out;
    // gmsh writes no PSOLID for the hexahedron's PID either.
    const std::string said =
        test::three_dimensional_part_warning() +
        test::left_out_warning(LeftOut::ElementsWithoutProperty, 1,
                               "CHEXA " + first.id + " (PID " + pid + ")", first.line) +
        test::left_out_warning(LeftOut::ChexaMidSideGrids, 1, "CHEXA " + first.id, first.line);
    EXPECT_NE(r.out.find(said + "***NORMAL END***\r\n"), std::string::npos) << r.out;
    const std::string list = slurp("rada_ra2ri6_vor.lst");
    EXPECT_NE(list.find("  layer2=        0\r\n" + said), std::string::npos) << list;
    const std::string deck = slurp("box.inp");
    EXPECT_NE(deck.find("SOLID3D        1\r\n" + item), std::string::npos) << item << deck;
  }
}

}  // namespace
}  // namespace rada
