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

// The console warning of the import: an empty line, then "  * " and the text.
inline std::string warning(std::string_view text) {
  return "\r\n  * " + std::string(text) + "\r\n";
}

}  // namespace rada::test
