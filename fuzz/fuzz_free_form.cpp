// Free-form records: values read without a layout from a file and from a
// text buffer, and written back free-form to a file and to a buffer.
//
// Input: the items on the first line, one letter each (see ItemList); the
// rest is the file read.
#include <cstdint>
#include <string>

#include "harness.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"

using namespace rada;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run_one([&] {
    std::string_view rest = fuzz::as_text(data, size);
    fuzz::ItemList items;
    items.add_all(fuzz::take_line(rest));

    fuzz::put("values.txt", rest);
    int ierr = 0;
    io::file_control("values.txt", 20, 6, ierr);
    if (ierr != 0) return;
    for (int n = 0; n < 16; ++n)
      if (io::read_free(20, items.inputs()) == io::kEndOfFile) break;
    std::string_view first = rest;
    (void)io::read_free_text(fuzz::take_line(first), items.inputs());

    std::string buffer(256, ' ');
    (void)io::write_free_text(buffer, items.outputs());
    io::file_control("written.txt", 21, 7, ierr);
    if (ierr == 0) (void)io::write_free(21, items.outputs());
  });
  return 0;
}
