// Free-form (list-directed) records: the output line rules and the value
// lists of the input.
#include <gtest/gtest.h>

#include <string>

#include "../support/scratch_dir.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"

namespace rada::io {
namespace {

using test::ScratchDirTest;

// Each call to written() reconnects free.txt to unit 40 and writes one free-form record. The
// expectations show that each call's bytes are the only bytes in the file, so several calls can
// share one test.
class FreeWrite : public ScratchDirTest {
 protected:
  std::string written(std::initializer_list<OutItem> items) {
    int ierr = -1;
    file_control("free.txt", 40, 7, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(write_free(40, items), kOk);
    // The file is closed before slurp reads it back, so the returned string is what the closed
    // file holds.
    EXPECT_EQ(close_file(40), kOk);
    return slurp("free.txt");
  }
};

TEST_F(FreeWrite, RecordsBeginWithABlankAndTextsJoin) {
  EXPECT_EQ(written({"AB", "CD"}), " ABCD\r\n");
  EXPECT_EQ(written({42, "X"}), "          42 X\r\n");
  EXPECT_EQ(written({"N=", 5}), " N=           5\r\n");
  EXPECT_EQ(written({}), "\r\n");
  EXPECT_EQ(written({"INPUT FILE NAME : ", "model.txt"}), " INPUT FILE NAME : model.txt\r\n");
}

// Records hold 80 columns. After the leading blank, t70 fills up to column 71, and t20 would need
// 91, so it starts a new record. t79 fits exactly, at 1 + 79 = 80. The 200 characters after "x"
// are split into pieces of 79, 79 and 42. An integer takes 12 columns, and 71 + 12 = 83, so the 1
// moves to the next record.
TEST_F(FreeWrite, EightyCharacterRecordsAndLongTexts) {
  std::string t70(70, 'a'), t20(20, 'b'), t79(79, 'c'), t200(200, 'd');
  EXPECT_EQ(written({t70, t20}), " " + t70 + "\r\n " + t20 + "\r\n");
  EXPECT_EQ(written({t79}), " " + t79 + "\r\n");
  EXPECT_EQ(written({"x", t200}),
            " x\r\n " + std::string(79, 'd') + "\r\n " + std::string(79, 'd') + "\r\n " +
                std::string(42, 'd') + "\r\n");
  // A number that does not fit the rest of the record starts a new one.
  EXPECT_EQ(written({t70, 1}), " " + t70 + "\r\n           1\r\n");
}

// Fields are written back to back, with no leading blank, and the rest of the buffer is padded
// with blanks. The two real fields take 24 columns each, and "END" takes 3, which makes 51, so 9
// blanks fill the 60 columns. In c, a 12-column integer plus a 15-column 4-byte real need 27
// columns out of 20.
TEST(FreeWriteText, FieldsFollowOneAnotherInTheBuffer) {
  std::string b(60, '#');
  EXPECT_EQ(write_free_text(b, {0.0, 2.5, "END"}), kOk);
  EXPECT_EQ(b, "  0.000000000000000E+000   2.50000000000000     END" + std::string(9, ' '));
  std::string c(20, '#');
  EXPECT_EQ(write_free_text(c, {7, 1.0f}), kRecordOverflow);
}

class FreeRead : public ScratchDirTest {
 protected:
  void open_input(const std::string& bytes) {
    put("in.txt", bytes);
    int ierr = -1;
    file_control("in.txt", 41, 6, ierr);
    ASSERT_EQ(ierr, 0);
  }
};

// Item 2 comes from the second record, and the slash stops the read before 9.0. The next read_free
// begins at the record that follows.
TEST_F(FreeRead, ValuesRunOverRecordsAndASlashEndsTheRead) {
  open_input("1.0 2.0\n3.0/ 9.0\n4.0\n");
  double v[3] = {};
  EXPECT_EQ(read_free(41, {std::span<double>(v)}), kOk);
  EXPECT_EQ(v[0], 1.0);
  EXPECT_EQ(v[1], 2.0);
  EXPECT_EQ(v[2], 3.0);
  double next = 0;
  EXPECT_EQ(read_free(41, {next}), kOk);  // the rest of the last record was skipped
  EXPECT_EQ(next, 4.0);
  EXPECT_EQ(read_free(41, {next}), kEndOfFile);
}

// Every item starts at 9.0, so an item left untouched shows up. An empty value between commas is a
// null that keeps 9.0. In ",7", the line ends before items 2 and 3, which gives kEndOfFile, but
// the values already read are kept. In "1 x", the failing item becomes 0 and the later items stay
// as they were.
TEST(FreeReadText, NullsRepeatsAndSeparators) {
  struct Case {
    const char* line;
    double expected[4];
    int status;
  } cases[] = {
      {"2*1.5 , ,4", {1.5, 1.5, 9.0, 4.0}, kOk},
      {",7", {9.0, 7.0, 9.0, 9.0}, kEndOfFile},
      {"2*,5,6", {9.0, 9.0, 5.0, 6.0}, kOk},
      {"1 2 / 3", {1.0, 2.0, 9.0, 9.0}, kOk},
      {"4*2.5D-1", {0.25, 0.25, 0.25, 0.25}, kOk},
      {"12,1.5+3,-.5E1 1e2", {12.0, 1500.0, -5.0, 100.0}, kOk},
      {"1 x", {1.0, 0.0, 9.0, 9.0}, kInputConversion},
  };
  for (const Case& c : cases) {
    double v[4] = {9.0, 9.0, 9.0, 9.0};
    EXPECT_EQ(read_free_text(c.line, {std::span<double>(v)}), c.status) << c.line;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(v[k], c.expected[k]) << c.line << " item " << k;
  }
}

// Unquoted text ends at a blank, so "my file.txt" yields "my". A doubled quote inside quotes gives
// one quote, and a comma inside quotes is text. Text that is too long keeps its leftmost
// characters. An unclosed quote in a buffer is a syntax error.
TEST(FreeReadText, IntegersAndTexts) {
  std::int32_t n = 5;
  EXPECT_EQ(read_free_text("     ", {n}), kEndOfFile);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(read_free_text(" -42 ", {n}), kOk);
  EXPECT_EQ(n, -42);
  EXPECT_EQ(read_free_text("1.5", {n}), kInputConversion);
  EXPECT_EQ(n, 0);
  std::string name(16, '#');
  EXPECT_EQ(read_free_text("my file.txt", {name}), kOk);
  EXPECT_EQ(name, "my" + std::string(14, ' '));
  std::string a(6, '#'), b(6, '#');
  EXPECT_EQ(read_free_text("'it''s' \"a,b\"", {a, b}), kOk);
  EXPECT_EQ(a, "it's  ");
  EXPECT_EQ(b, "a,b   ");
  std::string cut(3, '#');
  EXPECT_EQ(read_free_text("abcdef", {cut}), kOk);
  EXPECT_EQ(cut, "abc");
  EXPECT_EQ(read_free_text("'abc", {a}), kListSyntaxError);
}

// The quoted text runs on into the next record with nothing added for the line break. "abc" +
// "def" is padded to 8. The read with no items uses up "skip me".
TEST_F(FreeRead, QuotedTextGoesOnInTheNextRecordAndEmptyReadSkipsARecord) {
  open_input("'abc\ndef'\nskip me\nnext\n");
  std::string t(8, '#'), u(4, '#');
  EXPECT_EQ(read_free(41, {t}), kOk);
  EXPECT_EQ(t, "abcdef  ");
  EXPECT_EQ(read_free(41, {}), kOk);
  EXPECT_EQ(read_free(41, {u}), kOk);
  EXPECT_EQ(u, "next");
}

// a takes 1 from the only record. The file then ends, and b keeps -8.
TEST_F(FreeRead, EndOfFileBeforeAllItems) {
  open_input("1\n");
  std::int32_t a = 0, b = -8;
  EXPECT_EQ(read_free(41, {a, b}), kEndOfFile);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, -8);
}

}  // namespace
}  // namespace rada::io
