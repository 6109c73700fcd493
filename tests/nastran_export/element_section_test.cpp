// The element section: the card of every family in both widths with its
// comment line, the triangle rule, the family order, joints written as
// beams, the missing-material warnings on the console and in the list file,
// and the layer elements of the generated free-field columns.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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

using Ints = std::initializer_list<std::int32_t>;

// Large-field (16 wide) and small-field (8 wide) spellings of 0.0 and 1.0; the CBEAM and CBAR
// cards below carry them as the orientation vector 0 1 0 after their two nodes.
const std::string kE16Zero = "  0.00000000E+00";
const std::string kE16One = "  1.00000000E+00";
const std::string kE8Zero = " 0.0E+00";
const std::string kE8One = " 1.0E+00";

// The renumbered ids of one family, as the renumbering would leave them.
void ids(RenumberedFamily& f, Ints elem, Ints mat) {
  // The flag goes with the columns: elem holds one new id per element in element order, and mat
  // holds one property per material record, parallel to that family's material table (BEAM:
  // mbeam_no 4 sits beside mat 14, so material 4 is written as property 14).
  f.created = true;
  set(f.elem, elem);
  set(f.mat, mat);
}

// One family of the model: how to build it, and its lines in each width.
struct FamilyCase {
  // Printed with each failed expectation so the failing family can be told apart.
  const char* name;
  // Fills the model's counts and tables and the renumber table through the references taken in
  // family_cases.
  std::function<void()> build;
  // The expected bulk lines in each width, with the "$ " comment line before each card; lines()
  // joins them with their line ends.
  std::string large, small;
};

// The build functions write through the references taken here; the loops below call family_cases
// again after each fresh_model before they build.
std::vector<FamilyCase> family_cases() {
  DeckModel& m = model();
  RenumberTable& t = renumber_table();
  return {
      {"SOLID: a quadrilateral, a triangle (node 4 = node 3), node 4 = 0",
       [&] {
         // Three solids on the same first three nodes: element 1 has four distinct nodes (CQUAD4),
         // element 2 repeats node 3 as node 4 and becomes a CTRIA3 of nodes 10 11 12, element 3
         // has node 4 = 0 and stays a CQUAD4 that writes the 0.
         m.nsolel = 3;
         SolidTable& s = m.solid_table;
         set(s.solid_no, {1, 2, 3});
         set(s.solid_n1, {10, 10, 10});
         set(s.solid_n2, {11, 11, 11});
         set(s.solid_n3, {12, 12, 12});
         set(s.solid_n4, {13, 12, 0});
         set(s.solid_mat, {3, 3, 3});
         // One MSOLID record numbered 3 covers all three elements; the renumbered ids equal the
         // input ones (1 2 3, property 3).
         m.msolid = 1;
         set(m.msolid_table.msolid_no, {3});
         ids(t.solid, {1, 2, 3}, {3});
       },
       lines({"$ nsolel       1", "CQUAD4* " + i16(1) + i16(3) + i16(10) + i16(11),
              "*       " + i16(12) + i16(13) + kB16 + kB16, "$ nsolel       2",
              "CTRIA3* " + i16(2) + i16(3) + i16(10) + i16(11), "*       " + i16(12) + kB16 + kB16,
              "$ nsolel       3", "CQUAD4* " + i16(3) + i16(3) + i16(10) + i16(11),
              "*       " + i16(12) + i16(0) + kB16 + kB16}),
       lines({"$ nsolel       1",
              "CQUAD4  " + i8(1) + i8(3) + i8(10) + i8(11) + i8(12) + i8(13) + kB8 + kB8,
              "$ nsolel       2", "CTRIA3  " + i8(2) + i8(3) + i8(10) + i8(11) + i8(12) + kB8 + kB8,
              "$ nsolel       3",
              "CQUAD4  " + i8(3) + i8(3) + i8(10) + i8(11) + i8(12) + i8(0) + kB8 + kB8})},
      {"BEAM: oriented along Y",
       [&] {
         // Beam 7 on nodes 20 and 21 becomes element 107 with material 4's property 14; the large
         // card puts the orientation on a continuation line, the small card keeps it on one line.
         m.nbeael = 1;
         set(m.beam_table.beam_no, {7});
         set(m.beam_table.beam_n1, {20});
         set(m.beam_table.beam_n2, {21});
         set(m.beam_table.beam_mat, {4});
         m.mbeam = 1;
         set(m.mbeam_table.mbeam_no, {4});
         ids(t.beam, {107}, {14});
       },
       lines({"$ nbeael       7", "CBEAM*  " + i16(107) + i16(14) + i16(20) + i16(21),
              "*       " + kE16Zero + kE16One + kE16Zero}),
       lines({"$ nbeael       7",
              "CBEAM   " + i8(107) + i8(14) + i8(20) + i8(21) + kE8Zero + kE8One + kE8Zero})},
      {"SPRING: the small-field comment repeats the card's numbers",
       [&] {
         // A spring is written as a CVISC of one line in both widths; only its small-field comment
         // also repeats the element, property and node numbers after the input number.
         m.nsprel = 1;
         set(m.spring_table.spring_no, {8});
         set(m.spring_table.spring_n1, {22});
         set(m.spring_table.spring_n2, {23});
         set(m.spring_table.spring_mat, {5});
         m.msprg = 1;
         set(m.msprg_table.msprg_no, {5});
         ids(t.spring, {108}, {15});
       },
       lines({"$ nsprel       8", "CVISC*  " + i16(108) + i16(15) + i16(22) + i16(23)}),
       lines({"$ nsprel" + i8(8) + i8(108) + i8(15) + i8(22) + i8(23),
              "CVISC   " + i8(108) + i8(15) + i8(22) + i8(23)})},
      {"WATER: a quadrilateral also when node 4 = node 3",
       [&] {
         // Unlike SOLID and SHELL, a WATER element whose node 4 equals node 3 is still written as
         // a CQUAD4 with node 32 twice.
         m.nwatel = 1;
         WaterTable& w = m.water_table;
         set(w.water_no, {9});
         set(w.water_n1, {30});
         set(w.water_n2, {31});
         set(w.water_n3, {32});
         set(w.water_n4, {32});
         set(w.water_mat, {6});
         m.mwter = 1;
         set(m.mwter_table.mwter_no, {6});
         ids(t.water, {109}, {16});
       },
       lines({"$ nwatel       9", "CQUAD4* " + i16(109) + i16(16) + i16(30) + i16(31),
              "*       " + i16(32) + i16(32) + kB16 + kB16}),
       lines({"$ nwatel       9",
              "CQUAD4  " + i8(109) + i8(16) + i8(30) + i8(31) + i8(32) + i8(32) + kB8 + kB8})},
      {"WATERB",
       [&] {
         // WATERB follows the WATER rule: node 4 = node 3 still gives a CQUAD4 with the repeated
         // node.
         m.nwsiel = 1;
         WaterbTable& w = m.waterb_table;
         set(w.waterb_no, {10});
         set(w.waterb_n1, {33});
         set(w.waterb_n2, {34});
         set(w.waterb_n3, {35});
         set(w.waterb_n4, {35});
         set(w.waterb_mat, {7});
         m.mwterb = 1;
         set(m.mwterb_table.mwterb_no, {7});
         ids(t.waterb, {110}, {17});
       },
       lines({"$ nwsiel      10", "CQUAD4* " + i16(110) + i16(17) + i16(33) + i16(34),
              "*       " + i16(35) + i16(35) + kB16 + kB16}),
       lines({"$ nwsiel      10",
              "CQUAD4  " + i8(110) + i8(17) + i8(33) + i8(34) + i8(35) + i8(35) + kB8 + kB8})},
      {"SHELL: the triangle rule",
       [&] {
         // Node 4 = node 3 here gives a CTRIA3 of nodes 36 37 38, as for SOLID element 2.
         m.nstsel = 1;
         ShellTable& s = m.shell_table;
         set(s.shell_no, {11});
         set(s.shell_n1, {36});
         set(s.shell_n2, {37});
         set(s.shell_n3, {38});
         set(s.shell_n4, {38});
         set(s.shell_mat, {8});
         m.mshell = 1;
         set(m.mshell_table.mshell_no, {8});
         ids(t.shell, {111}, {18});
       },
       lines({"$ nstsel      11", "CTRIA3* " + i16(111) + i16(18) + i16(36) + i16(37),
              "*       " + i16(38) + kB16 + kB16}),
       lines({"$ nstsel      11",
              "CTRIA3  " + i8(111) + i8(18) + i8(36) + i8(37) + i8(38) + kB8 + kB8})},
      {"RIGID: one shared property, whatever the columns hold",
       [&] {
         // No material column is set; columns 33 and 41 hold arbitrary values, yet both CBAR cards
         // take the single renumbered property 19.
         m.nrigel = 2;
         RigidTable& r = m.rigid_table;
         set(r.rigid_no, {12, 13});
         set(r.rigid_n1, {40, 41});
         set(r.rigid_n2, {41, 42});
         set(r.rigid_col33, {77, 78});
         set(r.rigid_col41, {79, 80});
         ids(t.rigid, {112, 113}, {19});
       },
       lines({"$ nrigel      12", "CBAR*   " + i16(112) + i16(19) + i16(40) + i16(41),
              "*       " + kE16Zero + kE16One + kE16Zero, "$ nrigel      13",
              "CBAR*   " + i16(113) + i16(19) + i16(41) + i16(42),
              "*       " + kE16Zero + kE16One + kE16Zero}),
       lines({"$ nrigel      12",
              "CBAR    " + i8(112) + i8(19) + i8(40) + i8(41) + kE8Zero + kE8One + kE8Zero,
              "$ nrigel      13",
              "CBAR    " + i8(113) + i8(19) + i8(41) + i8(42) + kE8Zero + kE8One + kE8Zero})},
      {"DASHP",
       [&] {
         // DASHP is written as a CVISC like SPRING, but its small-field comment holds the input
         // number only.
         m.ndashp = 1;
         set(m.dashp_table.dashp_no, {14});
         set(m.dashp_table.dashp_n1, {43});
         set(m.dashp_table.dashp_n2, {44});
         set(m.dashp_table.dashp_mat, {9});
         m.mdashp = 1;
         set(m.mdashp_table.mdashp_no, {9});
         ids(t.dashp, {114}, {20});
       },
       lines({"$ ndashp      14", "CVISC*  " + i16(114) + i16(20) + i16(43) + i16(44)}),
       lines({"$ ndashp      14", "CVISC   " + i8(114) + i8(20) + i8(43) + i8(44)})},
      {"JOINTA",
       [&] {
         // Four distinct nodes, so JOINTA 15 is a CQUAD4; JointsAsBeams reuses this case with
         // nodes 50 51 52 53.
         m.njona = 1;
         JointaTable& j = m.jointa_table;
         set(j.jointa_no, {15});
         set(j.jointa_n1, {50});
         set(j.jointa_n2, {51});
         set(j.jointa_n3, {52});
         set(j.jointa_n4, {53});
         set(j.jointa_mat, {10});
         m.mjonta = 1;
         set(m.mjonta_table.mjonta_no, {10});
         ids(t.jointa, {115}, {21});
       },
       lines({"$ njona      15", "CQUAD4* " + i16(115) + i16(21) + i16(50) + i16(51),
              "*       " + i16(52) + i16(53) + kB16 + kB16}),
       lines({"$ njona      15",
              "CQUAD4  " + i8(115) + i8(21) + i8(50) + i8(51) + i8(52) + i8(53) + kB8 + kB8})},
      {"JOINTB",
       [&] {
         // Node 4 = node 3 makes JOINTB 16 a CTRIA3 of nodes 54 55 56.
         m.njonb = 1;
         JointbTable& j = m.jointb_table;
         set(j.jointb_no, {16});
         set(j.jointb_n1, {54});
         set(j.jointb_n2, {55});
         set(j.jointb_n3, {56});
         set(j.jointb_n4, {56});
         set(j.jointb_mat, {11});
         m.mjontb = 1;
         set(m.mjontb_table.mjontb_no, {11});
         ids(t.jointb, {116}, {22});
       },
       lines({"$ njonb      16", "CTRIA3* " + i16(116) + i16(22) + i16(54) + i16(55),
              "*       " + i16(56) + kB16 + kB16}),
       lines({"$ njonb      16",
              "CTRIA3  " + i8(116) + i8(22) + i8(54) + i8(55) + i8(56) + kB8 + kB8})},
      {"VOID: always a quadrilateral, one shared property",
       [&] {
         // The VOID count is mdlm and its comment line is labelled mdlm; with no material column
         // and no records, every element takes property 23, and node 4 = node 3 still gives a
         // CQUAD4.
         m.mdlm = 1;
         VoidTable& v = m.void_table;
         set(v.void_no, {17});
         set(v.void_n1, {60});
         set(v.void_n2, {61});
         set(v.void_n3, {62});
         set(v.void_n4, {62});
         ids(t.void_, {117}, {23});
       },
       lines({"$ mdlm      17", "CQUAD4* " + i16(117) + i16(23) + i16(60) + i16(61),
              "*       " + i16(62) + i16(62) + kB16 + kB16}),
       lines({"$ mdlm      17",
              "CQUAD4  " + i8(117) + i8(23) + i8(60) + i8(61) + i8(62) + i8(62) + kB8 + kB8})},
      {"SOLID3D",
       [&] {
         // Eight nodes make a CHEXA: in the large field four per line over three lines, in the
         // small field six on the first line and the last two on a "+" continuation.
         m.nsolel3 = 1;
         Solid3dTable& s = m.solid3d_table;
         set(s.solid3d_no, {18});
         // Pointers to the eight node columns let one loop give node k+1 the number 70 + k, so the
         // card lists 70 to 77.
         Column<std::int32_t>* n[] = {&s.solid3d_n1, &s.solid3d_n2, &s.solid3d_n3, &s.solid3d_n4,
                                      &s.solid3d_n5, &s.solid3d_n6, &s.solid3d_n7, &s.solid3d_n8};
         for (std::int32_t k = 0; k < 8; ++k) set(*n[k], {70 + k});
         set(s.solid3d_mat, {31});
         m.msolid3 = 1;
         set(m.msolid3d_table.msolid3d_no, {31});
         ids(t.solid3d, {118}, {31});
       },
       lines({"$ nsolel3      18", "CHEXA*  " + i16(118) + i16(31) + i16(70) + i16(71),
              "*       " + i16(72) + i16(73) + i16(74) + i16(75),
              "*       " + i16(76) + i16(77) + kB16 + kB16}),
       lines({"$ nsolel3      18",
              "CHEXA   " + i8(118) + i8(31) + i8(70) + i8(71) + i8(72) + i8(73) + i8(74) + i8(75),
              "+       " + i8(76) + i8(77) + kB8 + kB8})},
      {"BEAM3D: the plane beam's comment",
       [&] {
         // BEAM3D's comment line is labelled nbeael, the plane beam's count, not nbeael3.
         m.nbeael3 = 1;
         set(m.beam3d_table.beam3d_no, {19});
         set(m.beam3d_table.beam3d_n1, {80});
         set(m.beam3d_table.beam3d_n2, {81});
         set(m.beam3d_table.beam3d_mat, {32});
         m.mbeam3 = 1;
         set(m.mbeam3d_table.mbeam3d_no, {32});
         ids(t.beam3d, {119}, {32});
       },
       lines({"$ nbeael      19", "CBEAM*  " + i16(119) + i16(32) + i16(80) + i16(81),
              "*       " + kE16Zero + kE16One + kE16Zero}),
       lines({"$ nbeael      19",
              "CBEAM   " + i8(119) + i8(32) + i8(80) + i8(81) + kE8Zero + kE8One + kE8Zero})},
      {"SHELL3D: the plane shell's comment and the triangle rule",
       [&] {
         // SHELL3D's comment line is labelled nstsel; with four distinct nodes 82 to 85 this case
         // is a CQUAD4.
         m.nstsel3 = 1;
         Shell3dTable& s = m.shell3d_table;
         set(s.shell3d_no, {20});
         set(s.shell3d_n1, {82});
         set(s.shell3d_n2, {83});
         set(s.shell3d_n3, {84});
         set(s.shell3d_n4, {85});
         set(s.shell3d_mat, {33});
         m.mshell3 = 1;
         set(m.mshell3d_table.mshell3d_no, {33});
         ids(t.shell3d, {120}, {33});
       },
       lines({"$ nstsel      20", "CQUAD4* " + i16(120) + i16(33) + i16(82) + i16(83),
              "*       " + i16(84) + i16(85) + kB16 + kB16}),
       lines({"$ nstsel      20",
              "CQUAD4  " + i8(120) + i8(33) + i8(82) + i8(83) + i8(84) + i8(85) + kB8 + kB8})},
  };
}

// SectionTest supplies model(), renumber_table(), fresh_model() and run(); run returns the bulk
// text, console, list text and element status.
class ElementSection : public test::SectionTest {};

TEST_F(ElementSection, EachFamilyInBothWidths) {
  // The count is taken once; each pass then starts from a fresh model and builds only family k, so
  // each expected text is that family alone.
  const std::size_t families = family_cases().size();
  for (std::size_t k = 0; k < families; ++k) {
    fresh_model();
    const FamilyCase c = family_cases()[k];
    c.build();
    // The same built model is written in the large field and then in the small field.
    Output large = run(large_field());
    EXPECT_EQ(large.bulk, c.large) << c.name;
    Output small = run(small_field());
    EXPECT_EQ(small.bulk, c.small) << c.name;
    // Every family's records hold its material here, so neither width prints a warning and both
    // report status 0.
    EXPECT_EQ(large.console + small.console, "") << c.name;
    EXPECT_EQ(large.element_status + small.element_status, 0) << c.name;
  }
}

// Families in their fixed order; the small field writes SHELL3D before
// BEAM3D.
TEST_F(ElementSection, FamilyOrderOfEachWidth) {
  // All fourteen families are built into one model, so each width writes them in one bulk section
  // one after another.
  std::vector<FamilyCase> cases = family_cases();
  for (const FamilyCase& c : cases) c.build();
  // Place in the table of cases: SOLID 0, BEAM 1, SPRING 2, WATER 3,
  // WATERB 4, SHELL 5, RIGID 6, DASHP 7, JOINTA 8, JOINTB 9, VOID 10,
  // SOLID3D 11, BEAM3D 12, SHELL3D 13.
  std::string large, small;
  // Cases 0 to 11 (SOLID to SOLID3D) appear in table order in both widths.
  for (int k = 0; k <= 11; ++k) {
    large += cases[std::size_t(k)].large;
    small += cases[std::size_t(k)].small;
  }
  // The last two are the only pair whose order differs: large writes BEAM3D then SHELL3D, small
  // writes SHELL3D then BEAM3D.
  large += cases[12].large + cases[13].large;
  small += cases[13].small + cases[12].small;
  EXPECT_EQ(run(large_field()).bulk, large);
  EXPECT_EQ(run(small_field()).bulk, small);
}

// Only BEAM and SPRING are built, so the bulk shows whether the beam's count alone controls its
// output.
TEST_F(ElementSection, AFamilyWithoutElementsWritesNothing) {
  std::vector<FamilyCase> cases = family_cases();
  cases[1].build();  // BEAM
  cases[2].build();  // SPRING
  DeckModel& m = model();
  // A zero and a negative count are both taken as no elements: the beam's table still holds
  // element 7, yet the bulk holds the spring's lines only.
  for (std::int32_t count : {0, -1}) {
    m.nbeael = count;
    Output o = run(large_field());
    EXPECT_EQ(o.bulk, cases[2].large) << count;
    // A two-node element gives one outline edge, so a count of 1 shows the beam added none.
    EXPECT_EQ(outline_edge_table().outline_count, 1) << count;  // the spring's edge only
  }
}

// In the conversions that go on to the neutral files the large field
// writes joints as beams between their first two nodes.
TEST_F(ElementSection, JointsAsBeams) {
  std::vector<FamilyCase> cases = family_cases();
  cases[8].build();  // JOINTA 15: nodes 50 51 52 53
  cases[9].build();  // JOINTB 16: nodes 54 55 56 56
  // With the third argument true, each joint is written as a CBEAM on its first two nodes with its
  // own renumbered property and the 0 1 0 orientation, whatever its nodes 3 and 4 are.
  Output o = run(large_field(), false, /*joints_as_beams=*/true);
  EXPECT_EQ(o.bulk, lines({"$ njona      15", "CBEAM*  " + i16(115) + i16(21) + i16(50) + i16(51),
                           "*       " + kE16Zero + kE16One + kE16Zero, "$ njonb      16",
                           "CBEAM*  " + i16(116) + i16(22) + i16(54) + i16(55),
                           "*       " + kE16Zero + kE16One + kE16Zero}));
  // One edge each, from node 1 to node 2.
  const OutlineEdgeTable& e = outline_edge_table();
  // outline_nodes(i, j) is node i of edge j, both counted from 1; each joint beam gives one edge
  // from its node 1 to its node 2.
  ASSERT_EQ(e.outline_count, 2);
  EXPECT_EQ(e.outline_nodes(1, 1), 50);
  EXPECT_EQ(e.outline_nodes(2, 1), 51);
  EXPECT_EQ(e.outline_nodes(1, 2), 54);
  EXPECT_EQ(e.outline_nodes(2, 2), 55);
  // As quadrilaterals: four edges and three.
  o = run(large_field(), false, false);
  EXPECT_EQ(outline_edge_table().outline_count, 7);
}

// The warning as written to both console and list: CRLF before and after, material and element
// number in 8-wide fields, and where naming the family or layer side with its surrounding spaces.
std::string warning(std::int32_t material, const std::string& where, std::int32_t number) {
  return "\r\n  * WARNING ! MATERIAL NO. " + i8(material) + where + i8(number) +
         " IN ZQ2D INPUT DATA DOES NOT EXIST. IT IS SET TO 0.\r\n";
}

// A material the family's records do not hold: the warning on the console
// and in the list file, and property 0 on the card.
TEST_F(ElementSection, MissingMaterials) {
  // family indexes family_cases(); change runs after the build and breaks that family's material
  // lookup in one way.
  struct Case {
    const char* what;
    std::size_t family;
    std::function<void()> change;
    std::string warnings;
    std::string card;  // the small-field card line
  } cases[] = {
      {"SOLID without MSOLID records", 0,
       [] {
         // Zero MSOLID records and an empty renumbered mat column: all three solids warn in
         // element order, each with material 3, and each card takes property 0.
         model().msolid = 0;
         model().msolid_table.msolid_no.allocate(0);
         renumber_table().solid.mat.allocate(0);
       },
       warning(3, " IN SOLID ELEMENT NO. ", 1) + warning(3, " IN SOLID ELEMENT NO. ", 2) +
           warning(3, " IN SOLID ELEMENT NO. ", 3),
       "CQUAD4  " + i8(1) + i8(0) + i8(10) + i8(11) + i8(12) + i8(13) + kB8 + kB8},
      {"BEAM: two records of one number, the first one's property", 1,
       [] {
         // Two records with number 4: the first match's property 14 is used and nothing is warned.
         model().mbeam = 2;
         set(model().mbeam_table.mbeam_no, {4, 4});
         set(renumber_table().beam.mat, {14, 24});
       },
       "", "CBEAM   " + i8(107) + i8(14) + i8(20) + i8(21) + kE8Zero + kE8One + kE8Zero},
      {"SPRING: a record whose property is 0", 2, [] { set(renumber_table().spring.mat, {0}); },
       warning(5, " IN SPRING ELEMENT NO. ", 8), "CVISC   " + i8(108) + i8(0) + i8(22) + i8(23)},
      {"WATER", 3, [] { set(model().water_table.water_mat, {-6}); },
       warning(-6, " IN WATER ELEMENT NO. ", 9),
       "CQUAD4  " + i8(109) + i8(0) + i8(30) + i8(31) + i8(32) + i8(32) + kB8 + kB8},
      {"WATERB", 4, [] { model().mwterb = 0; }, warning(7, " IN WATERB ELEMENT NO. ", 10),
       "CQUAD4  " + i8(110) + i8(0) + i8(33) + i8(34) + i8(35) + i8(35) + kB8 + kB8},
      {"SHELL", 5, [] { set(model().shell_table.shell_mat, {99}); },
       warning(99, " IN SHELL ELEMENT NO. ", 11),
       "CTRIA3  " + i8(111) + i8(0) + i8(36) + i8(37) + i8(38) + kB8 + kB8},
      {"RIGID: never warned about", 6, [] {}, "",
       "CBAR    " + i8(112) + i8(19) + i8(40) + i8(41) + kE8Zero + kE8One + kE8Zero},
      {"DASHP", 7, [] { set(model().dashp_table.dashp_mat, {1}); },
       warning(1, " IN DASHP ELEMENT NO. ", 14), "CVISC   " + i8(114) + i8(0) + i8(43) + i8(44)},
      {"JOINTA", 8, [] { set(model().jointa_table.jointa_mat, {1}); },
       warning(1, " IN JOINTA ELEMENT NO. ", 15),
       "CQUAD4  " + i8(115) + i8(0) + i8(50) + i8(51) + i8(52) + i8(53) + kB8 + kB8},
      {"JOINTB", 9, [] { set(model().jointb_table.jointb_mat, {1}); },
       warning(1, " IN JOINTB ELEMENT NO. ", 16),
       "CTRIA3  " + i8(116) + i8(0) + i8(54) + i8(55) + i8(56) + kB8 + kB8},
      {"SOLID3D", 11, [] { model().msolid3 = -1; }, warning(31, " IN SOLID ELEMENT NO. ", 18),
       "CHEXA   " + i8(118) + i8(0) + i8(70) + i8(71) + i8(72) + i8(73) + i8(74) + i8(75)},
      {"BEAM3D", 12, [] { set(model().beam3d_table.beam3d_mat, {1}); },
       warning(1, " IN BEAM ELEMENT NO. ", 19),
       "CBEAM   " + i8(119) + i8(0) + i8(80) + i8(81) + kE8Zero + kE8One + kE8Zero},
      {"SHELL3D", 13, [] { set(model().shell3d_table.shell3d_mat, {1}); },
       warning(1, " IN SHELL ELEMENT NO. ", 20),
       "CQUAD4  " + i8(120) + i8(0) + i8(82) + i8(83) + i8(84) + i8(85) + kB8 + kB8},
  };
  // A fresh model for each case keeps one case's change from reaching the next.
  for (const Case& c : cases) {
    fresh_model();
    family_cases()[c.family].build();
    c.change();
    Output o = run(small_field());
    // The same warning text goes to the console and to the list file.
    EXPECT_EQ(o.console, c.warnings) << c.what;
    EXPECT_EQ(o.list, c.warnings) << c.what;
    // Appending "\r\n" makes the search match a whole card line; for SOLID3D this is the first
    // CHEXA line only.
    EXPECT_NE(o.bulk.find(c.card + "\r\n"), std::string::npos) << c.what << "\n" << o.bulk;
    // A missing material does not change the element status; the card is still written with
    // property 0.
    EXPECT_EQ(o.element_status, 0) << c.what;
  }
}

// Three left and two right layers beside plane nodes numbered up to 100:
// the left elements on nodes 101..108, the right ones from 109; element ids
// above the renumbered ones, properties above the renumbered ones with the
// right side's after the left side's.
class LayerElements : public test::SectionTest {
 protected:
  // Two plane nodes with the highest number 100, so generated nodes start at 101; the fixture's
  // comment gives the node, element and property numbering this sets up.
  void SetUp() override {
    test::SectionTest::SetUp();
    DeckModel& m = model();
    m.ndpt = 2;
    set(m.node_table.node_no, {100, 1});
    set(m.node_table.node_x, {0.0, 10.0});
    set(m.node_table.node_z, {0.0, -6.0});
    // Three left records, all type 0, give three left elements on 4 levels of 2 columns, nodes 101
    // to 108.
    m.ffctrl.layer1 = 3;
    set(m.ffleft_table.ffleft_no, {11, 12, 13});
    set(m.ffleft_table.ffleft_type, {0, 0, 0});
    set(m.ffleft_table.ffleft_mat, {2, 1, 2});
    set(m.ffleft_table.ffleft_thick, {1.0, 2.0, 3.0});
    // layer2 counts three right records, but record 3 has type -100 and thickness 0 and makes no
    // element: two right elements on 3 levels, nodes 109 to 114.
    m.ffctrl.layer2 = 3;
    set(m.ffright_table.ffright_no, {21, 22, 23});
    set(m.ffright_table.ffright_type, {0, 0, -100});
    set(m.ffright_table.ffright_mat, {5, 8, 5});
    set(m.ffright_table.ffright_thick, {4.0, 2.0, 0.0});
    // Left materials 1 and 2 are left records 1 and 2, so they become properties 11 and 12; right
    // material 5 is right record 1 and becomes property 13, after the two left ones.
    m.mfflmt = 2;
    set(m.fflms_table.fflms_no, {1, 2});
    m.mffrmt = 1;
    set(m.ffrms_table.ffrms_no, {5});
    RenumberTable& t = renumber_table();
    // Layer element ids start at renum_max_elem + 1 = 51 and layer properties at renum_max_mat + 1
    // = 11.
    t.renum_max_elem = 50;
    t.renum_max_mat = 10;
  }
};

TEST_F(LayerElements, CardsCommentsAndLists) {
  // quad builds one expected CQUAD4 in the case's width from element, property and four nodes, so
  // one list of elements serves both widths.
  struct Case {
    const BulkWidth& width;
    std::function<std::string(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                              std::int32_t)>
        quad;
  } cases[] = {
      {large_field(),
       [](std::int32_t e, std::int32_t p, std::int32_t g1, std::int32_t g2, std::int32_t g3,
          std::int32_t g4) {
         return lines({"CQUAD4* " + i16(e) + i16(p) + i16(g1) + i16(g2),
                       "*       " + i16(g3) + i16(g4) + kB16 + kB16});
       }},
      {small_field(),
       [](std::int32_t e, std::int32_t p, std::int32_t g1, std::int32_t g2, std::int32_t g3,
          std::int32_t g4) {
         return lines({"CQUAD4  " + i8(e) + i8(p) + i8(g1) + i8(g2) + i8(g3) + i8(g4) + kB8 + kB8});
       }},
  };
  for (const Case& c : cases) {
    Output o = run(c.width, true);
    // Right material 8 is no FFRMS number: its layer (record 2) is warned
    // about, and its element gets property 0.
    const std::string warn = warning(8, " IN RIGHT LAYER NO. ", 22);
    EXPECT_EQ(o.console, warn);
    EXPECT_EQ(o.list, warn);
    // Left materials 2 1 2 give properties 12 11 12; right material 5 gives 13 and material 8
    // gives 0; the comment lines number each side's elements from 1.
    const std::string elements = lines({"$ ffleft       1"}) + c.quad(51, 12, 101, 102, 106, 105) +
                                 lines({"$ ffleft       2"}) + c.quad(52, 11, 102, 103, 107, 106) +
                                 lines({"$ ffleft       3"}) + c.quad(53, 12, 103, 104, 108, 107) +
                                 lines({"$ ffright       1"}) + c.quad(54, 13, 109, 110, 113, 112) +
                                 lines({"$ ffright       2"}) + c.quad(55, 0, 110, 111, 114, 113);
    // The layer elements come last in the bulk section, so the tail is compared.
    ASSERT_GE(o.bulk.size(), elements.size());
    EXPECT_EQ(o.bulk.substr(o.bulk.size() - elements.size()), elements) << c.width.field;

    // Nodes 1 and 2 of each element lie on one column and nodes 3 and 4 on the other, with node 3
    // beside node 2 (left element 51: 101 102 then 106 105).
    const FreeFieldColumn& f = free_field_column();
    EXPECT_EQ(f.ffcol_left_eid.storage(), (std::vector<std::int32_t>{51, 52, 53}));
    EXPECT_EQ(f.ffcol_left_n1.storage(), (std::vector<std::int32_t>{101, 102, 103}));
    EXPECT_EQ(f.ffcol_left_n2.storage(), (std::vector<std::int32_t>{102, 103, 104}));
    EXPECT_EQ(f.ffcol_left_n3.storage(), (std::vector<std::int32_t>{106, 107, 108}));
    EXPECT_EQ(f.ffcol_left_n4.storage(), (std::vector<std::int32_t>{105, 106, 107}));
    EXPECT_EQ(f.ffcol_right_eid.storage(), (std::vector<std::int32_t>{54, 55}));
    EXPECT_EQ(f.ffcol_right_n1.storage(), (std::vector<std::int32_t>{109, 110}));
    EXPECT_EQ(f.ffcol_right_n2.storage(), (std::vector<std::int32_t>{110, 111}));
    EXPECT_EQ(f.ffcol_right_n3.storage(), (std::vector<std::int32_t>{113, 114}));
    EXPECT_EQ(f.ffcol_right_n4.storage(), (std::vector<std::int32_t>{112, 113}));

    // The column elements are zones of their layers' materials: left
    // materials 2, 1, 2 give zone 2 (elements 1 and 3, which share no
    // edge) and zone 1; the two right elements are two zones.
    const OutlineEdgeTable& e = outline_edge_table();
    // No plane elements, so no main outline edges; 5 elements with 4 edges each give 20.
    EXPECT_EQ(e.outline_main_count, 0);
    ASSERT_EQ(e.outline_count, 20);
    std::vector<std::int32_t> first_nodes;
    for (std::int32_t j = 1; j <= 20; ++j) {
      EXPECT_EQ(e.outline_seq(j), j);
      first_nodes.push_back(e.outline_nodes(1, j));
    }
    // The edges go zone by zone, each element's from node 1 round to node 4: left elements 1 and 3
    // (zone 2), left element 2 (zone 1), then the two right elements.
    EXPECT_EQ(first_nodes,
              (std::vector<std::int32_t>{101, 102, 106, 105, 103, 104, 108, 107, 102, 103,
                                         107, 106, 109, 110, 113, 112, 110, 111, 114, 113}));
  }
}

// A layer record that stands for no layer, before the layers: the elements
// belong to the records that are layers, for their material, their warning
// and their outline zone alike.
TEST_F(LayerElements, ElementsFollowTheRecordsThatAreLayers) {
  // The right side is dropped and left record 1 is a base record; records 2 and 3 become the two
  // layers, on 3 levels and nodes 101 to 106.
  DeckModel& m = model();
  m.ffctrl.layer2 = 0;
  set(m.ffleft_table.ffleft_type, {-100, 0, 0});
  set(m.ffleft_table.ffleft_mat, {1, 7, 2});
  Output o = run(small_field(), true);
  // The warning names the record's own number 12, not the element's place 1.
  EXPECT_EQ(o.console, warning(7, " IN LEFT LAYER NO. ", 12));
  const std::string elements =
      lines({"$ ffleft       1",
             "CQUAD4  " + i8(51) + i8(0) + i8(101) + i8(102) + i8(105) + i8(104) + kB8 + kB8,
             "$ ffleft       2",
             "CQUAD4  " + i8(52) + i8(12) + i8(102) + i8(103) + i8(106) + i8(105) + kB8 + kB8});
  ASSERT_GE(o.bulk.size(), elements.size());
  EXPECT_EQ(o.bulk.substr(o.bulk.size() - elements.size()), elements);
  // ffcol_left_layer holds the record index that each column element was made from.
  EXPECT_EQ(free_field_column().ffcol_left_layer.storage(), (std::vector<std::int32_t>{2, 3}));
}

TEST_F(LayerElements, RightSideOnly) {
  // With no left layers or left materials, right elements start at id 51 and nodes at 101, and
  // right material 5 takes property 11.
  model().ffctrl.layer1 = 0;
  model().mfflmt = 0;
  Output o = run(large_field(), true);
  const FreeFieldColumn& f = free_field_column();
  EXPECT_EQ(f.ffcol_left_count, 0);
  EXPECT_TRUE(f.ffcol_left_eid.empty());
  EXPECT_EQ(f.ffcol_right_eid.storage(), (std::vector<std::int32_t>{51, 52}));
  EXPECT_EQ(f.ffcol_right_n1.storage(), (std::vector<std::int32_t>{101, 102}));
  // Three levels put the second column at 104 to 106, so element 51's node 3 is 105.
  EXPECT_EQ(f.ffcol_right_n3.storage(), (std::vector<std::int32_t>{105, 106}));
  // Without left materials the right ones are numbered from just above
  // the renumbered ones.
  EXPECT_NE(o.bulk.find("CQUAD4* " + i16(51) + i16(11) + i16(101) + i16(102)), std::string::npos);
}

}  // namespace
}  // namespace rada
