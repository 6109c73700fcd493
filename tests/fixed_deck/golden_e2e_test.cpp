// Conversion 0 of an old deck, compared byte for byte with the bulk data
// and list files worked out by hand (fixtures/), and the same model given as
// a keyword-card deck.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/scratch_dir.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = FIXTURE_DIR;

class OldDeckGolden : public test::ScratchDirTest {
 protected:
  // Runs conversion 0 on the fixture `deck` in the field width `format`.
  test::RunResult convert(const std::string& deck, const std::string& format) {
    fs::copy_file(kFixtures / deck, deck, fs::copy_options::overwrite_existing);
    return test::run_program(RADA_EXE, "0\n" + deck + "\n0\n" + format + "\n");
  }
  static std::string fixture(const std::string& name) { return slurp((kFixtures / name).string()); }
};

TEST_F(OldDeckGolden, SmallPlaneModelInBothWidths) {
  for (const auto& [format, width] : {std::pair{"0", "large"}, std::pair{"1", "small"}}) {
    test::RunResult r = convert("old_model.txt", format);
    EXPECT_EQ(r.exit_status, 0) << width;
    EXPECT_EQ(r.out.substr(r.out.size() - 18), "***NORMAL END***\r\n") << width;
    EXPECT_EQ(r.err, "") << width;
    const std::string expected = std::string("old_model_") + width;
    EXPECT_EQ(slurp("old_model.nas"), fixture(expected + ".nas")) << width;
    EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), fixture(expected + ".lst")) << width;
  }
}

TEST_F(OldDeckGolden, KeywordCardDeckOfTheSameModelGivesTheSameBulkData) {
  test::RunResult r = convert("old_model_cards.txt", "0");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(slurp("old_model_cards.nas"), fixture("old_model_large.nas"));
  std::string list = fixture("old_model_large.lst");
  const std::string name = "INPUT FILE NAME : old_model.txt";
  list.replace(list.find(name), name.size(), "INPUT FILE NAME : old_model_cards.txt");
  EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), list);
}

}  // namespace
}  // namespace rada
