// The multiplication-factors file: which field fills which factor, the
// defaults, the optional last lines, a file too short, and the list.
#include "neutral/multiplication_factors.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../support/scratch_dir.hpp"
#include "io/file_control.hpp"
#include "neutral_file_fixture.hpp"

namespace rada::neutral {
namespace {

// A line of 16-column fields.
std::string fields(std::initializer_list<const char*> values) {
  std::string s;
  for (const char* v : values) {
    std::string f(v);
    s += std::string(16 - f.size(), ' ') + f;
  }
  return s + "\n";
}

class FactorsFile : public test::NeutralFileTest {
 protected:
  // Reads the factors file `name`, as the road does.
  static int read_file(const std::string& name) { return read_multiplication_factors(name); }
  // Reads `content` as the factors file; the factors that are not 1.0.
  std::map<int, double> read(const std::string& content) {
    put("factors.txt", content);
    EXPECT_EQ(read_file("factors.txt  "), 0);
    std::map<int, double> changed;
    const MultiplicationFactors& f = multiplication_factors();
    for (int k = 1; k <= kFactorCount; ++k)
      if (f[std::size_t(k)] != 1.0) changed[k] = f[std::size_t(k)];
    EXPECT_FALSE(io::is_connected(592));  // closed again
    return changed;
  }
};

const std::string kBlank = "\n";

TEST_F(FactorsFile, EachFieldFillsItsFactor) {
  const std::string nine = fields({"1.5", "2", "3.0", "4E1"}) + fields({"5", "6"}) +
                           fields({"7", "8"}) + fields({"9", "10"}) + fields({"11", "12"}) +
                           fields({"13", "14"}) + fields({"15"}) + fields({"16", "17"}) +
                           fields({"18", "19"});
  const std::map<int, double> first_nine = {{1, 1.5}, {2, 2},   {3, 3},   {4, 40},  {5, 5},
                                            {13, 6},  {8, 7},   {7, 8},   {11, 9},  {15, 10},
                                            {12, 11}, {16, 12}, {10, 13}, {14, 14}, {9, 15},
                                            {17, 16}, {18, 17}, {26, 18}, {27, 19}};
  std::map<int, double> all_twelve = first_nine;
  all_twelve.insert({{20, 20}, {21, 21}, {22, 22}, {23, 23}, {24, 24}, {25, 25}});
  struct Case {
    std::string content;
    std::map<int, double> factors;
  } cases[] = {
      {nine, first_nine},
      {nine + fields({"20", "21"}) + fields({"22", "23"}) + fields({"24", "25"}), all_twelve},
      // Only the first field of line 1; blank fields read as 0, which is 1.0.
      {fields({"2.0"}) + std::string(8, '\n'), {{1, 2.0}}},
      // Zero is no factor, a negative one is; line 7 has one field.
      {fields({"0", "0.0", "-2"}) + std::string(5, '\n') + fields({"4.0", "9.0"}) + kBlank + kBlank,
       {{3, -2.0}, {9, 4.0}}},
      // The last three lines are optional one by one: a file that ends
      // after its tenth or eleventh line leaves the rest at 1.0, and so
      // does a trailing empty line.
      {nine + fields({"20", "21"}),
       [&] {
         auto f = first_nine;
         f.insert({{20, 20}, {21, 21}});
         return f;
       }()},
      {nine + fields({"20", "21"}) + fields({"22", "23"}),
       [&] {
         auto f = first_nine;
         f.insert({{20, 20}, {21, 21}, {22, 22}, {23, 23}});
         return f;
       }()},
      {nine + kBlank, first_nine},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.content), c.factors) << c.content;
}

TEST_F(FactorsFile, AMissingFileLeavesEveryFactorAtOne) {
  multiplication_factors()[5] = 3.0;  // from an earlier read
  EXPECT_EQ(read_file("none.txt"), 0);
  for (int k = 1; k <= kFactorCount; ++k) EXPECT_EQ(multiplication_factors()[std::size_t(k)], 1.0);
  EXPECT_EQ(read_file(std::string(256, ' ')), 0);
  EXPECT_EQ(multiplication_factors()[1], 1.0);
}

TEST_F(FactorsFile, AFileWithoutItsNineLinesEndsTheRun) {
  put("short.txt", fields({"2.0"}) + kBlank + kBlank);
  EXPECT_EXIT(read_file("short.txt"), ::testing::ExitedWithCode(24),
              "end-of-file during read, unit 592, file short.txt");
  put("bad.txt", fields({"2.0", "x"}) + std::string(8, '\n'));
  EXPECT_EXIT(read_file("bad.txt"), ::testing::ExitedWithCode(64), "unit 592");
}

TEST_F(FactorsFile, TheListShowsTwentyFiveFactors) {
  put("factors.txt", fields({"-0.5", "", "", "1234.5"}) + std::string(8, '\n') +
                         fields({"", "2.5E-3"}) + fields({"1E20"}));
  ASSERT_EQ(read_file("factors.txt"), 0);
  EXPECT_EQ(written([](NeutralFile& out) { list_multiplication_factors(out); }),
            " MULTIPLICATION FACTORS\r\n"
            "  NODE   / Acceleration : -5.00000E-01\r\n"
            "  NODE   / Velocity     :  1.00000E+00\r\n"
            "  NODE   / Displacement :  1.00000E+00\r\n"
            "  NODE   / Force        :  1.23450E+03\r\n"
            "  SOLID  / Stress       :  1.00000E+00\r\n"
            "  SOLID  / Strain       :  1.00000E+00\r\n"
            "  BEAM   / Force        :  1.00000E+00\r\n"
            "  BEAM   / Moment       :  1.00000E+00\r\n"
            "  JOINTA / Force        :  1.00000E+00\r\n"
            "  JOINTA / Displacement :  1.00000E+00\r\n"
            "  JOINTB / Stress       :  1.00000E+00\r\n"
            "  JOINTB / Strain       :  1.00000E+00\r\n"
            "  SHELL  / Stress       :  1.00000E+00\r\n"
            "  SHELL  / Strain       :  1.00000E+00\r\n"
            "  WATER  / Pressure     :  1.00000E+00\r\n"
            "  RIGID  / Force        :  1.00000E+00\r\n"
            "  RIGID  / Moment       :  1.00000E+00\r\n"
            "  SPRING / Force        :  1.00000E+00\r\n"
            "  SPRING / Moment       :  1.00000E+00\r\n"
            "  SOLID3D/ Stress       :  1.00000E+00\r\n"
            "  SOLID3D/ Strain       :  2.50000E-03\r\n"
            "  BEAM3D / Force        :  1.00000E+20\r\n"
            "  BEAM3D / Moment       :  1.00000E+00\r\n"
            "  SHELL3D/ Force        :  1.00000E+00\r\n"
            "  SHELL3D/ Moment       :  1.00000E+00\r\n"
            "\r\n");
}

}  // namespace
}  // namespace rada::neutral
