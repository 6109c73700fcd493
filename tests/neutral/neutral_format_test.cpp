// The neutral-file format: the number forms of squeezed lines, the block
// framing, and every entry layout, byte for byte as written to a file.
#include "neutral/neutral_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "../support/scratch_dir.hpp"
#include "io/file_control.hpp"
#include "neutral_file_fixture.hpp"

namespace rada::neutral {
namespace {

// Each value is squeezed twice, once as a double and once cast to float, so the second column
// shows the value after rounding to a 4-byte real: for 1.0E-5 that rounding is what turns the text
// into 9.9999997E-06.
TEST(SqueezedLine, NumberFormsOfEightAndFourByteReals) {
  struct Case {
    double value;
    const char* real8;  // 1PG24.15E3 without its blanks
    const char* real4;  // 1PG15.7E2 of the same value as a 4-byte real
  } cases[] = {
      {1.0, "1.00000000000000", "1.000000"},
      {0.5, "0.500000000000000", "0.5000000"},
      {123.5, "123.500000000000", "123.5000"},
      {-2.0, "-2.00000000000000", "-2.000000"},
      {0.0, "0.000000000000000E+000", "0.0000000E+00"},
      // The 4-byte real nearest 1.0E-5 lies just below it.
      {1.0E-5, "1.000000000000000E-005", "9.9999997E-06"},
      {2.5E16, "2.500000000000000E+016", "2.5000000E+16"},
      // A zero keeps no sign.
      {-0.0, "0.000000000000000E+000", "0.0000000E+00"},
  };
  // Every case composes one number and one comma, so the whole line must be exactly the number's
  // text followed by ",".
  for (const Case& c : cases) {
    std::string line;
    // A return of 0 means the items fit; the line is overwritten, not appended to.
    EXPECT_EQ(squeeze_items({c.value, ","}, line), 0);
    EXPECT_EQ(line, std::string(c.real8) + ",") << c.value;
    // float(-0.0) keeps its sign bit, so the last case also checks that the 4-byte form drops the
    // sign of a negative zero.
    EXPECT_EQ(squeeze_items({float(c.value), ","}, line), 0);
    EXPECT_EQ(line, std::string(c.real4) + ",") << c.value;
  }
  // The sign of the negative zero was really there to be dropped.
  EXPECT_TRUE(std::signbit(-0.0));
}

// Text items lose their blanks just as numbers do ("a b" and " c " give "abc"), so the commas
// between items appear only where the caller passes them as items.
TEST(SqueezedLine, ItemsJoinedByTheirCommasOnly) {
  struct Case {
    std::function<int(std::string&)> compose;
    const char* line;
  } cases[] = {
      {[](std::string& l) {
         return squeeze_items({12, ",", 0.5, ","}, l);
       },
       "12,0.500000000000000,"},
      {[](std::string& l) {
         return squeeze_items({12, ",", 3, ","}, l);
       },
       "12,3,"},
      {[](std::string& l) {
         return squeeze_items({-12, ",", -3, ","}, l);
       },
       "-12,-3,"},
      {[](std::string& l) {
         return squeeze_items({0.0, ",", "0.", ",", 0.25, ","}, l);
       },
       "0.000000000000000E+000,0.,0.250000000000000,"},
      {[](std::string& l) {
         return squeeze_items({"a b", " c "}, l);
       },
       "abc"},
  };
  for (const Case& c : cases) {
    // Starting from "junk" shows that each call replaces the line's old content.
    std::string line = "junk";
    EXPECT_EQ(c.compose(line), 0);
    EXPECT_EQ(line, c.line);
  }
}

// Fitting is judged on the width of the items before their blanks are squeezed out: the six reals
// would squeeze to only 96 characters, yet they fail.
TEST(SqueezedLine, ItemsBeyondTheLineAreAFailure) {
  std::string line = "junk";
  // Five 8-byte reals take 120 columns and fit; six take 144.
  EXPECT_EQ(squeeze_items({1.0, 1.0, 1.0, 1.0, 1.0}, line), 0);
  EXPECT_EQ(line,
            "1.000000000000001.000000000000001.000000000000001.000000000000001.00000000000000");
  EXPECT_NE(squeeze_items({1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, line), 0);
  // A failure leaves the line empty rather than holding the items that did fit.
  EXPECT_EQ(line, "");
}

// A title keeps its first 79 characters and then loses its trailing blanks: 78 'a's plus " b" is
// cut to 78 'a's and a blank, which trimming removes.
TEST(Titles, CutAtSeventyNineAndTrimmed) {
  EXPECT_EQ(title_text("Total Acceleration   "), "Total Acceleration");
  EXPECT_EQ(title_text(std::string(79, 'a') + "bc"), std::string(79, 'a'));
  EXPECT_EQ(title_text(std::string(78, 'a') + " b"), std::string(78, 'a'));
  EXPECT_EQ(title_text(""), "");
}

// Writes through a NeutralFile on a unit of its own and returns the file.
class NeutralWrite : public test::NeutralFileTest {
 protected:
};

// Each line ends in "\r\n"; a block opens with "   -1" and its number right-aligned in six
// columns, and it closes with "   -1" alone. The header block holds an empty line and "10.0,".
TEST_F(NeutralWrite, BlocksAndTheHeader) {
  EXPECT_EQ(written([](NeutralFile& f) {
              f.begin_block(450);
              f.end_block();
              f.begin_block(451);
              f.end_block();
            }),
            "   -1\r\n   450\r\n   -1\r\n   -1\r\n   451\r\n   -1\r\n");
  EXPECT_EQ(written(write_header_block), "   -1\r\n   100\r\n\r\n10.0,\r\n   -1\r\n");
}

// A point's y coordinate is always written as the literal "0.", while a zero x or z takes the full
// 8-byte form; a point given std::nullopt writes all three coordinates as "0.".
TEST_F(NeutralWrite, LayerPointAndCurveEntries) {
  struct Case {
    std::function<void(NeutralFile&)> body;
    std::string text;
  } cases[] = {
      {[](NeutralFile& f) { write_layer(f, 9999, 124, "Construction Layer   "); },
       "9999,124,\r\nConstruction Layer\r\n"},
      {[](NeutralFile& f) {
         write_point(f, 7, 4, 120, PointXZ{0.0, 0.25});
       },
       "7,0,0,0,4,120,0.,0,0,0,\r\n0.000000000000000E+000,0.,0.250000000000000,\r\n"},
      {[](NeutralFile& f) {
         write_point(f, 130, 2, 32, PointXZ{-15.0, 1.0E20});
       },
       "130,0,0,0,2,32,0.,0,0,0,\r\n-15.0000000000000,0.,1.000000000000000E+020,\r\n"},
      {[](NeutralFile& f) { write_point(f, 3, 4, 0, std::nullopt); },
       "3,0,0,0,4,0,0.,0,0,0,\r\n0.,0.,0.,\r\n"},
      {[](NeutralFile& f) { write_curve(f, 5, 32, 2, 3, 12); },
       "5,32,0,2,0,0.,0,0,0,0,0,\r\n0,0,0,\r\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\r\n0.,0.,0.,\r\n"
       "0.,0.,0.,0.,0.,0.,\r\n3,12,0,0,0,\r\n"},
  };
  // The fixture removes the file before each case, so each text is that case's entry alone.
  for (const Case& c : cases) EXPECT_EQ(written(c.body), c.text);
}

// The value of an output set is written in a fixed form with a leading "0." and an exponent
// ("0.15000000E+01" for 1.5), unlike the squeezed forms, and the title is cut to 79 characters.
TEST_F(NeutralWrite, OutputSetEntries) {
  struct Case {
    std::int32_t id;
    std::string title;
    double value;
    std::string text;
  } cases[] = {
      {1, "C: 1 Maxmum Value", 0.0,
       "1,\r\nC: 1 Maxmum Value\r\n1,3,\r\n0.00000000E+00,\r\n   1,\r\n\r\n"},
      {2, "T ", 1.5, "2,\r\nT\r\n1,3,\r\n0.15000000E+01,\r\n   1,\r\n\r\n"},
      {12, "T", -0.01, "12,\r\nT\r\n1,3,\r\n-0.10000000E-01,\r\n   1,\r\n\r\n"},
      {3, std::string(80, 'x'), 0.0,
       "3,\r\n" + std::string(79, 'x') + "\r\n1,3,\r\n0.00000000E+00,\r\n   1,\r\n\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(written([&](NeutralFile& f) { write_output_set(f, c.id, c.title, c.value); }),
              c.text);
}

// The same header writer gives 8-byte zero extremes for the material vector and 4-byte extremes
// for the stress vector. The component ids are padded with zeros to ten on the fourth line.
TEST_F(NeutralWrite, VectorHeadersWithEitherRealWidth) {
  VectorHeader material;
  material.set_id = 1;
  material.vector_id = 9119;
  material.title = "Equivalent linear material no. for Joint A (in-plane shear direction)";
  material.components = {9119, 9119, 0};
  material.entity_type = 8;
  material.code = 3;
  EXPECT_EQ(written([&](NeutralFile& f) {
              write_vector_header(f, material);
              write_vector_value(f, 1021, std::int32_t{3});
              write_vector_value(f, -4, std::int32_t{0});
              write_vector_end(f);
            }),
            "1,9119,1,\r\n"
            "Equivalent linear material no. for Joint A (in-plane shear direction)\r\n"
            "0.000000000000000E+000,0.000000000000000E+000,0.000000000000000E+000,\r\n"
            "9119,9119,0,0,0,0,0,0,0,0,\r\n"
            "0,0,0,0,0,0,0,0,0,0,\r\n"
            "0,\r\n"
            "0,0,0,8,\r\n"
            "0,3,1,\r\n"
            "1021,3,\r\n"
            "-4,0,\r\n"
            "-1,0.,\r\n");

  VectorHeader stress;
  stress.set_id = 2;
  stress.vector_id = 60010;
  stress.title = "Solid X Normal Stress";
  stress.smallest = -1.5f;
  stress.largest = 2.0f;
  stress.largest_magnitude = 2.0f;
  // With this flag the sixth line is written empty instead of "0,".
  stress.empty_sixth_record = true;
  stress.entity_at_smallest = 3;
  stress.entity_at_largest = 7;
  stress.category = 4;
  stress.entity_type = 8;
  stress.code = 1;
  EXPECT_EQ(written([&](NeutralFile& f) {
              write_vector_header(f, stress);
              write_vector_value(f, 3, -1.5f);
              // A double value takes the 8-byte form even in a vector whose extremes were written
              // as 4-byte reals.
              write_vector_value(f, 7, 2.0);
              write_vector_end(f);
            }),
            "2,60010,1,\r\n"
            "Solid X Normal Stress\r\n"
            "-1.500000,2.000000,2.000000,\r\n"
            "0,0,0,0,0,0,0,0,0,0,\r\n"
            "0,0,0,0,0,0,0,0,0,0,\r\n"
            "\r\n"
            "3,7,4,8,\r\n"
            "0,1,1,\r\n"
            "3,-1.500000,\r\n"
            "7,2.00000000000000,\r\n"
            "-1,0.,\r\n");
}

// Only the first failing status is kept, and every write after it is skipped.
TEST_F(NeutralWrite, TheFirstFailureIsKeptAndLaterWritesSkipped) {
  int ierr = -1;
  io::file_control("out.neu", kUnit, 7, ierr);
  ASSERT_EQ(ierr, 0);
  NeutralFile out(kUnit);
  out.line("first");
  // The line that does not fit is not written at all, so only "first" reaches the file.
  out.squeezed({1.0, 1.0, 1.0, 1.0, 1.0, 1.0});  // does not fit in a line
  const int failure = out.status();
  EXPECT_NE(failure, 0);
  // A write after a failure neither reaches the file nor changes the status.
  out.line("after");
  EXPECT_EQ(out.status(), failure);
  EXPECT_EQ(io::close_file(kUnit), 0);
  EXPECT_EQ(slurp("out.neu"), "first\r\n");

  // A unit without a file fails at once.
  NeutralFile lost(kUnit);
  lost.begin_block(100);
  EXPECT_NE(lost.status(), 0);
  lost.clear_status();
  EXPECT_TRUE(lost.ok());
}

// Many vector lines, written one by one or laid out in blocks on several
// threads: the same file and the same status, also when a line in the
// middle does not fit.
TEST_F(NeutralWrite, BlocksWriteWhatTheLinesWriteOneByOne) {
  constexpr std::int32_t n = 90000;
  auto file_of = [this](bool blocks, std::int32_t too_long) {
    std::filesystem::remove("many.neu");
    int ierr = -1;
    io::file_control("many.neu", kUnit, 7, ierr);
    NeutralFile out(kUnit);
    // Items are numbered from 1, so too_long == 0 means no line fails.
    auto item = [too_long](NeutralFile& f, std::int32_t i) {
      if (i == too_long)
        f.squeezed({1.0, 1.0, 1.0, 1.0, 1.0, 1.0});  // does not fit in a line
      else
        write_vector_value(f, i, float(i) / 8.0f);
    };
    if (blocks) {
      out.each_item(n, item);
    } else {
      // The plain loop stops at the first failure, so each_item must also write nothing after the
      // failing item and report the same status.
      for (std::int32_t i = 1; i <= n && out.ok(); ++i) item(out, i);
    }
    const int status = out.status();
    EXPECT_EQ(io::close_file(kUnit), 0);
    return std::pair(slurp("many.neu"), status);
  };
  // 47000 puts the failing line in the middle of the 90000 items rather than at either end.
  for (std::int32_t too_long : {0, 47000}) {
    const auto plain = file_of(false, too_long), blocks = file_of(true, too_long);
    EXPECT_EQ(blocks.first, plain.first) << too_long;
    EXPECT_EQ(blocks.second, plain.second) << too_long;
    EXPECT_EQ(plain.second != 0, too_long != 0);
  }
  // Each value i/8 is exact as a 4-byte real, so 1/8 is written as "0.1250000" with no rounding
  // digits.
  EXPECT_EQ(file_of(true, 0).first.substr(0, 40), "1,0.1250000,\r\n2,0.2500000,\r\n3,0.3750000,");
}

}  // namespace
}  // namespace rada::neutral
