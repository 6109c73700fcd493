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
    const char* key;
    std::string what;
  } const kCases[] = {
      {"1", "CQUAD4  ",
       "WARNING ! CTRIA3/CQUAD4 CARDS WHOSE PID IS NO PSHELL OF THE FILE (OR A PSHELL WITH MID2 "
       "BELOW -1) ARE NOT CONVERTED. COUNT: 6. FIRST: CQUAD4 "},
      {"2", "CQUAD9  ",
       "WARNING ! ELEMENT CARDS OF KINDS THIS PROGRAM DOES NOT CONVERT ARE PASSED OVER. COUNT: 6. "
       "FIRST: CQUAD9 "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("gmsh element order ") + c.order);
    const std::string command = std::string("gmsh -2 -order ") + c.order +
                                " rectangle.geo -format bdf -o rectangle.nas > gmsh.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << slurp("gmsh.log");
    const std::string bulk = slurp("rectangle.nas");
    const FirstCard first = first_card(bulk, c.key);
    ASSERT_GT(first.line, 0) << bulk;
    // The first plate names property 1, as the geometry's surface is numbered.
    const std::string text = c.what + first.id + (c.order[0] == '1' ? " (PID 1)" : "") +
                             " ON LINE " + std::to_string(first.line) + ".";

    const test::RunResult r = run("1\nrectangle.nas\n10\n1\n");
    EXPECT_EQ(r.exit_status, 0) << r.out;
    EXPECT_NE(r.out.find(test::warning(text) + "***NORMAL END***\r\n"), std::string::npos) << r.out;
    const std::string list = slurp("rada_ra2ri6_vor.lst");
    EXPECT_NE(list.find("  layer2=        0\r\n" + test::warning(text)), std::string::npos) << list;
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

}  // namespace
}  // namespace rada
