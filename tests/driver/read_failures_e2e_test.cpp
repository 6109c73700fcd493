// Every reader of the run's inputs as a user meets a failing disk: a read
// that the system refuses in the middle of the file, or a line longer than
// any record, ends the run with a message naming the file and the line or
// record, and a failing exit status. The end of a file is its only end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../neutral/result_files.hpp"
#include "../support/binary_bytes.hpp"
#include "../support/scratch_dir.hpp"
#include "driver_fixtures.hpp"
#include "io/units.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::RunResult;

using test::kFullModel;
using test::kOldModel;
using test::kSmallModel;

using test::binary_node_card;
using test::deck_with_external_nodes;
using test::node_lines;

void write_file(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

// How a place in a file is numbered: its line, or its binary record.
enum class Counted { Lines, Records };

// The number, from 1, of the line or record that holds byte `at` of `bytes`.
std::int64_t place_of(const std::string& bytes, std::size_t at, Counted counted) {
  std::int64_t n = 1;
  if (counted == Counted::Lines) {
    for (std::size_t k = 0; k < at; ++k)
      if (bytes[k] == '\n') ++n;
    return n;
  }
  for (std::size_t k = 0; k + 4 <= bytes.size(); ++n) {
    std::int32_t length;
    std::memcpy(&length, bytes.data() + k, 4);
    const std::size_t next = k + 8 + std::size_t(length);
    if (at < next) return n;
    k = next;
  }
  return n;
}

class ReadFailures : public test::ScratchDirTest {
 protected:
  // A fresh directory for one run below the test's own, holding a link to
  // the converter: the run takes "zqconv.incl" from beside it.
  void fresh(const std::string& name) {
    enter_fresh_dir(name);
    fs::create_symlink(RADA_EXE, "rada");
  }
};

constexpr char kNoText = '\0';
const std::string kOnTheConsole;
const std::string kInTheDiagnostic = "standard error";

struct Reader {
  const char* what;
  std::function<void()> setup;
  std::string answers;
  std::string file;  // the input whose read fails, as the run names it
  Counted counted;
  // What a line over the longest record may begin with, so that the reader
  // would pass it over as a comment if it could read it; kNoText: not a
  // text.
  char comment;
  // Where the failure is told: on the console as a numbered message, in
  // this side file of the drawing, which gives up, or in the diagnostic of
  // a read the dialogue takes no status for.
  std::string side_file;
};

std::vector<Reader> readers() {
  using test::le32;
  const std::string info = "0\nA\n0\n";
  return {
      {"a keyword text deck", [] { fs::copy_file(kFullModel, "m.txt"); }, "0\nm.txt\n0\n0\n",
       "m.txt", Counted::Lines, '#', kOnTheConsole},
      // Looked at as a text deck first, for its MODE line: the failing
      // read comes while its lines are searched.
      {"a binary card stream deck",
       [] { write_file("m.bin", test::record("MODE    " + le32(1)) + binary_node_card()); },
       "0\nm.bin\n0\n0\n", "m.bin", Counted::Lines, kNoText, kOnTheConsole},
      {"a text external card file",
       [] {
         write_file("m.txt", deck_with_external_nodes("ext.txt", 0));
         write_file("ext.txt", node_lines());
       },
       "0\nm.txt\n0\n0\n", "ext.txt", Counted::Lines, '#', kOnTheConsole},
      {"a binary external card file",
       [] {
         write_file("m.txt", deck_with_external_nodes("ext.bin", 1));
         write_file("ext.bin", binary_node_card());
       },
       "0\nm.txt\n0\n0\n", "ext.bin", Counted::Records, kNoText, kOnTheConsole},
      {"an old fixed-column deck", [] { fs::copy_file(kOldModel, "m.txt"); }, "0\nm.txt\n0\n0\n",
       "m.txt", Counted::Lines, 'C', kOnTheConsole},
      {"NASTRAN bulk data, large field", [] { test::make_bulk_data("./rada", "b.nas", "0"); },
       "1\nb.nas\n0\n1\n", "b.nas", Counted::Lines, '$', kOnTheConsole},
      {"NASTRAN bulk data, small field", [] { test::make_bulk_data("./rada", "b.nas", "1"); },
       "9\nb.nas\n0\n1\n", "b.nas", Counted::Lines, '$', kOnTheConsole},
      {"the include file of the analysis deck",
       [&] {
         test::make_bulk_data("./rada", "b.nas", "0");
         std::string include;
         for (int k = 0; k < 40; ++k) include += "$ HEAD LINE " + std::to_string(k) + "\n";
         write_file("zqconv.incl", include + "MODE           1\n");
       },
       // Named as it is found: beside the converter, run as "./rada".
       "1\nb.nas\n0\n1\n", "./zqconv.incl", Counted::Lines, '$', kOnTheConsole},
      {"the multiplication-factors file",
       [] {
         fs::copy_file(kFullModel, "m.txt");
         std::string factors = "\n\n";
         for (int k = 0; k < 12; ++k) factors += "             1.0             1.0\n";
         write_file("factors.txt", factors);
       },
       "2\nm.txt\n1\nfactors.txt\n", "factors.txt", Counted::Lines, ' ', kOnTheConsole},
      {"a maxima result file",
       [] {
         using namespace test;
         write_file("run.TP18",
                    maxr_header(101, 1) +
                        data_record({5, 7}, entities({motion(3, -4, 0), motion(0, 1, 2)})) +
                        maxr_header(109, 4) + data_record({1, 2}, pairs({2.5f, 1.0f})));
       },
       "4\nrun.txt\n\n\n", "run.TP18", Counted::Records, kNoText, kOnTheConsole},
      {"a snapshot result file",
       [] {
         using namespace test;
         write_file("run.TP20",
                    snap_header(103, 1, 10, 0.01) + data_record({1}, {1, 2, 2, 0, 0, 0}) +
                        snap_header(103, 1, 20, 0.02) + data_record({1}, {4, 5, 6, 0, 0, 0}));
       },
       "4\nrun.txt\n\n\n", "run.TP20", Counted::Records, kNoText, kOnTheConsole},
      {"a free-field result file",
       [] {
         using namespace test;
         write_file("run.02", ff_header(1.0, 0, 0) + ff_side(1, 2) +
                                  ff_first(1, {0.3, 0, 100, 0, 0, 200, 0, 0}) +
                                  ff_first(2, {0.25, 0, 0, 0, 0, 400, 0, 0}) +
                                  ff_second({0.35, 50, 0.1, 100, 0.25}, {40, 0.1, 0, -0.5}) +
                                  ff_second({0.5, 20, 0.05, 100, 0.125}, {0, 0.1, 50, 0.25}) +
                                  record(ints({1})) + record("passed over"));
       },
       "4\nrun.txt\n\n\n", "run.02", Counted::Records, kNoText, kOnTheConsole},
      {"an element equivalent-linear result file",
       [] {
         using namespace test;
         write_file("run.06", record("leading one") + record("leading two") +
                                  record(ints({0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0})) +
                                  elem_block(1, 2) + elem_first(1, std::vector<double>(10, 0.5)) +
                                  elem_second(std::vector<double>(7, 0)) +
                                  elem_first(2, std::vector<double>(10, 0.25)) +
                                  elem_second(std::vector<double>(7, 0)));
       },
       "4\nrun.txt\n\n\n", "run.06", Counted::Records, kNoText, kOnTheConsole},
      {"the colour table of the drawing",
       [] {
         fs::copy_file(kSmallModel, "m.txt");
         std::string colours = "40\n";
         for (int k = 1; k <= 40; ++k)
           colours += std::to_string(k) + " " + std::to_string(k) + "\n";
         write_file("colours.txt", colours);
         write_file("info.txt", "0\ncolours.txt\n0\n");
       },
       "99\nm.txt\n10\n1\ninfo.txt\n", "colours.txt", Counted::Lines, ' ', "m_acad.err"},
      {"the DXF information file",
       [] {
         fs::copy_file(kSmallModel, "m.txt");
         write_file("info.txt", "1\nN\n1\n1\n");
       },
       "99\nm.txt\n10\n1\ninfo.txt\n", "info.txt", Counted::Lines, ' ', kInTheDiagnostic},
      {"the drawing's bulk data read back",
       [] {
         // Written once as the failing run writes it again, to know its size.
         fs::copy_file(kSmallModel, "m.txt");
         write_file("info.txt", "0\nN\n0\n");
         ASSERT_EQ(test::run_program("./rada", "99\nm.txt\n10\n1\ninfo.txt\n").exit_status, 0);
         for (const char* f :
              {"m.neu", "geometry.neu", "rada_ra2ri6_vor.lst", "m_acad.dxf", "m_acad.lst"})
           fs::remove(f);
       },
       "99\nm.txt\n10\n1\ninfo.txt\n", "m_acad.nas", Counted::Lines, kNoText, "m_acad.err"},
  };
}

// The failure told where the reader tells it, naming the file and `where`
// in it; nothing after it on the console but the run's last line.
void expect_told(const Reader& reader, const RunResult& r, const std::string& where) {
  if (reader.side_file == kOnTheConsole) {
    EXPECT_TRUE(r.out.ends_with(
        "  **** ERROR NO.15011 **** FILE READ ERROR ****\r\n"
        "                    *** FILE NAME = " +
        reader.file + "  " + where + "  IOSTAT =    39 ***\r\n***NORMAL END***\r\n"))
        << r.out << r.err;
    return;
  }
  if (reader.side_file == kInTheDiagnostic) {
    EXPECT_EQ(r.err, "rada_ra2ri6_vor: severe (39): error during read, unit 9999, file " +
                         reader.file + "\r\n");
    EXPECT_EQ(r.exit_status, 39);
    return;
  }
  EXPECT_TRUE(r.out.ends_with("***ABORT***\r\n")) << r.out << r.err;
  EXPECT_NE(test::read_whole_file(reader.side_file)
                .find("\r\nFILE NAME = " + reader.file + "  " + where + "\r\n"),
            std::string::npos)
      << test::read_whole_file(reader.side_file);
}

TEST_F(ReadFailures, AReadRefusedInTheMiddleOfAnInputEndsTheRunNamingIt) {
  int run = 0;
  for (const Reader& reader : readers()) {
    fresh("run" + std::to_string(++run));
    reader.setup();
    SCOPED_TRACE(reader.what);
    const std::string bytes = slurp(reader.file);
    ASSERT_GT(bytes.size(), 4u);
    const std::size_t at = bytes.size() / 2;
    const std::string base = fs::path(reader.file).filename().string();
    const RunResult r = test::run_program("./rada", reader.answers, {},
                                          test::failing_io("FAILIO_READ", base, long(at)));
    EXPECT_NE(r.exit_status, 0) << r.out << r.err;
    EXPECT_NE(r.exit_status, -1);  // ended by a signal
    const std::string where = (reader.counted == Counted::Lines ? "LINE " : "RECORD ") +
                              std::to_string(place_of(bytes, at, reader.counted));
    expect_told(reader, r, where);
  }
}

TEST_F(ReadFailures, ALineLongerThanAnyRecordEndsTheRunNamingItsFileAndLine) {
  int run = 0;
  for (const Reader& reader : readers()) {
    if (reader.comment == kNoText) continue;
    fresh("run" + std::to_string(++run));
    reader.setup();
    SCOPED_TRACE(reader.what);
    // The long line goes in at the start of the line that holds the middle
    // byte, so that the lines before it are read first.
    std::string bytes = slurp(reader.file);
    const std::size_t at = bytes.rfind('\n', bytes.size() / 2) + 1;
    std::string long_line(io::kMaxTextRecord + 100 * 1024, 'x');
    long_line[0] = reader.comment;
    bytes.insert(at, long_line + "\r\n");
    write_file(reader.file, bytes);
    const RunResult r = test::run_program("./rada", reader.answers);
    EXPECT_NE(r.exit_status, 0) << r.out << r.err;
    EXPECT_NE(r.exit_status, -1);  // ended by a signal
    const std::string where = "LINE " + std::to_string(place_of(bytes, at, Counted::Lines)) +
                              " IS LONGER THAN 1048576 CHARACTERS";
    expect_told(reader, r, where);
  }
}

// A binary input given as a pipe (with its bytes written into it) or as a
// device: its records cannot be found by their byte counts and positions,
// so it is refused before a record of it is taken, naming it, rather than
// read as an empty file. A binary card stream given as the deck is looked
// at as text first, which a pipe refuses the same way.
TEST_F(ReadFailures, ABinaryInputThatIsAPipeOrADeviceEndsTheRunNamingIt) {
  ::signal(SIGPIPE, SIG_IGN);  // the pipe may be closed with bytes unread
  int run = 0;
  for (const Reader& reader : readers()) {
    if (reader.counted != Counted::Records && reader.comment != kNoText) continue;
    if (reader.side_file != kOnTheConsole) continue;
    for (const bool pipe : {true, false}) {
      fresh("run" + std::to_string(++run));
      reader.setup();
      SCOPED_TRACE(std::string(reader.what) + (pipe ? " as a pipe" : " as a device"));
      const std::string bytes = slurp(reader.file);
      fs::remove(reader.file);
      int held = -1;
      if (pipe) {
        ASSERT_EQ(::mkfifo(reader.file.c_str(), 0600), 0);
        // Held open for reading and writing, so that neither end waits for
        // the other; the bytes fit in the pipe.
        held = ::open(reader.file.c_str(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::write(held, bytes.data(), bytes.size()), ssize_t(bytes.size()));
      } else {
        fs::create_symlink("/dev/zero", reader.file);
      }
      const RunResult r = test::run_program("./rada", reader.answers);
      if (held >= 0) ::close(held);
      EXPECT_EQ(r.exit_status, 1) << r.out << r.err;
      EXPECT_TRUE(
          r.out.ends_with("  **** ERROR NO.15011 **** FILE READ ERROR ****\r\n"
                          "                    *** FILE NAME = " +
                          reader.file +
                          "  IS NOT A REGULAR FILE (A PIPE OR A DEVICE)  IOSTAT =    39 "
                          "***\r\n***NORMAL END***\r\n"))
          << r.out << r.err;
      EXPECT_EQ(r.err, "");
    }
  }
  EXPECT_EQ(run, 12);  // six binary inputs, each in both forms
}

// An input given as a pipe that no one writes to: its open does not wait
// for a writer, and the pipe is refused as one with a writer is. Each run
// is ended after 20 seconds, so that a run that waits fails the test
// instead of holding it up.
TEST_F(ReadFailures, AnInputThatIsAPipeWithoutAWriterIsRefusedAtOnce) {
  int run = 0;
  for (const Reader& reader : readers()) {
    if (reader.side_file != kOnTheConsole) continue;
    fresh("run" + std::to_string(++run));
    reader.setup();
    SCOPED_TRACE(reader.what);
    fs::remove(reader.file);
    ASSERT_EQ(::mkfifo(reader.file.c_str(), 0600), 0);
    const RunResult r = test::run_program("/usr/bin/timeout", reader.answers, {"20", "./rada"});
    EXPECT_EQ(r.exit_status, 1) << r.out << r.err;
    expect_told(reader, r, "IS NOT A REGULAR FILE (A PIPE OR A DEVICE)");
    EXPECT_EQ(r.err, "");
  }
  EXPECT_EQ(run, 13);  // every input whose reader tells a refusal on the console
}

// An optional input (a result file, the factors file, "zqconv.incl") that is
// there but cannot be opened, as a file the run may not read, or whose name
// cannot even be looked up (a link that loops, a folder the user may not
// search), or that no record can be read from (a pipe): the run ends naming
// it, as it does for any input it cannot read,
// and never goes on as if the file were missing. Nothing is converted from
// it, the list file never names it, and no output made from it is begun: an
// earlier run's copy of each stays as it was.
// A folder without search permission keeps out all but the superuser
// (FolderClosed); the failing-call library answers as such a folder does
// to any user (FolderNotSearchable), so that the rule is held when the
// tests run as root.
enum class KeptOut { OpenRefused, LinkLoops, FolderClosed, FolderNotSearchable, PipeWithoutWriter };

struct Unopenable {
  const char* what;
  std::function<void()> setup;
  std::string answers;
  std::string file;  // as the run names it
  // The outputs made from it, which the run must not begin.
  std::vector<std::string> unbegun;
};

// Keeps `file` from the run as `how` says; returns the run's environment
// and the message that names the file.
std::pair<std::vector<std::string>, std::string> keep_out(const std::string& file, KeptOut how) {
  const fs::path path(file);
  const auto open_error = [&file](const std::string& status) {
    return "  **** ERROR NO.15002 **** FILE OPEN ERROR ****\r\n"
           "                    *** FILE NAME = " +
           file + "  IOSTAT = " + status + " ***\r\n";
  };
  switch (how) {
    case KeptOut::OpenRefused:
      return {test::failing_open(path.filename().string()), open_error("    9")};
    case KeptOut::LinkLoops:
      fs::remove(path);
      fs::create_symlink(path.filename(), path);
      return {{}, open_error("   30")};
    case KeptOut::FolderClosed:
      fs::permissions(path.parent_path(), fs::perms::none);
      return {{}, open_error("    9")};
    case KeptOut::FolderNotSearchable:
      return {test::unsearchable_folder(path.parent_path().string()), open_error("    9")};
    case KeptOut::PipeWithoutWriter:
      fs::remove(path);
      EXPECT_EQ(::mkfifo(file.c_str(), 0600), 0);
      return {{},
              "  **** ERROR NO.15011 **** FILE READ ERROR ****\r\n"
              "                    *** FILE NAME = " +
                  file + "  IS NOT A REGULAR FILE (A PIPE OR A DEVICE)  IOSTAT =    39 ***\r\n"};
  }
  return {};
}

TEST_F(ReadFailures, AnOptionalInputThatIsThereButDoesNotOpenEndsTheRunNamingIt) {
  const fs::path examples = EXAMPLES_DIR;
  const auto soil = [examples](std::vector<std::string> files) {
    return [examples, files] {
      for (const std::string& f : files) fs::copy_file(examples / f, f);
    };
  };
  const auto bulk_data_with_include = [] {
    test::make_bulk_data("./rada", "b.nas", "0");
    write_file("zqconv.incl", "MODE           1\n");
  };
  const std::string list = "rada_ra2ri6_vor.lst";
  const std::vector<Unopenable> rows = {
      {"the maxima file of answer 2",
       soil({"soil.txt", "soil.TP18"}),
       "2\nsoil.txt\n1\n\n",
       "soil.TP18",
       {"soil.neu", "geometry.neu"}},
      {"the maxima file of answer 4",
       soil({"soil.txt", "soil.TP18"}),
       "4\nsoil.txt\n1\n\n",
       "soil.TP18",
       {"soil.neu", "geometry.neu", list}},
      {"the free-field result file of answer 4",
       [] { write_file("run.02", test::record(test::ints({1}))); },
       "4\nrun.txt\n\n\n",
       "run.02",
       {"run.neu", "geometry.neu", list}},
      // The README's session of answer 2.
      {"the factors file",
       soil({"soil.txt", "soil.TP18", "factors.txt"}),
       "2\nsoil.txt\n1\nfactors.txt\n",
       "factors.txt",
       {"soil.neu", "geometry.neu"}},
      {"the factors file in a folder",
       [soil] {
         soil({"soil.txt", "soil.TP18"})();
         fs::create_directory("private");
         fs::copy_file(fs::path(EXAMPLES_DIR) / "factors.txt", "private/factors.txt");
       },
       "2\nsoil.txt\n1\nprivate/factors.txt\n",
       "private/factors.txt",
       {"soil.neu", "geometry.neu"}},
      {"the include file of answer 1",
       bulk_data_with_include,
       "1\nb.nas\n0\n1\n",
       "./zqconv.incl",
       {"b.inp", list}},
      {"the include file of answer 9",
       bulk_data_with_include,
       "9\nb.nas\n0\n1\n",
       "./zqconv.incl",
       {"b.tmp", list}},
  };
  const std::string earlier = "an earlier run's copy\r\n";
  std::vector<KeptOut> ways = {KeptOut::OpenRefused, KeptOut::LinkLoops,
                               KeptOut::FolderNotSearchable, KeptOut::PipeWithoutWriter};
  if (::geteuid() != 0) ways.push_back(KeptOut::FolderClosed);
  int run = 0;
  for (const Unopenable& row : rows) {
    for (const KeptOut how : ways) {
      // (Only a name given with its folder can be kept out by the folder.)
      const bool in_folder = fs::path(row.file).parent_path() == "private";
      const bool by_folder = how == KeptOut::FolderClosed || how == KeptOut::FolderNotSearchable;
      if (in_folder != by_folder && how != KeptOut::OpenRefused) continue;
      // Each once in a folder of its own, and once beside an earlier run's
      // outputs.
      for (const bool with_earlier : {false, true}) {
        fresh("run" + std::to_string(++run));
        row.setup();
        if (with_earlier)
          for (const std::string& output : row.unbegun) write_file(output, earlier);
        SCOPED_TRACE(std::string(row.what) + ", kept out by way " + std::to_string(int(how)) +
                     (with_earlier ? ", beside earlier outputs" : ""));
        const auto [env, message] = keep_out(row.file, how);
        const RunResult r =
            test::run_program("/usr/bin/timeout", row.answers, {"20", "./rada"}, env);
        if (how == KeptOut::FolderClosed) fs::permissions("private", fs::perms::owner_all);
        EXPECT_EQ(r.exit_status, 1) << r.out << r.err;
        EXPECT_TRUE(r.out.ends_with(message + "***NORMAL END***\r\n")) << r.out << r.err;
        // (A factors prompt left blank is told that no file is there.)
        if (row.file.ends_with("factors.txt")) {
          EXPECT_EQ(r.out.find("DOES NOT EXIST"), std::string::npos) << r.out;
        }
        EXPECT_EQ(r.err, "");
        if (fs::exists(list)) {
          EXPECT_EQ(slurp(list).find("INPUT FILE NAME : " + row.file), std::string::npos)
              << slurp(list);
        }
        for (const std::string& output : row.unbegun) {
          if (with_earlier)
            EXPECT_EQ(slurp(output), earlier) << output;
          else
            EXPECT_FALSE(fs::exists(output)) << output;
        }
      }
    }
  }
  EXPECT_EQ(run, ::geteuid() != 0 ? 42 : 40);

  // Conversion 0 reads no result file: one that does not open is no failure.
  fresh("conversion0");
  soil({"soil.txt", "soil.TP18"})();
  const RunResult r =
      test::run_program("./rada", "0\nsoil.txt\n10\n1\n", {}, test::failing_open("soil.TP18"));
  EXPECT_EQ(r.exit_status, 0) << r.out << r.err;
  EXPECT_NE(slurp("soil.neu").find("C: 1 Maxmum Value"), std::string::npos);
}

// The other side of the rule: a name of which nothing is there is missing,
// however its look-up finds that out (a folder in its place, a path through
// a file, a link that leads nowhere, a name longer than any file's), and
// the run converts as it does when the file is simply not there: the same
// console, exit status and files, byte for byte.
TEST_F(ReadFailures, AnOptionalInputOfWhichNothingIsThereIsMissing) {
  const fs::path examples = EXAMPLES_DIR;
  const std::string list = "rada_ra2ri6_vor.lst";
  // A deck of the longest name a file may have: the names of its maxima and
  // snapshot files, one character longer, can name no file.
  const std::string longest = std::string(251, 'd') + ".txt";
  ASSERT_EQ(longest.size(), 255u);
  const std::string longest_base = longest.substr(0, 251);
  const std::vector<std::string> outputs = {"soil.nas", "soil.neu", "geometry.neu", list};
  struct Missing {
    const char* what;
    std::function<void()> put_in_place;  // beside the reference's files
    std::string answers;
    // Its files, each compared with the reference run's file of the same
    // place in `outputs`.
    std::vector<std::string> files;
    // The base name of its deck, after which the console names the result
    // files it found none of, where the reference run names them after soil.
    std::string base = "soil";
  };
  struct Reference {
    std::vector<std::string> examples;  // copied from the examples
    std::string answers;
    std::vector<Missing> rows;
  };
  const auto nothing = [] {};
  const std::vector<Reference> references = {
      // No maxima file.
      {{"soil.txt"},
       "2\nsoil.txt\n1\n\n",
       {{"the maxima file a folder", [] { fs::create_directory("soil.TP18"); },
         "2\nsoil.txt\n1\n\n", outputs},
        {"the maxima file a link that leads nowhere",
         [] { fs::create_symlink("gone.TP18", "soil.TP18"); }, "2\nsoil.txt\n1\n\n", outputs},
        {"the maxima file of a deck of the longest name",
         [&] { fs::copy_file("soil.txt", longest); },
         "2\n" + longest + "\n1\n\n",
         {longest_base + ".nas", longest_base + ".neu", "geometry.neu"},
         longest_base}}},
      // No factors file.
      {{"soil.txt", "soil.TP18"},
       "2\nsoil.txt\n1\nabsent.txt\n",
       {{"the factors file a folder", [] { fs::create_directory("factors.txt"); },
         "2\nsoil.txt\n1\nfactors.txt\n", outputs},
        {"the factors file named through a file", nothing, "2\nsoil.txt\n1\nsoil.txt/factors.txt\n",
         outputs},
        {"the factors file a link that leads nowhere",
         [] { fs::create_symlink("gone.txt", "factors.txt"); }, "2\nsoil.txt\n1\nfactors.txt\n",
         outputs},
        {"the factors file of a name longer than any file's", nothing,
         "2\nsoil.txt\n1\n" + std::string(252, 'f') + ".txt\n", outputs}}},
  };
  int run = 0;
  for (const Reference& reference : references) {
    const auto setup = [&] {
      for (const std::string& f : reference.examples) fs::copy_file(examples / f, f);
    };
    fresh("reference" + std::to_string(++run));
    setup();
    const RunResult expected = test::run_program("./rada", reference.answers);
    ASSERT_EQ(expected.exit_status, 0) << expected.out;
    std::vector<std::string> kept;
    for (const std::string& file : outputs) {
      kept.push_back(slurp(file));
      ASSERT_FALSE(kept.back().empty()) << file;
    }
    for (const Missing& row : reference.rows) {
      SCOPED_TRACE(row.what);
      fresh("missing" + std::to_string(++run));
      setup();
      row.put_in_place();
      const RunResult r = test::run_program("./rada", row.answers);
      EXPECT_EQ(r.exit_status, 0);
      std::string console = expected.out;
      for (std::size_t at = 0; (at = console.find("soil.", at)) != std::string::npos;
           at += row.base.size())
        console.replace(at, 4, row.base);
      EXPECT_EQ(r.out, console);
      EXPECT_EQ(r.err, "");
      for (std::size_t k = 0; k < row.files.size(); ++k)
        EXPECT_EQ(slurp(row.files[k]), kept[k]) << row.files[k];
    }
  }
  EXPECT_EQ(run, 9);
}

// A binary card stream looked at as text (for a CONTROL or MODE line) may
// hold no line feed in far more than the longest record: that is no long
// line of a text deck, and the stream is read as the deck it is.
TEST_F(ReadFailures, ABinaryDeckWithoutALineFeedInItsFirstMegabyteIsReadWhole) {
  using test::f64;
  using test::le32;
  const auto no_line_feed = [](const std::string& bytes) {
    return bytes.find('\n') == std::string::npos;
  };
  constexpr std::int32_t kCount = 45000;  // 1.2 MiB of node records
  ASSERT_TRUE(no_line_feed(le32(kCount)));
  std::string nodes;
  std::int32_t number = 0;
  for (std::int32_t k = 0; k < kCount; ++k) {
    std::string node;
    do {
      ++number;
      node = le32(number) + f64(number) + f64(-1.0) + le32(0) + le32(0);
    } while (!no_line_feed(node));
    nodes += test::record(node);
  }
  const std::string deck =
      test::record("MODE    " + le32(1)) + test::record("NODE    " + le32(kCount)) + nodes;
  ASSERT_TRUE(no_line_feed(deck));
  ASSERT_GT(deck.size(), io::kMaxTextRecord + 100 * 1024);
  fresh("binary");
  write_file("big.bin", deck);
  const RunResult r = test::run_program("./rada", "0\nbig.bin\n0\n1\n");
  EXPECT_EQ(r.exit_status, 0) << r.out << r.err;
  const std::string bulk = slurp("big.nas");
  std::size_t grids = 0;
  for (std::size_t at = bulk.find("\nGRID "); at != std::string::npos;
       at = bulk.find("\nGRID ", at + 1))
    ++grids;
  EXPECT_EQ(grids, std::size_t(kCount));
  EXPECT_NE(bulk.find("ENDDATA"), std::string::npos);
}

}  // namespace
}  // namespace rada
