// The snapshot file and the three-dimensional solids converted as a user
// runs them: one output set per snapshot step with the vectors of its kinds,
// free-field half records, and the plane and three-dimensional solids
// merged into one vector per component; expected files worked out by hand.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "neutral_decks.hpp"
#include "neutral_text.hpp"
#include "result_files.hpp"
#include "result_text.hpp"

namespace rada {
namespace {

using test::Component;
using test::data_record;
using test::kZeroExtremes;
using test::maxr_header;
using test::motion_vectors;
using test::neutral_file;
using test::output_sets;
using test::pairs;
using test::snap_header;
using test::Vector;
using test::vectors;
using test::Z4;

// The stored reals of a node motion in the snapshot file: X, Y, Z and the
// rotations 0.
std::vector<float> motion(float x, float y, float z) { return {x, y, z, 0, 0, 0}; }
std::vector<float> concat(const std::vector<std::vector<float>>& parts) {
  return test::entities(parts);
}

// "n," for a whole number, as a 4-byte real of the vectors writes it.
std::string real(int n) {
  return n < 10 ? std::to_string(n) + ".000000" : std::to_string(n) + ".00000";
}

class SnapshotConversion : public test::ScratchDirTest {};

// A snapshot step whose time is an infinity: its output set would show
// it in its title and as its value. The run stops before the set, naming
// it, with exit status 1.
TEST_F(SnapshotConversion, AStepAtAnInfiniteTimeEndsTheRun) {
  put("run.TP20", snap_header(103, 1, 10, std::numeric_limits<double>::infinity()) +
                      data_record({1}, motion(1, 2, 2)));
  test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_TRUE(r.out.ends_with("  **** ERROR NO. 6200 **** NEUTRAL VALUE ERROR ****\r\n" + std::string(20, ' ') +
                              "*** A VALUE OF OUTPUT SET 2 IS NOT A FINITE NUMBER ***\r\n"
                              "***NORMAL END***\r\n"))
      << r.out;
  EXPECT_EQ(slurp("run.neu"), test::kHeaderBlock +
                                  "   -1\r\n   450\r\n1,\r\nC: 1 Maxmum Value\r\n1,3,\r\n"
                                  "0.00000000E+00,\r\n   1,\r\n\r\n");
}

TEST_F(SnapshotConversion, EachStepGetsTheVectorsOfItsNodeAndElementKinds) {
  put("soil.txt", test::soil_deck(3, test::kLeftLayers));
  // Step 10: displacements of node 1 (1, 2, 2), of the left column's three
  // levels (X 1, 2, -3) and of the right column's two (X -4, 0.5); joint A
  // forces of element 2. Step 20: node 2 (0, 0, -1).
  put("soil.TP20",
      snap_header(103, 1, 10, 0.01) + data_record({1}, motion(1, 2, 2)) +
          snap_header(103, 4, 10, 0.01) +
          data_record({1, 2, 3}, concat({motion(1, 0, 0), motion(2, 0, 0), motion(-3, 0, 0)})) +
          snap_header(112, 1, 10, 0.01) + data_record({2}, {1, -2, 3, -4}) +
          snap_header(103, 15, 10, 0.01) +
          data_record({1, 2}, concat({motion(-4, 0, 0), motion(0.5f, 0, 0)})) +
          snap_header(103, 1, 20, 0.02) + data_record({2}, motion(0, 0, -1)));
  test::RunResult r = test::run_program(RADA_EXE, "3\nsoil.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;

  // Half records: each level stands on both node lines of its column (left
  // 8-10 and 11-13, right 14-15 and 16-17).
  auto step10 = [](const std::string& n1, const std::string& l1, const std::string& l2,
                   const std::string& l3, const std::string& r1, const std::string& r2) {
    return "1," + n1 + ",\r\n8," + l1 + ",\r\n9," + l2 + ",\r\n10," + l3 + ",\r\n11," + l1 +
           ",\r\n12," + l2 + ",\r\n13," + l3 + ",\r\n14," + r1 + ",\r\n15," + r2 + ",\r\n16," + r1 +
           ",\r\n17," + r2 + ",\r\n";
  };
  const std::string zeros10 = step10(Z4, Z4, Z4, Z4, Z4, Z4);
  const Component y10{Z4 + ",2.000000,2.000000,", "8,1,0,7,",
                      step10("2.000000", Z4, Z4, Z4, Z4, Z4)};
  const Component rotation10{kZeroExtremes, "1,1,0,7,", zeros10};
  const Component plain20{kZeroExtremes, "2,2,0,7,", "2," + Z4 + ",\r\n"};
  const std::string joint_at = "4,4,4,8,";
  EXPECT_EQ(
      slurp("soil.neu"),
      neutral_file(
          test::soil_material_vectors("5,11,\r\n6,13,\r\n7,21,\r\n",
                                      "5,12,\r\n6,14,\r\n7,22,\r\n") +
              motion_vectors("2", 21, "Displacement",
                             {{"-4.000000,2.000000,4.000000,", "14,9,0,7,",
                               step10("1.000000", "1.000000", "2.000000", "-3.000000", "-4.000000",
                                      "0.5000000")},
                              y10,
                              y10,
                              rotation10,
                              rotation10,
                              rotation10,
                              {"0.5000000,4.000000,4.000000,", "15,14,0,7,",
                               step10("3.000000", "1.000000", "2.000000", "3.000000", "4.000000",
                                      "0.5000000")}}) +
              vectors("2",
                      {{"9001", "Joint A Axial Force", "9001,9001,0,",
                        "1.000000,1.000000,1.000000,", joint_at, "4,1.000000,\r\n"},
                       {"9004", "Joint A Shear Force(3D)", "9004,9004,0,",
                        "-2.000000,-2.000000,2.000000,", joint_at, "4,-2.000000,\r\n"},
                       {"9002", "Joint A Shear Force(SV)", "9002,9002,0,",
                        "3.000000,3.000000,3.000000,", joint_at, "4,3.000000,\r\n"},
                       {"9003", "Joint A Shear Force(SH)", "9003,9003,0,",
                        "-4.000000,-4.000000,4.000000,", joint_at, "4,-4.000000,\r\n"}},
                      "3") +
              motion_vectors("3", 21, "Displacement",
                             {plain20,
                              plain20,
                              {"-1.000000,-1.000000,1.000000,", "2,2,0,7,", "2,-1.000000,\r\n"},
                              plain20,
                              plain20,
                              plain20,
                              {"1.000000,1.000000,1.000000,", "2,2,0,7,", "2,1.000000,\r\n"}}),
          output_sets({{"2", "C: 2 T: 0.01000000 sec 10 step(s) Snap Shot", "0.10000000E-01"},
                       {"3", "C: 3 T: 0.02000000 sec 20 step(s) Snap Shot", "0.20000000E-01"}})));
}

TEST_F(SnapshotConversion, AnswerFourOffsetsBothNodeLinesOfAHalfRecord) {
  put("run.TP20", snap_header(101, 4, 1, 0.5) +
                      data_record({1, 2}, concat({motion(1, 0, 0), motion(2, 0, 0)})) +
                      snap_header(101, 15, 1, 0.5) + data_record({1}, motion(3, 0, 0)));
  test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  auto lines = [](const std::string& l1, const std::string& l2, const std::string& r1) {
    return "100001," + l1 + ",\r\n100002," + l2 + ",\r\n110001," + l1 + ",\r\n110002," + l2 +
           ",\r\n120001," + r1 + ",\r\n130001," + r1 + ",\r\n";
  };
  // No deck: no extremes.
  const Component x{kZeroExtremes, "0,0,0,7,", lines("1.000000", "2.000000", "3.000000")};
  const Component zero{kZeroExtremes, "0,0,0,7,", lines(Z4, Z4, Z4)};
  EXPECT_EQ(
      slurp("run.neu"),
      neutral_file(
          motion_vectors("2", 1, "Acceleration", {x, zero, zero, zero, zero, zero, x}),
          output_sets({{"2", "C: 2 T: 0.50000000 sec 1 step(s) Snap Shot", "0.50000000E+00"}})));
  EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), test::list_section({"run.TP20"}));
}

// The stress titles of the plane solids, in the order of the snapshot
// components, with their vector ids.
const std::vector<std::pair<std::string, std::string>> kStresses = {
    {"60010", "Solid X Normal Stress"},      {"60011", "Solid Y Normal Stress"},
    {"60012", "Solid Z Normal Stress"},      {"60013", "Solid XY Shear Stress"},
    {"60014", "Solid YZ Shear Stress"},      {"60015", "Solid ZX Shear Stress"},
    {"60016", "Solid Max Prin Stress"},      {"60017", "Solid Min Prin Stress"},
    {"60018", "Solid Int Prin Stress"},      {"60019", "Solid Max Shear Stress(3D)"},
    {"60020", "Solid Max Shear Stress(SV)"}, {"60021", "Solid Max Shear Stress(SH)"}};

TEST_F(SnapshotConversion, PlaneAndThreeDimensionalSolidsShareTheirVectors) {
  put("solids.txt", test::kPlaneAnd3dDeck);
  // Maxima: plane solid 1, three-dimensional solid 1 (NASTRAN 2), and
  // three-dimensional strains without plane strains.
  put("solids.TP18",
      maxr_header(105, 1) + data_record({1}, pairs({1, -2, 3, 4, 5, 6, 7, 8, 9})) +
          maxr_header(121, 1) + data_record({1}, pairs({1, -5, 0.5f, 10, 5, 6, -7})) +
          maxr_header(131, 1) + data_record({1}, pairs(std::vector<float>(7, 0.5f))));
  // Step 5: the plane solid's twelve components 1 to 12, the other's ten 2s.
  put("solids.TP20",
      snap_header(105, 1, 5, 0.25) + data_record({1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) +
          snap_header(121, 1, 5, 0.25) + data_record({1}, std::vector<float>(10, 2.0f)));
  test::RunResult r = test::run_program(RADA_EXE, "3\nsolids.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;

  // Maxima: an equal value keeps the plane solid's id; components 8 and 9
  // have no three-dimensional part.
  const std::string both = "1,1,4,8,";
  auto two = [](const std::string& plane, const std::string& solid) {
    return "1," + plane + ",\r\n2," + solid + ",\r\n";
  };
  std::vector<Vector> maxima = {
      {"", "", "", "1.000000,1.000000,1.000000,", both, two("1.000000", "1.000000")},
      {"", "", "", "-5.000000,-2.000000,5.000000,", "2,1,4,8,", two("-2.000000", "-5.000000")},
      {"", "", "", "0.5000000,3.000000,3.000000,", "2,1,4,8,", two("3.000000", "0.5000000")},
      {"", "", "", "4.000000,10.00000,10.00000,", "1,2,4,8,", two("4.000000", "10.00000")},
      {"", "", "", "5.000000,5.000000,5.000000,", both, two("5.000000", "5.000000")},
      {"", "", "", "6.000000,6.000000,6.000000,", both, two("6.000000", "6.000000")},
      {"", "", "", "-7.000000,7.000000,7.000000,", "2,1,4,8,", two("7.000000", "-7.000000")},
      {"", "", "", "8.000000,8.000000,8.000000,", both, "1,8.000000,\r\n"},
      {"", "", "", "9.000000,9.000000,9.000000,", both, "1,9.000000,\r\n"},
  };
  const int maxima_titles[] = {0, 1, 2, 3, 4, 5, 9, 10, 11};
  for (std::size_t k = 0; k < maxima.size(); ++k) {
    maxima[k].id = kStresses[std::size_t(maxima_titles[k])].first;
    maxima[k].title = kStresses[std::size_t(maxima_titles[k])].second;
    maxima[k].components = "0,0,0,";
  }
  // The strains of the three-dimensional solid alone, in their own vectors.
  const char* strains[] = {"X Normal", "Y Normal", "Z Normal", "XY Shear",
                           "YZ Shear", "ZX Shear", "Max Shear"};
  const char* strain_ids[] = {"60050", "60051", "60052", "60053", "60054", "60055", "60059"};
  std::vector<Vector> strain;
  for (int k = 0; k < 7; ++k)
    strain.push_back({strain_ids[k],
                      std::string("Solid ") + strains[k] + " Strain" + (k == 6 ? "(3D)" : ""),
                      "0,0,0,", "0.5000000,0.5000000,0.5000000,", "2,2,5,8,", "2,0.5000000,\r\n"});
  // Step 5: the three-dimensional 2 is the smallest of component 1, equal
  // in component 2, the smallest from component 3 on; none in 11 and 12.
  std::vector<Vector> snapshot;
  for (int k = 1; k <= 12; ++k) {
    const std::string v = real(k);
    Vector s{kStresses[std::size_t(k - 1)].first,
             kStresses[std::size_t(k - 1)].second,
             "0,0,0,",
             "",
             "",
             ""};
    if (k == 1) {
      s.extremes = "1.000000,2.000000,2.000000,", s.at = "1,2,4,8,";
    } else if (k == 2 || k > 10) {
      s.extremes = v + "," + v + "," + v + ",", s.at = both;
    } else {
      s.extremes = "2.000000," + v + "," + v + ",", s.at = "2,1,4,8,";
    }
    s.lines = k <= 10 ? two(v, "2.000000") : "1," + v + ",\r\n";
    snapshot.push_back(s);
  }
  EXPECT_EQ(
      slurp("solids.neu"),
      neutral_file(
          test::solid_material_vectors("1,3,\r\n", "1,4,\r\n") + vectors("1", maxima, "0") +
              vectors("1", strain, "0") + vectors("2", snapshot, "0"),
          output_sets({{"2", "C: 2 T: 0.25000000 sec 5 step(s) Snap Shot", "0.25000000E+00"}})));
}

TEST_F(SnapshotConversion, AnswerFourWritesEachSolidVectorOnce) {
  put("run.TP18", maxr_header(121, 1) + data_record({7}, pairs({1, 2, 3, 4, 5, 6, 7})) +
                      maxr_header(105, 1) + data_record({3}, pairs({1, 2, 3, 4, 5, 6, 7, 8, 9})));
  test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  const std::string neu = slurp("run.neu");
  std::size_t vectors_written = 0;
  for (std::size_t at = neu.find("-1,0.,"); at != std::string::npos;
       at = neu.find("-1,0.,", at + 1))
    ++vectors_written;
  EXPECT_EQ(vectors_written, 9u);
  // Solid X Normal Stress: the plane solid 3, then the other solid 7.
  EXPECT_NE(
      neu.find("1,60010,1,\r\nSolid X Normal Stress\r\n" + kZeroExtremes +
               "\r\n0,0,0,0,0,0,0,0,0,0,\r\n0,0,0,0,0,0,0,0,0,0,\r\n0,\r\n0,0,4,8,\r\n0,0,1,\r\n"
               "3,1.000000,\r\n7,1.000000,\r\n-1,0.,\r\n"),
      std::string::npos)
      << neu;
}

}  // namespace
}  // namespace rada
