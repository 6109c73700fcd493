// The layout parser and fixed-column records: any layout text, records read
// through it from a file and from a text buffer, and the values read written
// back through it.
//
// Input: the layout text on the first line; on the second line the items,
// one letter each (see ItemList), or nothing for the items that one pass
// through the layout's descriptors takes; the rest is the file read.
#include <cstdint>
#include <string>
#include <vector>

#include "harness.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"

namespace {

using namespace rada;
using io::Layout;
using io::Op;

void items_of_layout(const Layout& layout, fuzz::ItemList& items) {
  for (const io::Instr& in : layout.program()) {
    switch (in.op) {
      case Op::Int: items.add('i'); break;
      case Op::Fixed:
      case Op::Exp:
      case Op::Sci:
      case Op::General: items.add('d'); break;
      case Op::Text:
        items.add(in.has_width && in.width >= 1 && in.width <= 9 ? char('0' + in.width) : 'z');
        break;
      default: break;
    }
  }
}

// Columns one pass through the layout may cover. The converter's layouts
// are constants of a few hundred columns; a text such as
// (99999999(99999999X)) is a valid layout that would keep the engine busy,
// rightly, for that many columns.
double columns_of_one_pass(const Layout& layout) {
  double total = 0.0, factor = 1.0;
  std::vector<double> outer;
  for (const io::Instr& in : layout.program()) {
    switch (in.op) {
      case Op::GroupBegin:
        outer.push_back(factor);
        factor *= in.count;
        break;
      case Op::GroupEnd:
        factor = outer.back();
        outer.pop_back();
        break;
      case Op::Skip: total += factor * in.count; break;
      case Op::Literal: total += factor * in.lit_length; break;
      default: total += factor * (in.has_width ? in.width + 1 : 30); break;
    }
  }
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run_one([&] {
    std::string_view rest = fuzz::as_text(data, size);
    const Layout layout(fuzz::take_line(rest));
    fuzz::ItemList items;
    items.add_all(fuzz::take_line(rest));
    if (items.empty()) items_of_layout(layout, items);
    if (layout.ok() && columns_of_one_pass(layout) > 1e6) return;

    fuzz::put("records.txt", rest);
    int ierr = 0;
    io::file_control("records.txt", 20, 6, ierr);
    if (ierr != 0) return;
    for (int n = 0; n < 16; ++n) {
      if (io::read(20, layout, items.inputs()) == io::kEndOfFile) break;
      if (n % 5 == 4) (void)io::backspace(20);
    }
    (void)io::rewind(20);
    (void)io::read(20, layout, items.inputs());
    (void)io::read_text(fuzz::take_line(rest), layout, items.inputs());

    std::string buffer(256, ' ');
    (void)io::write_text(buffer, layout, items.outputs());
    io::file_control("written.txt", 21, 7, ierr);
    if (ierr == 0) (void)io::write(21, layout, items.outputs());
  });
  return 0;
}
