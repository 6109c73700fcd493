// The bulk-data reader of conversion 1 on small files written here: number
// forms and field layouts in both widths, the three coordinate modes, the
// property kinds of PSHELL, the MAT1 merge, the element families, the SPC1
// boundary codes, and what the reader does with files it cannot take whole.
#include "nastran_import/bulk_reader.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "import_fixture.hpp"
#include "io/record_io.hpp"
#include "nastran_import/bulk_file.hpp"
#include "nastran_import/material_merge.hpp"

namespace rada {
namespace {

using test::large;
using test::left_out_warning;
using test::small;

// Each TEST_F starts from the fixture's state; a test that loops over cases calls fresh() at the
// top of each pass, so one read does not add rows to the tables the previous read filled.
class BulkReader : public test::ImportTest {};

// ---- numbers and layouts --------------------------------------------------------

struct NumberCase {
  // The field exactly as it stands on the card, and the value the reader must make of it.
  const char* text;
  double value;
};

// Every real form a field may hold: with and without a point, with an
// exponent letter, with only the exponent's sign as NASTRAN writes it, and
// blank.
const NumberCase kNumbers[] = {
    {"1.0", 1.0},      {"1.", 1.0},        {"1", 1.0},           {"-2.5", -2.5},
    {".5", 0.5},       {"2.5E+3", 2500.0}, {"2.5e3", 2500.0},    {"2.5+3", 2500.0},
    {"2.5-3", 0.0025}, {"-1.2-1", -0.12},  {"1.5D2", 150.0},     {"", 0.0},
    {" 7.25", 7.25},   {"-0.0", 0.0},      {"1.0E-10", 1.0e-10}, {"12345678", 12345678.0},
};

// Each number form is X1 of its own GRID, X2 is a fixed 9.0 and X3 is the GRID's index. Answer 1
// takes z from X3, so node_z(i) == i also shows that each continuation line was paired with its
// own card.
TEST_F(BulkReader, ReadsEveryNumberFormInBothFieldWidths) {
  // The same list of forms is read once in small field and once in large field, from a fresh model
  // each time.
  for (bool wide : {false, true}) {
    fresh();
    std::string bulk;
    int id = 0;
    for (const NumberCase& c : kNumbers) {
      // The GRID identifier doubles as the row index the loop below checks, 1 up to 16.
      const std::string number = std::to_string(++id);
      const std::string z = std::to_string(id) + ".0";
      // In large field the four first-line fields fill the GRID* line, and X3 moves to the
      // continuation line that starts with *.
      if (wide)
        bulk += large("GRID*", {number, "0", c.text, "9.0"}) + large("*", {z});
      else
        bulk += small("GRID", {number, "0", c.text, "9.0", z});
    }
    // ierr starts at -1, so the ASSERT below shows that read_bulk itself set it to 0.
    std::int32_t ierr = -1;
    // An empty string means the reader wrote nothing to the console, so no form raised a warning.
    EXPECT_EQ(read_bulk(bulk, 1, ierr), "");
    ASSERT_EQ(ierr, 0);
    const NodeTable& n = model().node_table;
    ASSERT_EQ(model().ndpt, id);
    for (int i = 1; i <= id; ++i) {
      EXPECT_EQ(n.node_no(i), i);
      // Exact equality: "2.5-3" must give the same double as the literal 0.0025, and the blank
      // field must give 0.0.
      EXPECT_EQ(n.node_x(i), kNumbers[i - 1].value) << kNumbers[i - 1].text << " wide " << wide;
      EXPECT_EQ(n.node_z(i), double(i)) << "wide " << wide;
    }
  }
}

// The field width, the coordinate answer passed to read_bulk, the three-dimensional mode set in
// the dialogue, and the expected x, z and kept y.
struct ModeCase {
  bool wide;
  std::int32_t coord;
  std::int32_t mode_3d;
  double x, z, y;
};

// GRID 1 with CP 0 and X1, X2, X3 = 1.0, 2.0, 3.0.
const ModeCase kModes[] = {
    {false, 0, 0, 1.0, 2.0, 0.0}, {false, 1, 0, 1.0, 3.0, 0.0}, {false, 1, 2, 1.0, 3.0, 2.0},
    {true, 0, 0, 1.0, 2.0, 0.0},  {true, 1, 0, 1.0, 3.0, 0.0},  {true, 1, 2, 1.0, 3.0, 2.0},
};

// With X1, X2, X3 = 1, 2, 3: answer 0 gives x = 1 and z = X2 = 2, and answer 1 gives z = X3 = 3.
// Mode 2 also keeps X2 = 2.0 as the GRID's y. Each combination is checked in both field widths.
TEST_F(BulkReader, TakesTheCoordinatesOfTheChosenPlane) {
  for (const ModeCase& c : kModes) {
    fresh();
    // The mode is read from the dialogue during the read, so it has to be set before read_bulk is
    // called.
    dialogue().opt_3d_mode = c.mode_3d;
    const std::string bulk = c.wide ? large("GRID*", {"1", "0", "1.0", "2.0"}) + large("*", {"3.0"})
                                    : small("GRID", {"1", "0", "1.0", "2.0", "3.0"});
    std::int32_t ierr = -1;
    // The coordinate answer is the second argument; it picks which of X2 or X3 becomes z.
    EXPECT_EQ(read_bulk(bulk, c.coord, ierr), "");
    // Placed after the read so that the trace labels the assertions, not the read's own console
    // comparison.
    SCOPED_TRACE(testing::Message()
                 << "wide " << c.wide << " coord " << c.coord << " 3d " << c.mode_3d);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(model().ndpt, 1);
    EXPECT_EQ(model().node_table.node_x(1), c.x);
    EXPECT_EQ(model().node_table.node_z(1), c.z);
    // The y of each GRID is kept for the split of a three-dimensional model.
    if (c.mode_3d == 2) {
      // In mode 2 there is one y entry per GRID, indexed from 1 like the node columns.
      ASSERT_EQ(column_groups().grid_y.size(), 1);
      EXPECT_EQ(column_groups().grid_y(1), c.y);
    } else {
      // Outside mode 2 no y is stored at all.
      EXPECT_TRUE(column_groups().grid_y.empty());
    }
    // Only a GRID off the plane y = 0 is also a three-dimensional node.
    EXPECT_EQ(model().ndpt3, c.mode_3d == 2 ? 1 : 0);
  }
}

// The plane is y = 0. GRID 10 lies on it; 11 lies off it by only 1e-12, so the comparison has no
// tolerance at that scale; GRID 12 is in large field with a blank CP and lies at y = -0.5.
TEST_F(BulkReader, KeepsTheGridsOffThePlaneAlsoAsThreeDimensionalNodes) {
  dialogue().opt_3d_mode = 2;
  dialogue().opt_plane_y = 0.0;
  const std::string bulk = small("GRID", {"10", "0", "1.0", "0.0", "-4.0"}) +
                           small("GRID", {"11", "0", "2.0", "1.0E-12", "-5.0"}) +
                           large("GRID*", {"12", "", "3.0", "-0.5"}) + large("*", {"-6.0"});
  std::int32_t ierr = -1;
  EXPECT_EQ(read_bulk(bulk, 1, ierr), "");
  ASSERT_EQ(ierr, 0);
  const DeckModel& m = model();
  EXPECT_EQ(m.ndpt, 3);
  const std::vector<std::int32_t> all{10, 11, 12};
  EXPECT_EQ(m.node_table.node_no.storage(), all);
  // Only the two GRIDs off the plane count as three-dimensional nodes, yet all three remain plane
  // nodes.
  ASSERT_EQ(m.ndpt3, 2);
  const Node3dTable& n3 = m.node3d_table;
  // Size 3 against a count of 2: the columns are allocated for every GRID, and ndpt3 tells how
  // many rows are filled.
  EXPECT_EQ(n3.node3d_no.size(), 3);  // room for every GRID
  // The three-dimensional rows keep file order: 11 first, then 12.
  EXPECT_EQ(n3.node3d_no(1), 11);
  EXPECT_EQ(n3.node3d_x(1), 2.0);
  EXPECT_EQ(n3.node3d_y(1), 1.0e-12);
  EXPECT_EQ(n3.node3d_z(1), -5.0);
  EXPECT_EQ(n3.node3d_no(2), 12);
  EXPECT_EQ(n3.node3d_y(2), -0.5);
  EXPECT_EQ(n3.node3d_z(2), -6.0);
  const std::vector<double> y{0.0, 1.0e-12, -0.5};
  // grid_y holds every GRID's y, including the 0.0 of the one on the plane.
  EXPECT_EQ(column_groups().grid_y.storage(), y);
}

// GRIDs 1, 3 and 4 name CP 5 and GRID 2 names CP 0. With answer 0, x comes from X1 and z from X2
// as written, whatever the CP.
TEST_F(BulkReader, WarnsOfEveryGridInAnotherCoordinateSystem) {
  const std::string bulk = small("GRID", {"1", "5", "1.0", "2.0", "3.0"}) +
                           small("GRID", {"2", "0", "4.0", "5.0", "6.0"}) +
                           small("GRID", {"3", "5", "7.0", "8.0", "9.0"}) +
                           large("GRID*", {"4", "5", "10.0", "11.0"}) + large("*", {"12.0"});
  std::int32_t ierr = -1;
  const std::string w = test::coordinate_system_warning();
  // One warning for each GRID with another system, the large-field one included: three copies of
  // the same text.
  EXPECT_EQ(read_bulk(bulk, 0, ierr), w + w + w);
  EXPECT_EQ(ierr, 0);
  const std::vector<double> x{1.0, 4.0, 7.0, 10.0}, z{2.0, 5.0, 8.0, 11.0};
  EXPECT_EQ(model().node_table.node_x.storage(), x);
  EXPECT_EQ(model().node_table.node_z.storage(), z);
}

// ---- properties and elements ------------------------------------------------------

TEST_F(BulkReader, SortsPlateElementsByTheKindOfTheirPshell) {
  // The fourth PSHELL field (MID2) decides where a PID's plates go: -1 to SOLID, blank to JOINTA,
  // a positive value to SHELL, -2 to none. Elements 104, 105, 106 and 108 find no kind; PSHELL 0
  // comes only after 108.
  const std::string bulk =
      small("PSHELL", {"1", "11", "0.0", "-1"}) +                  // plane strain: SOLID
      large("PSHELL*", {"2", "12", "0.0", ""}) + large("*", {}) +  // membrane: JOINTA
      small("PSHELL", {"3", "13", "0.0", "3"}) +                   // plate: SHELL
      small("PSHELL", {"4", "14", "0.0", "-2"}) +                  // no property
      small("PBEAM", {"5", "15", "1.0", "2.0"}) + "+\n+\n" + small("+", {"0.0", "0.0"}) +
      small("CQUAD4", {"101", "1", "1", "2", "3", "4"}) +
      small("CTRIA3", {"102", "2", "5", "6", "7"}) + large("CQUAD4*", {"103", "3", "1", "2"}) +
      large("*", {"3", "4"}) + small("CTRIA3", {"104", "4", "1", "2", "3"}) +  // PID of MID2 -2
      small("CQUAD4", {"105", "5", "1", "2", "3", "4"}) +  // PID of a PBEAM only
      small("CQUAD4", {"106", "9", "1", "2", "3", "4"}) +  // beyond every PSHELL PID
      large("CTRIA3*", {"107", "1", "11", "12"}) + large("*", {"13"}) +
      small("CQUAD4", {"108", "0", "1", "2", "3", "4"}) +  // PID 0
      small("PSHELL", {"0", "16", "0.0", "-1"});           // a row, but no kind
  std::int32_t ierr = -1;
  // The file has no MAT1, and four plates fall out.
  EXPECT_EQ(read_bulk(bulk, 0, ierr),
            left_out_warning(LeftOut::PropertiesWithoutMat1, 5, "PSHELL 1 (MID 11)", 1) +
                left_out_warning(LeftOut::PlatesWithoutKind, 4, "CTRIA3 104 (PID 4)", 14));
  ASSERT_EQ(ierr, 0);
  const DeckModel& m = model();
  // Two rows: PSHELL 1 and the trailing PSHELL 0, in file order.
  EXPECT_EQ(m.msolid, 2);
  EXPECT_EQ(m.msolid_table.msolid_no.storage(), (std::vector<std::int32_t>{1, 0}));
  EXPECT_EQ(m.mjonta, 1);
  EXPECT_EQ(m.mjonta_table.mjonta_no(1), 2);
  EXPECT_EQ(m.mshell, 1);
  EXPECT_EQ(m.mshell_table.mshell_no(1), 3);
  // The PBEAM adds a beam property even though no plate can use it.
  EXPECT_EQ(m.mbeam, 1);

  const SolidTable& s = m.solid_table;
  // Both plates of PID 1 go to SOLID: the quadrilateral 101 and the large-field triangle 107.
  ASSERT_EQ(m.nsolel, 2);
  EXPECT_EQ(s.solid_no.storage(), (std::vector<std::int32_t>{101, 107}));
  EXPECT_EQ(s.solid_n1.storage(), (std::vector<std::int32_t>{1, 11}));
  EXPECT_EQ(s.solid_n2.storage(), (std::vector<std::int32_t>{2, 12}));
  EXPECT_EQ(s.solid_n3.storage(), (std::vector<std::int32_t>{3, 13}));
  // A triangle fills the fourth node column with its third node, 13 here.
  EXPECT_EQ(s.solid_n4.storage(), (std::vector<std::int32_t>{4, 13}));
  // The element's material column holds its PID (1), not the PSHELL's MID 11.
  EXPECT_EQ(s.solid_mat.storage(), (std::vector<std::int32_t>{1, 1}));

  const JointaTable& j = m.jointa_table;
  ASSERT_EQ(m.njona, 1);
  EXPECT_EQ(j.jointa_no(1), 102);
  EXPECT_EQ(j.jointa_n1(1), 5);
  EXPECT_EQ(j.jointa_n2(1), 6);
  EXPECT_EQ(j.jointa_n3(1), 7);
  // The triangle 102 again repeats node 7 as its fourth node.
  EXPECT_EQ(j.jointa_n4(1), 7);
  EXPECT_EQ(j.jointa_mat(1), 2);

  const ShellTable& sh = m.shell_table;
  ASSERT_EQ(m.nstsel, 1);
  EXPECT_EQ(sh.shell_no(1), 103);
  // The fourth node of CQUAD4* 103 comes from its continuation line.
  EXPECT_EQ(sh.shell_n4(1), 4);
  EXPECT_EQ(sh.shell_mat(1), 3);
}

// Both PSHELL 1 cards add a property row, one SOLID and one SHELL, but the element follows the
// kind of the later card: MID2 5 sends it to SHELL.
TEST_F(BulkReader, GivesAPidTheKindOfItsLastPshell) {
  const std::string bulk = small("PSHELL", {"1", "1", "0.0", "-1"}) +
                           small("PSHELL", {"1", "1", "0.0", "5"}) +
                           small("CQUAD4", {"7", "1", "1", "2", "3", "4"});
  std::int32_t ierr = -1;
  read_bulk(bulk, 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(model().msolid, 1);
  EXPECT_EQ(model().mshell, 1);
  EXPECT_EQ(model().nsolel, 0);
  ASSERT_EQ(model().nstsel, 1);
  EXPECT_EQ(model().shell_table.shell_no(1), 7);
}

// A small PBEAM spans four lines with K1 and K2 on the fourth; the large one spans seven with them
// on the last. Each PVISC whose PID2 is filled adds two spring properties, so 7, 28 and 8 give 7,
// 17, 8, 28 and 38.
TEST_F(BulkReader, ReadsBeamSpringAndSolidPropertiesInBothWidths) {
  const std::string bulk =
      small("PBEAM", {"5", "15", "2.0", "3.0"}) + "+\n+\n" + small("+", {"0.5", "0.6"}) +
      large("PBEAM*", {"6", "16", "4.0", "5.0"}) + "*\n*\n*\n*\n*\n" + large("*", {"0.7", "0.8"}) +
      // A PVISC's second property (PID2, CE2, CR2) is a property of its own.
      small("PVISC", {"7", "1.0", "2.0", "17", "3.0", "4.0"}) +
      large("PVISC*", {"8", "1.0", "2.0"}) + large("*", {}) +
      large("PVISC*", {"28", "1.0", "2.0", "38"}) + large("*", {"3.0", "4.0"}) +
      small("PSOLID", {"9", "19"}) + large("PSOLID*", {"10", "20"}) + large("*", {}) +
      small("PBAR", {"11", "21"}) + large("PBAR*", {"12", "22"}) + large("*", {});
  // PBEAM 5 and 6 and PSOLID 9 and 10 are the four without a MAT1; the three-dimensional warning
  // comes first.
  std::int32_t ierr = -1;
  // PVISC names no material and PBAR makes no property: neither is counted.
  EXPECT_EQ(read_bulk(bulk, 0, ierr),
            test::three_dimensional_part_warning() +
                left_out_warning(LeftOut::PropertiesWithoutMat1, 4, "PBEAM 5 (MID 15)", 1));
  ASSERT_EQ(ierr, 0);
  const DeckModel& m = model();
  const MbeamTable& b = m.mbeam_table;
  ASSERT_EQ(m.mbeam, 2);
  EXPECT_EQ(b.mbeam_no.storage(), (std::vector<std::int32_t>{5, 6}));
  EXPECT_EQ(b.mbeam_area.storage(), (std::vector<double>{2.0, 4.0}));
  EXPECT_EQ(b.mbeam_inertia.storage(), (std::vector<double>{3.0, 5.0}));
  // K1 comes from the fourth line of the small card and from the seventh line of the large one.
  EXPECT_EQ(b.mbeam_k1.storage(), (std::vector<double>{0.5, 0.7}));
  EXPECT_EQ(b.mbeam_k2.storage(), (std::vector<double>{0.6, 0.8}));
  EXPECT_EQ(m.msprg, 5);
  // Each PID2 property follows its own PID1 in file order.
  EXPECT_EQ(m.msprg_table.msprg_no.storage(), (std::vector<std::int32_t>{7, 17, 8, 28, 38}));
  EXPECT_EQ(m.msolid3, 2);
  EXPECT_EQ(m.msolid3d_table.msolid3d_no.storage(), (std::vector<std::int32_t>{9, 10}));
  // With no PSHELL in the file, no plane property is made.
  EXPECT_EQ(m.msolid + m.mjonta + m.mshell, 0);
}

// A tab alone in the PID2 field counts as blank: a single spring property and no read error, in
// either width.
TEST_F(BulkReader, TakesAPviscWhosePid2HoldsATabAsOneProperty) {
  const std::string kCases[] = {
      small("PVISC", {"7", "1.0", "2.0", "\t", "3.0"}),
      large("PVISC*", {"8", "1.0", "2.0", "\t"}) + large("*", {"3.0"}),
  };
  for (const std::string& pvisc : kCases) {
    fresh();
    std::int32_t ierr = -1;
    // A plain GRID comes before the PVISC, and the empty console shows that the tab raised no
    // warning.
    EXPECT_EQ(read_bulk(small("GRID", {"1", "0", "0.0", "0.0", "0.0"}) + pvisc, 0, ierr), "")
        << pvisc;
    EXPECT_EQ(ierr, 0) << pvisc;
    EXPECT_EQ(model().msprg, 1) << pvisc;
    // Character 5 is '*' only in "PVISC*", so the expected PID is 8 for the large card and 7 for
    // the small one.
    EXPECT_EQ(model().msprg_table.msprg_no.storage(),
              (std::vector<std::int32_t>{pvisc[5] == '*' ? 8 : 7}))
        << pvisc;
  }
}

TEST_F(BulkReader, TakesBeamsSpringsBarsAndHexahedraWhateverTheirPid) {
  const std::string bulk =
      small("CBEAM", {"201", "5", "1", "2", "0.0", "1.0", "0.0"}) +
      large("CVISC*", {"202", "6", "3", "4"}) +
      small("CBAR", {"203", "99", "5", "6", "0.0", "1.0", "0.0"}) +
      small("CHEXA", {"301", "7", "1", "2", "3", "4", "5", "6"}) + small("+", {"7", "8"}) +
      large("CHEXA*", {"302", "7", "11", "12"}) + large("*", {"13", "14", "15", "16"}) +
      large("*", {"17", "18"}) +
      small("CQUAD4", {"300", "1", "1", "2", "3", "4"});  // no PSHELL in the file
  // CBEAM, CVISC and both CHEXAs make the four elements without a property; the CBAR is not
  // counted.
  std::int32_t ierr = -1;
  // The beams, springs and hexahedra are taken, and said, for the file has
  // none of their properties; a CBAR's PID names none.
  EXPECT_EQ(read_bulk(bulk, 0, ierr),
            test::three_dimensional_part_warning() +
                left_out_warning(LeftOut::PlatesWithoutKind, 1, "CQUAD4 300 (PID 1)", 9) +
                left_out_warning(LeftOut::ElementsWithoutProperty, 4, "CBEAM 201 (PID 5)", 1));
  ASSERT_EQ(ierr, 0);
  const DeckModel& m = model();
  // No plane element is made, since the one plate fell out.
  EXPECT_EQ(m.nsolel + m.njona + m.nstsel, 0);
  ASSERT_EQ(m.nbeael, 1);
  EXPECT_EQ(m.beam_table.beam_no(1), 201);
  EXPECT_EQ(m.beam_table.beam_n1(1), 1);
  EXPECT_EQ(m.beam_table.beam_n2(1), 2);
  // The material column holds the CBEAM's PID, 5.
  EXPECT_EQ(m.beam_table.beam_mat(1), 5);
  ASSERT_EQ(m.nsprel, 1);
  EXPECT_EQ(m.spring_table.spring_no(1), 202);
  EXPECT_EQ(m.spring_table.spring_n1(1), 3);
  EXPECT_EQ(m.spring_table.spring_n2(1), 4);
  EXPECT_EQ(m.spring_table.spring_mat(1), 6);
  // The CBAR goes to the rigid table, with its two extra columns set to 0.
  ASSERT_EQ(m.nrigel, 1);
  EXPECT_EQ(m.rigid_table.rigid_no(1), 203);
  EXPECT_EQ(m.rigid_table.rigid_n1(1), 5);
  EXPECT_EQ(m.rigid_table.rigid_n2(1), 6);
  EXPECT_EQ(m.rigid_table.rigid_col33(1), 0);
  EXPECT_EQ(m.rigid_table.rigid_col41(1), 0);
  const Solid3dTable& h = m.solid3d_table;
  // The small CHEXA has its seventh and eighth grids on a + line; the large one has them on its
  // second continuation line.
  ASSERT_EQ(m.nsolel3, 2);
  EXPECT_EQ(h.solid3d_no.storage(), (std::vector<std::int32_t>{301, 302}));
  const std::vector<std::vector<std::int32_t>> nodes{{1, 11}, {2, 12}, {3, 13}, {4, 14},
                                                     {5, 15}, {6, 16}, {7, 17}, {8, 18}};
  const Column<std::int32_t>* cols[] = {&h.solid3d_n1, &h.solid3d_n2, &h.solid3d_n3, &h.solid3d_n4,
                                        &h.solid3d_n5, &h.solid3d_n6, &h.solid3d_n7, &h.solid3d_n8};
  // Each of the eight node columns is checked across both hexahedra at once.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(cols[k]->storage(), nodes[std::size_t(k)]) << k + 1;
  // As with the other families, the material column keeps the PID, 7.
  EXPECT_EQ(h.solid3d_mat.storage(), (std::vector<std::int32_t>{7, 7}));
  EXPECT_EQ(h.solid3d_col81.storage(), (std::vector<std::int32_t>{0, 0}));
}

// ---- materials -------------------------------------------------------------------

struct RuleCase {
  // The MAT1's E, G and NU as given, the expected shear modulus and whether one could be found,
  // and the expected Poisson ratio and whether it is written.
  double e, g, nu;
  double shear;
  bool derivable;
  double poisson;
  bool written;
};

// E 200 with G 80 gives NU = 200/(2·80) − 1 = 0.25. E 200 with NU 0.25 gives G = 200/(2·1.25) =
// 80. E alone gives G = 200/2 = 100 and no NU. NU −0.5 gives G = 200/(2·0.5) = 200. NU −1 with G
// 40 gives 200/80 − 1 = 1.5.
const RuleCase kRules[] = {
    {200.0, 80.0, 0.0, 80.0, true, 0.25, true},    // NU from E and G
    {200.0, 0.0, 0.25, 80.0, true, 0.25, true},    // G from E and NU
    {200.0, 0.0, 0.0, 100.0, true, 0.0, false},    // E alone
    {200.0, 50.0, 0.3, 50.0, true, 0.3, true},     // both given stay
    {200.0, 0.0, -0.5, 200.0, true, 0.0, false},   // a negative NU divides all the same
    {200.0, -10.0, -1.0, 0.0, false, 0.0, false},  // NU = -1 and no G: no modulus
    {200.0, 40.0, -1.0, 40.0, true, 1.5, true},    // NU = -1 with a G is no problem
};

// The two functions run on a MAT1 row built in place, with no bulk file read.
TEST(MaterialRules, DeriveTheMissingConstantOfThePlaneFamilies) {
  for (const RuleCase& c : kRules) {
    Mat1Row m;
    m.e = c.e;
    m.g = c.g;
    m.nu = c.nu;
    SCOPED_TRACE(testing::Message() << "E " << c.e << " G " << c.g << " NU " << c.nu);
    const ShearModulus s = plane_shear_modulus(m);
    EXPECT_EQ(s.value, c.shear);
    EXPECT_EQ(s.derivable, c.derivable);
    const PoissonRatio p = plane_poisson_ratio(m);
    EXPECT_EQ(p.written, c.written);
    // A ratio that is not written has no value worth comparing.
    if (c.written) {
      EXPECT_EQ(p.value, c.poisson);
    }
  }
}

// MAT1 7 appears twice, and PSHELL 1 and PBEAM 2 both name it. MID 8 feeds the PSOLID, 9 the
// joint, 11 and 12 the plates. MID 10 belongs to a PSHELL of no kind, and MID 99 belongs to no
// property.
TEST_F(BulkReader, MergesEachMat1IntoEveryPropertyThatNamesIt) {
  // MAT1: MID, E, G, NU, RHO, A, TREF, GE.
  const std::string bulk =
      small("PSHELL", {"1", "7", "0.0", "-1"}) +                // MSOLID, MID 7
      small("PBEAM", {"2", "7", "1.0", "1.0"}) + "+\n+\n+\n" +  // MBEAM, MID 7
      small("PSOLID", {"3", "8"}) +                             // MSOLID3D, MID 8
      small("PSHELL", {"4", "9", "0.0", ""}) +                  // MJONTA, MID 9
      small("PSHELL", {"5", "10", "0.0", "-2"}) +               // no property
      small("PSHELL", {"6", "11", "0.0", "6"}) +                // MSHELL, MID 11
      small("PSHELL", {"12", "12", "0.0", "12"}) +              // MSHELL, MID 12
      small("MAT1", {"7", "200.0", "80.0", "", "1.5", "", "", "0.05"}) +
      large("MAT1*", {"8", "200.0", "", "0.3"}) + large("*", {"2.0", "", "", "0.05"}) +
      small("MAT1", {"9", "200.0", "", "0.25"}) + small("MAT1", {"10", "200.0", "80.0"}) +
      small("MAT1", {"11", "200.0"}) + small("MAT1", {"12", "200.0", "", "-1.0", "3.0"}) +
      small("MAT1", {"99", "1.0", "1.0", "0.1", "1.0"}) +  // names nothing
      small("MAT1", {"7", "300.0", "100.0"});              // MID 7 again
  // In mode 2 the PSOLID is read without the three-dimensional warning the earlier tests expect,
  // so the console below holds only the shear warning.
  dialogue().opt_3d_mode = 2;
  std::int32_t ierr = -1;
  // The only warning concerns MID 12, where NU = −1 and G is blank.
  EXPECT_EQ(read_bulk(bulk, 1, ierr), test::no_shear_modulus_warning(12));
  ASSERT_EQ(ierr, 0);
  const DeckModel& m = model();
  // The second MAT1 7 replaces what the first one set; its blank RHO is 0.
  EXPECT_EQ(m.msolid_table.msolid_g1(1), 100.0);
  // 0.5 = 300/(2·100) − 1, from the second MAT1 7.
  EXPECT_EQ(m.msolid_table.msolid_nu(1), 0.5);
  EXPECT_EQ(m.msolid_table.msolid_dens(1), 0.0);
  EXPECT_EQ(m.msolid_table.msolid_damp(1), 0.0);  // GE reaches no plane family
  // The beam shares MID 7: the second MAT1 7 replaced its values as well.
  EXPECT_EQ(m.mbeam_table.mbeam_g(1), 100.0);
  EXPECT_EQ(m.mbeam_table.mbeam_nu(1), 0.5);
  EXPECT_EQ(m.mbeam_table.mbeam_dens(1), 0.0);
  // The three-dimensional rule derives nothing from E.
  const Msolid3dTable& h = m.msolid3d_table;
  // The large-field MAT1 8 gives no G, and none is derived for the three-dimensional table.
  EXPECT_EQ(h.msolid3d_g1(1), 0.0);
  EXPECT_EQ(h.msolid3d_g2(1), 0.0);
  EXPECT_EQ(h.msolid3d_nu(1), 0.3);
  EXPECT_EQ(h.msolid3d_dens(1), 2.0);
  EXPECT_EQ(h.msolid3d_damp(1), 0.05);
  // Every shear column of a joint holds the one shear value.
  const MjontaTable& j = m.mjonta_table;
  // 80 = 200/(2·1.25), from MAT1 9's NU of 0.25.
  EXPECT_EQ(j.mjonta_col25(1), 80.0);
  EXPECT_EQ(j.mjonta_col41(1), 80.0);
  EXPECT_EQ(j.mjonta_l2_col25(1), 80.0);
  EXPECT_EQ(j.mjonta_l2_col41(1), 80.0);
  EXPECT_EQ(j.mjonta_col57(1), 0.0);
  EXPECT_EQ(j.mjonta_l2_col57(1), 0.0);
  // E alone; then NU = -1 without G, whose modulus stays 0.
  const MshellTable& s = m.mshell_table;
  // MID 11 gives 200/2 = 100; MID 12 has no modulus.
  EXPECT_EQ(s.mshell_g.storage(), (std::vector<double>{100.0, 0.0}));
  EXPECT_EQ(s.mshell_nu.storage(), (std::vector<double>{0.0, 0.0}));
  EXPECT_EQ(s.mshell_dens.storage(), (std::vector<double>{0.0, 3.0}));
}

// All six properties name MID 5, whose NU is 200/(2·80) − 1 = 0.25. PSHELL 8 and 9 leave MID1
// blank. The last MAT1 leaves MID blank too and gives G = 300/(2·1.25) = 120.
TEST_F(BulkReader, GivesAMat1SharedByPropertiesToEveryOneOfThem) {
  // MAT1: MID, E, G, NU, RHO, A, TREF, GE.
  const std::string bulk =
      small("PSHELL", {"1", "5", "0.0", "-1"}) +                // MSOLID, MID 5
      small("PSHELL", {"2", "5", "0.0", "-1"}) +                // MSOLID, MID 5
      small("PSHELL", {"3", "5", "0.0", ""}) +                  // MJONTA, MID 5
      small("PSHELL", {"4", "5", "0.0", "4"}) +                 // MSHELL, MID 5
      small("PBEAM", {"6", "5", "1.0", "1.0"}) + "+\n+\n+\n" +  // MBEAM, MID 5
      small("PSOLID", {"7", "5"}) +                             // MSOLID3D, MID 5
      small("PSHELL", {"8", "", "0.0", "-1"}) +                 // MSOLID, blank MID1
      small("PSHELL", {"9", "", "0.0", ""}) +                   // MJONTA, blank MID1
      small("MAT1", {"5", "200.0", "80.0", "", "1.8", "", "", "0.05"}) +
      small("MAT1", {"", "300.0", "", "0.25", "2.0"});  // MID 0 reaches the solids only
  dialogue().opt_3d_mode = 2;
  std::int32_t ierr = -1;
  EXPECT_EQ(read_bulk(bulk, 1, ierr),
            left_out_warning(LeftOut::PropertiesWithoutMat1, 1, "PSHELL 9 (MID 0)", 11));
  ASSERT_EQ(ierr, 0);
  const DeckModel& m = model();
  const MsolidTable& s = m.msolid_table;
  EXPECT_EQ(s.msolid_no.storage(), (std::vector<std::int32_t>{1, 2, 8}));
  // 80 for the two properties of MID 5, and 120 derived for the blank-MID property 8.
  EXPECT_EQ(s.msolid_g1.storage(), (std::vector<double>{80.0, 80.0, 120.0}));
  EXPECT_EQ(s.msolid_nu.storage(), (std::vector<double>{0.25, 0.25, 0.25}));
  EXPECT_EQ(s.msolid_dens.storage(), (std::vector<double>{1.8, 1.8, 2.0}));
  const MjontaTable& j = m.mjonta_table;
  EXPECT_EQ(j.mjonta_no.storage(), (std::vector<std::int32_t>{3, 9}));
  // The joint with a blank MID1 keeps 0 in every column.
  EXPECT_EQ(j.mjonta_col25.storage(), (std::vector<double>{80.0, 0.0}));
  EXPECT_EQ(j.mjonta_l2_col41.storage(), (std::vector<double>{80.0, 0.0}));
  const MshellTable& sh = m.mshell_table;
  EXPECT_EQ(sh.mshell_g.storage(), (std::vector<double>{80.0}));
  EXPECT_EQ(sh.mshell_nu.storage(), (std::vector<double>{0.25}));
  EXPECT_EQ(sh.mshell_dens.storage(), (std::vector<double>{1.8}));
  const MbeamTable& b = m.mbeam_table;
  EXPECT_EQ(b.mbeam_g.storage(), (std::vector<double>{80.0}));
  EXPECT_EQ(b.mbeam_nu.storage(), (std::vector<double>{0.25}));
  EXPECT_EQ(b.mbeam_dens.storage(), (std::vector<double>{1.8}));
  const Msolid3dTable& h = m.msolid3d_table;
  EXPECT_EQ(h.msolid3d_g1(1), 80.0);
  EXPECT_EQ(h.msolid3d_g2(1), 80.0);
  EXPECT_EQ(h.msolid3d_dens(1), 1.8);
  EXPECT_EQ(h.msolid3d_damp(1), 0.05);
}

// ---- SPC1 -------------------------------------------------------------------------

struct CodeCase {
  // A NASTRAN component string as a number, and the code the deck uses for it.
  std::int64_t c;
  std::int32_t code;
};

// NASTRAN components of the X-Y plane to the deck's: y is the deck's z.
const CodeCase kCodes[] = {
    {123, 123}, {12, 13},   {246, 345},  {35, 26},  {123456, 123456}, {0, -1},
    {789, -1},  {1, 1},     {2, 3},      {3, 2},    {5, 6},           {6, 5},
    {4, 4},     {321, 123}, {1123, 123}, {-12, 13}, {10, 1},
};

// Answer 0 maps y to the deck's z, so 2 and 3 trade places, and so do 5 and 6. For example 246 →
// 3, 4, 5 → 345. The digits come out in ascending order (321 → 123) and repeats are dropped (1123
// → 123). The sign of −12 is ignored and the 0 in 10 is dropped, but 0 alone and 789 give −1.
TEST(PlaneFixCode, SwapsTheSecondAndThirdComponentsOfEachKind) {
  for (const CodeCase& c : kCodes) EXPECT_EQ(plane_fix_code(c.c), c.code) << c.c;
}

// Case control choosing SPC set 1, then GRIDs 1 to 7, each at the origin on one line.
const std::string kSixGrids = [] {
  std::string s = "SOL 101\nCEND\n  SPC = 1\nBEGIN BULK\n";
  for (int i = 1; i <= 7; ++i) s += small("GRID", {std::to_string(i), "0", "0.0", "0.0", "0.0"});
  return s;
}();

// Later cards overwrite earlier ones, and THRU covers only GRIDs that exist. GRID 3 ends with the
// SPC1* code 3, and GRID 7 ends with the last card's 4. GRID 1 differs by answer: 123 stays under
// 0, while under 1 it ends at 0, after the card with component 0.
TEST_F(BulkReader, GivesTheNodesOfTheCaseControlSetTheirBoundaryCodes) {
  const std::string bulk = kSixGrids + small("SPC1", {"1", "123", "1"}) +
                           small("SPC1", {"2", "123", "2"}) +  // another set
                           small("SPC1", {"1", "12", "3"}) +
                           large("SPC1*", {"1", "3", "3"}) +                // replaced
                           small("SPC1", {"1", "246", "4", "5"}) +          // a list of grids
                           small("SPC1", {"1", "35", "6", "THRU", "99"}) +  // a range
                           small("SPC1", {"1", "0", "1"}) +                 // no component
                           small("SPC1", {"1", "1", "77"}) +                // no such grid
                           large("SPC1*", {"1", "4", "7", "THRU"}) + large("*", {"7"});
  // The coordinate answer and the node_fix column expected under it.
  struct {
    std::int32_t coord;
    std::vector<std::int32_t> codes;
  } const kCases[] = {
      {0, {123, 0, 2, 345, 345, 26, 4}},
      {1, {0, 0, 3, 246, 246, 35, 4}},
  };
  for (const auto& c : kCases) {
    fresh();
    std::int32_t ierr = -1;
    EXPECT_EQ(read_bulk(bulk, c.coord, ierr), "");
    ASSERT_EQ(ierr, 0);
    // Answer 0 swaps components through plane_fix_code; answer 1 keeps them as written.
    EXPECT_EQ(model().node_table.node_fix.storage(), c.codes) << "coordinate answer " << c.coord;
  }
}

TEST_F(BulkReader, GivesTheCodeToTheGridsOnEveryLineOfAnSpc1) {
  // SPC set 1 is chosen, and 22 GRIDs start with code 0.
  std::string bulk = "  SPC = 1\n";
  for (int i = 1; i <= 22; ++i)
    bulk += small("GRID", {std::to_string(i), "0", "0.0", "0.0", "0.0"});
  // The code of each card is its own, so that each grid shows which card
  // reached it.
  bulk += small("SPC1", {"1", "1", "1", "2", "3", "4", "5", "6"}) +  // list, small field
          small("+", {"7", "8"}) +                                   //
          large("SPC1*", {"1", "2", "9", "10"}) +                    // list, large field
          large("*", {"11", "12"}) + large("*", {"13"}) +            //
          small("SPC1", {"1", "3", "14", "THRU", "15"}) +            // THRU, small field
          small("+", {"16", "THRU", "17"}) +                         //
          large("SPC1*", {"1", "4", "18", "THRU"}) +                 // THRU, large field
          large("*", {"20"}) +                                       //
          small("SPC1", {"1", "5", "21"}) +
          // Lines that do not continue a card end the SPC1: a card the
          // reader passes over, a comment, and what follows them.
          small("FORCE", {"1", "22", "0", "1.0", "0.0", "0.0", "1.0"}) + "$ loads\n" +
          small("+", {"22"});
  std::int32_t ierr = -1;
  EXPECT_EQ(read_bulk(bulk, 1, ierr), "");
  ASSERT_EQ(ierr, 0);
  // Card 1 reaches 1–8 across its + line, card 2 reaches 9–13 over three large lines, card 3
  // reaches 14–17 with THRU on both lines, card 4 reaches 18–20 with THRU split across lines, and
  // card 5 reaches 21. GRID 22 stays 0.
  EXPECT_EQ(model().node_table.node_fix.storage(),
            (std::vector<std::int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2,
                                       2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 0}));
}

// This case-control line has one leading space, where the other tests use two. The expected
// warning shows the reader finds no SPC line in it, so the set-0 SPC1 with its blank SID reaches
// GRID 1 and set 1 reaches nothing.
TEST_F(BulkReader, TakesSetZeroAndWarnsOnceWhenTheCaseControlHasNoSpcLine) {
  const std::string bulk = " SPC = 1\n" + small("GRID", {"1", "0", "0.0", "0.0", "0.0"}) +
                           small("GRID", {"2", "0", "0.0", "0.0", "0.0"}) +
                           small("SPC1", {"", "1", "1"}) + small("SPC1", {"1", "2", "2"});
  std::int32_t ierr = -1;
  EXPECT_EQ(read_bulk(bulk, 0, ierr), test::no_spc_line_warning());
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(model().node_table.node_fix.storage(), (std::vector<std::int32_t>{1, 0}));
}

// Both cards reach only the first GRID 5, and the later card's code 1 replaces the 2. The second
// GRID 5 keeps 0.
TEST_F(BulkReader, GivesTheCodeToTheFirstOfTwoGridsWithOneNumber) {
  const std::string bulk = "  SPC = 3\n" + small("GRID", {"5", "0", "0.0", "0.0", "0.0"}) +
                           small("GRID", {"5", "0", "1.0", "0.0", "0.0"}) +
                           small("SPC1", {"3", "2", "5"}) +
                           small("SPC1", {"3", "1", "5", "THRU", "5"});
  std::int32_t ierr = -1;
  read_bulk(bulk, 1, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(model().node_table.node_fix.storage(), (std::vector<std::int32_t>{1, 0}));
}

// ---- files the reader cannot take whole --------------------------------------------

struct FailureCase {
  // The case's label, the bulk text, the card name as the warning shows it padded to eight
  // columns, and the line where that card begins.
  const char* what;
  std::string bulk;
  const char* key;
  int line;
};

TEST_F(BulkReader, StopsWithAWarningAtAFieldItCannotRead) {
  const std::string grid = small("GRID", {"1", "0", "0.0", "0.0", "0.0"});
  const std::string shell = small("PSHELL", {"1", "1", "0.0", "-1"});
  const FailureCase kCases[] = {
      {"coordinate", grid + small("GRID", {"2", "0", "1.2.3", "0.0", "0.0"}), "GRID    ", 2},
      {"PSHELL PID", small("PSHELL", {"x", "1", "0.0", "-1"}), "PSHELL  ", 1},
      {"PSHELL MID2", grid + small("PSHELL", {"1", "1", "0.0", "-1-"}), "PSHELL  ", 2},
      {"PSHELL MID1", small("PSHELL", {"1", "1x", "0.0", "-1"}), "PSHELL  ", 1},
      {"plate PID", shell + small("CQUAD4", {"1", "1A", "1", "1", "1", "1"}), "CQUAD4  ", 2},
      {"plate grid", shell + grid + large("CTRIA3*", {"1", "1", "1", "1"}) + large("*", {"abc"}),
       "CTRIA3* ", 3},
      {"MAT1 E", shell + small("MAT1", {"1", "2..0"}), "MAT1    ", 2},
      {"CHEXA grid",
       grid + small("CHEXA", {"1", "1", "1", "1", "1", "1", "x", "1"}) + small("+", {"1", "1"}),
       "CHEXA   ", 2},
      {"SPC1 grid", "  SPC = 1\n" + grid + small("SPC1", {"1", "1", "1", "y"}), "SPC1    ", 3},
      {"PBEAM PID", grid + small("PBEAM", {"8.5", "1", "1.0", "1.0"}), "PBEAM   ", 2},
      {"PBEAM A", small("PBEAM", {"5", "15", "x.0", "1.0"}) + "+\n+\n+\n", "PBEAM   ", 1},
      {"PBEAM K1 on its fourth line",
       small("PBEAM", {"5", "15", "1.0", "1.0"}) + "+\n+\n" + small("+", {"y"}), "PBEAM   ", 1},
      {"PVISC PID1", small("PVISC", {"1A", "0.0", "0.0"}), "PVISC   ", 1},
      {"PVISC PID2", grid + small("PVISC", {"1", "0.0", "0.0", "8.5"}), "PVISC   ", 2},
      {"PSOLID MID", small("PSOLID", {"1", "x"}), "PSOLID  ", 1},
      // The large-field reads have layouts of their own.
      {"PBEAM* K1 on its seventh line",
       large("PBEAM*", {"5", "15", "1.0", "1.0"}) + "*\n*\n*\n*\n*\n" + large("*", {"y"}),
       "PBEAM*  ", 1},
      {"PVISC* PID2", grid + large("PVISC*", {"28", "1.0", "2.0", "3B"}) + large("*", {}),
       "PVISC*  ", 2},
      {"PSOLID* MID", large("PSOLID*", {"10", "x"}) + large("*", {}), "PSOLID* ", 1},
      // The second line holds X3, which only the three-dimensional answer
      // reads.
      {"large-field GRID X3", grid + large("GRID*", {"2", "0", "0.0", "0.0"}) + large("*", {"z"}),
       "GRID*   ", 2},
  };
  for (const FailureCase& c : kCases) {
    fresh();
    dialogue().opt_3d_mode = 2;  // no warning of the CHEXA
    // ierr starts at 0, so the 64 below can only come from the read.
    std::int32_t ierr = 0;
    // Answer 1 makes the large-field GRID* read its second line, where the bad X3 stands.
    const std::string console = read_bulk(c.bulk, 1, ierr);
    EXPECT_EQ(console, test::cannot_read_warning(c.key, c.line)) << c.what;
    EXPECT_EQ(ierr, 64) << c.what;
  }
}

// What a line after a card's line is to that card, and the name of a card
// written so that its key is not read (asked only of a line that ends the
// card above).
TEST(BulkLines, TellAContinuationFromTheNextCard) {
  // An SPC1 line whose field 10 holds the continuation mark `mark`.
  auto marked = [](std::string_view mark) {
    std::string line = "SPC1    1       123     1";
    // Padding to 72 columns puts the mark at column 73, the start of field 10.
    line.resize(72, ' ');
    return line.append(mark);
  };
  const std::string unmarked = "SPC1    1       123     1";
  // The line to classify, the line above it whose mark it may continue, the expected role, and the
  // name misnamed_card finds (empty when it finds none).
  struct {
    const char* line;
    std::string above;
    LineRole role;
    const char* misnamed;
  } const kCases[] = {
      {"+       6", unmarked, LineRole::Continues, ""},
      {"*       -5.0", unmarked, LineRole::Continues, ""},
      {",6", unmarked, LineRole::Continues, ""},
      {"        6       7", unmarked, LineRole::Continues, ""},
      {"        6       7", marked("+C1"), LineRole::Continues, ""},
      {"        GRID", unmarked, LineRole::Continues, ""},  // a value of field 2, not a key
      {"  SPC = 1", unmarked, LineRole::Continues, ""},     // case control
      {"", unmarked, LineRole::PassedOver, ""},
      {"        ", unmarked, LineRole::PassedOver, ""},
      {"   ", marked("+C1"), LineRole::PassedOver, ""},
      {"\t", unmarked, LineRole::PassedOver, ""},
      {" \t \t", unmarked, LineRole::PassedOver, ""},
      {"$ GRID    1", unmarked, LineRole::PassedOver, ""},
      {" GRID    4       0", unmarked, LineRole::Ends, "GRID"},
      {"       CQUAD4* 3", unmarked, LineRole::Ends, "CQUAD4*"},
      {" grid,4,,1.0", unmarked, LineRole::Ends, "grid"},
      {"\tGRID\t4", unmarked, LineRole::Ends, "GRID"},
      {"GRID    4", unmarked, LineRole::Ends, ""},  // the next card's key
      {"grid    4", unmarked, LineRole::Ends, "grid"},
      {"PARAM   POST", unmarked, LineRole::Ends, ""},
      {"ENDDATA", unmarked, LineRole::Ends, ""},
      // A mark that spells a card: columns 2-8 that repeat columns 74-80 of
      // the line above continue it; a name that repeats no mark is a card.
      {" SPC    4       5", marked("+SPC"), LineRole::Continues, "SPC"},
      {" SPC    4       5", marked(" SPC"), LineRole::Continues, "SPC"},
      {" RBE2   4", marked("+RBE2"), LineRole::Continues, "RBE2"},
      {" SPC    4       5", marked("+SPC2"), LineRole::Ends, "SPC"},
      {" SPC    4       5", marked("+MPC"), LineRole::Ends, "SPC"},
      {"  SPC   4       5", marked("+SPC"), LineRole::Ends, "SPC"},
      {" SPC    4       5", unmarked, LineRole::Ends, "SPC"},
  };
  for (const auto& c : kCases) {
    // The mark is taken from the line above and then handed to line_role, so the role depends only
    // on the line itself and that mark.
    EXPECT_EQ(line_role(c.line, continuation_mark(c.above)), c.role) << c.line << " | " << c.above;
    // The CardNamed result points into the line, so in() needs the same line to give the name back
    // as text.
    const CardNamed named = misnamed_card(c.line);
    EXPECT_EQ(named.in(c.line), c.misnamed) << c.line;
  }
}

// Under answer 0 both coordinates stand on the first line, so a missing continuation costs
// nothing. Under answer 1, X3 is missing for GRIDs 1 and 3 and becomes 0.0. Only GRID 1's line is
// reported, and GRID 2's own continuation still gives it 5.0.
TEST_F(BulkReader, NeverTakesAContinuationLineFromTheNextCard) {
  // The first and the last GRID lack their second line.
  const std::string bulk = large("GRID*", {"1", "0", "1.0", "7.0"}) +
                           large("GRID*", {"2", "0", "2.0", "8.0"}) + large("*", {"5.0"}) +
                           large("GRID*", {"3", "0", "3.0", "9.0"});
  struct {
    std::int32_t coord;
    std::vector<double> z;
    std::string console;
  } const kCases[] = {
      // X-Y: the second line holds nothing the reader needs.
      {0, {7.0, 8.0, 9.0}, ""},
      {1, {0.0, 5.0, 0.0}, test::lacks_a_line_warning("GRID*   ", 1)},
  };
  for (const auto& c : kCases) {
    fresh();
    std::int32_t ierr = -1;
    // The read goes on past a missing line: ierr stays 0, unlike with an unreadable field.
    EXPECT_EQ(read_bulk(bulk, c.coord, ierr), c.console);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(model().node_table.node_no.storage(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(model().node_table.node_x.storage(), (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_EQ(model().node_table.node_z.storage(), c.z) << c.coord;
  }
}

TEST_F(BulkReader, TakesAsTheLinesOfACardOnlyThoseThatContinueIt) {
  const std::string bulk =
      "  SPC = 1\n" +
      // X3 on the line after a comment; in free field; after another card.
      large("GRID*", {"1", "0", "1.0", "0.0"}) + "$ between the lines\n" + large("*", {"-2.0"}) +
      large("GRID*", {"2", "0", "3.0", "0.0"}) + "*,-4.0\n" +                      // lines 5, 6
      large("GRID*", {"3", "0", "5.0", "0.0"}) + small("PARAM", {"POST", "-1"}) +  // lines 7, 8
      large("*", {"-6.0"}) +                                                       // line 9
      small("PSHELL", {"1", "1", "0.0", "-1"}) + small("MAT1", {"1", "200.0", "80.0"}) +
      // K1 and K2 would stand on the fourth line.
      small("PBEAM", {"9", "1", "1.0", "2.0"}) + small("PARAM", {"POST", "-1"}) + "$ frame\n" +
      small("CORD2R", {"7", "0", "0.0", "0.0", "0.0", "0.0", "0.0", "1.0"}) +  // lines 12-15
      small("SPC1", {"1", "12", "1"}) + "$ and more\n" + small("+", {"2"}) + "\n" +
      small("+", {"3"}) +  // lines 16-20
      small("CHEXA", {"11", "1", "1", "2", "3", "4", "5", "6"}) +
      small("+", {"7", "8", "9", "10", "11", "12", "13", "14"}) +  // lines 21, 22
      large("CQUAD4*", {"4", "1", "1", "2"}) + "ENDDATA\n";        // lines 23, 24
  std::int32_t ierr = -1;
  // Only the first card that lacks a line is said.
  EXPECT_EQ(read_bulk(bulk, 1, ierr),
            test::free_field_warning(6) + test::three_dimensional_part_warning() +
                test::lacks_a_line_warning("GRID*   ", 7) +
                left_out_warning(LeftOut::ElementsWithoutProperty, 1, "CHEXA 11 (PID 1)", 21) +
                left_out_warning(LeftOut::ChexaMidSideGrids, 1, "CHEXA 11", 21));
  ASSERT_EQ(ierr, 0);
  const DeckModel& m = model();
  EXPECT_EQ(m.node_table.node_x.storage(), (std::vector<double>{1.0, 3.0, 5.0}));
  // GRID 1 takes −2.0 across the comment. GRID 2's free-field line and GRID 3's stray line after
  // PARAM give nothing, so both are 0.
  EXPECT_EQ(m.node_table.node_z.storage(), (std::vector<double>{-2.0, 0.0, 0.0}));
  // Code 12 reaches GRIDs 2 and 3 across a comment and a blank line.
  EXPECT_EQ(m.node_table.node_fix.storage(), (std::vector<std::int32_t>{12, 12, 12}));
  ASSERT_EQ(m.mbeam, 1);
  EXPECT_EQ(m.mbeam_table.mbeam_area(1), 1.0);
  EXPECT_EQ(m.mbeam_table.mbeam_inertia(1), 2.0);
  // The PBEAM's fourth line never came, so K1 and K2 stay 0.
  EXPECT_EQ(m.mbeam_table.mbeam_k1(1), 0.0);
  EXPECT_EQ(m.mbeam_table.mbeam_k2(1), 0.0);
  ASSERT_EQ(m.nsolel, 1);
  const SolidTable& s = m.solid_table;
  // The CQUAD4* lacking its second line keeps nodes 3 and 4 at 0, but is still made a SOLID
  // through PSHELL 1.
  EXPECT_EQ((std::vector<std::int32_t>{s.solid_no(1), s.solid_n1(1), s.solid_n2(1), s.solid_n3(1),
                                       s.solid_n4(1)}),
            (std::vector<std::int32_t>{4, 1, 2, 0, 0}));
  ASSERT_EQ(m.nsolel3, 1);
  const Solid3dTable& h = m.solid3d_table;
  // Only the first eight grids go into the node columns.
  EXPECT_EQ((std::vector<std::int32_t>{h.solid3d_n1(1), h.solid3d_n2(1), h.solid3d_n3(1),
                                       h.solid3d_n4(1), h.solid3d_n5(1), h.solid3d_n6(1),
                                       h.solid3d_n7(1), h.solid3d_n8(1)}),
            (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The model as text, for comparing two reads.
std::string model_digest() {
  const DeckModel& m = model();
  std::ostringstream out;
  // A header line with the node count, SOLID element count and SOLID property count, then one line
  // for each node and each SOLID element.
  out << m.ndpt << ' ' << m.nsolel << ' ' << m.msolid << '\n';
  for (std::int32_t i = 1; i <= m.ndpt; ++i)
    out << m.node_table.node_no(i) << ' ' << m.node_table.node_x(i) << ' ' << m.node_table.node_z(i)
        << ' ' << m.node_table.node_fix(i) << '\n';
  const SolidTable& s = m.solid_table;
  for (std::int32_t i = 1; i <= m.nsolel; ++i)
    out << s.solid_no(i) << ' ' << s.solid_n1(i) << ' ' << s.solid_n2(i) << ' ' << s.solid_n3(i)
        << ' ' << s.solid_n4(i) << ' ' << s.solid_mat(i) << '\n';
  return out.str();
}

// The same text is read once with LF and once with CR LF, and both reads must leave the same
// digest and the same warning.
TEST_F(BulkReader, ReadsCrLfAndLfLineEndsAlike) {
  const std::string lf = "  SPC = 1\n" + large("GRID*", {"1", "0", "0.0", "0.0"}) +
                         large("*", {"-1.5"}) + small("GRID", {"2", "0", "2.5", "0.0", "-1.5"}) +
                         small("GRID", {"3", "0", "2.5", "0.0", "0.0"}) +
                         small("PSHELL", {"4", "4", "0.0", "-1"}) +
                         large("CTRIA3*", {"9", "4", "1", "2"}) + large("*", {"3"}) +
                         small("SPC1", {"1", "13", "3"}) + "ENDDATA\n";
  std::string crlf;
  // Every LF becomes CR LF, so both texts have the same lines.
  for (char ch : lf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  const std::string no_mat1 =
      left_out_warning(LeftOut::PropertiesWithoutMat1, 1, "PSHELL 4 (MID 4)", 6);
  std::int32_t ierr = -1;
  EXPECT_EQ(read_bulk(lf, 1, ierr), no_mat1);
  ASSERT_EQ(ierr, 0);
  // GRID 1 takes X3 = −1.5 from its second line. GRID 3 keeps code 13 unchanged under answer 1.
  // The triangle repeats node 3 and carries PID 4 as its material.
  const std::string expected = "3 1 1\n1 0 -1.5 0\n2 2.5 -1.5 0\n3 2.5 0 13\n9 1 2 3 3 4\n";
  EXPECT_EQ(model_digest(), expected);
  // The model is cleared between the reads so that the second digest shows only what the CR LF
  // text produced.
  fresh();
  EXPECT_EQ(read_bulk(crlf, 1, ierr), no_mat1);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(model_digest(), expected);
}

TEST_F(BulkReader, WarnsOnceOfFreeFieldCardsAndPassesThemOver) {
  const std::string bulk =
      "$ a comment, with a comma\n"
      "GRID,1,,1.0,0.0,2.0\n"
      "GRID*,2,,1.0,0.0\n" +
      small("GRID", {"3", "0", "4.0", "0.0", "5.0"});
  std::int32_t ierr = -1;
  EXPECT_EQ(read_bulk(bulk, 1, ierr), test::free_field_warning(2));
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(model().node_table.node_no.storage(), (std::vector<std::int32_t>{3}));
}

TEST_F(BulkReader, SaysWhatItPassesOverInEitherFieldWidth) {
  const std::string bulk =
      "include 'a.bdf'\n" +                                               // line 1
      large("CTRIA6*", {"41", "1", "1", "2"}) + large("*", {"3", "4"}) +  // lines 2, 3
      small("CTRIA6", {"42", "1", "1", "2", "3", "4", "5", "6"}) +        // line 4
      small("PSHELL", {"1", "1", "0.0", "-2"}) +                          // no property
      large("CQUAD4*", {"43", "1", "1", "2"}) + large("*", {"3", "4"}) +  // lines 6, 7
      small("CTRIA60", {"44", "1", "1", "2", "3"}) +  // no element card of NASTRAN
      small("CQUAD4", {"45", "1", "1", "2", "3", "4"});
  std::int32_t ierr = -1;
  EXPECT_EQ(read_bulk(bulk, 1, ierr),
            left_out_warning(LeftOut::IncludeLines, 1, "include 'a.bdf'", 1) +
                left_out_warning(LeftOut::OtherElements, 2, "CTRIA6 41", 2) +
                left_out_warning(LeftOut::PlatesWithoutKind, 2, "CQUAD4 43 (PID 1)", 6));
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(model().nsolel + model().njona + model().nstsel, 0);
}

// ru_maxrss is the process's peak resident size so far. It never falls, so a difference between
// two readings is what the code between them added to the peak.
long peak_kilobytes() {
  // Zero-initialised, so a failed call reads as 0.
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// The PID 99999999 reaches its CQUAD4. The second CQUAD4 names a PID with no PSHELL and is not
// taken. The memory bound checks that the lookup does not grow with the largest PID.
TEST_F(BulkReader, LooksPropertyIdentifiersUpWithoutTablesOfTheirSize) {
  // Read before the bulk is built, so the bulk text and the read both count toward the rise.
  const long before = peak_kilobytes();
  const std::string bulk = small("PSHELL", {"99999999", "5", "0.0", "-1"}) +
                           small("CQUAD4", {"99999998", "99999999", "1", "2", "3", "4"}) +
                           small("CQUAD4", {"99999997", "99999990", "1", "2", "3", "4"});
  std::int32_t ierr = -1;
  read_bulk(bulk, 0, ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(model().nsolel, 1);
  EXPECT_EQ(model().solid_table.solid_no(1), 99999998);
  // The element's material column keeps the PID itself, whatever its size.
  EXPECT_EQ(model().solid_table.solid_mat(1), 99999999);
  // A table indexed by PID up to 99,999,999 would take hundreds of megabytes.
  EXPECT_LT(peak_kilobytes() - before, 32 * 1024);
}

}  // namespace
}  // namespace rada
