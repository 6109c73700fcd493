// The road's opening of the two neutral files: a result neutral file that
// would be "geometry.neu" itself is refused before either file is opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/scratch_dir.hpp"
#include "driver/program.hpp"
#include "io/units.hpp"
#include "services/unit_numbers.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;

class OpenNeutralFiles : public test::ScratchDirTest {};

TEST_F(OpenNeutralFiles, AResultFileThatWouldBeTheGeometryFileIsRefused) {
  fs::create_directory("sub");
  const std::string refused =
      "  **** ERROR NO.15002 **** FILE OPEN ERROR ****\r\n"
      "                    *** FILE NAME = ";
  struct Case {
    std::string base;
    bool same;
  } cases[] = {
      {"geometry", true},      {"./geometry", true},    {"sub/../geometry", true},
      {"sub/geometry", false}, {"geometry.neu", false}, {"run", false},
  };
  for (const Case& c : cases) {
    put("geometry.neu", "kept\n");
    std::int32_t ierr = -1;
    std::string console = console_of([&] { open_neutral_files(c.base, ierr); });
    if (c.same) {
      EXPECT_EQ(console, refused + c.base + ".neu  IOSTAT =    10 ***\r\n") << c.base;
      EXPECT_EQ(ierr, 10);
      EXPECT_FALSE(io::is_connected(kUnitOutput));
      EXPECT_FALSE(io::is_connected(kUnitGeometry));
    } else {
      EXPECT_EQ(console, "") << c.base;
      EXPECT_EQ(ierr, 0);
      EXPECT_TRUE(io::is_connected(kUnitOutput));
      EXPECT_TRUE(io::is_connected(kUnitGeometry));
    }
    io::close_all_units();
    // Nothing was written yet: the file holds what it held.
    EXPECT_EQ(slurp("geometry.neu"), "kept\n") << c.base;
  }

  // The same file reached through a link of another name.
  fs::create_symlink("geometry.neu", "link.neu");
  std::int32_t ierr = -1;
  EXPECT_EQ(console_of([&] { open_neutral_files("link", ierr); }),
            refused + "link.neu  IOSTAT =    10 ***\r\n");
  EXPECT_EQ(ierr, 10);
}

}  // namespace
}  // namespace rada
