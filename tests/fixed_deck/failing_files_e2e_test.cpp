// An old deck given to the built converter while the disk fails under it:
// the deck that cannot be read, and the working copies of its translation
// in the temporary directory (the card stream, the material scratch files)
// that cannot be written or read back. Each ends the run with a message
// naming the deck, a failed exit status, and no bulk data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = FIXTURE_DIR;
const std::string kIndent(20, ' ');
const std::string kEnd = "***NORMAL END***\r\n";
const std::string kAnswers = "0\nm.txt\n0\n0\n";  // conversion 0, large field

std::string read_error(const std::string& where) {
  return "  **** ERROR NO.15011 **** FILE READ ERROR ****\r\n" + kIndent +
         "*** FILE NAME = m.txt  " + where + "  IOSTAT =    39 ***\r\n";
}
std::string copy_error(const std::string& number, const std::string& title, const std::string& step,
                       const std::string& status) {
  return "  **** ERROR NO." + number + " **** " + title + " ****\r\n" + kIndent +
         "*** FILE NAME = m.txt  ITS WORKING COPY IN THE TEMPORARY DIRECTORY CANNOT BE " + step +
         "  IOSTAT = " + status + " ***\r\n";
}

// The old deck of the golden tests, with every line ending in CR LF.
std::string old_model() { return test::read_whole_file((kFixtures / "old_model.txt").string()); }

// The same model with 4000 frequency cards: its card stream outgrows the
// engine's 64 KiB write-behind buffer at the frequencies, so it is the
// first scratch file to reach the disk, before any material block.
std::string old_model_of_many_frequencies() {
  std::string deck = old_model();
  const std::string frequencies = "      20.0    2    1\r\n       0.5    1\r\n       1.5    2\r\n";
  std::string many = "      20.0 4000    1\r\n";
  for (int k = 0; k < 4000; ++k) many += "       0.5    1\r\n";
  const std::size_t at = deck.find(frequencies);
  EXPECT_NE(at, std::string::npos);
  return deck.replace(at, frequencies.size(), many);
}

class FailingFiles : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    fs::create_directory("tmp");
    tmpdir_ = "TMPDIR=" + (fs::current_path() / "tmp").string();
  }

  // Runs conversion 0 of `deck` as m.txt, the scratch files going to ./tmp,
  // with `env` besides; returns what was printed after the dialogue.
  test::RunResult run(const std::string& deck, std::vector<std::string> env = {}) {
    fs::remove("m.nas");
    put("m.txt", deck);
    env.insert(env.begin(), tmpdir_);  // a TMPDIR of the case comes later and wins
    test::RunResult r = test::run_program(RADA_EXE, kAnswers, {}, env);
    const std::string last_question = "(8 DIGIT).\r\n";
    const std::size_t at = r.out.find(last_question);
    r.out = at == std::string::npos ? "dialogue not finished: " + r.out
                                    : r.out.substr(at + last_question.size());
    return r;
  }

  // Whether the run left bulk data that a reader would take for whole.
  static bool bulk_data_written() { return slurp("m.nas").find("ENDDATA") != std::string::npos; }

  std::string tmpdir_;
};

TEST_F(FailingFiles, ADeckThatCannotBeReadEndsTheRunNamingItsLine) {
  const std::string deck = old_model();
  // The read refused inside the card of BEAM element 5, line 37; and the
  // TYPE card (line 4) followed by blanks past 1 MiB, a card that would
  // translate as it stands if it were not longer than any line.
  const std::size_t beam = deck.find("    5    4    1    5    2   -2");
  ASSERT_NE(beam, std::string::npos);
  std::string long_line = deck;
  long_line.insert(long_line.find("       9.8\r\n") + 10, std::string(std::size_t(1) << 20, ' '));
  struct Case {
    std::string what, deck;
    std::vector<std::string> env;
    std::string console;
  } cases[] = {
      {"read refused in the element table", deck,
       test::failing_io("FAILIO_READ", "m.txt", static_cast<long long>(beam) + 10),
       read_error("LINE 37")},
      {"line over 1 MiB", long_line, {}, read_error("LINE 4 IS LONGER THAN 1048576 CHARACTERS")},
  };
  for (const Case& c : cases) {
    test::RunResult r = run(c.deck, c.env);
    EXPECT_EQ(r.out, c.console + kEnd) << c.what;
    EXPECT_EQ(r.err, "") << c.what;
    EXPECT_EQ(r.exit_status, 1) << c.what;
    EXPECT_FALSE(bulk_data_written()) << c.what;
  }
}

TEST_F(FailingFiles, WorkingCopiesThatFailEndTheRunNamingTheDeck) {
  const std::string write_error = copy_error("15010", "FILE WRITE ERROR", "WRITTEN", "   38");
  // Scratch files are counted in the order they first reach the disk. In
  // the small model the card stream stays in its write-behind buffer up
  // to the end of the translation, so the first is the scratch file of
  // the MSOLID block, written and read back when its count is known. The
  // material scratch files of that model hold at most 240 bytes and its
  // card stream about 3.5 KB: a failure from byte 1024 of every scratch
  // file hits the card stream alone, when it is rewound at the end.
  struct Case {
    std::string what, deck;
    std::vector<std::string> env;
    std::string console;
  } cases[] = {
      {"material scratch file not written", old_model(),
       test::failing_io("FAILIO_WRITE", "rada_scratch_*#1", 0), write_error},
      {"material scratch file not read back", old_model(),
       test::failing_io("FAILIO_READ", "rada_scratch_*#1", 0),
       copy_error("15011", "FILE READ ERROR", "READ", "   39")},
      {"card stream not put to disk when rewound", old_model(),
       test::failing_io("FAILIO_WRITE", "rada_scratch_*", 1024), write_error},
      {"card stream not written at the frequency cards", old_model_of_many_frequencies(),
       test::failing_io("FAILIO_WRITE", "rada_scratch_*#1", 0), write_error},
      {"temporary directory missing: card stream not opened",
       old_model(),
       {"TMPDIR=" + (fs::current_path() / "missing").string()},
       copy_error("15010", "FILE WRITE ERROR", "WRITTEN", "   29")},
  };
  for (const Case& c : cases) {
    // The same deck converts when nothing fails.
    test::RunResult whole = run(c.deck);
    EXPECT_EQ(whole.exit_status, 0) << c.what;
    EXPECT_TRUE(bulk_data_written()) << c.what;

    test::RunResult r = run(c.deck, c.env);
    EXPECT_EQ(r.out, c.console + kEnd) << c.what;
    EXPECT_EQ(r.err, "") << c.what;
    EXPECT_EQ(r.exit_status, 1) << c.what;
    EXPECT_FALSE(bulk_data_written()) << c.what;
  }
}

}  // namespace
}  // namespace rada
