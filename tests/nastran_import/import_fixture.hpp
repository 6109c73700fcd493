// Reading NASTRAN bulk data in this process: a fresh model store and
// column table, the dialogue's three-dimensional answers cleared, the file
// connected as the road connects it, and the console captured.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "../support/scratch_dir.hpp"
#include "deck/deck_model.hpp"
#include "import_warning_text.hpp"
#include "io/file_control.hpp"
#include "nastran_import/column_groups.hpp"
#include "nastran_import/nastran_import.hpp"
#include "services/dialogue_state.hpp"
#include "services/unit_numbers.hpp"

namespace rada::test {

class ImportTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    fresh();
  }
  void TearDown() override {
    dialogue() = fresh_dialogue();
    ScratchDirTest::TearDown();
  }
  static void fresh() {
    model() = DeckModel{};
    column_groups() = ColumnGroupTable{};
    dialogue() = fresh_dialogue();
  }
  static const DialogueState& fresh_dialogue() {
    static const DialogueState kFresh;
    return kFresh;
  }

  // Writes `bulk` as model.nas, reads it with the coordinate answer and
  // returns the console.
  std::string read_bulk(const std::string& bulk, std::int32_t coord, std::int32_t& ierr) {
    put("model.nas", bulk);
    return read_file("model.nas", coord, ierr);
  }
  std::string read_file(const std::string& name, std::int32_t coord, std::int32_t& ierr) {
    int st = 0;
    io::file_control(name, kUnitNastranIn, 6, st);
    EXPECT_EQ(st, 0) << name;
    std::string console = console_of([&] { read_nastran_bulk_data(coord, ierr); });
    io::file_control("", kUnitNastranIn, 1, st);
    return console;
  }
};

// Runs the built converter from the scratch directory, through a link
// named "rada", so that it takes its include file "zqconv.incl" from there.
class ConverterHereTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    std::filesystem::create_symlink(RADA_EXE, "rada");
  }
  RunResult run(const std::string& answers) { return run_program("./rada", answers); }
};

// One card line: the key in 8 columns, then each field left-justified in
// `width` columns (8 small field, 16 large field), ending with LF.
inline std::string card(int width, std::string_view key,
                        std::initializer_list<std::string_view> fields) {
  std::string line(key);
  line.resize(8, ' ');
  for (std::string_view f : fields) {
    std::string field(f);
    field.resize(std::size_t(width), ' ');
    line += field;
  }
  return line + "\n";
}
inline std::string small(std::string_view key, std::initializer_list<std::string_view> fields) {
  return card(8, key, fields);
}
inline std::string large(std::string_view key, std::initializer_list<std::string_view> fields) {
  return card(16, key, fields);
}

// The check line of conversion 1, as its code page 932 bytes.
const std::string kSjisCheckLine =
    "*** \x95\xcf\x8a\xb7\x8c\xe3\x82\xcc\x83\x66\x81\x5b\x83\x5e\x82\xcd\x95\x4b\x82\xb8"
    "\x93\xe0\x97\x65\x82\xf0\x82\xb2\x8a\x6d\x94\x46\x82\xad\x82\xbe\x82\xb3\x82\xa2\x81\x42***";

// The counts of the list file of conversion 1 that the tests set; the
// others are 0.
struct ListCounts {
  std::int32_t ndpt = 0, msolid = 0, nsolel = 0, mbeam = 0, nbeael = 0, msprg = 0, nsprel = 0,
               layer1 = 0, layer2 = 0;
};

// The list file of conversion 1 of "model.nas" with those counts.
inline std::string import_list_file(const ListCounts& c) {
  auto count = [](std::int32_t v) {
    const std::string s = std::to_string(v);
    return std::string(s.size() < 8 ? 8 - s.size() : 0, ' ') + s;
  };
  return " RADA_RA2RI6_VOR : NASTRAN(*.NAS) ---> RA2ZU6(INPUT,*.INP)\r\n"
         "       Version 1.6 (Feb.04, 2022)\r\n"
         " INPUT FILE NAME : model.nas\r\n"
         "\r\n"
         " " +
         kSjisCheckLine +
         "\r\n"
         "\r\n"
         "  ndpt  = " +
         count(c.ndpt) + "\r\n  msolid= " + count(c.msolid) + "  nsolel= " + count(c.nsolel) +
         "\r\n  mbeam = " + count(c.mbeam) + "  nbeael= " + count(c.nbeael) +
         "\r\n  msprg = " + count(c.msprg) + "  nsprel= " + count(c.nsprel) +
         "\r\n"
         "  mwter =        0  nwatel=        0\r\n"
         "  mwterb=        0  nwsiel=        0\r\n"
         "  mshell=        0  nstsel=        0\r\n"
         "                    nrigel=        0 (material data does not exist in v6.)\r\n"
         "  mmatx =        0  nmatx =        0\r\n"
         "  mdashp=        0  ndashp=        0\r\n"
         "  mjonta=        0  njona =        0\r\n"
         "  mjontb=        0  njonb =        0\r\n"
         "                    mdlm  =        0 (material data does not exist in v6.)\r\n"
         "  layer1= " +
         count(c.layer1) + "\r\n  layer2= " + count(c.layer2) + "\r\n";
}

}  // namespace rada::test
