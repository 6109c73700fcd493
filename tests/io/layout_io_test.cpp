// Records written and read through layouts, on files and on text buffers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"

namespace rada::io {
namespace {

using test::ScratchDirTest;

// The write status is checked against expect. The bytes are returned even when the write fails,
// and the failure tests expect them to be empty.
class LayoutWrite : public ScratchDirTest {
 protected:
  // Writes through `layout` to a fresh text file and returns its bytes.
  std::string written(std::string_view layout, std::initializer_list<OutItem> items, int expect = kOk) {
    int ierr = -7;
    file_control("out.txt", 20, 7, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(write(20, Layout(layout), items), expect);
    EXPECT_EQ(close_file(20), kOk);
    return slurp("out.txt");
  }
};

// 2X + 2 × (6 + 8 + 6) + 40X = 82 columns. The trailing 40X is written out as blanks rather than
// dropped. 8 blanks come from 2X + 6X, 12 from 6X + 6X, and 46 from 6X + 40X.
TEST_F(LayoutWrite, ColumnSkipsWriteBlanksToTheEndOfTheRecord) {
  std::string row = written("(2X,2(6X,I8,6X),40X)", {1, 2});
  ASSERT_EQ(row.size(), 84u);  // 82 columns and CR LF
  EXPECT_EQ(row, std::string(8, ' ') + "       1" + std::string(12, ' ') + "       2" +
                     std::string(46, ' ') + "\r\n");
}

// With no group in the layout, each reversion starts a new record from the first descriptor. The
// third record stops at F10.0 once item 7 is used.
TEST_F(LayoutWrite, ReversionStartsNewRecordsAtTheBeginningWithoutGroups) {
  EXPECT_EQ(written("(I5,2F10.0)", {1, 2.0, 3.0, 4, 5.0, 6.0, 7}),
            "    1        2.        3.\r\n"
            "    4        5.        6.\r\n"
            "    7\r\n");
}

// Reversion reuses 2(I3) with its repeat count, and A3 is not used again. "ab" is right-justified
// in A3 as " ab".
TEST_F(LayoutWrite, ReversionGoesBackToTheLastTopLevelGroup) {
  EXPECT_EQ(written("(A3,2(I3))", {"ab", 1, 2, 3, 4, 5}),
            " ab  1  2\r\n"
            "  3  4\r\n"
            "  5\r\n");
}

// Literals and slashes before the first data descriptor that finds no item are still written. In
// the last case, the first pass writes 6 + 7 = 13 blanks and then "7". The second pass writes its
// 6X + 6X = 12 blanks before it stops at I8.
TEST_F(LayoutWrite, ItemsRunningOutStopAtTheNextDataDescriptor) {
  struct Case {
    const char* layout;
    std::vector<OutItem> items;
    const char* expected;
  } cases[] = {
      {"(A,' = ',I5,' end')", {"name"}, "name = \r\n"},
      {"(I3,'x')", {1}, "  1x\r\n"},
      {"(A,/)", {"x"}, "x\r\n\r\n"},
      {"(A/A)", {"a", "b"}, "a\r\nb\r\n"},
      {"(A8)", {}, "\r\n"},
      {"()", {}, "\r\n"},
      {"('abc',I2)", {}, "abc\r\n"},
      {"(2(I2,2(A1)))", {1, "a", "b", 2, "c", "d"}, " 1ab 2cd\r\n"},
      {"(2(6X,I8,6X))", {7}, "             7            \r\n"},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    file_control("out.txt", 20, 7, ierr);
    ASSERT_EQ(write(20, Layout(c.layout), OutItems(c.items)), kOk) << c.layout;
    ASSERT_EQ(close_file(20), kOk);
    EXPECT_EQ(slurp("out.txt"), c.expected) << c.layout;
  }
}

// 1P stays in force through reversion, so F6.1 writes 2.0 as 20.0 in the second record. 0P resets
// it within the layout. Each new write starts at 0P again.
TEST_F(LayoutWrite, ScaleFactorLastsThroughReversionAndEndsWithTheOperation) {
  EXPECT_EQ(written("(F6.1,1P,E12.5)", {1.0, 123.456, 2.0, 123.456}),
            "   1.0 1.23456E+02\r\n"
            "  20.0 1.23456E+02\r\n");
  EXPECT_EQ(written("(1PE12.5,0P,F6.1)", {123.456, 2.0}), " 1.23456E+02   2.0\r\n");
  EXPECT_EQ(written("(F6.1)", {2.0}), "   2.0\r\n");
}

TEST_F(LayoutWrite, WidthlessAndGeneralDescriptorsFollowTheItem) {
  EXPECT_EQ(written("(I,A,F,F)", {7, "xy", 0.5, 0.5f}),
            std::string(11, ' ') + "7" + "xy" + "       0.5000000000000000" + "      0.5000000\r\n");
  EXPECT_EQ(written("(2G6.2)", {42, "ab"}), "    42    ab\r\n");
  EXPECT_EQ(written("(A)", {"\x83\x65\x83\x58\x83\x67"}), "\x83\x65\x83\x58\x83\x67\r\n");
}

// A failing write leaves the file empty. Layout::cached hands back the same object for equal
// layout texts, even when they are built differently.
TEST_F(LayoutWrite, MismatchedItemsAndBadLayoutsFail) {
  EXPECT_EQ(written("(I5)", {1.0}, kTypeMismatch), "");
  EXPECT_EQ(written("(F5.1)", {3}, kTypeMismatch), "");
  EXPECT_EQ(written("(A5)", {3}, kTypeMismatch), "");
  EXPECT_EQ(written("(I5", {3}, kLayoutError), "");
  EXPECT_EQ(written("('x')", {3}, kLayoutError), "");  // nothing could ever take the item
  for (const char* bad : {"I5", "(Q5)", "(F5)", "(E8)", "(I5.)", "(0I5)", "('abc)", "(I5))"})
    EXPECT_FALSE(Layout(bad).ok()) << bad;
  EXPECT_EQ(&Layout::cached("(A45)"), &Layout::cached(std::string("(A") + "45)"));
}

TEST_F(LayoutWrite, RepeatCountsBeyondAnyRecordAreRefusedAtOnce) {
  // Nested repeats whose one pass takes more than 2^20 steps would keep a
  // record busy for ever (here 1151441 x 29 empty groups, and 10^27 blanks);
  // up to that bound they are walked as written.
  for (const char* bad : {"(1151441(29(())))", "(999999999(999999999(999999999 1X)), I1)"})
    EXPECT_FALSE(Layout(bad).ok()) << bad;
  // 2 × 1000 = 2000 one-column skips are well under the bound, so they are all written before I1
  // takes 7.
  EXPECT_EQ(written("(2(1000(1X)), I1)", {7}, kOk), std::string(2000, ' ') + "7\r\n");
}

// The buffer is one record, padded with blanks: " ab" + "  7" + 4 blanks = 10. I5 needs 5 columns
// out of 4, and the slash asks for a second record that the buffer cannot hold.
TEST(TextBuffer, WriteFillsTheBufferAsOneRecord) {
  std::string b(10, '#');
  EXPECT_EQ(write_text(b, Layout("(A3,I3)"), {"ab", 7}), kOk);
  EXPECT_EQ(b, " ab  7    ");
  std::string small(4, '#');
  EXPECT_EQ(write_text(small, Layout("(I5)"), {7}), kRecordOverflow);
  std::string two(10, '#');
  EXPECT_EQ(write_text(two, Layout("(I2/I2)"), {1, 2}), kRecordOverflow);
}

// A point in the field overrides the implied decimals. (I1/I1) needs a second record, which the
// text does not have.
TEST(TextBuffer, ReadTakesFixedFieldsOutOfText) {
  std::int32_t i = -1;
  double x = -1;
  EXPECT_EQ(read_text("  12  3.5", Layout("(I4,F5.0)"), {i, x}), kOk);
  EXPECT_EQ(i, 12);
  EXPECT_EQ(x, 3.5);
  EXPECT_EQ(read_text("100", Layout("(F)"), {x}), kOk);  // F25.16: implied point 16 digits left
  EXPECT_DOUBLE_EQ(x, 1.0e-14);
  EXPECT_EQ(read_text("100.0", Layout("(F)"), {x}), kOk);
  EXPECT_EQ(x, 100.0);
  EXPECT_EQ(read_text("1", Layout("(I1/I1)"), {i, i}), kEndOfFile);
}

class LayoutRead : public ScratchDirTest {
 protected:
  void open_input(const std::string& bytes) {
    put("in.txt", bytes);
    int ierr = -1;
    file_control("in.txt", 30, 6, ierr);
    ASSERT_EQ(ierr, 0);
  }
};

// The record is 5 columns long, and A8 + I8 span 16. The missing columns read as blanks, so A8 is
// padded and I8 gives 0.
TEST_F(LayoutRead, ShortRecordsReadAsBlanks) {
  open_input("abcde\n");
  std::string key(8, '?');
  std::int32_t n = -1;
  EXPECT_EQ(read(30, Layout("(A8,I8)"), {key, n}), kOk);
  EXPECT_EQ(key, "abcde   ");
  EXPECT_EQ(n, 0);
}

TEST_F(LayoutRead, CommaEndsANumericField) {
  // The next field begins right after the comma and takes its full width
  // from there: a decimal comma in a NODE line's x moves what follows.
  open_input("1.5,2.5\n"
             "       2            12,5             0.0\n");
  double a = 0, b = 0;
  EXPECT_EQ(read(30, Layout("(2F25.16)"), {a, b}), kOk);
  EXPECT_EQ(a, 1.5);
  EXPECT_EQ(b, 2.5);
  std::int32_t no = 0, code = -1, more = -1;
  double x = 0, z = 0;
  // I8 takes "       2". The first F16.0 stops at the comma after "12". The second starts just
  // after it and takes "5", 13 blanks and "0.", which is 50 once the blanks are skipped. The first
  // I8 gets "0" and the end of the record, and the second I8 reads only blanks.
  EXPECT_EQ(read(30, Layout("(I8,2F16.0,2I8)"), {no, x, z, code, more}), kOk);
  EXPECT_EQ(no, 2);
  EXPECT_EQ(x, 12.0);
  EXPECT_EQ(z, 50.0);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(more, 0);
}

// CR LF and LF both end a record. A line that has no line feed at the end of the file is still
// read.
TEST_F(LayoutRead, LineEndsAndTheLastLineWithoutOne) {
  open_input("12\r\n34\na\rb\nlast");
  std::int32_t a = 0, b = 0;
  std::string s(3, ' '), t(4, ' ');
  EXPECT_EQ(read(30, Layout("(I5)"), {a}), kOk);
  EXPECT_EQ(read(30, Layout("(I5)"), {b}), kOk);
  EXPECT_EQ(read(30, Layout("(A3)"), {s}), kOk);
  EXPECT_EQ(read(30, Layout("(A)"), {t}), kOk);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 34);
  EXPECT_EQ(s, "a\rb");  // only a carriage return before the line feed ends the record
  EXPECT_EQ(t, "last");
  EXPECT_EQ(read(30, Layout("(A)"), {t}), kEndOfFile);
  EXPECT_EQ(read(30, Layout("(A)"), {t}), kEndOfFile);  // the end of file is met again
}

// A UTF-8 byte-order mark is passed over at the very start of a text file
// only, also when the first line is read again; anywhere else it is text.
TEST_F(LayoutRead, AByteOrderMarkAtTheStartOfTheFileIsNoPartOfTheFirstLine) {
  const std::string mark = "\xEF\xBB\xBF";
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {mark + "MODE 1\r\nNODE\n", {"MODE 1", "NODE"}},
      {"MODE 1\n" + mark + "NODE\n", {"MODE 1", mark + "NODE"}},
      {mark + mark + "MODE\n", {mark + "MODE"}},
      {mark + "\nMODE\n", {"", "MODE"}},
      {mark, {""}},
      {"\xEF\xBBMODE\n", {"\xEF\xBBMODE"}},
      {" " + mark + "MODE\n", {" " + mark + "MODE"}},
  };
  for (const Case& c : cases) {
    open_input(c.bytes);
    std::vector<std::string> lines;
    std::string line;
    // Each line is read into 12 blanks and trimmed on the right, and at most 4 lines are read. A
    // file holding only the mark reads as one empty line. A doubled or partial mark is kept as
    // text.
    for (int k = 0; k < 4 && read(30, Layout("(A)"), {line = std::string(12, ' ')}) == kOk; ++k)
      lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    EXPECT_EQ(lines, c.lines) << c.bytes;
    EXPECT_EQ(close_file(30), kOk);
  }
  // The first line read again after a step back or a rewind.
  open_input(mark + "A\nB\n");
  std::string a(1, ' '), b(1, ' ');
  EXPECT_EQ(read(30, Layout("(A)"), {a}), kOk);
  EXPECT_EQ(backspace(30), kOk);
  EXPECT_EQ(read(30, Layout("(A)"), {a = "?"}), kOk);
  EXPECT_EQ(a, "A");
  EXPECT_EQ(read(30, Layout("(A)"), {b}), kOk);
  EXPECT_EQ(rewind(30), kOk);
  EXPECT_EQ(read(30, Layout("(A)"), {a = "?"}), kOk);
  EXPECT_EQ(a, "A");
  EXPECT_EQ(b, "B");
}

// "   12" gives 12. The field "  x.y" fails, so b becomes 0. c keeps -5 even though "    7" would
// be valid.
TEST_F(LayoutRead, FailingFieldKeepsEarlierItemsZeroesItselfAndSparesLaterOnes) {
  open_input("   12  x.y    7\n   99\n");
  std::int32_t a = -5, b = -5, c = -5;
  EXPECT_EQ(read(30, Layout("(3I5)"), {a, b, c}), kInputConversion);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, -5);
  EXPECT_EQ(read(30, Layout("(I5)"), {a}), kOk);  // the failing record was consumed
  EXPECT_EQ(a, 99);
}

// A8 into 3 characters keeps the rightmost three, "fgh". A2 into 4 characters is padded on the
// right.
TEST_F(LayoutRead, TextFieldsKeepTheRightmostCharactersOrPad) {
  open_input("abcdefgh\nxy\n");
  std::string narrow(3, ' '), wide(4, '#');
  EXPECT_EQ(read(30, Layout("(A8)"), {narrow}), kOk);
  EXPECT_EQ(read(30, Layout("(A2)"), {wide}), kOk);
  EXPECT_EQ(narrow, "fgh");
  EXPECT_EQ(wide, "xy  ");
}

TEST_F(LayoutRead, SkipsSlashesReversionAndWidthlessInteger) {
  open_input("ab12zz\n  5\n  1\n  2\n  3\n  7\n   42\n");
  std::int32_t a = 0, b = 0, z = -1, seven = 0, g = 0;
  std::int32_t three[3] = {};
  // 2X skips "ab". The slash moves to the next record for "  5". Reversion of (I3) gives each
  // array element its own record. G5.0 reads an integer like I5.
  EXPECT_EQ(read(30, Layout("(2X,I2/I3)"), {a, b}), kOk);
  EXPECT_EQ(read(30, Layout("(I3)"), {std::span<std::int32_t>(three)}), kOk);
  EXPECT_EQ(read(30, Layout("(I0,I3)"), {z, seven}), kOk);  // I0 takes no column
  EXPECT_EQ(read(30, Layout("(G5.0)"), {g}), kOk);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 5);
  EXPECT_EQ(three[0], 1);
  EXPECT_EQ(three[2], 3);
  EXPECT_EQ(z, 0);
  EXPECT_EQ(seven, 7);
  EXPECT_EQ(g, 42);
}

TEST_F(LayoutRead, EndOfFileWhenALayoutNeedsMoreRecords) {
  open_input("    1\n");
  std::int32_t a = 0, b = -3;
  // The slash asks for a second record that does not exist. a keeps 1, and b is left untouched.
  EXPECT_EQ(read(30, Layout("(I5/I5)"), {a, b}), kEndOfFile);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, -3);
  std::int32_t c = 0;
  EXPECT_EQ(read(31, Layout("(I5)"), {c}), kFileNotFound);  // unit never connected
}

}  // namespace
}  // namespace rada::io
