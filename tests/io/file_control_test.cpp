// Opening and closing files by kind, and the statuses the opens give.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"

namespace rada::io {
namespace {

namespace fs = std::filesystem;

class FileControl : public test::ScratchDirTest {};

TEST_F(FileControl, ReadingKindsNeedTheFileWritingKindsCreateIt) {
  int ierr = -1;
  file_control("missing.txt", 11, 6, ierr);
  EXPECT_EQ(ierr, kFileNotFound);
  EXPECT_FALSE(fs::exists("missing.txt"));
  EXPECT_FALSE(is_connected(11));
  file_control("missing.bin", 11, 3, ierr);
  EXPECT_EQ(ierr, kFileNotFound);
  file_control("missing.txt", 7, 7, ierr);
  EXPECT_EQ(ierr, kOk);
  EXPECT_TRUE(fs::exists("missing.txt"));
  EXPECT_EQ(fs::file_size("missing.txt"), 0u);
}

TEST_F(FileControl, AnExistingFileIsReplacedOnlyByTheFirstWrite) {
  put("long.txt", "old line one\r\nold line two\r\n");
  int ierr = -1;
  file_control("long.txt", 7, 7, ierr);
  ASSERT_EQ(ierr, 0);
  file_control("long.txt", 7, 1, ierr);
  EXPECT_EQ(slurp("long.txt"), "old line one\r\nold line two\r\n");  // closed without a write

  file_control("long.txt", 7, 7, ierr);
  ASSERT_EQ(write(7, Layout("(A)"), {"new"}), kOk);
  file_control("long.txt", 7, 1, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(slurp("long.txt"), "new\r\n");
}

TEST_F(FileControl, ClosingKindsAndKindsOutOfRange) {
  int ierr = -1;
  file_control("x", 99, 1, ierr);
  EXPECT_EQ(ierr, 0);  // never opened: nothing to do
  ierr = 1234;
  file_control("x", 99, 0, ierr);
  EXPECT_EQ(ierr, 1234);
  file_control("x", 99, 13, ierr);
  EXPECT_EQ(ierr, 1234);

  put("gone.txt", "x\n");
  file_control("gone.txt", 16, 6, ierr);
  ASSERT_EQ(ierr, 0);
  file_control("gone.txt", 16, 2, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_FALSE(fs::exists("gone.txt"));
}

TEST_F(FileControl, OpeningAUnitThatHoldsAnotherFileClosesAndKeepsIt) {
  int ierr = -1;
  file_control("first.nas", 7, 7, ierr);
  ASSERT_EQ(write(7, Layout("(A)"), {"ENDDATA"}), kOk);
  file_control("second.neu", 7, 7, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(slurp("first.nas"), "ENDDATA\r\n");
  ASSERT_EQ(write(7, Layout("(A)"), {"-1"}), kOk);
  file_control("second.neu", 7, 1, ierr);
  EXPECT_EQ(slurp("second.neu"), "-1\r\n");
  EXPECT_EQ(slurp("first.nas"), "ENDDATA\r\n");
}

TEST_F(FileControl, ReopeningTheSameFileKeepsTheConnectionAndPosition) {
  int ierr = -1;
  file_control("rada_ra2ri6_vor.lst", 8, 7, ierr);
  ASSERT_EQ(write_free(8, {"first section"}), kOk);
  file_control("  ./rada_ra2ri6_vor.lst  ", 8, 7, ierr);  // same file, spelt otherwise
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(write_free(8, {"second section"}), kOk);
  file_control("rada_ra2ri6_vor.lst", 8, 1, ierr);
  EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), " first section\r\n second section\r\n");
}

TEST_F(FileControl, ScratchFilesAreNamelessAndGoAway) {
  fs::create_directory("tmp");
  ASSERT_EQ(::setenv("TMPDIR", (dir_ / "tmp").c_str(), 1), 0);
  int ierr = -1;
  file_control("dammy", 60, 10, ierr);
  ASSERT_EQ(ierr, 0);
  file_control("dammy", 15, 9, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_TRUE(fs::is_empty("tmp"));
  ASSERT_EQ(write(60, Layout("(A)"), {"MSOLID  "}), kOk);
  file_control("dammy", 60, 1, ierr);
  EXPECT_EQ(ierr, kInconsistentOpenClose);  // a scratch file cannot be kept
  EXPECT_TRUE(is_connected(60));
  ASSERT_EQ(rewind(60), kOk);
  std::string key(8, ' ');
  ASSERT_EQ(read(60, Layout("(A8)"), {key}), kOk);
  EXPECT_EQ(key, "MSOLID  ");
  file_control("dammy", 60, 2, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_FALSE(is_connected(60));
  ::unsetenv("TMPDIR");
}

TEST_F(FileControl, NamesAreTrimmedAndBadNamesRefused) {
  put("deck.txt", "TYPE\n");
  int ierr = -1;
  file_control("   deck.txt   ", 11, 6, ierr);
  EXPECT_EQ(ierr, 0);
  file_control("        ", 12, 7, ierr);
  EXPECT_EQ(ierr, kBadFileName);
  file_control(std::string(257, 'n'), 12, 7, ierr);
  EXPECT_EQ(ierr, kBadFileName);
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);  // no file made
  file_control("no_such_dir/out.txt", 12, 7, ierr);
  EXPECT_EQ(ierr, kFileNotFound);
  fs::create_directory("adir");
  file_control("adir", 12, 6, ierr);
  EXPECT_EQ(ierr, kPermissionDenied);
  file_control("adir", 12, 7, ierr);
  EXPECT_EQ(ierr, kPermissionDenied);
  EXPECT_FALSE(is_connected(12));
}

TEST_F(FileControl, NoOpenForWritingReplacesAnInputOfTheRun) {
  put("deck.txt", "MODE 1\n");
  put("factors.txt", "1.0\n");
  fs::create_symlink("deck.txt", "deck.nas");
  fs::create_hard_link("factors.txt", "factors.neu");
  int ierr = -1;
  file_control("deck.txt", 11, 6, ierr);  // read: an input from now on
  ASSERT_EQ(ierr, 0);
  file_control("", 11, 1, ierr);
  guard_input("  factors.txt  ");  // to be read later in the run
  guard_input("absent.txt");       // nothing to lose
  struct Case {
    const char* name;
    int kind;
    int status;
  } cases[] = {
      {"deck.txt", 7, kCannotOverwrite},    {"./deck.txt", 4, kCannotOverwrite},
      {"deck.nas", 7, kCannotOverwrite},    {"factors.neu", 12, kCannotOverwrite},
      {"factors.txt", 6, kOk},              {"absent.txt", 7, kOk},
      {"other.txt", 7, kOk},
  };
  for (const Case& c : cases) {
    file_control(c.name, 7, c.kind, ierr);
    EXPECT_EQ(ierr, c.status) << c.name;
    if (ierr == kOk) {
      EXPECT_TRUE(is_guarded_input(c.name) == (c.kind == 6)) << c.name;
      file_control("", 7, 1, ierr);
    } else {
      EXPECT_FALSE(is_connected(7)) << c.name;
    }
  }
  EXPECT_EQ(slurp("deck.txt"), "MODE 1\n");
  EXPECT_EQ(slurp("factors.txt"), "1.0\n");
  // A scratch file is no input, and the end of the run forgets the inputs.
  fs::create_directory("tmp");
  ASSERT_EQ(::setenv("TMPDIR", (dir_ / "tmp").c_str(), 1), 0);
  file_control("deck.txt", 60, 10, ierr);
  EXPECT_EQ(ierr, 0);
  ::unsetenv("TMPDIR");
  close_all_units();
  EXPECT_FALSE(is_guarded_input("deck.txt"));
  file_control("deck.txt", 7, 7, ierr);
  EXPECT_EQ(ierr, 0);
}

TEST_F(FileControl, AReopenWhoseCloseFailsReportsItAndOpensNothing) {
  // Unit 7 holds a file whose last records the disk refuses: reopening the
  // unit on another file finishes the first and tells its failure.
  int ierr = -1;
  file_control("/dev/full", 7, 7, ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(write(7, Layout("(A)"), {"ENDDATA"}), kOk);  // still in the write-behind buffer
  file_control("second.neu", 7, 7, ierr);
  EXPECT_EQ(ierr, kCloseError);
  EXPECT_FALSE(is_connected(7));
  EXPECT_FALSE(fs::exists("second.neu"));
  // Put to disk by hand, the refusal is a write error.
  file_control("/dev/full", 7, 7, ierr);
  ASSERT_EQ(write(7, Layout("(A)"), {"ENDDATA"}), kOk);
  EXPECT_EQ(flush(7), kWriteError);
}

// What a failed end of the run removes: the files its opens for writing
// made and left empty, each only while its name still leads to that very
// file, and nothing of the user's. Each case opens out.txt for writing in
// a folder "run" beside a folder "outside", does what it says, ends the
// run, and the two folders must hold what it gives.
std::map<std::string, std::string> tree(const fs::path& top) {
  std::map<std::string, std::string> found;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(top)) {
    const std::string name = e.path().lexically_relative(top).string();
    if (fs::is_symlink(fs::symlink_status(e.path())))
      found[name] = "-> " + fs::read_symlink(e.path()).string();
    else if (e.is_regular_file())
      found[name] = test::read_whole_file(e.path().string());
  }
  return found;
}

TEST_F(FileControl, AFailedEndRemovesOnlyTheEmptyFilesItsOpensMade) {
  using Files = std::map<std::string, std::string>;
  struct Case {
    const char* what;
    Files before;                      // "-> x": a link to x
    std::function<void()> after_open;  // what happens while out.txt is open
    RunEnd end;
    Files after;
  };
  const auto write_line = [] { ASSERT_EQ(write(7, Layout("(A)"), {"line"}), kOk); };
  const auto nothing = [] {};
  const std::vector<Case> cases = {
      {"made and left empty", {}, nothing, RunEnd::Failed, {}},
      {"made and left empty, by a run that succeeded",
       {},
       nothing,
       RunEnd::Succeeded,
       {{"run/out.txt", ""}}},
      {"made and written", {}, write_line, RunEnd::Failed, {{"run/out.txt", "line\r\n"}}},
      {"an earlier empty copy",
       {{"run/out.txt", ""}},
       nothing,
       RunEnd::Failed,
       {{"run/out.txt", ""}}},
      {"an earlier copy",
       {{"run/out.txt", "kept\n"}},
       nothing,
       RunEnd::Failed,
       {{"run/out.txt", "kept\n"}}},
      {"a link to an empty file outside the folder",
       {{"outside/t.txt", ""}, {"run/out.txt", "-> ../outside/t.txt"}},
       nothing,
       RunEnd::Failed,
       {{"outside/t.txt", ""}, {"run/out.txt", "-> ../outside/t.txt"}}},
      {"a link that leads nowhere: the file made at its end goes, the link stays",
       {{"run/out.txt", "-> ../outside/t.txt"}},
       nothing,
       RunEnd::Failed,
       {{"run/out.txt", "-> ../outside/t.txt"}}},
      {"a link that leads nowhere, written",
       {{"run/out.txt", "-> ../outside/t.txt"}},
       write_line,
       RunEnd::Failed,
       {{"outside/t.txt", "line\r\n"}, {"run/out.txt", "-> ../outside/t.txt"}}},
      {"made, then another empty file put in its place",
       {},
       [] {
         fs::remove("out.txt");
         put("out.txt", "");
       },
       RunEnd::Failed,
       {{"run/out.txt", ""}}},
      {"made, then moved outside and a link to it put in its place",
       {},
       [] {
         fs::rename("out.txt", "../outside/moved.txt");
         fs::create_symlink("../outside/moved.txt", "out.txt");
       },
       RunEnd::Failed,
       {{"outside/moved.txt", ""}, {"run/out.txt", "-> ../outside/moved.txt"}}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter_fresh_dir("case" + std::to_string(++n));
    const fs::path top = fs::current_path();
    fs::create_directory("outside");
    fs::create_directory("run");
    for (const auto& [name, content] : c.before)
      if (content.starts_with("-> "))
        fs::create_symlink(content.substr(3), name);
      else
        put(name, content);
    fs::current_path("run");
    int ierr = -1;
    file_control("out.txt", 7, 7, ierr);
    ASSERT_EQ(ierr, kOk);
    c.after_open();
    ASSERT_EQ(flush(7), kOk);
    close_all_units(c.end);
    EXPECT_EQ(tree(top), c.after);
  }
}

TEST_F(FileControl, ATextRecordBeyondTheLongestIsRefusedAndPassedOverWhole) {
  // The long line spans many read-ahead blocks beyond the bound: none of it
  // comes back as a record of its own.
  put("long.txt", std::string(kMaxTextRecord - 1, 'a') + "\r\n" +
                      std::string(kMaxTextRecord + 300 * 1024, 'b') + "\nlast\n");
  int ierr = -1;
  file_control("long.txt", 10, 6, ierr);
  ASSERT_EQ(ierr, 0);
  Connection* c = find_unit(10);
  std::string record;
  ASSERT_EQ(c->read_text_record(record), kOk);
  EXPECT_EQ(record.size(), kMaxTextRecord - 1);
  EXPECT_EQ(c->refusal(), Refusal::None);
  EXPECT_EQ(c->read_text_record(record), kReadError);
  EXPECT_EQ(read_refusal(10), Refusal::LongLine);
  EXPECT_EQ(record_number(10), 2);
  // The reader that reads on takes the next line.
  EXPECT_EQ(c->read_text_record(record), kOk);
  EXPECT_EQ(record, "last");
  EXPECT_EQ(read_refusal(10), Refusal::None);
  EXPECT_EQ(record_number(10), 3);
  EXPECT_EQ(c->read_text_record(record), kEndOfFile);
  EXPECT_EQ(read_refusal(10), Refusal::None);
}

TEST_F(FileControl, ALongLineOfADeviceIsRefusedWithoutReadingForEver) {
  fs::create_symlink("/dev/zero", "zeros.txt");
  int ierr = -1;
  file_control("zeros.txt", 10, 6, ierr);
  ASSERT_EQ(ierr, 0);
  std::string record;
  EXPECT_EQ(find_unit(10)->read_text_record(record), kReadError);
  EXPECT_EQ(read_refusal(10), Refusal::LongLine);
  // A reader that reads on is not held reading the line for ever.
  EXPECT_EQ(find_unit(10)->read_text_record(record), kEndOfFile);
}

TEST_F(FileControl, AReadTheSystemRefusesIsToldApartFromWhatARecordHolds) {
  // The process's own memory at address 0 is never readable: the system
  // refuses the read itself.
  int ierr = -1;
  file_control("/proc/self/mem", 10, 6, ierr);
  ASSERT_EQ(ierr, 0);
  std::string record(8, ' ');
  EXPECT_EQ(read(10, Layout("(A8)"), {record}), kReadError);
  EXPECT_EQ(read_refusal(10), Refusal::System);
  EXPECT_EQ(record_number(10), 1);
  // A field that is not a number, and a binary record cut short, are
  // failures of what the file holds.
  put("bad.txt", "x1\n");
  file_control("bad.txt", 11, 6, ierr);
  std::int32_t v = 0;
  EXPECT_EQ(read(11, Layout("(I8)"), {v}), kInputConversion);
  EXPECT_EQ(read_refusal(11), Refusal::None);
  put("cut.bin", std::string("\x08\0\0\0abcd", 8));
  file_control("cut.bin", 12, 3, ierr);
  EXPECT_EQ(read_binary(12, {v}), kReadError);
  EXPECT_EQ(read_refusal(12), Refusal::None);
  EXPECT_EQ(read_refusal(99), Refusal::None);  // not connected
}

TEST_F(FileControl, RecordNumbersFollowRewindBackspaceAndSeek) {
  put("lines.txt", "one\ntwo\nthree\n");
  int ierr = -1;
  file_control("lines.txt", 10, 6, ierr);
  std::string r(5, ' ');
  const Layout a5("(A5)");
  ASSERT_EQ(read(10, a5, {r}), kOk);
  ASSERT_EQ(read(10, a5, {r}), kOk);
  EXPECT_EQ(record_number(10), 2);
  ASSERT_EQ(backspace(10), kOk);
  ASSERT_EQ(read(10, a5, {r}), kOk);
  EXPECT_EQ(r, "two  ");
  EXPECT_EQ(record_number(10), 2);
  std::int64_t third = 0;
  ASSERT_EQ(tell(10, third), kOk);
  ASSERT_EQ(rewind(10), kOk);
  ASSERT_EQ(read(10, a5, {r}), kOk);
  EXPECT_EQ(record_number(10), 1);
  ASSERT_EQ(seek(10, third, 2), kOk);
  ASSERT_EQ(read(10, a5, {r}), kOk);
  EXPECT_EQ(r, "three");
  EXPECT_EQ(record_number(10), 3);
  ASSERT_EQ(seek(10, third), kOk);  // a place whose number is not given
  ASSERT_EQ(read(10, a5, {r}), kOk);
  EXPECT_EQ(record_number(10), 0);

  // Binary records count the same way; a read past the last record keeps
  // the number of the record it looked for.
  file_control("recs.bin", 11, 4, ierr);
  for (std::int32_t k = 1; k <= 3; ++k) ASSERT_EQ(write_binary(11, {k}), kOk);
  file_control("recs.bin", 11, 1, ierr);
  file_control("recs.bin", 11, 3, ierr);
  std::int32_t v = 0;
  for (int k = 1; k <= 3; ++k) ASSERT_EQ(read_binary(11, {v}), kOk);
  EXPECT_EQ(record_number(11), 3);
  EXPECT_EQ(read_binary(11, {v}), kEndOfFile);
  EXPECT_EQ(record_number(11), 4);
  ASSERT_EQ(backspace(11), kOk);  // back from the end of the file
  ASSERT_EQ(backspace(11), kOk);
  ASSERT_EQ(read_binary(11, {v}), kOk);
  EXPECT_EQ(v, 3);
  EXPECT_EQ(record_number(11), 3);
}

TEST(OpenStatus, OperatingSystemErrorsMapToOneStatusEach) {
  struct Case {
    int err, status;
  } cases[] = {
      {ENOENT, kFileNotFound},  {ENOTDIR, kFileNotFound},    {EACCES, kPermissionDenied},
      {EPERM, kPermissionDenied}, {EROFS, kPermissionDenied}, {EISDIR, kPermissionDenied},
      {ENAMETOOLONG, kBadFileName}, {EINVAL, kBadFileName},  {ENODEV, kNoSuchDevice},
      {EMFILE, kOpenFailure},   {ENOSPC, kOpenFailure},
  };
  for (const Case& c : cases) EXPECT_EQ(open_status_from_errno(c.err), c.status) << c.err;
}

TEST_F(FileControl, DeleteByNameAndReadAccess) {
  EXPECT_EQ(delete_file("absent.txt   "), kOk);
  put("present.txt", "x");
  EXPECT_TRUE(file_readable(" present.txt "));
  EXPECT_FALSE(file_readable("absent.txt"));
  fs::create_directory("adir");
  EXPECT_FALSE(file_readable("adir"));
  EXPECT_EQ(delete_file("present.txt   "), kOk);
  EXPECT_FALSE(fs::exists("present.txt"));
}

}  // namespace
}  // namespace rada::io
