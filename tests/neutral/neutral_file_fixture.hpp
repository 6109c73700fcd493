// Writing through a NeutralFile on a unit of its own, in a scratch
// directory, and reading back what was written.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../support/scratch_dir.hpp"
#include "deck/deck_model.hpp"
#include "io/file_control.hpp"
#include "nastran_export/export_tables.hpp"
#include "neutral/multiplication_factors.hpp"
#include "neutral/neutral_format.hpp"
#include "services/dialogue_state.hpp"

namespace rada::test {

// The shared state of a run as a fresh start leaves it: no deck, the
// dialogue's defaults, no export tables, every factor 1.0.
inline void fresh_run_state() {
  static const DeckModel kFresh;
  static const DialogueState kFreshDialogue;
  model() = kFresh;
  dialogue() = kFreshDialogue;
  renumber_table() = RenumberTable{};
  free_field_column() = FreeFieldColumn{};
  export_node_table() = ExportNodeTable{};
  base_line_table() = BaseLineTable{};
  outline_edge_table() = OutlineEdgeTable{};
  neutral::multiplication_factors().fill(1.0);
}

class NeutralFileTest : public ScratchDirTest {
 protected:
  static constexpr int kUnit = 71;
  std::string written(const std::function<void(neutral::NeutralFile&)>& body,
                      const std::string& name = "out.neu") {
    // A file opened for writing keeps its old lines until something is
    // written: start each case from no file.
    std::filesystem::remove(name);
    int ierr = -1;
    io::file_control(name, kUnit, 7, ierr);
    EXPECT_EQ(ierr, 0);
    neutral::NeutralFile out(kUnit);
    body(out);
    EXPECT_TRUE(out.ok());
    EXPECT_EQ(io::close_file(kUnit), 0);
    return slurp(name);
  }
};

}  // namespace rada::test
