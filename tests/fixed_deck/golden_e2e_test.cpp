// Conversion 0 of old decks, compared byte for byte with the bulk data and
// list files worked out by hand (fixtures/), and the same models given as
// keyword-card decks.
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

// The small plane model alone, and the same with a free field on both
// sides and output requests of every kind.
constexpr const char* kModels[] = {"old_model", "old_ff_model"};

TEST_F(OldDeckGolden, OldDecksInBothWidths) {
  for (const std::string model : kModels) {
    for (const auto& [format, width] : {std::pair{"0", "large"}, std::pair{"1", "small"}}) {
      test::RunResult r = convert(model + ".txt", format);
      EXPECT_EQ(r.exit_status, 0) << model << width;
      EXPECT_EQ(r.out.substr(r.out.size() - 18), "***NORMAL END***\r\n") << model << width;
      EXPECT_EQ(r.err, "") << model << width;
      const std::string expected = model + "_" + width;
      EXPECT_EQ(slurp(model + ".nas"), fixture(expected + ".nas")) << model << width;
      EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), fixture(expected + ".lst")) << model << width;
    }
  }
}

TEST_F(OldDeckGolden, KeywordCardDecksOfTheSameModelsGiveTheSameBulkData) {
  for (const std::string model : kModels) {
    test::RunResult r = convert(model + "_cards.txt", "0");
    EXPECT_EQ(r.exit_status, 0) << model;
    EXPECT_EQ(slurp(model + "_cards.nas"), fixture(model + "_large.nas")) << model;
    std::string list = fixture(model + "_large.lst");
    const std::string name = "INPUT FILE NAME : " + model + ".txt";
    list.replace(list.find(name), name.size(), "INPUT FILE NAME : " + model + "_cards.txt");
    EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), list) << model;
  }
}

// The ACCE lists of the model and of both free-field sides announced with
// two entries and given one: each list ends at the next section's keyword
// card (VELO, VELO on the left, DISP on the right), which is then read as
// its own section. Nothing in the bulk data changes.
TEST_F(OldDeckGolden, RequestListsEndedEarlyByTheNextSection) {
  std::string deck = fixture("old_ff_model.txt");
  for (const auto& [counts, early] :
       {std::pair{"    1    0    0    0    1", "    2    0    0    0    1"},
        std::pair{"    1    1    2    2    0    1", "    2    1    2    2    0    1"}}) {
    const std::size_t at = deck.find(counts);
    ASSERT_NE(at, std::string::npos) << counts;
    deck.replace(at, std::string(counts).size(), early);
  }
  put("early.txt", deck);
  test::RunResult r = test::run_program(RADA_EXE, "0\nearly.txt\n0\n0\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.out.substr(r.out.size() - 18), "***NORMAL END***\r\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(slurp("early.nas"), fixture("old_ff_model_large.nas"));
}

}  // namespace
}  // namespace rada
