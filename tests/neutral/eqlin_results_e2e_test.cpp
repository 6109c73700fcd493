// The free-field result file (".02") and the equivalent-linear element
// result file (".06") converted as a user runs them: the solid vectors with
// the free-field layers, the joint vectors, the warnings, and the records
// the files may hold in either of their forms; expected files worked out by
// hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "neutral_decks.hpp"
#include "neutral_text.hpp"
#include "result_files.hpp"
#include "result_text.hpp"

namespace rada {
namespace {

using test::elem_block;
using test::elem_first;
using test::elem_second;
using test::ff_first;
using test::ff_header;
using test::ff_second;
using test::ff_side;
using test::ints;
using test::neutral_file;
using test::record;

// 8-byte reals as the vectors write them.
const std::string Z8 = "0.000000000000000E+000";

// One vector of an element family: its id, title and components, its
// extremes and the entities at them, and one value per element.
struct Column {
  std::string id, title, extremes, at;
  std::vector<std::string> values;
};
std::string element_vectors(const std::vector<Column>& columns, const std::vector<std::string>& ids,
                            bool solid) {
  std::string s;
  for (const Column& c : columns) {
    const std::string components = solid ? "0,0,0," : c.id + "," + c.id + ",0,";
    s += test::result_vector_header("1", c.id, c.title, c.extremes, components, c.at,
                                    solid ? "0" : "3", solid ? "" : "0,");
    for (std::size_t i = 0; i < ids.size(); ++i) s += ids[i] + "," + c.values[i] + ",\r\n";
    s += test::kVectorEnd;
  }
  return s;
}

// Three texts joined as an extremes line.
std::string x(const std::string& smallest, const std::string& largest,
              const std::string& magnitude) {
  return smallest + "," + largest + "," + magnitude + ",";
}

const std::string kLayersWarning =
    "\r\n  * WARNING ! NUMBER OF LAYERS IN INPUT DATA AND OUTPUT DATA (.f02) ARE NOT "
    "COMPATIBLE.\r\n";
const std::string kElementsWarning =
    "\r\n  * WARNING ! NUMBER OF ELEMENTS IN INPUT DATA AND OUTPUT DATA ARE NOT COMPATIBLE.\r\n";

// ---- a free-field file of two left layers and one right layer ------------------

// The header announces one block per side (F1), passed over.
const std::string kPassedOver = record(ints({1})) + record("not read");
const std::string kLeftSide = ff_side(1, 2) + ff_first(1, {0.3, 0, 100, 0, 0, 200, 0, 0}) +
                              ff_first(2, {0.25, 0, 0, 0, 0, 400, 0, 0}) +
                              ff_second({0.35, 50, 0.1, 100, 0.25}, {40, 0.1, 0, -0.5}) +
                              ff_second({0.5, 20, 0.05, 100, 0.125}, {0, 0.1, 50, 0.25}) +
                              kPassedOver;
const std::string kRightSide = ff_side(2, 1) + ff_first(1, {0.4, 0, 300, 0, 0, 300, 0, 0}) +
                               ff_second({0.45, 150, 0.02, 75, 0.04}, {0, 0, 0, 0}) + kPassedOver;
const std::string kTwoSides = ff_header(1.0, 0.5, 0.0) + kLeftSide + kRightSide;

class EquivalentLinearResults : public test::ScratchDirTest {};

TEST_F(EquivalentLinearResults, AnswerFourWritesTheLayersOfBothSidesIntoTheSolidVectors) {
  put("run.02", kTwoSides);
  test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  // No deck: each side's count differs from the deck's 0, and each layer's
  // number is offset. The zero divisor of layer 2 gives 0.
  const std::vector<Column> columns = {
      {"60106",
       "Initial Poisson's Ratio",
       x("0.250000000000000", "0.400000000000000", "0.400000000000000"),
       "100002,110001,6,8,",
       {"0.300000000000000", "0.250000000000000", "0.400000000000000"}},
      {"60107",
       "Poisson's Ratio",
       x("0.350000000000000", "0.500000000000000", "0.500000000000000"),
       "100001,100002,6,8,",
       {"0.350000000000000", "0.500000000000000", "0.450000000000000"}},
      {"60100",
       "Initial Shear Modulus(SV)",
       x(Z8, "300.000000000000", "300.000000000000"),
       "100002,110001,6,8,",
       {"100.000000000000", Z8, "300.000000000000"}},
      {"60101",
       "Shear Modulus(SV)",
       x("20.0000000000000", "150.000000000000", "150.000000000000"),
       "100002,110001,6,8,",
       {"50.0000000000000", "20.0000000000000", "150.000000000000"}},
      {"60108",
       "Damping Ratio(SV)",
       x("2.000000000000000E-002", "0.100000000000000", "0.100000000000000"),
       "110001,100001,6,8,",
       {"0.100000000000000", "5.000000000000000E-002", "2.000000000000000E-002"}},
      {"60103",
       "Initial Shear Modulus(SH)",
       x("200.000000000000", "400.000000000000", "400.000000000000"),
       "100001,100002,6,8,",
       {"200.000000000000", "400.000000000000", "300.000000000000"}},
      {"60104",
       "Shear Modulus(SH)",
       x("75.0000000000000", "100.000000000000", "100.000000000000"),
       "110001,100001,6,8,",
       {"100.000000000000", "100.000000000000", "75.0000000000000"}},
      {"60109",
       "Damping Ratio(SH)",
       x("4.000000000000000E-002", "0.250000000000000", "0.250000000000000"),
       "110001,100001,6,8,",
       {"0.250000000000000", "0.125000000000000", "4.000000000000000E-002"}},
      {"60102",
       "Stif. Decreasing Ratio(SV)",
       x(Z8, "0.500000000000000", "0.500000000000000"),
       "100002,100001,6,8,",
       {"0.500000000000000", Z8, "0.500000000000000"}},
      {"60105",
       "Stif. Decreasing Ratio(SH)",
       x("0.250000000000000", "0.500000000000000", "0.500000000000000"),
       "100002,100001,6,8,",
       {"0.500000000000000", "0.250000000000000", "0.250000000000000"}},
      {"60110",
       "Error in Shear Modulus(SV)",
       x(Z8, "0.250000000000000", "0.250000000000000"),
       "100002,100001,6,8,",
       {"0.250000000000000", Z8, Z8}},
      {"60111",
       "Error in Damping Ratio(SV)",
       x(Z8, "0.500000000000000", "0.500000000000000"),
       "100001,100002,6,8,",
       {Z8, "0.500000000000000", Z8}},
      {"60112",
       "Error in Shear Modulus(SH)",
       x(Z8, "1.00000000000000", "1.00000000000000"),
       "100001,100002,6,8,",
       {Z8, "1.00000000000000", Z8}},
      {"60113",
       "Error in Damping Ratio(SH)",
       x("-1.50000000000000", "0.500000000000000", "1.50000000000000"),
       "100001,100002,6,8,",
       {"-1.50000000000000", "0.500000000000000", Z8}},
  };
  EXPECT_EQ(slurp("run.neu"),
            neutral_file(element_vectors(columns, {"100001", "100002", "110001"}, true)));
  EXPECT_TRUE(r.out.ends_with(kLayersWarning + kLayersWarning + "***NORMAL END***\r\n")) << r.out;
  EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"),
            test::list_section({"run.02"}) + kLayersWarning + kLayersWarning);
}

TEST_F(EquivalentLinearResults, AFileOfOneSideKeepsItsLayers) {
  // The end of the file after the left side is the file's normal end: the
  // side's layers take the place of the deck's none.
  put("run.02", ff_header(1.0, 0.5, 0.0) + kLeftSide);
  test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  const std::string neu = slurp("run.neu");
  EXPECT_NE(
      neu.find("1,60106,1,\r\nInitial Poisson's Ratio\r\n" +
               x("0.250000000000000", "0.300000000000000", "0.300000000000000") +
               "\r\n0,0,0,0,0,0,0,0,0,0,\r\n0,0,0,0,0,0,0,0,0,0,\r\n\r\n100002,100001,6,8,\r\n"
               "0,0,1,\r\n100001,0.300000000000000,\r\n100002,0.250000000000000,\r\n-1,0.,\r\n"),
      std::string::npos)
      << neu;
  EXPECT_TRUE(r.out.ends_with(kLayersWarning + "***NORMAL END***\r\n")) << r.out;
}

// ---- an element file of the soil deck -----------------------------------------

// The counts: solids 2, joints A 1 and B 1 as the deck has them, and 5
// beams it does not have.
const std::vector<std::int32_t> kCounts13 = {0, 2, 5, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0};
const std::string kElementBlocks =
    // A block passed over before the solids: two records per element.
    elem_block(8, 1) + record("a") + record("b") + elem_block(1, 2) +
    elem_first(1, {0.3, 0.35, 7, 100, 50, 0.1, 9, 200, 100, 0.2}) +
    elem_second({0, 40, 0.1, 0, 0, 0, -0.5}) +
    elem_first(2, {0.25, 0.5, 7, 0, 20, 0.05, 9, 400, 100, 0.125}) +
    elem_second({0, 0, 0.1, 0, 0, 50, 0.25}) +
    // One record per element.
    elem_block(3, 2) + record("c") + record("d") + elem_block(11, 1) +
    elem_first(2, {1000, 500, 0.05, 2000, 1000, 0.02, 1000, 250, 0.1, 7}) +
    elem_second({9, 400, 0.05, 0, 0.01, 500, -0.1}) + elem_block(13, 1) +
    elem_first(1, {0.3, 0.4, 7, 100, 25, 0.05, 0.1, 200, 150, 0.08}) +
    elem_second({9, 50, 0.05, 9, 0.2, 0, 0.04});

std::string element_file(const std::vector<std::int32_t>& counts) {
  return record("leading one") + record("leading two") + record(ints(counts)) + kElementBlocks;
}

// Solids 1 and 2 keep their numbers; joint A 2 is 4, joint B 1 is 3 (its
// vectors left out when `joints_b` is false).
std::string soil_element_vectors(bool joints_b = true) {
  const std::vector<Column> solids = {
      {"60106",
       "Initial Poisson's Ratio",
       x("0.250000000000000", "0.300000000000000", "0.300000000000000"),
       "2,1,6,8,",
       {"0.300000000000000", "0.250000000000000"}},
      {"60107",
       "Poisson's Ratio",
       x("0.350000000000000", "0.500000000000000", "0.500000000000000"),
       "1,2,6,8,",
       {"0.350000000000000", "0.500000000000000"}},
      {"60100",
       "Initial Shear Modulus(SV)",
       x(Z8, "100.000000000000", "100.000000000000"),
       "2,1,6,8,",
       {"100.000000000000", Z8}},
      {"60101",
       "Shear Modulus(SV)",
       x("20.0000000000000", "50.0000000000000", "50.0000000000000"),
       "2,1,6,8,",
       {"50.0000000000000", "20.0000000000000"}},
      {"60108",
       "Damping Ratio(SV)",
       x("5.000000000000000E-002", "0.100000000000000", "0.100000000000000"),
       "2,1,6,8,",
       {"0.100000000000000", "5.000000000000000E-002"}},
      {"60103",
       "Initial Shear Modulus(SH)",
       x("200.000000000000", "400.000000000000", "400.000000000000"),
       "1,2,6,8,",
       {"200.000000000000", "400.000000000000"}},
      {"60104",
       "Shear Modulus(SH)",
       x("100.000000000000", "100.000000000000", "100.000000000000"),
       "1,1,6,8,",
       {"100.000000000000", "100.000000000000"}},
      {"60109",
       "Damping Ratio(SH)",
       x("0.125000000000000", "0.200000000000000", "0.200000000000000"),
       "2,1,6,8,",
       {"0.200000000000000", "0.125000000000000"}},
      // Element 2's shear modulus SV has no initial value: its ratio is 0.
      {"60102",
       "Stif. Decreasing Ratio(SV)",
       x(Z8, "0.500000000000000", "0.500000000000000"),
       "2,1,6,8,",
       {"0.500000000000000", Z8}},
      {"60105",
       "Stif. Decreasing Ratio(SH)",
       x("0.250000000000000", "0.500000000000000", "0.500000000000000"),
       "2,1,6,8,",
       {"0.500000000000000", "0.250000000000000"}},
      {"60110",
       "Error in Shear Modulus(SV)",
       x(Z8, "0.250000000000000", "0.250000000000000"),
       "2,1,6,8,",
       {"0.250000000000000", Z8}},
      {"60111",
       "Error in Damping Ratio(SV)",
       x(Z8, "0.500000000000000", "0.500000000000000"),
       "1,2,6,8,",
       {Z8, "0.500000000000000"}},
      {"60112",
       "Error in Shear Modulus(SH)",
       x(Z8, "1.00000000000000", "1.00000000000000"),
       "1,2,6,8,",
       {Z8, "1.00000000000000"}},
      {"60113",
       "Error in Damping Ratio(SH)",
       x("-1.40000000000000", "0.500000000000000", "1.40000000000000"),
       "1,2,6,8,",
       {"-1.40000000000000", "0.500000000000000"}},
  };
  // One element: each extreme is its value.
  auto one = [](const std::string& id, const std::string& title, const std::string& v,
                const std::string& at) {
    const std::string magnitude = v.front() == '-' ? v.substr(1) : v;
    return Column{id, title, x(v, v, magnitude), at, {v}};
  };
  const std::string a = "4,4,6,8,", b = "3,3,6,8,";
  const std::vector<Column> joints_a = {
      one("9101", "Joint A Initial Shesr Stif.(SV)", "1000.00000000000", a),
      one("9102", "Joint A Shesr Stif.(SV)", "500.000000000000", a),
      one("9110", "Joint A Shear Damping Ratio(SV)", "5.000000000000000E-002", a),
      one("9104", "Joint A Initial Axial Stif.", "2000.00000000000", a),
      one("9105", "Joint A Axial Stif.", "1000.00000000000", a),
      one("9111", "Joint A Axial Damping Ratio", "2.000000000000000E-002", a),
      one("9107", "Joint A Initial Shesr Stif.(SH)", "1000.00000000000", a),
      one("9108", "Joint A Shesr Stif.(SH)", "250.000000000000", a),
      one("9112", "Joint A Shear Damping Ratio(SH)", "0.100000000000000", a),
      one("9103", "Joint A Shear Stif. Decreasing Ratio(SV)", "0.500000000000000", a),
      one("9106", "Joint A Axial Stif. Decreasing Ratio", "0.500000000000000", a),
      one("9109", "Joint A Shear Stif. Decreasing Ratio(SH)", "0.250000000000000", a),
      one("9113", "Error in Joint A Shesr Stif.(SV)", "0.250000000000000", a),
      one("9114", "Error in Joint A Shear Damping Ratio(SV)", Z8, a),
      one("9115", "Error in Joint A Axial Stif.", Z8, a),
      one("9116", "Error in Joint A Axial Damping Ratio", "1.00000000000000", a),
      one("9117", "Error in Joint A Shesr Stif.(SH)", "0.500000000000000", a),
      one("9118", "Error in Joint A Shear Damping Ratio(SH)", "-2.00000000000000", a),
  };
  const std::vector<Column> joint_b_columns = {
      one("9607", "Joint B Initial Poisson's Ratio", "0.300000000000000", b),
      one("9608", "Joint B Poisson's Ratio", "0.400000000000000", b),
      one("9601", "Joint B Initial Shear Modulus(SV)", "100.000000000000", b),
      one("9602", "Joint B Shear Modulus(SV)", "25.0000000000000", b),
      one("9609", "Joint B Damping Ratio(SV)", "5.000000000000000E-002", b),
      one("9610", "Joint B Damping Ratio(n)", "0.100000000000000", b),
      one("9604", "Joint B Initial Shear Modulus(SH)", "200.000000000000", b),
      one("9605", "Joint B Shear Modulus(SH)", "150.000000000000", b),
      one("9611", "Joint B Damping Ratio(SH)", "8.000000000000000E-002", b),
      one("9603", "Joint B Stif. Decreasing Ratio(SV)", "0.250000000000000", b),
      one("9606", "Joint B Stif. Decreasing Ratio(SH)", "0.750000000000000", b),
      one("9612", "Error in Joint B Shear Modulus(SV)", "0.500000000000000", b),
      one("9613", "Error in Joint B Damping Ratio(SV)", Z8, b),
      one("9614", "Error in Joint B Damping Ratio(n)", "0.500000000000000", b),
      one("9615", "Error in Joint B Shear Modulus(SH)", Z8, b),
      one("9616", "Error in Joint B Damping Ratio(SH)", "1.00000000000000", b),
  };
  return element_vectors(solids, {"1", "2"}, true) + element_vectors(joints_a, {"4"}, false) +
         (joints_b ? element_vectors(joint_b_columns, {"3"}, false) : "");
}

TEST_F(EquivalentLinearResults, SolidsAndJointsOfBothCountRecordForms) {
  put("soil.txt", test::soil_deck(3, test::kLeftLayers));
  std::vector<std::int32_t> counts18 = kCounts13;
  counts18.resize(18, 0);
  for (const auto& counts : {counts18, kCounts13}) {
    put("soil.06", element_file(counts));
    test::RunResult r = test::run_program(RADA_EXE, "2\nsoil.txt\n\n\n");
    EXPECT_EQ(r.exit_status, 0) << r.out;
    EXPECT_EQ(slurp("soil.neu"),
              neutral_file(test::soil_material_vectors("5,11,\r\n6,13,\r\n7,21,\r\n",
                                                       "5,12,\r\n6,14,\r\n7,22,\r\n") +
                           soil_element_vectors()))
        << counts.size() << " counts";
    EXPECT_TRUE(r.out.ends_with(kElementsWarning + "***NORMAL END***\r\n")) << r.out;
    EXPECT_TRUE(
        slurp("rada_ra2ri6_vor.lst").ends_with(test::list_section({"soil.06"}) + kElementsWarning));
  }
}

// The families the count record counts tell where the reading of the
// blocks ends: at the converted block that makes as many as there are
// families counted, the solid block aside.
TEST_F(EquivalentLinearResults, TheFamiliesCountedTellWhereTheReadingOfBlocksEnds) {
  put("soil.txt", test::soil_deck(3, test::kLeftLayers));
  struct Case {
    const char* what;
    std::vector<std::int32_t> counts;
    bool joints_b;
  } cases[] = {
      // Only the solids: once their block is converted, the block headers
      // after it are still read to the end of the file, and every joint
      // block found there converts.
      {"solids", {0, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
      // The solids and joints A, joints B not: the joint A block ends the
      // reading, and the joint B block after it is not read.
      {"solids and joints A", {0, 2, 5, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, false},
  };
  for (const Case& c : cases) {
    put("soil.06", element_file(c.counts));
    test::RunResult r = test::run_program(RADA_EXE, "2\nsoil.txt\n\n\n");
    EXPECT_EQ(r.exit_status, 0) << c.what << "\n" << r.out;
    EXPECT_EQ(slurp("soil.neu"),
              neutral_file(test::soil_material_vectors("5,11,\r\n6,13,\r\n7,21,\r\n",
                                                       "5,12,\r\n6,14,\r\n7,22,\r\n") +
                           soil_element_vectors(c.joints_b)))
        << c.what;
    EXPECT_TRUE(r.out.ends_with(kElementsWarning + "***NORMAL END***\r\n")) << c.what << r.out;
  }
}

TEST_F(EquivalentLinearResults, CountsTheFilesCannotHoldEndTheirPartAtOnce) {
  const std::int32_t huge = 2000000000;
  struct Case {
    const char* what;
    std::string f02, f06;
    std::string console_end;
    std::size_t layer_lines;  // lines of left layer 1 with its initial Poisson's ratio
  } cases[] = {
      // Layers the file cannot hold: nothing is sized by them; the file ends
      // before the first.
      {"layers", ff_header(1.0, 0, 0) + ff_side(1, huge), "",
       kLayersWarning + test::early_end_warning("run.02", 3), 0},
      // A layer, then layers the file cannot hold: the one there is kept.
      {"layers after one",
       ff_header(1.0, 0, 0) + ff_side(1, huge) + ff_first(1, {0.3, 0, 0, 0, 0, 0, 0, 0}), "",
       kLayersWarning + test::early_end_warning("run.02", 4), 1},
      // A block announced beyond the end of the file: passed over up to it.
      {"passed-over records",
       ff_header(1.0, 0, 0) + ff_side(1, 1) + ff_first(1, {0.3, 0, 0, 0, 0, 0, 0, 0}) +
           ff_second({0, 0, 0, 0, 0}, {0, 0, 0, 0}) + record(ints({huge})),
       "", kLayersWarning + test::early_end_warning("run.02", 6), 1},
      // Elements beyond the end of the file: the ones there are kept.
      {"elements", "",
       record("1") + record("2") + record(ints({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) +
           elem_block(1, huge) + elem_first(4, std::vector<double>(10, 0.5)) +
           elem_second(std::vector<double>(7, 0)),
       kElementsWarning + test::early_end_warning("run.06", 7), 0},
  };
  for (const Case& c : cases) {
    std::remove("run.02");
    std::remove("run.06");
    if (!c.f02.empty()) put("run.02", c.f02);
    if (!c.f06.empty()) put("run.06", c.f06);
    test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
    EXPECT_EQ(r.exit_status, 0) << c.what << "\n" << r.out;
    EXPECT_TRUE(r.out.ends_with(c.console_end + "***NORMAL END***\r\n")) << c.what << "\n" << r.out;
    const std::string neu = slurp("run.neu");
    std::size_t lines = 0;
    const std::string line = "\r\n100001,0.300000000000000,\r\n";
    for (std::size_t at = neu.find(line); at != std::string::npos; at = neu.find(line, at + 1))
      ++lines;
    EXPECT_EQ(lines, c.layer_lines) << c.what;
    EXPECT_EQ(neu.find("60106") != std::string::npos, true) << c.what;  // the solid vectors
  }
}

TEST_F(EquivalentLinearResults, ASideGivenTwiceKeepsItsLaterLayers) {
  auto left = [](double poisson) {
    return ff_side(1, 1) + ff_first(1, {poisson, 0, 0, 0, 0, 0, 0, 0}) +
           ff_second({0, 0, 0, 0, 0}, {0, 0, 0, 0}) + record(ints({0}));
  };
  put("run.02", ff_header(0, 0, 0) + left(0.3) + left(0.6));
  test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  const std::string neu = slurp("run.neu");
  EXPECT_NE(neu.find("\r\n100001,0.600000000000000,\r\n-1,0.,"), std::string::npos) << neu;
  EXPECT_EQ(neu.find("0.300000000000000"), std::string::npos) << neu;
}

// ---- what the files may hold that the deck does not know ------------------------

class UnknownNumbers : public EquivalentLinearResults {
 protected:
  void SetUp() override {
    EquivalentLinearResults::SetUp();
    put("soil.txt", test::soil_deck(3, test::kLeftLayers));
  }
  test::RunResult run() { return test::run_program(RADA_EXE, "2\nsoil.txt\n\n\n"); }
  static std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
      ++n;
    return n;
  }
};

TEST_F(UnknownNumbers, ALayerTheDeckDoesNotHaveIsLeftOutAndTheSideReadWhole) {
  // The counts agree (3 left records, 2 right); the left side's second
  // layer is numbered 7, which the deck does not have, and its third is the
  // closing record. Left layer 1 is column element 5, right layer 1 is 7.
  auto layer = [](std::int32_t number, double poisson) {
    return ff_first(number, {poisson, 0, 0, 0, 0, 0, 0, 0});
  };
  auto second = [] { return ff_second({0, 0, 0, 0, 0}, {0, 0, 0, 0}); };
  put("soil.02", ff_header(0, 0, 0) + ff_side(1, 3) + layer(1, 0.1) + layer(7, 0.2) +
                     layer(3, 0.3) + second() + second() + second() + record(ints({0})) +
                     ff_side(2, 2) + layer(1, 0.4) + layer(2, 0.5) + second() + second() +
                     record(ints({0})));
  test::RunResult r = run();
  EXPECT_EQ(r.exit_status, 0) << r.out;
  EXPECT_EQ(count(r.out, "WARNING ! NUMBER OF LAYERS"), 1u) << r.out;
  const std::string neu = slurp("soil.neu");
  EXPECT_NE(
      neu.find("1,60106,1,\r\nInitial Poisson's Ratio\r\n" +
               x("0.100000000000000", "0.400000000000000", "0.400000000000000") +
               "\r\n0,0,0,0,0,0,0,0,0,0,\r\n0,0,0,0,0,0,0,0,0,0,\r\n\r\n5,7,6,8,\r\n0,0,1,\r\n"
               "5,0.100000000000000,\r\n7,0.400000000000000,\r\n-1,0.,\r\n"),
      std::string::npos)
      << neu;
}

TEST_F(UnknownNumbers, ASolidTheDeckDoesNotHaveIsLeftOutWithAWarning) {
  // The counts agree; solid 9 is not the deck's.
  put("soil.06", record("1") + record("2") + record(ints({0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0})) +
                     elem_block(1, 2) + elem_first(9, std::vector<double>(10, 0.5)) +
                     elem_second(std::vector<double>(7, 0)) +
                     elem_first(2, std::vector<double>(10, 0.25)) +
                     elem_second(std::vector<double>(7, 0)));
  test::RunResult r = run();
  EXPECT_EQ(r.exit_status, 0) << r.out;
  // (The joint blocks the count record promises are not in the file.)
  EXPECT_TRUE(
      r.out.ends_with("\r\n  * WARNING ! SOLID ELEMENT NO. 9 OF OUTPUT DATA (.f06) IS NOT IN "
                      "INPUT DATA. IT IS LEFT OUT.\r\n" +
                      test::early_end_warning("soil.06", 9) + "***NORMAL END***\r\n"))
      << r.out;
  const std::string neu = slurp("soil.neu");
  EXPECT_EQ(count(neu, "\r\n2,0.250000000000000,\r\n-1,0.,"), 8u) << neu;  // the columns read
  EXPECT_EQ(count(neu, "9,0.500000000000000,"), 0u) << neu;
}

TEST_F(UnknownNumbers, WithoutSolidsTheJointsFollowTheCountRecord) {
  // No solids counted: the joint blocks follow the count record, whose
  // neighbours are not block headers. A joint B block that ends after its
  // first element, on a record too short for its items, keeps that element.
  put("soil.06", record(ints({13, 1})) + record(ints({11, 1})) +
                     record(ints({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0})) + elem_block(13, 2) +
                     elem_first(1, std::vector<double>(10, 0.5)) +
                     elem_second(std::vector<double>(7, 0)) + elem_first(5, {}));
  test::RunResult r = run();
  EXPECT_EQ(r.exit_status, 0) << r.out;
  EXPECT_TRUE(r.out.ends_with(kElementsWarning +
                              test::element_block_warning("soil.06", 13, 1, 2, 7) +
                              "***NORMAL END***\r\n"))
      << r.out;
  const std::string neu = slurp("soil.neu");
  // Sixteen joint B vectors of element 1 (NASTRAN 3) after its three
  // material vectors, nothing else.
  EXPECT_EQ(count(neu, "\r\n3,0.500000000000000,\r\n-1,0.,"), 9u) << neu;
  EXPECT_EQ(count(neu, "\r\n0,3,1,\r\n3,"), 3u + 16u) << neu;
  EXPECT_EQ(count(neu, "Solid"), 2u) << neu;  // the two material vectors only
}

}  // namespace
}  // namespace rada
