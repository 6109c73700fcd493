// Colour tables as the user writes them, the automatic palette, and the
// colour a material's layer takes.
#include "dxf/material_colours.hpp"

#include <gtest/gtest.h>

#include "../support/scratch_dir.hpp"
#include "io/file_control.hpp"

namespace rada::dxf {
namespace {

class ColourTableFile : public test::ScratchDirTest {
 protected:
  ColourState read(const std::string& text, std::int32_t mode) {
    put("colours.txt", text);
    EXPECT_EQ(io::open_file("colours.txt", 3, io::OpenSpec{}), 0);
    ColourState c;
    c.mode = mode;
    read_colour_table(3, mode, c);
    EXPECT_EQ(io::close_file(3), 0);
    return c;
  }
};

TEST_F(ColourTableFile, ColourNumbersByMaterial) {
  const ColourState c = read("2\n12 5\n7 3\n", 0);
  ASSERT_TRUE(c.loaded);
  const struct { std::int32_t material, number; } cases[] = {{12, 5}, {7, 3}, {8, 7}, {0, 7}};
  for (const auto& k : cases) {
    const MaterialColour mc = material_colour(c, k.material);
    EXPECT_EQ(mc.number, k.number) << k.material;
    EXPECT_FALSE(mc.has_true_colour) << k.material;
  }
  // A material given twice: the first entry wins.
  EXPECT_EQ(material_colour(read("2\n4 1\n4 2\n", 0), 4).number, 1);
}

TEST_F(ColourTableFile, ComponentsAndTrueColours) {
  // Commas between the values; the last line ends in a carriage return
  // without a line feed.
  const ColourState c = read("2\n12,255,0,16\n3 1 2 3\r", 1);
  ASSERT_TRUE(c.loaded);
  const MaterialColour twelve = material_colour(c, 12);
  EXPECT_EQ(twelve.number, 255);  // the red component stands as the colour number
  EXPECT_TRUE(twelve.has_true_colour);
  EXPECT_EQ(twelve.true_colour, 255 * 65536 + 0 * 256 + 16);
  EXPECT_EQ(material_colour(c, 3).true_colour, 65536 + 2 * 256 + 3);
  // Not in the table: colour 7 and no true colour.
  const MaterialColour other = material_colour(c, 4);
  EXPECT_EQ(other.number, 7);
  EXPECT_FALSE(other.has_true_colour);
}

TEST_F(ColourTableFile, BrokenTablesGiveNoColours) {
  const struct {
    const char* what;
    const char* text;
    std::int32_t mode;
  } cases[] = {
      {"count 3, two entries", "3\n12 5\n7 3\n", 0},
      {"count not an integer", "two\n12 5\n7 3\n", 0},
      {"empty file", "", 0},
      {"too few values", "1\n12\n", 0},
      {"a value with a point", "1\n12 5.0\n", 0},
      {"three components", "1\n12 255 0\n", 1},
      {"a component above 255", "1\n12 256 0 0\n", 1},
      {"a negative component", "1\n12 -1 0 0\n", 1},
  };
  for (const auto& c : cases) {
    const ColourState s = read(c.text, c.mode);
    EXPECT_FALSE(s.loaded) << c.what;
    EXPECT_EQ(material_colour(s, 12).number, 7) << c.what;
  }
  // A count of 0 loads an empty table: every material gets colour 7.
  const ColourState empty = read("0\n", 0);
  EXPECT_TRUE(empty.loaded);
  EXPECT_EQ(material_colour(empty, 1).number, 7);
}

TEST_F(ColourTableFile, OnlyALineThatCannotBeReadFailsTheReading) {
  // A table that ends early or holds what is no colour only turns the
  // colours off (status 0); a line beyond the longest record is a file
  // that cannot be read, whose status the drawing ends on.
  const std::string too_long(1153434, '1');
  const struct {
    const char* what;
    std::string text;
    std::int32_t mode;
    int status;
  } cases[] = {
      {"empty file", "", 0, 0},
      {"count 3, two entries", "3\n12 5\n7 3\n", 0, 0},
      {"a value with a point", "1\n12 5.0\n", 0, 0},
      {"count line too long", too_long + "\n1\n12 5\n", 0, io::kReadError},
      {"entry too long", "2\n12 5\n" + too_long + "\n7 3\n", 0, io::kReadError},
      {"components too long", "1\n" + too_long + " 0 0 0\n", 1, io::kReadError},
  };
  for (const auto& c : cases) {
    put("colours.txt", c.text);
    ASSERT_EQ(io::open_file("colours.txt", 3, io::OpenSpec{}), 0);
    ColourState s;
    s.mode = c.mode;
    EXPECT_EQ(read_colour_table(3, c.mode, s), c.status) << c.what;
    EXPECT_FALSE(s.loaded) << c.what;
    EXPECT_EQ(io::close_file(3), 0);
  }
}

TEST(AutomaticColours, PaletteEntriesByMaterial) {
  ColourState c;
  c.automatic = true;
  build_automatic_table(c);
  EXPECT_TRUE(c.loaded);
  EXPECT_EQ(c.mode, 1);
  ASSERT_EQ(c.table.colour_count(), 512);
  const struct {
    std::int32_t material, red, green, blue;
  } cases[] = {
      {1, 255, 105, 225},                        // code 726
      {2, 255, 135, 165},                        // code 734
      {88, 165, 195, 255},                       // code 457
      {600, 165, 195, 255},                      // reduced to entry 88
      {513, 255, 105, 225},                      // entry 1
      {1025, 255, 105, 225}, {142, 45, 45, 45},  // code 000
      {512, 255, 195, 255},                      // code 757, the last
  };
  for (const auto& k : cases) {
    const MaterialColour mc = material_colour(c, k.material);
    EXPECT_EQ(mc.number, k.red) << k.material;
    EXPECT_EQ(mc.true_colour, k.red * 65536 + k.green * 256 + k.blue) << k.material;
  }
  // Material 0 (all materials as one after too many) has no entry.
  EXPECT_EQ(material_colour(c, 0).number, 7);
}

TEST(HexadecimalComponents, TwoDigitsAndSixDigitValues) {
  EXPECT_EQ(component_hex_text(0), "00");
  EXPECT_EQ(component_hex_text(16), "10");
  EXPECT_EQ(component_hex_text(255), "FF");
  EXPECT_EQ(component_hex_text(9), "09");
  EXPECT_EQ(hex_text_to_int("FF0010"), 255 * 65536 + 16);
  EXPECT_EQ(hex_text_to_int("000000"), 0);
}

}  // namespace
}  // namespace rada::dxf
