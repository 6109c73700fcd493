// The frame of a drawing: handle texts, the header of each dialect, the
// objects of the 2010 dialect and the end of the file.
#include "dxf/dxf_document.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "../support/scratch_dir.hpp"
#include "drawing_fixture.hpp"
#include "io/file_control.hpp"

namespace rada::dxf {
namespace {

using test::crlf;

TEST(HandleText, UpperCaseHexadecimalWithoutLeadingZeros) {
  const struct {
    std::int32_t value;
    const char* text;
  } cases[] = {{8, "8"},    {100, "64"},   {110, "6E"},    {1000, "3E8"},
               {255, "FF"}, {256, "100"},  {4096, "1000"}, {0x7FFFFFFF, "7FFFFFFF"},
               {0, ""},     {1016, "3F8"}, {2600, "A28"}};
  for (const auto& c : cases) EXPECT_EQ(handle_text(c.value), c.text) << c.value;
  EXPECT_EQ(int_to_hex_text(0x6E), std::string(14, ' ') + "6E");
  EXPECT_EQ(int_to_hex_text(0), std::string(16, ' '));
  EXPECT_EQ(int_to_hex_text(0x10203), std::string(11, ' ') + "10203");
}

class Frame : public test::ScratchDirTest {
 protected:
  // Runs `write` on a fresh drawing file of the dialect and returns what
  // it holds.
  template <class F>
  std::string written(Dialect dialect, F write) {
    int ierr = 0;
    io::file_control("frame.dxf", 2, 7, ierr);
    EXPECT_EQ(ierr, 0);
    DxfDocument doc(2, dialect);
    write(doc);
    EXPECT_EQ(io::close_file(2), 0);
    return slurp("frame.dxf");
  }
};

TEST_F(Frame, HeaderOfEachDialect) {
  EXPECT_EQ(written(Dialect::R12, [](DxfDocument& d) { write_header(d, 10, kFirstCountedHandle); }),
            crlf({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  0",
                  "ENDSEC"}));
  // $HANDSEED is the element count x 16 + 1000 in hexadecimal.
  const struct {
    std::int32_t elements;
    const char* seed;
  } seeds[] = {{1, "3F8"}, {10, "488"}, {100, "A28"}, {0, "3E8"}};
  for (const auto& s : seeds)
    EXPECT_EQ(written(Dialect::R2010,
                      [&](DxfDocument& d) { write_header(d, s.elements, kFirstCountedHandle); }),
              crlf({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1024", "  9",
                    "$HANDSEED", "  5", s.seed, "  0", "ENDSEC"}))
        << s.elements;
}

// A CAD program gives its new objects handles from $HANDSEED on: once the
// drawing has taken the element count's seed, the seed is the handle after
// its last one.
TEST_F(Frame, HandleSeedLiesAboveEveryHandleTaken) {
  const struct {
    std::int32_t last_handle;
    const char* seed;
  } cases[] = {{0x6E, "3F8"},  {0x3F6, "3F8"},  {0x3F7, "3F8"},
               {0x3F8, "3F9"}, {0xFFF, "1000"}, {0xF02A, "F02B"}};
  for (const auto& c : cases)
    EXPECT_EQ(written(Dialect::R2010, [&](DxfDocument& d) { write_header(d, 1, c.last_handle); }),
              crlf({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1024", "  9",
                    "$HANDSEED", "  5", c.seed, "  0", "ENDSEC"}))
        << c.last_handle;
}

TEST_F(Frame, EntitiesSectionAndEndOfAnEmptyR12Drawing) {
  EXPECT_EQ(written(Dialect::R12,
                    [](DxfDocument& d) {
                      open_entities(d);
                      close_drawing(d);
                    }),
            crlf({"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF", ""}));
}

// A document that only counts writes nothing, and its handles are those of
// the written one.
TEST_F(Frame, ACounterWritesNothingAndTakesTheHandlesAWrittenOneTakes) {
  const auto entities = [](DxfDocument& d) {
    d.first_handle();
    for (int k = 0; k < 300; ++k) d.lines({"  0", "LINE", "  5", d.next_handle()});
    d.point(10, 1.0, 2.0, 0.0);
    d.put(io::Layout("(I6)"), {7});
    d.lines({" 40", d.general(2.5)});
    open_entities(d);
    close_drawing(d);
  };
  std::int32_t written_last = 0;
  EXPECT_NE(written(Dialect::R2010,
                    [&](DxfDocument& d) {
                      entities(d);
                      written_last = d.handle_counter();
                    }),
            "");
  std::int32_t counted_last = 0;
  std::filesystem::remove("frame.dxf");
  EXPECT_EQ(written(Dialect::R2010,
                    [&](DxfDocument&) {
                      DxfDocument counter = DxfDocument::counter(Dialect::R2010);
                      entities(counter);
                      EXPECT_TRUE(counter.ok());
                      counted_last = counter.handle_counter();
                    }),
            "");
  EXPECT_EQ(written_last, 110 + 300 + 3);
  EXPECT_EQ(counted_last, written_last);
}

TEST_F(Frame, ObjectsTakeTheThreeHandlesAfterTheLastEntity) {
  const std::string text = written(Dialect::R2010, [](DxfDocument& d) {
    EXPECT_EQ(d.first_handle(), "6E");
    // Up to the handle 1F3 of a last entity.
    std::string last;
    while (d.handle_counter() < 0x1F3) last = d.next_handle();
    EXPECT_EQ(last, "1F3");
    open_entities(d);
    close_drawing(d);
  });
  EXPECT_EQ(text, crlf({"  0", "SECTION",
                        "  2", "ENTITIES",
                        "  0", "ENDSEC",
                        "  0", "SECTION",
                        "  2", "OBJECTS",
                        "  0", "DICTIONARY",
                        "  5", "D",
                        "100", "AcDbDictionary",
                        "  3", "ACAD_GROUP",
                        "350", "1F4",
                        "  0", "DICTIONARY",
                        "  5", "1F4",
                        "100", "AcDbDictionary",
                        "  0", "DICTIONARY",
                        "  5", "1F5",
                        "100", "AcDbDictionary",
                        "  0", "ACDBDICTIONARYWDFLT",
                        "  5", "1F6",
                        "100", "AcDbDictionary",
                        "  3", "Normal",
                        "350", "F",
                        "100", "AcDbDictionaryWithDefault",
                        "  0", "ACDBPLACEHOLDER",
                        "  5", "F",
                        "  0", "ENDSEC",
                        "  0", "EOF",
                        ""}));
}

TEST_F(Frame, PointsInScientificFormOfFourteenColumns) {
  EXPECT_EQ(written(Dialect::R12, [](DxfDocument& d) { d.point(11, 12.345, -0.5, 0.0); }),
            crlf({" 11", " 1.2345000E+01", " 21", "-5.0000000E-01", " 31", " 0.0000000E+00"}));
}

// A computed value that is an infinity or a NaN is never written: the
// drawing stops before the record that would hold it, nothing is written
// after it, and the document names the entity it belonged to, also when
// the general form's text was made before the entity's first lines.
TEST_F(Frame, AValueThatIsNotFiniteStopsTheDrawingNamingItsEntity) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    void (*write)(DxfDocument&);
    std::string file;
    const char* entity;
  } cases[] = {
      {"a point",
       [](DxfDocument& d) {
         d.lines({"  0", "TEXT", "  8", "NODE"});
         d.point(10, 1.0, -inf, 0.0);
         d.lines({"  0", "LINE"});
       },
       crlf({"  0", "TEXT", "  8", "NODE"}), "TEXT"},
      {"a layout",
       [](DxfDocument& d) {
         d.lines({"  0", "INSERT"});
         d.put(io::Layout("(' 10'/G13.6)"), {nan});
         d.point(10, 1.0, 2.0, 0.0);
       },
       crlf({"  0", "INSERT"}), "INSERT"},
      {"a general text within the entity's first lines",
       [](DxfDocument& d) {
         d.lines({"  0", "POINT"});
         d.lines({"  0", "MTEXT", " 10", d.general(inf)});
         d.lines({" 40", "1.0"});
       },
       crlf({"  0", "POINT"}), "MTEXT"},
      {"a general text after them",
       [](DxfDocument& d) {
         d.lines({"  0", "DIMENSION"});
         const std::string x = d.general(1.5), y = d.general(-inf);
         d.put(io::Layout("(' 10'/A/' 20'/A)"), {x, y});
       },
       crlf({"  0", "DIMENSION"}), "DIMENSION"},
  };
  for (const Case& c : cases) {
    std::string entity;
    bool ok = true;
    EXPECT_EQ(written(Dialect::R2010,
                      [&](DxfDocument& d) {
                        c.write(d);
                        ok = d.ok();
                        entity = std::string(d.refused_entity());
                      }),
              c.file)
        << c.what;
    EXPECT_FALSE(ok) << c.what;
    EXPECT_EQ(entity, c.entity) << c.what;
    // A document that only counts finds the same, before anything is
    // written.
    DxfDocument counter = DxfDocument::counter(Dialect::R2010);
    c.write(counter);
    EXPECT_FALSE(counter.ok()) << c.what;
    EXPECT_EQ(counter.refused_entity(), c.entity) << c.what;
  }
  // Finite values as ever: G20.10 is F16.6 and four blanks for -1234.5.
  DxfDocument doc(2, Dialect::R2010);
  EXPECT_EQ(doc.general(-1234.5), "    -1234.500000    ");
  EXPECT_TRUE(doc.ok());
}

}  // namespace
}  // namespace rada::dxf
