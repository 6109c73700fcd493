// An independent reader of NASTRAN bulk data, gmsh, reads what the export
// writes: the node and element counts it finds are the model's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/scratch_dir.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = FIXTURE_DIR;

// The number after the line `header` of a gmsh msh2 file.
long count_after(const std::string& msh, const std::string& header) {
  std::size_t at = msh.find(header + "\n");
  if (at == std::string::npos) return -1;
  return std::strtol(msh.c_str() + at + header.size() + 1, nullptr, 10);
}

class GmshReader : public test::ScratchDirTest {};

TEST_F(GmshReader, ReadsBothFieldWidthsOfTheFullModel) {
  if (std::system("command -v gmsh > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "gmsh is not installed (Debian package gmsh); .ci/run installs it";
  fs::copy_file(kFixtures / "full_model.txt", "full_model.txt");
  for (const char* format : {"0", "1"}) {
    test::RunResult r =
        test::run_program(RADA_EXE, std::string("0\nfull_model.txt\n0\n") + format + "\n");
    ASSERT_EQ(r.exit_status, 0);
    fs::copy_file("full_model.nas", "model.bdf", fs::copy_options::overwrite_existing);
    ASSERT_EQ(std::system("gmsh -0 model.bdf -o model.msh -format msh2 > gmsh.log 2>&1"), 0);
    // 12 plane nodes, 2 three-dimensional nodes and 12 generated column nodes.
    EXPECT_NE(slurp("gmsh.log").find(": 26 nodes"), std::string::npos) << slurp("gmsh.log");
    // 17 elements, of which gmsh reads every kind but the two CVISC.
    EXPECT_EQ(count_after(slurp("model.msh"), "$Elements"), 15) << format;
  }
}

}  // namespace
}  // namespace rada
