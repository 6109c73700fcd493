// Conversion 0 of whole decks compared byte for byte with the bulk data, the
// list file and the console transcript worked out by hand (fixtures/).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/scratch_dir.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = FIXTURE_DIR;

class GoldenExport : public test::ScratchDirTest {
 protected:
  // Runs conversion 0 on `deck` with the free-field and field-format answers
  // and compares what it writes with the fixtures named `expected`.
  void check(const std::string& deck, const std::string& free_field, const std::string& format,
             const std::string& expected, bool with_console) {
    fs::copy_file(kFixtures / deck, deck, fs::copy_options::overwrite_existing);
    test::RunResult r =
        test::run_program(RADA_EXE, "0\n" + deck + "\n" + free_field + "\n" + format + "\n");
    std::string base = deck.substr(0, deck.rfind('.'));
    EXPECT_EQ(r.exit_status, 0) << expected;
    EXPECT_EQ(slurp(base + ".nas"), slurp((kFixtures / (expected + ".nas")).string())) << expected;
    EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), slurp((kFixtures / (expected + ".lst")).string()))
        << expected;
    if (with_console) {
      EXPECT_EQ(r.out, slurp((kFixtures / (expected + ".console")).string())) << expected;
    }
  }
};

TEST_F(GoldenExport, PlaneModelWithEveryFamilyAndFreeField) {
  check("full_model.txt", "0", "0", "full_model_large", true);
  check("full_model.txt", "0", "1", "full_model_small", false);
}

TEST_F(GoldenExport, PlaneModelWithThreeDimensionalPart) {
  check("three_d_model.txt", "10", "0", "three_d_model_large", false);
  check("three_d_model.txt", "10", "1", "three_d_model_small", false);
}

}  // namespace
}  // namespace rada
