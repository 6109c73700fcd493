// A small program that fails on purpose in an operation whose status it does
// not handle, so that a test can watch how the run ends.
#include <cstdio>
#include <cstring>
#include <string>

#include "io/file_control.hpp"
#include "io/record_io.hpp"

using namespace rada::io;

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  require(write(kConsoleOut, Layout("(A)"), {"before"}));
  int ierr = 0;
  file_control("kept.txt", 7, 7, ierr);
  require(ierr);
  require(write(7, Layout("(A)"), {"written before the failure"}));
  file_control("dammy", 15, 9, ierr);
  require(ierr);
  if (mode == "console") {
    std::string answer(16, ' ');
    require(read_free(kConsoleIn, {answer}));
    require(write(kConsoleOut, Layout("('GOT ',A)"), {answer.substr(0, answer.find(' '))}));
    std::int32_t n = 0;
    require(read(kConsoleIn, Layout("(I5)"), {n}));
    require(write(kConsoleOut, Layout("(I5)"), {n}));
    end_run(0);
  }
  // A hook that returns does not keep the run alive.
  if (mode == "returning-hook") (void)set_stop_hook([](int status) { std::printf("hook %d\n", status); });
  if (mode == "open") require(open_file("nothere.txt", 3, OpenSpec{Form::Text, Access::Read, Endian::Little, true, false}));
  if (mode == "reopen") {
    // The disk refuses what unit 4 still holds when it is reopened.
    file_control("/dev/full", 4, 7, ierr);
    require(ierr);
    require(write(4, Layout("(A)"), {"ENDDATA"}));
    file_control("next.txt", 4, 7, ierr);
    require(ierr);
  }
  file_control("data.txt", 11, 6, ierr);
  require(ierr);
  std::int32_t n = 0;
  require(read(11, Layout("(I5)"), {n}));  // the first line, "abc" in the conversion case
  require(read(11, Layout("(I5)"), {n}));  // past the end of the file
  require(write(kConsoleOut, Layout("(A)"), {"not reached"}));
  return 0;
}
