// The node and element sections run in this process on a model built by
// hand: the bulk data, the list file and the console they produce, and the
// building blocks of the expected lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "../support/scratch_dir.hpp"
#include "deck/deck_model.hpp"
#include "io/file_control.hpp"
#include "nastran_export/bulk_format.hpp"
#include "nastran_export/export_tables.hpp"
#include "nastran_export/model_sections.hpp"
#include "nastran_export/property_cards.hpp"
#include "services/unit_numbers.hpp"

namespace rada::test {

template <class T>
void set(Column<T>& c, std::initializer_list<T> values) {
  c.allocate(std::int32_t(values.size()));
  std::int32_t i = 1;
  for (const T& v : values) c(i++) = v;
}

inline std::string rep(const std::string& s, int n) {
  std::string r;
  while (n-- > 0) r += s;
  return r;
}
inline std::string right(const std::string& s, std::size_t w) {
  return std::string(w > s.size() ? w - s.size() : 0, ' ') + s;
}
inline std::string i16(std::int64_t v) { return right(std::to_string(v), 16); }
inline std::string i8(std::int64_t v) { return right(std::to_string(v), 8); }
const std::string kB16(16, ' ');
const std::string kB8(8, ' ');

// Lines, each ended by CR LF.
inline std::string lines(std::initializer_list<std::string> l) {
  std::string s;
  for (const std::string& x : l) s += x + "\r\n";
  return s;
}

class SectionTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    fresh_model();
  }

  // An empty model store and renumbering, for the next case of a table.
  static void fresh_model() {
    static const DeckModel kFresh;
    model() = kFresh;
    renumber_table() = RenumberTable{};
  }

  struct Output {
    std::string bulk, list, console;
    std::int32_t node_status = -1, element_status = -1, bulk_status = -1;
  };

  // The two sections in a row on fresh files, as the export runs them.
  Output run(const BulkWidth& width, bool free_field = false, bool joints_as_beams = false,
             bool elements = true) {
    ExportContext ctx;
    ctx.mrigid = model().nrigel != 0 ? 1 : 0;
    ctx.mmdlm = model().mdlm != 0 ? 1 : 0;
    ctx.free_field = free_field;
    ctx.joints_as_beams = joints_as_beams;
    // A file opened for writing keeps its old bytes until the first write:
    // each run starts from no file at all.
    std::remove("out.nas");
    std::remove("out.lst");
    int ierr = 0;
    io::file_control("out.nas", kUnitOutput, 7, ierr);
    EXPECT_EQ(ierr, 0);
    io::file_control("out.lst", kUnitList, 7, ierr);
    EXPECT_EQ(ierr, 0);
    Output o;
    o.console = console_of([&] {
      BulkWriter out(kUnitOutput, width);
      o.node_status = write_node_section(out, ctx);
      if (elements) o.element_status = write_element_section(out, ctx);
      o.bulk_status = out.status();
    });
    io::file_control("", kUnitOutput, 1, ierr);
    io::file_control("", kUnitList, 1, ierr);
    o.bulk = slurp("out.nas");
    o.list = slurp("out.lst");
    return o;
  }
};

}  // namespace rada::test
