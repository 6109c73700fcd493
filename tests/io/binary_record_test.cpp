// Binary records framed by their byte count, and moving about in files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "../support/binary_bytes.hpp"
#include "../support/scratch_dir.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"

namespace rada::io {
namespace {

using test::f64;
using test::le32;
using test::record;

class BinaryRecords : public test::ScratchDirTest {
 protected:
  void open_read(const std::string& bytes) {
    ASSERT_EQ(close_file(15), kOk);  // reopening the same file would keep its position
    put("in.bin", bytes);
    int ierr = -1;
    file_control("in.bin", 15, 3, ierr);
    ASSERT_EQ(ierr, 0);
  }
};

TEST_F(BinaryRecords, WriteFramesTheItemsWithTheirByteCount) {
  int ierr = -1;
  file_control("out.bin", 13, 4, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(write_binary(13, {7, 1.0}), kOk);
  EXPECT_EQ(write_binary(13, {}), kOk);
  EXPECT_EQ(write_binary(13, {"SOLID   ", 2.5f}), kOk);
  file_control("out.bin", 13, 1, ierr);
  ASSERT_EQ(ierr, 0);
  std::string f25(4, '\0');
  float v = 2.5f;
  std::memcpy(f25.data(), &v, 4);
  EXPECT_EQ(slurp("out.bin"), le32(12) + le32(7) + f64(1.0) + le32(12) + le32(0) + le32(0) +
                                  record("SOLID   " + f25));
}

TEST_F(BinaryRecords, BigEndianKindReversesCountsAndNumbers) {
  int ierr = -1;
  file_control("big.bin", 13, 12, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(write_binary(13, {1, "ab"}), kOk);
  file_control("big.bin", 13, 1, ierr);
  EXPECT_EQ(slurp("big.bin"), std::string("\0\0\0\x06\0\0\0\x01"
                                          "ab"
                                          "\0\0\0\x06",
                                          14));
}

TEST_F(BinaryRecords, ShortLongAndEmptyRecords) {
  open_read(record(le32(5)) + record(le32(1) + le32(2) + le32(3)) + record(le32(9)));
  double big = -1.0;
  std::int32_t n = 0;
  // Too short for an 8-byte real: 67, the real gets the 4 bytes at its
  // start, and the file stands after that record.
  EXPECT_EQ(read_binary(15, {big}), kTooMuchData);
  std::int32_t low;
  std::memcpy(&low, &big, 4);
  EXPECT_EQ(low, 5);
  EXPECT_EQ(read_binary(15, {n}), kOk);  // the rest of a longer record is skipped
  EXPECT_EQ(n, 1);
  EXPECT_EQ(read_binary(15, {}), kOk);  // a read without items skips a record
  EXPECT_EQ(read_binary(15, {n}), kEndOfFile);
}

TEST_F(BinaryRecords, CutOrCorruptFilesFailWithoutAllocating) {
  // The file remembers where it was found cut: a reader that has read on,
  // or gone back, can still tell what it lost.
  open_read(record(le32(4)) + le32(100) + "short");
  std::int32_t n = 0;
  EXPECT_EQ(read_binary(15, {n}), kOk);
  EXPECT_EQ(cut_record(15), 0);
  EXPECT_EQ(read_binary(15, {n}), kReadError);
  EXPECT_EQ(read_refusal(15), Refusal::None);  // a rule of the content, not a refusal
  EXPECT_EQ(cut_record(15), 2);
  EXPECT_EQ(read_binary(15, {n}), kEndOfFile);
  EXPECT_EQ(rewind(15), kOk);
  EXPECT_EQ(read_binary(15, {n}), kOk);
  EXPECT_EQ(cut_record(15), 2);

  for (const std::string& bytes : {le32(0x7fffffff) + "x",
                                   le32(4) + le32(1) + le32(5),  // trailing count disagrees
                                   std::string("\x01\x02")}) {
    open_read(bytes);
    EXPECT_EQ(read_binary(15, {n}), kReadError);
    EXPECT_EQ(cut_record(15), 1);
  }
  // A record too short for what is read from it is whole: no cut.
  open_read(record(le32(4)));
  double real = 0.0;
  EXPECT_EQ(read_binary(15, {real}), kTooMuchData);
  EXPECT_EQ(cut_record(15), 0);
}

TEST_F(BinaryRecords, APipeOrADeviceIsRefusedBeforeARecordIsTaken) {
  // Neither has a size to find the records' ends in: read as a file, a
  // pipe would look empty and a device end anywhere.
  ASSERT_EQ(::mkfifo("pipe.bin", 0600), 0);
  const int held = ::open("pipe.bin", O_RDWR | O_NONBLOCK);
  ASSERT_GE(held, 0);
  const std::string bytes = record(le32(7));
  ASSERT_EQ(::write(held, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  for (const char* name : {"pipe.bin", "/dev/zero"}) {
    SCOPED_TRACE(name);
    int ierr = -1;
    file_control(name, 16, 3, ierr);
    ASSERT_EQ(ierr, 0);
    std::int32_t n = 0;
    EXPECT_EQ(read_binary(16, {n}), kReadError);
    EXPECT_EQ(read_refusal(16), Refusal::NotRegular);
    EXPECT_EQ(n, 0);
    ASSERT_EQ(close_file(16), kOk);
  }
  // A pipe cannot be read at a position as text either.
  int ierr = -1;
  file_control("pipe.bin", 16, 6, ierr);
  ASSERT_EQ(ierr, 0);
  std::string line(8, ' ');
  EXPECT_EQ(read(16, Layout("(A8)"), {line}), kReadError);
  EXPECT_EQ(read_refusal(16), Refusal::NotRegular);
  EXPECT_EQ(close_file(16), kOk);
  ::close(held);
}

TEST_F(BinaryRecords, BackspaceAndRewind) {
  open_read(record(le32(1)) + record(le32(2)) + record(le32(3)));
  std::int32_t n = 0;
  EXPECT_EQ(backspace(15), kOk);  // at the first record: nothing happens
  ASSERT_EQ(read_binary(15, {n}), kOk);
  ASSERT_EQ(read_binary(15, {n}), kOk);
  EXPECT_EQ(backspace(15), kOk);
  EXPECT_EQ(read_binary(15, {n}), kOk);
  EXPECT_EQ(n, 2);
  ASSERT_EQ(read_binary(15, {n}), kOk);
  EXPECT_EQ(read_binary(15, {n}), kEndOfFile);
  EXPECT_EQ(backspace(15), kOk);  // back from the end of file: just after the last record
  EXPECT_EQ(read_binary(15, {n}), kEndOfFile);
  EXPECT_EQ(backspace(15), kOk);
  EXPECT_EQ(backspace(15), kOk);
  EXPECT_EQ(read_binary(15, {n}), kOk);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(rewind(15), kOk);
  EXPECT_EQ(read_binary(15, {n}), kOk);
  EXPECT_EQ(n, 1);
}

TEST_F(BinaryRecords, SkimmedRecordsAreFoundAgainWhereTheyWere) {
  const std::string big(100000, 'x');
  open_read(record("MAXR" + le32(7)) + record(big) + record("ab") + record(le32(42)));
  std::int64_t at[4] = {};
  std::string head;
  std::int32_t length = -1;
  struct Skim {
    std::int32_t length;
    std::string head;
  } expected[] = {{8, "MAXR"}, {100000, "xxxx"}, {2, "ab"}, {4, le32(42)}};
  for (int k = 0; k < 4; ++k) {
    ASSERT_EQ(tell(15, at[k]), kOk);
    ASSERT_EQ(skim_binary(15, 4, head, length), kOk) << k;
    EXPECT_EQ(length, expected[k].length) << k;
    EXPECT_EQ(head, expected[k].head) << k;
  }
  EXPECT_EQ(skim_binary(15, 4, head, length), kEndOfFile);
  EXPECT_EQ(at[0], 0);
  EXPECT_EQ(at[1], 16);
  EXPECT_EQ(at[2], 16 + 100008);
  // Back to the fourth record, then to the first: each read returns the
  // record that stood there.
  std::int32_t n = 0;
  ASSERT_EQ(seek(15, at[3]), kOk);
  EXPECT_EQ(read_binary(15, {n}), kOk);
  EXPECT_EQ(n, 42);
  ASSERT_EQ(seek(15, at[0]), kOk);
  std::string tag(4, ' ');
  EXPECT_EQ(read_binary(15, {tag, n}), kOk);
  EXPECT_EQ(tag + std::to_string(n), "MAXR7");
  // A place outside the file, and a unit without a file.
  EXPECT_EQ(seek(15, 1 << 30), kReadError);
  EXPECT_EQ(seek(17, 0), kFileNotFound);
  EXPECT_EQ(skim_binary(17, 4, head, length), kFileNotFound);
  // A corrupt count is a failure of the skim as of a read.
  open_read(le32(1000) + "abcd");
  EXPECT_EQ(skim_binary(15, 4, head, length), kReadError);
}

TEST_F(BinaryRecords, ScratchFileWrittenRewoundAndRead) {
  int ierr = -1;
  file_control("dammy", 15, 9, ierr);
  ASSERT_EQ(ierr, 0);
  std::int32_t values[3] = {4, 5, 6};
  EXPECT_EQ(write_binary(15, {std::span<const std::int32_t>(values), 2.0}), kOk);
  EXPECT_EQ(write_binary(15, {8}), kOk);
  EXPECT_EQ(rewind(15), kOk);
  std::int32_t got[3] = {};
  double x = 0;
  EXPECT_EQ(read_binary(15, {std::span<std::int32_t>(got), x}), kOk);
  EXPECT_EQ(got[2], 6);
  EXPECT_EQ(x, 2.0);
  // A write after a read ends the file after the record written.
  EXPECT_EQ(write_binary(15, {9}), kOk);
  EXPECT_EQ(rewind(15), kOk);
  std::int32_t n = 0;
  EXPECT_EQ(read_binary(15, {}), kOk);
  EXPECT_EQ(read_binary(15, {n}), kOk);
  EXPECT_EQ(n, 9);
  EXPECT_EQ(read_binary(15, {n}), kEndOfFile);
}

TEST_F(BinaryRecords, TextBackspaceRereadsTheLineAndWritesTruncate) {
  put("t.txt", "one\r\ntwo\nthree");
  int ierr = -1;
  file_control("t.txt", 16, 8, ierr);
  ASSERT_EQ(ierr, 0);
  std::string s(5, ' ');
  const Layout a5("(A5)");
  ASSERT_EQ(read(16, a5, {s}), kOk);
  ASSERT_EQ(read(16, a5, {s}), kOk);
  EXPECT_EQ(backspace(16), kOk);
  ASSERT_EQ(read(16, a5, {s}), kOk);
  EXPECT_EQ(s, "two  ");
  ASSERT_EQ(read(16, a5, {s}), kOk);
  EXPECT_EQ(s, "three");
  EXPECT_EQ(backspace(16), kOk);  // a last line without a line feed
  ASSERT_EQ(read(16, a5, {s}), kOk);
  EXPECT_EQ(s, "three");
  EXPECT_EQ(rewind(16), kOk);
  ASSERT_EQ(read(16, a5, {s}), kOk);
  EXPECT_EQ(s, "one  ");
  EXPECT_EQ(write(16, Layout("(A)"), {"new"}), kOk);
  file_control("t.txt", 16, 1, ierr);
  EXPECT_EQ(slurp("t.txt"), "one\r\nnew\r\n");
}

TEST_F(BinaryRecords, WrongFormAndUnconnectedUnits) {
  put("t.txt", "text\n");
  int ierr = -1;
  file_control("t.txt", 16, 6, ierr);
  std::int32_t n = 0;
  EXPECT_EQ(read_binary(16, {n}), kReadError);
  EXPECT_EQ(write_binary(16, {n}), kWriteError);
  EXPECT_EQ(read_binary(17, {n}), kFileNotFound);
  EXPECT_EQ(write_binary(17, {n}), kOpenFailure);
  EXPECT_EQ(write(17, Layout("(I5)"), {n}), kOpenFailure);
  EXPECT_EQ(backspace(17), kOk);
  EXPECT_EQ(rewind(17), kOk);
}

}  // namespace
}  // namespace rada::io
