// The bulk-data layout: the small-field coordinate text, and the property
// and material sections of a small model in both field widths, byte for byte.
#include "nastran_export/bulk_format.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../support/scratch_dir.hpp"
#include "deck/deck_model.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "nastran_export/export_tables.hpp"
#include "nastran_export/property_cards.hpp"
#include "services/unit_numbers.hpp"

namespace rada {
namespace {

// Each row pairs an input with the exact 8-column text put_small_field_real must produce. For
// example, 0.05 is below 0.1, so it takes the exponent form "5.000E-2", while 0.1 takes the fixed
// form "0.100000". A minus sign costs one digit, so -0.05 gives "-5.00E-2" and -0.1 gives
// "-0.10000".
TEST(SmallFieldReal, FormsByMagnitudeAndSign) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0.000E+0"},
      {0.05, "5.000E-2"},
      {-0.05, "-5.00E-2"},
      {1.234E-5, "1.234E-5"},
      {0.09999999, "1.000E-1"},
      {0.1, "0.100000"},
      {-0.1, "-0.10000"},
      {0.123456789, "0.123457"},
      {-0.123456789, "-0.12346"},
      {1.0, "1.000000"},
      {-1.0, "-1.00000"},
      {3.14159265, "3.141593"},
      {-12.5, "-12.5000"},
      {123456.7, "123456.7"},
      {-123456.7, "-123457."},
      {9999999.0, "9999999."},
      {0.99999999, "1.000000"},
      // The edges of the forms' reach, still theirs.
      {9999999.4, "9999999."},
      {-999999.4, "-999999."},
      {1.0E-9, "1.000E-9"},
      {9.9996E-10, "1.000E-9"},
      {-1.0E-9, "-1.00E-9"},
      {-9.996E-10, "-1.00E-9"},
      // Beyond them: the exponent form with the most digits in 8 columns,
      // the exponent's letter left out, one digit before the point where
      // that keeps as many digits as any layout.
      {12345678.0, "1.2346+7"},
      {9999999.5, "1.0000+7"},
      {-1234567.0, "-1.235+6"},
      {-999999.5, "-1.000+6"},
      {1.5E10, "1.500+10"},
      {-2.5E7, "-2.500+7"},
      {3.0E-12, "3.000-12"},
      {-9.99E-10, "-9.99-10"},
      {9.9994E-10, ".99994-9"},
      {-9.9876E-10, "-.9988-9"},
      {1.2345E10, "12.345+9"},
      {-1.0E308, "-1.0+308"},
      {1.0E308, "1.00+308"},
      {1.797693E308, "1.79+308"},
      {-1.797693E308, "-1.7+308"},
  };
  // Each text goes after what the line already holds, whose blanks stay.
  const std::string before = "GRID    ";
  // Every row starts from the same non-empty prefix, so the check also proves the text is appended
  // and the prefix's blanks survive. The streamed value names the failing row.
  for (const Case& c : cases) {
    std::string line = before;
    put_small_field_real(line, c.value);
    EXPECT_EQ(line, before + c.text) << c.value;
  }
}

// Every text beyond the forms' reach reads back, through the real read of
// the NASTRAN import (E8.0), as the number it shows, with or without the
// exponent's letter.
TEST(SmallFieldReal, TextsBeyondTheFormsReadBackAsTheirNumbers) {
  // Each row pairs a value with the number its written text must read back as. For example,
  // 12345678.0 is written "1.2346+7", which reads back as 12346000.0.
  struct Case {
    double value;
    double shown;
  } cases[] = {
      {12345678.0, 12346000.0},  {-1234567.0, -1235000.0}, {9999999.5, 1.0E7},
      {-9.99E-10, -9.99E-10},    {9.9994E-10, 9.9994E-10}, {-9.9876E-10, -9.988E-10},
      {1.2345E10, 1.2345E10},    {-1.0E308, -1.0E308},     {1.797693E308, 1.79E308},
      {-1.797693E308, -1.7E308}, {3.0E-12, 3.0E-12},       {123456789012.0, 1.2346E11},
  };
  // Static, so the "(E8.0)" layout is built once and shared by every row.
  static const io::Layout kRead("(E8.0)");
  for (const Case& c : cases) {
    std::string text;
    // Starts empty so the text holds only the written field, which is then read back whole.
    put_small_field_real(text, c.value);
    double back = 0.0;
    // A return of 0 from read_text is taken as a successful read. The text is streamed so a
    // failure shows what was written.
    EXPECT_EQ(io::read_text(text, kRead, {back}), 0) << text;
    // Exact equality on doubles is intended: the expected values are the decimal numbers the text
    // shows, so a digit lost or added in writing fails here.
    EXPECT_EQ(back, c.shown) << c.value << " written " << text;
  }
}

// Pieces of the expected lines, each worked out from the field forms.
const std::string kE16 = "  0.00000000E+00";  // 1P,E16.8 of 0.0
// The 8-column counterpart of kE16: 1P,E8.1 of 0.0, with one digit after the point.
const std::string kE8 = " 0.0E+00";           // 1P,E8.1 of 0.0
// Empty fields of each width, for fields a card leaves blank.
const std::string kB16(16, ' ');
const std::string kB8(8, ' ');
// Right-justifies the digits in a 16-column integer field; for example, i16("-1") is 14 blanks
// followed by "-1". The digits must fit the field width.
std::string i16(const std::string& digits) { return std::string(16 - digits.size(), ' ') + digits; }
// The same right-justification for an 8-column field.
std::string i8(const std::string& digits) { return std::string(8 - digits.size(), ' ') + digits; }
// Concatenates n copies of s; an n of zero or less yields an empty string.
std::string rep(const std::string& s, int n) {
  std::string r;
  while (n-- > 0) r += s;
  return r;
}

// Shift-JIS kind texts.
const std::string kPlaneStrain =
    "\x95\xbd\x96\xca\x82\xd0\x82\xb8\x82\xdd \xcc\xdf\xdb\xca\xdf\xc3\xa8";
const std::string kBeam = "\xcb\xde\xb0\xd1 \xcc\xdf\xdb\xca\xdf\xc3\xa8";
const std::string kSpring =
    "\xbd\xcc\xdf\xd8\xdd\xb8\xde/\xc0\xde\xdd\xca\xdf \xcc\xdf\xdb\xca\xdf\xc3\xa8";
const std::string kBar = "\xca\xde\xb0 \xcc\xdf\xdb\xca\xdf\xc3\xa8";
const std::string kMembrane = "\xd2\xdd\xcc\xde\xda\xdd \xcc\xdf\xdb\xca\xdf\xc3\xa8";
const std::string kIsotropic = "\x93\x99\x95\xfb\x90\xab \xcf\xc3\xd8\xb1\xd9";

// Loads the shared model and renumber table with one entry per family listed below, so each test
// writes the same known property and material sections. Tests may change the model or ctx further
// before writing.
class PropertySections : public test::ScratchDirTest {
 protected:
  // MSOLID 7 and 9, MBEAM 7 (property 10), MSPRG 1 (11), RIGID (12),
  // MJONTA 3 (13), one free-field material a side (14, 15).
  void SetUp() override {
    ScratchDirTest::SetUp();
    // A default-constructed model, built once and copied in, so each test starts fresh whatever an
    // earlier test left in the shared model.
    static const DeckModel kFresh;
    model() = kFresh;
    DeckModel& m = model();
    RenumberTable& t = renumber_table();
    // The renumber table is reset the same way, by assigning a value-initialized table.
    t = RenumberTable{};
    // Sizes a column to the list and fills it starting at index 1, because these columns are
    // indexed from one.
    auto set = [](Column<std::int32_t>& c, std::initializer_list<std::int32_t> v) {
      c.allocate(std::int32_t(v.size()));
      std::int32_t i = 1;
      for (std::int32_t x : v) c(i++) = x;
    };
    // Count, deck numbers and renumbered material ids go together: msolid 7 and 9 keep ids 7 and
    // 9, as the expected comment lines show.
    m.msolid = 2;
    set(m.msolid_table.msolid_no, {7, 9});
    set(t.solid.mat, {7, 9});
    m.mbeam = 1;
    set(m.mbeam_table.mbeam_no, {7});
    set(t.beam.mat, {10});
    // The spring gets property 11. Rigid has no deck table here, only renumbered id 12, and is
    // switched on through ctx.mrigid below.
    m.msprg = 1;
    set(m.msprg_table.msprg_no, {1});
    set(t.spring.mat, {11});
    set(t.rigid.mat, {12});
    m.mjonta = 1;
    set(m.mjonta_table.mjonta_no, {3});
    set(t.jointa.mat, {13});
    // One free-field material on each side, with no tables filled. The expected output gives them
    // properties 14 and 15, just above renum_max_mat.
    m.mfflmt = 1;
    m.mffrmt = 1;
    // The highest renumbered id in use, which the free-field entries follow.
    t.renum_max_mat = 13;
    ctx.mrigid = 1;
    // With free_field on, the mfflmt and mffrmt sections are written; the joints test turns it off
    // and checks they are absent.
    ctx.free_field = true;
  }

  // Writes the property sections, then the material sections, through one writer of the given
  // width on the output unit. The file_control calls with 7 before and 1 after frame the output,
  // so the file read back is complete. A status of 0 means no field overflowed.
  std::string sections(const BulkWidth& width) {
    int ierr = 0;
    io::file_control("out.nas", kUnitOutput, 7, ierr);
    EXPECT_EQ(ierr, 0);
    BulkWriter out(kUnitOutput, width);
    write_property_cards(out, ctx);
    write_material_cards(out, ctx);
    EXPECT_EQ(out.status(), 0);
    io::file_control("out.nas", kUnitOutput, 1, ierr);
    return slurp("out.nas");
  }

  // Export options shared by SetUp and the tests, which may change them before calling sections.
  ExportContext ctx;
};

// Joins the lines, ending each with carriage return and line feed as the writer does.
std::string lines(std::initializer_list<std::string> l) {
  std::string s;
  for (const std::string& x : l) s += x + "\r\n";
  return s;
}

// Large field: the card name takes 8 columns with an asterisk, then four 16-column fields per
// line. Continuation lines start with "*       ".
TEST_F(PropertySections, LargeField) {
  // The PSHELL line holds the property number as both PID and MID, a zero real, then mid2. mid2 is
  // -1 for the solid families and blank for the membrane joint.
  auto pshell = [](const std::string& p, const std::string& mid2) {
    return lines({"PSHELL* " + i16(p) + i16(p) + kE16 + mid2, "*       " + rep(kB16, 4)});
  };
  // MAT1 spreads seven zero reals over two lines: three after the id, then four.
  auto mat1 = [](const std::string& p) {
    return lines({"MAT1*   " + i16(p) + rep(kE16, 3), "*       " + rep(kE16, 4)});
  };
  // Properties come in family order, then materials. The spring, property 11, has no material
  // section.
  std::string expected =
      lines({"$ Femap Property 7 : " + kPlaneStrain + " msolid 7"}) + pshell("7", i16("-1")) +
      lines({"$ Femap Property 9 : " + kPlaneStrain + " msolid 9"}) + pshell("9", i16("-1")) +
      lines({"$ Femap Property 10 : " + kBeam + " mbeam 7",
             "PBEAM*  " + i16("10") + i16("10") + kE16 + kE16, "*       " + rep(kE16, 4),
             "*       " + rep(kE16, 4), "*       " + rep(kE16, 4),
             "*       " + std::string(12, ' ') + "YESA" + "  0.10000000E+01" + rep(kB16, 2),
             "*       " + rep(kB16, 4), "*       " + rep(kB16, 4), "*       " + rep(kB16, 4)}) +
      lines({"$ Femap Property 11 : " + kSpring + " msprg 1", "PVISC*  " + i16("11") + kE16 + kE16,
             "*       " + rep(kB16, 3)}) +
      lines({"$ Femap Property 12 : " + kBar + " mrigid (material data does not exist in RA2Zu6.)",
             "PBAR*   " + i16("12") + i16("12") + kE16 + kE16, "*       " + rep(kE16, 3) + kB16,
             "*       " + rep(kE16, 4), "*       " + rep(kE16, 4),
             "*       " + rep(kB16, 2) + kE16}) +
      lines({"$ Femap Property 13 : " + kMembrane + " mjonta 3"}) + pshell("13", kB16) +
      lines({"$ Femap Property 14 : " + kPlaneStrain + " mfflmt 1"}) + pshell("14", i16("-1")) +
      lines({"$ Femap Property 15 : " + kPlaneStrain + " mffrmt 1"}) + pshell("15", i16("-1")) +
      lines({"$ Femap Material 7 : " + kIsotropic + " msolid 7"}) + mat1("7") +
      lines({"$ Femap Material 9 : " + kIsotropic + " msolid 9"}) + mat1("9") +
      lines({"$ Femap Material 10 : " + kIsotropic + " mbeam 7"}) + mat1("10") +
      lines({"$ Femap Material 12 : " + kIsotropic +
             " mrigid (material data does not exist in v6.)"}) +
      mat1("12") + lines({"$ Femap Material 13 : " + kIsotropic + " mjonta 3"}) + mat1("13") +
      lines({"$ Femap Material 14 : " + kIsotropic + " mfflmt1"}) + mat1("14") +
      lines({"$ Femap Material 15 : " + kIsotropic + " mffrmt1"}) + mat1("15");
  EXPECT_EQ(sections(large_field()), expected);
}

// Small field: up to eight 8-column fields after the name on each line. Continuation lines start
// with "+       ".
TEST_F(PropertySections, SmallField) {
  auto pshell = [](const std::string& p, const std::string& mid2) {
    // A single line of eight fields: PID, MID, zero thickness, mid2, then four blanks.
    return lines({"PSHELL  " + i8(p) + i8(p) + kE8 + mid2 + rep(kB8, 4)});
  };
  // MAT1 fits the id and seven zero reals on one line.
  auto mat1 = [](const std::string& p) { return lines({"MAT1    " + i8(p) + rep(kE8, 7)}); };
  std::string expected =
      lines({"$ Femap Property 7 : " + kPlaneStrain + " msolid 7"}) + pshell("7", i8("-1")) +
      lines({"$ Femap Property 9 : " + kPlaneStrain + " msolid 9"}) + pshell("9", i8("-1")) +
      lines({"$ Femap Property 10 : " + kBeam + " mbeam 7",
             "PBEAM   " + i8("10") + i8("10") + rep(kE8, 6), "+       " + rep(kE8, 8),
             "+       " + std::string("    YESA") + " 1.0E+00" + rep(kB8, 6),
             "+       " + rep(kB8, 8)}) +
      lines({"$ Femap Property 11 : " + kSpring + " msprg 1",
             "PVISC   " + i8("11") + kE8 + kE8 + rep(kB8, 3)}) +
      lines({"$ Femap Property 12 : " + kBar + " mrigid (material data does not exist in RA2Zu6.)",
             "PBAR    " + i8("12") + i8("12") + rep(kE8, 5) + kB8, "+       " + rep(kE8, 8),
             "+       " + rep(kB8, 2) + kE8}) +
      lines({"$ Femap Property 13 : " + kMembrane + " mjonta 3"}) + pshell("13", kB8) +
      lines({"$ Femap Property 14 : " + kPlaneStrain + " mfflmt 1"}) + pshell("14", i8("-1")) +
      lines({"$ Femap Property 15 : " + kPlaneStrain + " mffrmt 1"}) + pshell("15", i8("-1")) +
      lines({"$ Femap Material 7 : " + kIsotropic + " msolid 7"}) + mat1("7") +
      lines({"$ Femap Material 9 : " + kIsotropic + " msolid 9"}) + mat1("9") +
      lines({"$ Femap Material 10 : " + kIsotropic + " mbeam 7"}) + mat1("10") +
      lines({"$ Femap Material 12 : " + kIsotropic +
             " mrigid (material data does not exist in v6.)"}) +
      mat1("12") + lines({"$ Femap Material 13 : " + kIsotropic + " mjonta 3"}) + mat1("13") +
      lines({"$ Femap Material 14 : " + kIsotropic + " mfflmt1"}) + mat1("14") +
      lines({"$ Femap Material 15 : " + kIsotropic + " mffrmt1"}) + mat1("15");
  EXPECT_EQ(sections(small_field()), expected);
}

// With joints written as beams, the joint property becomes a PBEAM. A 3-D solid family adds a
// PSOLID, and without free field the free-field sections are not written.
TEST_F(PropertySections, JointsAsBeamsAndThreeDimensionalFamilies) {
  DeckModel& m = model();
  RenumberTable& t = renumber_table();
  // These settings apply on top of what SetUp loaded.
  ctx.joints_as_beams = true;
  ctx.free_field = false;
  m.msolid3 = 1;
  // One 3-D solid entry: deck number 4, renumbered to 20.
  m.msolid3d_table.msolid3d_no.allocate(1);
  m.msolid3d_table.msolid3d_no(1) = 4;
  t.solid3d.mat.allocate(1);
  t.solid3d.mat(1) = 20;
  // Only fragments are searched for, so the rest of the output need not be spelled out here.
  std::string text = sections(large_field());
  EXPECT_NE(text.find("$ Femap Property 13 : " + kBeam + " mjonta 3\r\nPBEAM*  "),
            std::string::npos);
  // PSOLID: PID, MID, then CORDM and IN left blank; a blank continuation.
  EXPECT_NE(text.find("PSOLID* " + i16("20") + i16("20") + rep(kB16, 2) + "\r\n*       " +
                      rep(kB16, 4) + "\r\n"),
            std::string::npos);
  EXPECT_EQ(text.find("mfflmt"), std::string::npos);  // no free field: no free-field cards
  // Joints go back to membranes, and the PSOLID check is repeated in small field.
  ctx.joints_as_beams = false;
  text = sections(small_field());
  EXPECT_NE(text.find("PSOLID  " + i8("20") + i8("20") + rep(kB8, 2) + "\r\n+       " +
                      rep(kB8, 4) + "\r\n"),
            std::string::npos);
}

// 123456789 needs nine columns, more than an 8-column field holds, so the first PSHELL overflows.
TEST_F(PropertySections, IdentifierTooWideForItsFieldStopsTheExport) {
  renumber_table().solid.mat(1) = 123456789;
  int ierr = 0;
  io::file_control("out.nas", kUnitOutput, 7, ierr);
  BulkWriter out(kUnitOutput, small_field());
  // Captures what the writer prints on the console during the property sections.
  std::string console = console_of([&] { write_property_cards(out, ctx); });
  EXPECT_EQ(out.status(), kFieldOverflow);
  EXPECT_EQ(console, "  **** ERROR NO. 4200 **** NASTRAN FIELD OVERFLOW ****\r\n" + std::string(20, ' ') +
                         "*** IDENTIFIER 123456789 DOES NOT FIT ITS FIELD  CARD[PSHELL  ] ***\r\n");
  // Closes the unit before reading, so the comment line already written is in the file.
  io::file_control("out.nas", kUnitOutput, 1, ierr);
  // The comment line went out, the card with asterisks did not, nor anything after it.
  EXPECT_EQ(slurp("out.nas"), "$ Femap Property 123456789 : " + kPlaneStrain + " msolid 7\r\n");
}

// Many items: what each_item writes, reports and returns is what the plain
// loop over the items does, whether blocks are formatted on threads or
// not, and wherever an item must report (a warning of the caller's, a
// number too wide for its field) or ends the loop.
class ItemLoop : public test::ScratchDirTest {
 protected:
  // What one run yields: file bytes, console text, the writer's final status and the loop's return
  // value.
  struct Outcome {
    std::string file, console;
    std::int32_t status = 0;
    int returned = 0;
  };

  // Item i: a GRID card, its number widened beyond 32 bits at `too_wide`;
  // at `warned` a console line of the caller's first; at `stop` the caller
  // ends the loop with status 7.
  static int item(BulkWriter& w, std::int32_t i, std::int32_t too_wide, std::int32_t warned,
                  std::int32_t stop) {
    // While the writer is capturing, the item calls decline and returns 0 before printing or
    // writing anything. Otherwise it prints its line first. Either path must give the plain loop's
    // console and file.
    if (i == warned) {
      if (w.capturing()) {
        w.decline();
        return 0;
      }
      std::printf("warned at %d\r\n", i);
    }
    // Returns 7 before writing, so the stopping item itself writes no card.
    if (i == stop) return 7;
    // 2 to the 40th cannot fit a 32-bit field, which produces the overflow case.
    const std::int64_t id = i == too_wide ? std::int64_t{1} << 40 : i;
    w.card(CardName::Grid, {{4, 4}, {8}},
           {Field::integer(id), Field::blank(), Field::coordinate(i * 0.5), Field::real(0.0),
            Field::coordinate(-i * 0.25), Field::blank(), Field::blank(), Field::blank()});
    return 0;
  }

  // blocks chooses between each_item and the hand-written loop. Both write through a fresh
  // large-field writer to out.nas with the console captured.
  Outcome run(bool blocks, std::int32_t n, std::int32_t too_wide, std::int32_t warned,
              std::int32_t stop) {
    int ierr = 0;
    io::file_control("out.nas", kUnitOutput, 7, ierr);
    BulkWriter out(kUnitOutput, large_field());
    Outcome o;
    o.console = console_of([&] {
      auto each = [&](BulkWriter& w, std::int32_t i) { return item(w, i, too_wide, warned, stop); };
      if (blocks) {
        o.returned = out.each_item(n, each);
      } else {
        // The reference loop stops once the writer is no longer ok, as after an overflow, or when
        // an item returns nonzero, keeping that value.
        for (std::int32_t i = 1; i <= n && out.ok(); ++i)
          if ((o.returned = each(out, i)) != 0) break;
      }
      // Flushes inside the capture so the printf lines are part of the console text.
      std::fflush(stdout);
    });
    // Status is read before the close; the file is read after it.
    o.status = out.status();
    io::file_control("out.nas", kUnitOutput, 1, ierr);
    o.file = slurp("out.nas");
    return o;
  }
};

TEST_F(ItemLoop, BlocksOnThreadsWriteWhatThePlainLoopWrites) {
  // none is 0, which matches no item because items count from 1.
  constexpr std::int32_t n = 100000, none = 0;
  struct Case {
    const char* what;
    std::int32_t too_wide, warned, stop;
  } cases[] = {
      {"every item writes its card", none, none, none},
      {"a warning in the middle of a block", none, 50001, none},
      {"a number too wide for its field", 70000, none, none},
      {"a warning, then a number too wide in the same block", 12290, 12289, none},
      {"the caller ends the loop", none, 30000, 30001},
  };
  // Each case runs both ways and compares all four parts of the outcome.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome plain = run(false, n, c.too_wide, c.warned, c.stop);
    const Outcome blocks = run(true, n, c.too_wide, c.warned, c.stop);
    EXPECT_EQ(blocks.file, plain.file);
    EXPECT_EQ(blocks.console, plain.console);
    EXPECT_EQ(blocks.status, plain.status);
    EXPECT_EQ(blocks.returned, plain.returned);
    // Guards against both runs matching because neither wrote anything. Even the stop at 30001 and
    // the overflow at 70000 leave far more than 1000 bytes.
    EXPECT_GT(plain.file.size(), 1000u);
  }
}

}  // namespace
}  // namespace rada
