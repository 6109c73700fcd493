// The maxima file converted as a user runs it (answers 2, 3 and 4): the
// result neutral file and the list file byte for byte, worked out by hand
// from small result files and decks.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "neutral_decks.hpp"
#include "neutral_text.hpp"
#include "result_files.hpp"
#include "result_text.hpp"

namespace rada {
namespace {

using test::data_record;
using test::entities;
using test::kBlockEnd;
using test::kHeaderBlock;
using test::kVectorEnd;
using test::kZeroExtremes;
using test::maxr_header;
using test::motion;
using test::pairs;
using test::result_vector_header;
using test::Z4;

using test::acceleration_vectors;
using test::Component;
using test::list_section;
using test::neutral_file;
using test::Vector;

std::string vectors(const std::vector<Vector>& vs, const std::string& code) {
  return test::vectors("1", vs, code);
}

class MaximaConversion : public test::ScratchDirTest {};

TEST_F(MaximaConversion, AnswerFourOffsetsTheFreeFieldLevelsAndKeepsSigns) {
  // Nodes 5 (3, -4, 0) and 7 (0, 1.5, -2); a left column of two levels
  // (X 1 and 2, given as sub-type 14) and a right one of one level (X 0.5).
  put("run.TP18",
      maxr_header(101, 1) + data_record({5, 7}, entities({motion(3, -4, 0), motion(0, 1.5f, -2)})) +
          maxr_header(101, 14) + data_record({1, 2}, entities({motion(1, 0, 0), motion(2, 0, 0)})) +
          maxr_header(101, 15) + data_record({1}, motion(0.5f, 0, 0)));
  test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;

  // No deck: no extremes. Each level stands on both node lines of its
  // column: left 100000 and 110000, right 120000 and 130000 plus the level.
  const std::string zeros_at = "0,0,0,7,";
  auto lines = [](const std::string& n5, const std::string& n7, const std::string& l1,
                  const std::string& l2, const std::string& r1) {
    return "5," + n5 + ",\r\n7," + n7 + ",\r\n100001," + l1 + ",\r\n100002," + l2 + ",\r\n110001," +
           l1 + ",\r\n110002," + l2 + ",\r\n120001," + r1 + ",\r\n130001," + r1 + ",\r\n";
  };
  const Component zero{kZeroExtremes, zeros_at, lines(Z4, Z4, Z4, Z4, Z4)};
  EXPECT_EQ(
      slurp("run.neu"),
      neutral_file(acceleration_vectors({
          {kZeroExtremes, zeros_at, lines("3.000000", Z4, "1.000000", "2.000000", "0.5000000")},
          {kZeroExtremes, zeros_at, lines("-4.000000", "1.500000", Z4, Z4, Z4)},
          {kZeroExtremes, zeros_at, lines(Z4, "-2.000000", Z4, Z4, Z4)},
          zero,
          zero,
          zero,
          {kZeroExtremes, zeros_at,
           lines("5.000000", "2.500000", "1.000000", "2.000000", "0.5000000")},
      })));
  // The list file is the result conversion's alone.
  EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), list_section({"run.TP18"}));
}

TEST_F(MaximaConversion, AnswerFourOffsetsFreeFieldNumbersOfZeroAndBelowAsWell) {
  // A left column whose levels are numbered 0 and -2 (X 1 and 2).
  put("run.TP18", maxr_header(101, 4) + data_record({0, -2}, entities({motion(1, 0, 0),
                                                                       motion(2, 0, 0)})));
  test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  // 0 + 100000 and -2 + 100000 on the first node line, 10000 more on the
  // second.
  const std::string zeros_at = "0,0,0,7,";
  auto lines = [](const std::string& l0, const std::string& l2) {
    return "100000," + l0 + ",\r\n99998," + l2 + ",\r\n110000," + l0 + ",\r\n109998," + l2 +
           ",\r\n";
  };
  const Component zero{kZeroExtremes, zeros_at, lines(Z4, Z4)};
  const Component x{kZeroExtremes, zeros_at, lines("1.000000", "2.000000")};
  EXPECT_EQ(slurp("run.neu"),
            neutral_file(acceleration_vectors({x, zero, zero, zero, zero, zero, x})));
}

TEST_F(MaximaConversion, AnswerThreeKeepsSignsAndMergesTheColumnsIntoTheExtremes) {
  put("soil.txt", test::soil_deck(3, test::kLeftLayers));
  // Nodes 1 (3, -4, 0) and 2 (-6, 0, 0); the left column's three levels
  // with X 1, 2, -7, the right column's two with X 0.5 and 4.
  put("soil.TP18",
      maxr_header(101, 1) + data_record({1, 2}, entities({motion(3, -4, 0), motion(-6, 0, 0)})) +
          maxr_header(101, 4) +
          data_record({1, 2, 3}, entities({motion(1, 0, 0), motion(2, 0, 0), motion(-7, 0, 0)})) +
          maxr_header(101, 5) +
          data_record({1, 2}, entities({motion(0.5f, 0, 0), motion(4, 0, 0)})));
  test::RunResult r = test::run_program(RADA_EXE, "3\nsoil.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;

  // Levels 1-3 of the left column are nodes 8-10 and 11-13, levels 1-2 of
  // the right one 14-15 and 16-17.
  auto lines = [](const std::string& n1, const std::string& n2, const std::string& l1,
                  const std::string& l2, const std::string& l3, const std::string& r1,
                  const std::string& r2) {
    return "1," + n1 + ",\r\n2," + n2 + ",\r\n8," + l1 + ",\r\n9," + l2 + ",\r\n10," + l3 +
           ",\r\n11," + l1 + ",\r\n12," + l2 + ",\r\n13," + l3 + ",\r\n14," + r1 + ",\r\n15," + r2 +
           ",\r\n16," + r1 + ",\r\n17," + r2 + ",\r\n";
  };
  const Component zero{kZeroExtremes, "1,1,0,7,", lines(Z4, Z4, Z4, Z4, Z4, Z4, Z4)};
  EXPECT_EQ(slurp("soil.neu"),
            neutral_file(test::soil_material_vectors("5,11,\r\n6,13,\r\n7,21,\r\n",
                                                     "5,12,\r\n6,14,\r\n7,22,\r\n") +
                         acceleration_vectors({
                             // X: the left column's -7 (node 10) is the smallest, the
                             // right column's 4 (node 15) the largest.
                             {"-7.000000,4.000000,7.000000,", "10,15,0,7,",
                              lines("3.000000", "-6.000000", "1.000000", "2.000000", "-7.000000",
                                    "0.5000000", "4.000000")},
                             // Y: a column's 0 does not displace node 2's equal 0.
                             {"-4.000000," + Z4 + ",4.000000,", "1,2,0,7,",
                              lines("-4.000000", Z4, Z4, Z4, Z4, Z4, Z4)},
                             zero,
                             zero,
                             zero,
                             zero,
                             {"0.5000000,7.000000,7.000000,", "14,10,0,7,",
                              lines("5.000000", "6.000000", "1.000000", "2.000000", "7.000000",
                                    "0.5000000", "4.000000")},
                         })));
}

TEST_F(MaximaConversion, AnswerTwoTranslatesBeamsScalesThemAndWritesBothEnds) {
  put("beams.txt", test::kSolidAndBeamsDeck);
  // Beam force, pairs I moment, J moment, axial, shear SV, shear SH: beams
  // 5 and 9 of the deck and a beam 7 the deck does not know.
  put("beams.TP18",
      maxr_header(106, 1) +
          data_record({5, 9, 7}, entities({pairs({-2, 1, 4, -0.5f, 1.5f}), pairs({1, -3, -1, 2, 0}),
                                           pairs({0.25f, 0, 0, 0, 10})})));
  // Beam forces 3, moments 2; the file ends with an empty tenth line.
  put("factors.txt", "\n\n             3.0             2.0\n" + std::string(7, '\n'));
  test::RunResult r = test::run_program(RADA_EXE, "2\nbeams.txt\n1\nfactors.txt\n");
  EXPECT_EQ(r.exit_status, 0) << r.out << r.err;

  // Unsigned and scaled: beam 5 (NASTRAN 6) 4, 2, 12, 1.5, 4.5; beam 9 2,
  // 6, 3, 6, 0; beam 7 (kept) 0.5, 0, 0, 0, 30.
  auto lines = [](const std::string& b6, const std::string& b9, const std::string& b7) {
    return "6," + b6 + ",\r\n9," + b9 + ",\r\n7," + b7 + ",\r\n";
  };
  const std::string axial = lines("12.00000", "3.000000", Z4);
  const std::string shear_sv = lines("1.500000", "6.000000", Z4);
  const std::string shear_sh = lines("4.500000", Z4, "30.00000");
  const std::string axial_x = Z4 + ",12.00000,12.00000,", sv_x = Z4 + ",6.000000,6.000000,",
                    sh_x = Z4 + ",30.00000,30.00000,";
  EXPECT_EQ(
      slurp("beams.neu"),
      neutral_file(
          test::solid_material_vectors("5,3,\r\n", "5,4,\r\n") +
          vectors(
              {
                  {"3018", "Beam I Moment", "3018,3024,0,", "0.5000000,4.000000,4.000000,",
                   "7,6,3,8,", lines("4.000000", "2.000000", "0.5000000")},
                  {"3024", "Beam J Moment", "3018,3024,0,", Z4 + ",6.000000,6.000000,", "7,9,3,8,",
                   lines("2.000000", "6.000000", Z4)},
                  {"3014", "Beam I Axial Force", "3014,3020,0,", axial_x, "7,6,3,8,", axial},
                  {"3020", "Beam J Axial Force", "3014,3020,0,", axial_x, "7,6,3,8,", axial},
                  {"3016", "Beam I Shear Force(SV)", "3016,3022,0,", sv_x, "7,9,3,8,", shear_sv},
                  {"3022", "Beam J Shear Force(SV)", "3016,3022,0,", sv_x, "7,9,3,8,", shear_sv},
                  {"3015", "Beam I Shear Force(SH)", "3015,3021,0,", sh_x, "9,7,3,8,", shear_sh},
                  {"3021", "Beam J Shear Force(SH)", "3015,3021,0,", sh_x, "9,7,3,8,", shear_sh},
              },
              "3")));
  // The export's report comes first; the result conversion's part follows.
  const std::string list = slurp("rada_ra2ri6_vor.lst");
  const std::string section =
      list_section({"beams.TP18", "factors.txt"}, {{7, " 3.00000E+00"}, {8, " 2.00000E+00"}});
  EXPECT_TRUE(list.find("NASTRAN(*.NAS)") < list.size() - section.size()) << list;
  EXPECT_TRUE(list.ends_with(section)) << list;
}

// A result value that is an infinity or a NaN has no text a reader of the
// neutral file takes: the run stops before the first record that would hold
// it, naming the vector and the entity, with exit status 1; the file is left
// without the lines that close it.
TEST_F(MaximaConversion, AValueThatIsNotFiniteEndsTheRunNamingItsEntity) {
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  const float kInf = std::numeric_limits<float>::infinity();
  const std::string message = "  **** ERROR NO. 6200 **** NEUTRAL VALUE ERROR ****\r\n" + std::string(20, ' ') +
                              "*** A VALUE OF VECTOR[%s] SET 1 ENTITY %d IS NOT A FINITE NUMBER "
                              "***\r\n***NORMAL END***\r\n";
  auto said = [&message](const std::string& title, int entity) {
    std::string m = message;
    m.replace(m.find("%s"), 2, title);
    m.replace(m.find("%d"), 2, std::to_string(entity));
    return m;
  };

  // Answer 4, no deck, so no extremes: node 5's Y is a NaN. The X vector
  // is whole; the Y vector stops before node 5's line.
  put("run.TP18", maxr_header(101, 1) +
                      data_record({5, 7}, entities({motion(3, kNaN, 0), motion(0, 1.5f, -2)})));
  test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_TRUE(r.out.ends_with(said("Y Acceleration", 5))) << r.out;
  EXPECT_EQ(slurp("run.neu"), kHeaderBlock + test::output_sets() + "   -1\r\n   451\r\n" +
                                  vectors({{"2", "X Acceleration", "2,0,0,", kZeroExtremes,
                                            "0,0,0,7,", "5,3.000000,\r\n7," + Z4 + ",\r\n"}},
                                          "1") +
                                  result_vector_header("1", "3", "Y Acceleration", kZeroExtremes,
                                                       "0,3,0,", "0,0,0,7,", "1"));

  // Answer 3 with a deck: node 2's X is an infinity, the largest X, so the
  // X vector's header cannot be written; the material vectors before it
  // are whole.
  put("soil.txt", test::soil_deck(3, test::kLeftLayers));
  put("soil.TP18",
      maxr_header(101, 1) + data_record({1, 2}, entities({motion(3, -4, 0), motion(kInf, 0, 0)})));
  r = test::run_program(RADA_EXE, "3\nsoil.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_TRUE(r.out.ends_with(said("X Acceleration", 2))) << r.out;
  EXPECT_EQ(slurp("soil.neu"), kHeaderBlock + test::output_sets() + "   -1\r\n   451\r\n" +
                                   test::soil_material_vectors("5,11,\r\n6,13,\r\n7,21,\r\n",
                                                               "5,12,\r\n6,14,\r\n7,22,\r\n"));
}

TEST_F(MaximaConversion, ARecordThatCannotBeReadIsLeftOutWithAWarning) {
  // Water pressure: a main record that claims three entities but holds
  // two, then a left column record; shell stress: a negative count. Both
  // blocks are left out; the file's first loss is said, once.
  put("run.TP18", maxr_header(109, 1) + data_record({1, 2}, pairs({1, 2}), 3) +
                      maxr_header(109, 4) + data_record({1}, pairs({2.5f})) + maxr_header(110, 1) +
                      data_record({}, {}, -1));
  test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  const std::string warnings = test::data_unreadable_warning("run.TP18", 2, 109, 1);
  EXPECT_TRUE(r.out.ends_with(warnings + "***NORMAL END***\r\n")) << r.out;
  EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), list_section({"run.TP18"}) + warnings);
  const std::string at = "0,0,4,8,";
  EXPECT_EQ(slurp("run.neu"),
            neutral_file(vectors(
                {{"8001", "Water Pressure", "0,0,0,", kZeroExtremes, at, "100001,2.500000,\r\n"},
                 {"7501", "Plate X Normal Stress", "0,0,0,", kZeroExtremes, at, ""},
                 {"7502", "Plate Z Normal Stress", "0,0,0,", kZeroExtremes, at, ""},
                 {"7503", "Plate ZX Shear Stress", "0,0,0,", kZeroExtremes, at, ""}},
                "0")));
}

TEST_F(MaximaConversion, AColumnThatWasNotGeneratedNamesNoNodesAndHoldsNoExtreme) {
  // The left side's only record closes it: no left column; the right
  // column's levels are nodes 8, 9 and 10, 11.
  put("soil.txt", test::soil_deck(1, test::layer(1, -100, "0.0", 15, 16)));
  put("soil.TP18", maxr_header(101, 1) + data_record({1}, motion(1, 0, 0)) + maxr_header(101, 4) +
                       data_record({1, 2}, entities({motion(-9, 0, 0), motion(-9, 0, 0)})) +
                       maxr_header(101, 5) +
                       data_record({1, 2}, entities({motion(2, 0, 0), motion(3, 0, 0)})));
  test::RunResult r = test::run_program(RADA_EXE, "2\nsoil.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 0) << r.out;
  auto lines = [](const std::string& n1, const std::string& r1, const std::string& r2) {
    return "1," + n1 + ",\r\n8," + r1 + ",\r\n9," + r2 + ",\r\n10," + r1 + ",\r\n11," + r2 +
           ",\r\n";
  };
  // The left levels (9 once unsigned) neither appear nor reach the
  // extremes, and neither do the zeros of a column without extremes.
  const Component x{"1.000000,3.000000,3.000000,", "1,9,0,7,",
                    lines("1.000000", "2.000000", "3.000000")};
  const Component zero{kZeroExtremes, "1,1,0,7,", lines(Z4, Z4, Z4)};
  EXPECT_EQ(slurp("soil.neu"),
            neutral_file(test::soil_material_vectors("5,21,\r\n", "5,22,\r\n") +
                         acceleration_vectors({x, zero, zero, zero, zero, zero, x})));
}

TEST_F(MaximaConversion, AListFileThatCannotBeOpenedIsReportedAndTheNeutralFilesAreWritten) {
  std::filesystem::create_directory("rada_ra2ri6_vor.lst");
  put("run.TP18", maxr_header(109, 4) + data_record({1}, pairs({2.5f})));
  test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_TRUE(r.out.ends_with(
      "  **** ERROR NO.15002 **** FILE OPEN ERROR ****\r\n"
      "                    *** FILE NAME = rada_ra2ri6_vor.lst  IOSTAT =     9 ***\r\n"
      "***NORMAL END***\r\n"))
      << r.out;
  EXPECT_EQ(slurp("run.neu"),
            neutral_file(vectors({{"8001", "Water Pressure", "0,0,0,", kZeroExtremes, "0,0,4,8,",
                                   "100001,2.500000,\r\n"}},
                                 "0")));
}

}  // namespace
}  // namespace rada
