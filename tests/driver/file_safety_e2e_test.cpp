// Every road as a user runs it, where the disk refuses an output or an input
// bears the name of an output: the run fails, names the file, and loses
// nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "../support/binary_bytes.hpp"
#include "../support/scratch_dir.hpp"
#include "driver_fixtures.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::RunResult;

using test::kFullModel;
using test::kOldModel;
using test::kSmallModel;
const std::string kList = "rada_ra2ri6_vor.lst";

using test::binary_node_card;
using test::deck_with_external_nodes;
using test::node_lines;

// What stands in the place of an output before a run: nothing, an earlier
// copy (holding text, or empty), or a link to a file in a folder
// "../outside" beside the run's (holding text, or none: a link that leads
// nowhere).
enum class Earlier { None, Copy, EmptyCopy, LinkOutside, LinkNowhere };
constexpr Earlier kEveryEarlier[] = {Earlier::None, Earlier::Copy, Earlier::EmptyCopy,
                                     Earlier::LinkOutside, Earlier::LinkNowhere};
const char* what_earlier(Earlier how) {
  constexpr const char* kWhat[] = {
      "in a fresh folder", "beside earlier copies", "beside empty earlier copies",
      "with links to files outside the folder", "with links that lead nowhere"};
  return kWhat[int(how)];
}

class FileSafety : public test::ScratchDirTest {
 protected:
  static void copy(const std::string& from, const std::string& to) { fs::copy_file(from, to); }
  // The bulk data conversion 1 reads: what conversion 0 writes of the full model.
  static void make_bulk_data(const std::string& name) { test::make_bulk_data(RADA_EXE, name, "1"); }

  // A fresh folder "work" for one run, beside its folder "outside".
  void enter_fresh_work_dir(const std::string& name) {
    enter_fresh_dir(name);
    fs::create_directory("outside");
    fs::create_directory("work");
    fs::current_path("work");
  }
  // Puts in the place of `output` what `how` says; a copy, or the file a
  // link leads to, holds `text`.
  static void place_earlier(const std::string& output, Earlier how, const std::string& text) {
    const std::string outside = "../outside/" + output;
    switch (how) {
      case Earlier::None:
        return;
      case Earlier::Copy:
        put(output, text);
        return;
      case Earlier::EmptyCopy:
        put(output, "");
        return;
      case Earlier::LinkOutside:
        put(outside, text);
        [[fallthrough]];
      case Earlier::LinkNowhere:
        fs::create_symlink(outside, output);
        return;
    }
  }
  // What stands in the place of `output`, and at the end of its link.
  static std::string standing(const std::string& output) {
    if (fs::is_symlink(output)) {
      const fs::path target = fs::read_symlink(output);
      return "-> " + target.string() + ": " + (fs::exists(target) ? slurp(output) : "(nothing)");
    }
    return fs::exists(output) ? slurp(output) : "(nothing)";
  }
};

bool names_failed_file(const RunResult& r, const std::string& file) {
  // A numbered message's file-error line, or the diagnostic of a write the
  // drawing does not check.
  return r.out.find("*** FILE NAME = " + file + "  IOSTAT = ") != std::string::npos ||
         r.err.find(", file " + file + "\r\n") != std::string::npos;
}

struct Road {
  const char* what;
  std::function<void()> setup;
  std::string answers;
  std::vector<std::string> outputs;
};

TEST_F(FileSafety, EveryOutputThatTheDiskRefusesFailsTheRunNamingIt) {
  const std::string info_r12 = "0\nA\n0\n";
  const std::string info_2010 = "1\nA\n1\n0\n";
  const std::vector<std::string> deck_outputs = {"m.nas", kList, "geometry.neu", "m.neu"};
  const std::vector<Road> roads = {
      {"conversion 0, large field", [] { copy(kFullModel, "m.txt"); }, "0\nm.txt\n0\n0\n",
       deck_outputs},
      {"conversion 0 of an old deck, small field", [] { copy(kOldModel, "m.txt"); },
       "0\nm.txt\n0\n1\n", deck_outputs},
      {"conversion 1", [] { make_bulk_data("b.nas"); }, "1\nb.nas\n0\n1\n", {"b.inp", kList}},
      {"answer 9", [] { make_bulk_data("b.nas"); }, "9\nb.nas\n0\n1\n", {"b.tmp", kList}},
      {"conversion 2", [] { copy(kFullModel, "m.txt"); }, "2\nm.txt\n1\n\n", deck_outputs},
      {"answer 3 of an old deck", [] { copy(kOldModel, "m.txt"); }, "3\nm.txt\n1\n\n",
       deck_outputs},
      {"answer 4", [] {}, "4\nm.txt\n1\n\n", {kList, "geometry.neu", "m.neu"}},
      {"answer 99, R12 with automatic colours",
       [&] {
         copy(kSmallModel, "m.txt");
         put("info.txt", info_r12);
       },
       "99\nm.txt\n10\n1\ninfo.txt\n",
       {"m_acad.nas", kList, "geometry.neu", "m.neu", "m_acad.dxf", "m_acad.lst",
        "m_acad_col.txt"}},
      {"answer 99, 2010 with automatic colours, old deck",
       [&] {
         copy(kOldModel, "m.txt");
         put("info.txt", info_2010);
       },
       "99\nm.txt\n0\n0\ninfo.txt\n",
       {"m_acad.nas", "m_acad.dxf", "m_acad.lst", "m_acad_col.txt"}},
      {"answer 99 giving up on a missing material: the error file",
       [&] {
         std::string deck = test::read_whole_file(kSmallModel);
         const std::string solid2 = "       2       5       6       3       2       1";
         deck.replace(deck.find(solid2), solid2.size(),
                      "       2       5       6       3       2       5");
         put("m.txt", deck);
         put("info.txt", "0\nN\n0\n");
       },
       "99\nm.txt\n10\n1\ninfo.txt\n",
       {"m_acad.err"}},
  };
  int run = 0;
  for (const Road& road : roads) {
    for (const std::string& output : road.outputs) {
      enter_fresh_dir("run" + std::to_string(++run));
      road.setup();
      fs::create_symlink("/dev/full", output);
      const RunResult r = test::run_program(RADA_EXE, road.answers);
      SCOPED_TRACE(std::string(road.what) + ", " + output + " refused");
      EXPECT_NE(r.exit_status, 0) << r.out << r.err;
      EXPECT_NE(r.exit_status, -1);  // ended by a signal
      EXPECT_TRUE(names_failed_file(r, output)) << r.out << r.err;
      // The drawing never reads back bulk data that was not written whole.
      if (output == "m_acad.nas") {
        EXPECT_FALSE(fs::exists("m_acad.dxf"));
      }
    }
  }
}

struct Clash {
  const char* what;
  std::function<void()> setup;
  std::string answers;
  std::string input;  // the input that bears an output's name: refused, kept
};

TEST_F(FileSafety, AnInputNamedLikeAnOutputIsRefusedAndKept) {
  const std::vector<Clash> clashes = {
      {"a keyword deck named like the list file", [] { copy(kFullModel, kList); },
       "0\n" + kList + "\n0\n0\n", kList},
      {"an old deck named like the list file", [] { copy(kOldModel, kList); },
       "2\n" + kList + "\n1\n\n", kList},
      {"bulk data named like the list file", [] { make_bulk_data(kList); },
       "1\n" + kList + "\n0\n1\n", kList},
      {"a text card file named like the bulk data",
       [] {
         put("m.txt", deck_with_external_nodes("m.nas", 0));
         put("m.nas", node_lines());
       },
       "0\nm.txt\n10\n0\n", "m.nas"},
      {"a text card file named like the geometry file",
       [] {
         put("m.txt", deck_with_external_nodes("geometry.neu", 0));
         put("geometry.neu", node_lines());
       },
       "0\nm.txt\n10\n1\n", "geometry.neu"},
      {"a binary card file named like the result neutral file",
       [] {
         put("m.txt", deck_with_external_nodes("m.neu", 1));
         put("m.neu", binary_node_card());
       },
       "2\nm.txt\n1\n\n", "m.neu"},
      {"a factors file named like the list file",
       [] {
         copy(kFullModel, "m.txt");
         put(kList, "ACCELERATION  2.0\n");
       },
       "2\nm.txt\n1\n" + kList + "\n", kList},
      {"the mode-1 deck named like the bulk data",
       [] {
         put("job.txt", "MODE           2\n");
         copy(kFullModel, "job.nas");
       },
       "2\njob.txt\n1\n\njob.nas\n", "job.nas"},
      {"a result file that the list file's name links to",
       [] {
         copy(kFullModel, "m.txt");
         put("m.TP18", test::record("MAXR"));
         fs::create_symlink("m.TP18", kList);
       },
       "2\nm.txt\n1\n\n", kList},
      {"the DXF information file named like the result neutral file",
       [] {
         copy(kSmallModel, "m.txt");
         put("m.neu", "0\nN\n0\n");
       },
       "99\nm.txt\n10\n1\nm.neu\n", "m.neu"},
      {"the DXF information file named like the list file",
       [] {
         copy(kSmallModel, "m.txt");
         put(kList, "0\nN\n0\n");
       },
       "99\nm.txt\n10\n1\n" + kList + "\n", kList},
      {"the DXF information file named like the drawing's list file",
       [] {
         copy(kSmallModel, "m.txt");
         put("m_acad.lst", "0\nN\n0\n");
       },
       "99\nm.txt\n10\n1\nm_acad.lst\n", "m_acad.lst"},
      {"a colour table named like the bulk data",
       [] {
         copy(kSmallModel, "m.txt");
         put("info.txt", "0\nm_acad.nas\n0\n");
         put("m_acad.nas", "  1  1\n");
       },
       "99\nm.txt\n10\n1\ninfo.txt\n", "m_acad.nas"},
      {"a colour table named like the geometry file",
       [] {
         copy(kSmallModel, "m.txt");
         put("info.txt", "0\ngeometry.neu\n0\n");
         put("geometry.neu", "  1  1\n");
       },
       "99\nm.txt\n10\n1\ninfo.txt\n", "geometry.neu"},
  };
  int run = 0;
  for (const Clash& c : clashes) {
    enter_fresh_dir("clash" + std::to_string(++run));
    c.setup();
    const std::string before = slurp(c.input);
    const RunResult r = test::run_program(RADA_EXE, c.answers);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(r.exit_status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("  **** ERROR NO.15002 **** FILE OPEN ERROR ****\r\n"
                         "                    *** FILE NAME = " +
                         c.input + "  IOSTAT =    10 ***\r\n"),
              std::string::npos)
        << r.out << r.err;
    EXPECT_EQ(slurp(c.input), before);
  }
}

// The files of the current folder, each with what it holds.
std::map<std::string, std::string> folder_files() {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& e : fs::directory_iterator("."))
    files[e.path().filename().string()] =
        e.is_regular_file() ? test::read_whole_file(e.path().string()) : "(not a file)";
  return files;
}

const std::string kConsoleRefused =
    "rada_ra2ri6_vor: severe (38): error during write, unit -1, file stdout\r\n";

TEST_F(FileSafety, AConsoleThatRefusesWritesEndsTheRunWith38) {
  const std::string kLastLine = "***NORMAL END***\r\n";
  const std::vector<Road> roads = {
      {"conversion 0",
       [] { copy(kFullModel, "m.txt"); },
       "0\nm.txt\n0\n0\n",
       {"m.nas", kList, "geometry.neu", "m.neu"}},
      {"conversion 1", [] { make_bulk_data("b.nas"); }, "1\nb.nas\n0\n1\n", {"b.inp", kList}},
      {"conversion 2",
       [] { copy(kFullModel, "m.txt"); },
       "2\nm.txt\n1\n\n",
       {"m.nas", kList, "geometry.neu", "m.neu"}},
      {"answer 99, 2010 with automatic colours",
       [&] {
         copy(kSmallModel, "m.txt");
         put("info.txt", "1\nA\n1\n0\n");
       },
       "99\nm.txt\n10\n1\ninfo.txt\n",
       {"m_acad.nas", kList, "geometry.neu", "m.neu", "m_acad.dxf", "m_acad.lst",
        "m_acad_col.txt"}},
  };
  int run = 0;
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    ++run;
    enter_fresh_dir("normal" + std::to_string(run));
    road.setup();
    const RunResult normal = test::run_program(RADA_EXE, road.answers);
    ASSERT_EQ(normal.exit_status, 0) << normal.out << normal.err;
    ASSERT_TRUE(normal.out.ends_with(kLastLine)) << normal.out;
    const std::map<std::string, std::string> normal_files = folder_files();
    for (const std::string& output : road.outputs) ASSERT_TRUE(normal_files.contains(output));

    // Standard output on a device that takes nothing: the run ends at the
    // first question it cannot show, before any output is begun, in a
    // fresh folder and beside an earlier run's files alike.
    for (const bool earlier : {false, true}) {
      SCOPED_TRACE(earlier ? "beside earlier copies" : "in a fresh folder");
      enter_fresh_dir((earlier ? "copies" : "full") + std::to_string(run));
      road.setup();
      if (earlier)
        for (const std::string& output : road.outputs) put(output, "an earlier " + output + "\r\n");
      const std::map<std::string, std::string> before = folder_files();
      const RunResult r = test::run_program(RADA_EXE, road.answers, {}, {}, "/dev/full");
      EXPECT_EQ(r.exit_status, 38);
      EXPECT_EQ(r.err, kConsoleRefused);
      EXPECT_EQ(folder_files(), before);
    }

    // A console that refuses its last line: every file is written as the
    // normal run wrote it, and the console holds all the lines before it.
    enter_fresh_dir("late" + std::to_string(run));
    road.setup();
    const std::size_t last_line_at = normal.out.size() - kLastLine.size();
    const RunResult r =
        test::run_program(RADA_EXE, road.answers, {},
                          test::failing_io("FAILIO_WRITE", test::kKeptConsole, last_line_at));
    EXPECT_EQ(r.exit_status, 38);
    EXPECT_EQ(r.err, kConsoleRefused);
    EXPECT_EQ(r.out, normal.out.substr(0, last_line_at));
    EXPECT_EQ(folder_files(), normal_files);
  }
}

// Bulk data of `grids` GRID cards in a coordinate system of their own (CP
// 1): conversion 1 says a warning on the console for each, which passes
// 64 KiB, the block the console is written by, long before the run ends.
std::string grids_of_another_system(int grids) {
  std::string bulk = "BEGIN BULK\r\n";
  for (int k = 1; k <= grids; ++k) {
    char line[64];
    std::snprintf(line, sizeof line, "GRID    %8d       1%8.1f%8.1f     0.0\r\n", k, double(k % 50),
                  double(k / 50));
    bulk += line;
  }
  return bulk + "ENDDATA\r\n";
}

// A pipe whose write end is the run's standard output, and a reader of
// the other end beside the run.
class ConsolePipe {
 public:
  ConsolePipe() {
    int ends[2];
    EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    read_end_ = ends[0];
    write_end_ = ends[1];
  }
  ~ConsolePipe() {
    if (write_end_ >= 0) ::close(write_end_);  // a reader still reading meets the end
    if (reader_.joinable()) reader_.join();
    if (read_end_ >= 0) ::close(read_end_);
  }
  int write_end() const { return write_end_; }
  // Reads, after `delay`, at most `most` bytes (all, up to the end of the
  // pipe, when 0), then closes its end: the reader goes away.
  void read(std::chrono::milliseconds delay, std::size_t most = 0) {
    reader_ = std::thread([this, delay, most] {
      std::this_thread::sleep_for(delay);
      char block[4096];
      while (most == 0 || taken_.size() < most) {
        const std::size_t want =
            most == 0 ? sizeof block : std::min(sizeof block, most - taken_.size());
        const ssize_t n = ::read(read_end_, block, want);
        if (n <= 0) break;
        taken_.append(block, std::size_t(n));
      }
      ::close(read_end_);
      read_end_ = -1;
    });
  }
  // What the reader took, once the run is over.
  const std::string& taken() {
    ::close(write_end_);  // the run's copy is closed: the reader meets the end
    write_end_ = -1;
    reader_.join();
    return taken_;
  }

 private:
  int read_end_ = -1, write_end_ = -1;
  std::thread reader_;
  std::string taken_;
};

// A console whose reader goes away while the run still writes to it (as
// `| head -c 1200` does) refuses the lines as a full disk does: the run
// ends with 38 and its diagnostic, and its empty files go with it. An
// earlier deck stays as it was.
TEST_F(FileSafety, AConsoleWhoseReaderGoesAwayEndsTheRunWith38) {
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "beside an earlier deck" : "in a fresh folder");
    enter_fresh_dir(earlier ? "earlier" : "fresh");
    put("b.nas", grids_of_another_system(2000));
    if (earlier) put("b.inp", "an earlier b.inp\r\n");
    const std::string before = standing("b.inp");
    ConsolePipe console;
    console.read(std::chrono::milliseconds(0), 1200);
    const RunResult r = test::run_program(RADA_EXE, "1\nb.nas\n0\n1\n", {}, {}, test::kKeptConsole,
                                          console.write_end());
    EXPECT_EQ(console.taken().size(), 1200u);
    EXPECT_EQ(r.exit_status, 38);
    EXPECT_EQ(r.err, kConsoleRefused);
    EXPECT_EQ(standing("b.inp"), before);
    EXPECT_FALSE(fs::exists(kList));
  }
}

// A standard output its parent left non-blocking takes the run's lines
// once its reader reads them: a full pipe is no refusal. The run writes
// what a run on a file writes, console and files.
TEST_F(FileSafety, AConsoleLeftNonBlockingWaitsForItsReader) {
  const std::string answers = "1\nb.nas\n0\n1\n";
  enter_fresh_dir("normal");
  put("b.nas", grids_of_another_system(2000));
  const RunResult normal = test::run_program(RADA_EXE, answers);
  ASSERT_EQ(normal.exit_status, 0) << normal.err;
  ASSERT_GT(normal.out.size(), 2u * 65536);
  const std::map<std::string, std::string> normal_files = folder_files();

  enter_fresh_dir("non-blocking");
  put("b.nas", grids_of_another_system(2000));
  ConsolePipe console;
  ASSERT_EQ(::fcntl(console.write_end(), F_SETFL, O_NONBLOCK), 0);
  // The reader comes late: the pipe is full long before.
  console.read(std::chrono::milliseconds(300));
  const RunResult r =
      test::run_program(RADA_EXE, answers, {}, {}, test::kKeptConsole, console.write_end());
  // (Compared whole, but not shown: each is over 100 KB.)
  EXPECT_TRUE(console.taken() == normal.out);
  EXPECT_EQ(r.exit_status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(folder_files() == normal_files);
}

// A standard input its parent left non-blocking (a terminal's input shares
// that flag with its output) has no answer yet while the user types: each
// is waited for, as a full output is, never taken for one that cannot be
// read, and the end of the input that comes during the wait is the end of
// the input. Answers that come late convert what the same answers convert
// from a file: console and files.
TEST_F(FileSafety, AnInputLeftNonBlockingWaitsForItsAnswers) {
  // Each piece comes after a pause. The answers whole, one cut in two; and
  // answers that stop at the factors prompt, the input ending while the run
  // waits there.
  const std::vector<std::vector<std::string>> typings = {{"2\nm.t", "xt\n", "1\n\n"},
                                                         {"2\nm.txt\n1\n", ""}};
  int run = 0;
  for (const std::vector<std::string>& pieces : typings) {
    std::string answers;
    for (const std::string& piece : pieces) answers += piece;
    SCOPED_TRACE(answers);
    enter_fresh_dir("blocking" + std::to_string(++run));
    copy(kFullModel, "m.txt");
    const RunResult normal = test::run_program(RADA_EXE, answers);
    ASSERT_EQ(normal.exit_status, 0) << normal.out;
    const std::map<std::string, std::string> normal_files = folder_files();

    enter_fresh_dir("non-blocking" + std::to_string(run));
    copy(kFullModel, "m.txt");
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
    std::thread typist([&] {
      for (const std::string& piece : pieces) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(::write(ends[1], piece.data(), piece.size()), ssize_t(piece.size()));
      }
      ::close(ends[1]);  // the end of the input
    });
    const RunResult r = test::run_program(RADA_EXE, "", {}, {}, test::kKeptConsole, -1, ends[0]);
    typist.join();
    ::close(ends[0]);
    EXPECT_EQ(r.out, normal.out);
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(folder_files() == normal_files);
  }
}

struct FailedRun {
  const char* what;
  std::function<void()> setup;
  std::string answers;
  std::vector<std::string> begun;     // outputs opened before the run failed, none written
  std::vector<std::string> finished;  // outputs written whole before it failed
};

TEST_F(FileSafety, AFailedRunLeavesNoEmptyFileOfItsOwnAndEarlierCopiesAsTheyWere) {
  const std::string no_node = "BEGIN BULK\r\nENDDATA\r\n";
  const std::vector<FailedRun> runs = {
      {"bulk data without a node, answer 1",
       [&] { put("b.nas", no_node); },
       "1\nb.nas\n0\n1\n",
       {"b.inp"},
       {}},
      {"bulk data without a node, answer 9",
       [&] { put("b.nas", no_node); },
       "9\nb.nas\n0\n1\n",
       {"b.tmp"},
       {}},
      {"geometry.neu that cannot be opened",
       [] {
         copy(kFullModel, "m.txt");
         fs::create_directory("geometry.neu");
       },
       "0\nm.txt\n0\n0\n",
       {"m.neu"},
       {"m.nas", kList}},
      {"a list file that cannot be opened",
       [] {
         copy(kFullModel, "m.txt");
         fs::create_directory(kList);
       },
       "0\nm.txt\n0\n0\n",
       {"m.nas"},
       {}},
  };
  int run = 0;
  for (const FailedRun& f : runs) {
    // The user's files stay as they were, empty ones too, and so do links
    // and the empty files they lead to; a file the run made at the end of
    // a link that leads nowhere is its own, and goes.
    for (const Earlier earlier : kEveryEarlier) {
      SCOPED_TRACE(std::string(f.what) + ", " + what_earlier(earlier));
      enter_fresh_work_dir("run" + std::to_string(++run));
      f.setup();
      std::map<std::string, std::string> before;
      for (const std::string& output : f.begun) {
        place_earlier(output, earlier,
                      earlier == Earlier::Copy ? "an earlier " + output + "\r\n" : "");
        before[output] = standing(output);
      }
      const RunResult r = test::run_program(RADA_EXE, f.answers);
      EXPECT_EQ(r.exit_status, 1) << r.out << r.err;
      for (const std::string& output : f.begun) EXPECT_EQ(standing(output), before[output]);
      for (const std::string& output : f.finished) EXPECT_NE(slurp(output), "") << output;
    }
  }
}

// A factors file that ends before its ninth line, empty or cut short, is
// read whole before any output made from it is begun: the run ends as an
// unchecked read does, and every earlier file in the place of those
// outputs (the neutral files, and the list file of answer 4, which writes
// no bulk data before them) stays as it was.
TEST_F(FileSafety, AFactorsFileThatCannotBeReadBeginsNoOutputMadeFromIt) {
  const fs::path examples = EXAMPLES_DIR;
  const std::string factors = slurp((examples / "factors.txt").string());
  struct Answer {
    const char* what;
    std::string answers;
    std::vector<std::string> unbegun;
  };
  const Answer answers[] = {
      {"answer 2", "2\nsoil.txt\n1\nf.txt\n", {"soil.neu", "geometry.neu"}},
      {"answer 4", "4\nsoil.txt\n1\nf.txt\n", {"soil.neu", "geometry.neu", kList}},
  };
  const std::pair<const char*, std::string> unreadable[] = {
      {"an empty factors file", ""},
      {"a factors file cut in its fifth line", factors.substr(0, factors.find("joint A") - 20)},
  };
  const auto setup = [&examples] {
    for (const char* f : {"soil.txt", "soil.TP18"}) copy((examples / f).string(), f);
  };
  int run = 0;
  for (const Answer& a : answers) {
    // The outputs of a whole run, as the earlier copies.
    enter_fresh_dir("whole" + std::to_string(++run));
    setup();
    put("f.txt", factors);
    ASSERT_EQ(test::run_program(RADA_EXE, a.answers).exit_status, 0);
    std::map<std::string, std::string> whole;
    for (const std::string& output : a.unbegun) whole[output] = slurp(output);
    for (const auto& [what, content] : unreadable) {
      for (const Earlier earlier : kEveryEarlier) {
        SCOPED_TRACE(std::string(a.what) + ", " + what + ", " + what_earlier(earlier));
        enter_fresh_work_dir("run" + std::to_string(++run));
        setup();
        put("f.txt", content);
        std::map<std::string, std::string> before;
        for (const std::string& output : a.unbegun) {
          place_earlier(output, earlier, whole[output]);
          before[output] = standing(output);
        }
        const RunResult r = test::run_program(RADA_EXE, a.answers);
        EXPECT_EQ(r.exit_status, 24) << r.out << r.err;
        EXPECT_EQ(r.err,
                  "rada_ra2ri6_vor: severe (24): end-of-file during read, unit 592, file "
                  "f.txt\r\n");
        for (const std::string& output : a.unbegun)
          EXPECT_EQ(standing(output), before[output]) << output;
      }
    }
  }
}

TEST_F(FileSafety, AnInputWithoutLineEndsIsAReadErrorNotExhaustedMemory) {
  // A deck, bulk data and an answer read from a device that never ends a line.
  fs::create_symlink("/dev/zero", "zeros.txt");
  for (const char* answers : {"0\nzeros.txt\n0\n0\n", "1\nzeros.txt\n0\n1\n"}) {
    const RunResult r = test::run_program(RADA_EXE, answers);
    EXPECT_NE(r.exit_status, 0) << answers << r.out << r.err;
    EXPECT_NE(r.exit_status, -1) << answers;
  }
}

}  // namespace
}  // namespace rada
