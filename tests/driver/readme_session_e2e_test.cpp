// The README's first-run sessions, run as a newcomer runs them: the files
// of examples/ copied into a directory of their own, the converter started
// there with the answers that the README's tables show (read from the README
// itself, so that the two cannot drift apart), and the files that the README
// says the run writes checked for being what the road writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../support/scratch_dir.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::RunResult;

const fs::path kExamples = EXAMPLES_DIR;
const std::string kFixtures = std::string(TESTS_DIR) + "/driver/fixtures/";

// The lines of `text`, without their line ends (LF or CR LF).
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// One session of the README, between "<!-- session NAME -->" (or
// "<!-- session NAME after EARLIER -->", a session run in the folder that
// the session EARLIER left) and "<!-- end of session -->".
struct Session {
  std::string after;                  // the session whose folder it runs in, if any
  std::vector<std::string> answers;   // the "type" column of its table, in order
  std::vector<std::string> one_line;  // the answers of its printf form
  std::set<std::string> files;        // the names its list says the run writes
};

Session readme_session(const std::string& name) {
  Session s;
  bool inside = false;
  bool found = false;
  for (const std::string& line : lines_of(test::read_whole_file(README_FILE))) {
    if (!inside && line.rfind("<!-- session " + name, 0) == 0 && ends_with(line, " -->")) {
      const std::string rest = line.substr(13 + name.size(), line.size() - 17 - name.size());
      if (rest.empty() || rest.rfind(" after ", 0) == 0) {
        s.after = rest.empty() ? "" : rest.substr(7);
        inside = found = true;
      }
      continue;
    }
    if (!inside) continue;
    if (line == "<!-- end of session -->") break;
    if (line.rfind("| ", 0) == 0) {
      // | the question | `answer` | meaning |
      std::vector<std::string> cells;
      std::istringstream row(line);
      for (std::string cell; std::getline(row, cell, '|');) cells.push_back(trimmed(cell));
      if (cells.size() >= 3 && cells[2].size() >= 2 && cells[2].front() == '`' &&
          cells[2].back() == '`')
        s.answers.push_back(cells[2].substr(1, cells[2].size() - 2));
    } else if (line.rfind("- `", 0) == 0) {
      // - `name`, `name`: what it is
      const std::string head = line.substr(0, line.find("`:") + 1);
      for (std::size_t at = head.find('`'); at != std::string::npos;) {
        const std::size_t end = head.find('`', at + 1);
        s.files.insert(head.substr(at + 1, end - at - 1));
        at = head.find('`', end + 1);
      }
    }
    if (const std::size_t at = line.find("printf '"); at != std::string::npos) {
      const std::size_t from = at + 8;
      std::string typed = line.substr(from, line.find('\'', from) - from);
      for (std::size_t cut; (cut = typed.find("\\n")) != std::string::npos;) {
        s.one_line.push_back(typed.substr(0, cut));
        typed.erase(0, cut + 2);
      }
    }
  }
  EXPECT_TRUE(found) << "README.md has no session " << name;
  return s;
}

// The lines of the output vector titled `title` in a result neutral file,
// from its title to its closing "-1,0.,".
std::vector<std::string> vector_lines(const std::string& neu, const std::string& title) {
  std::vector<std::string> lines;
  for (const std::string& line : lines_of(neu)) {
    if (lines.empty() && line != title) continue;
    lines.push_back(line);
    if (line == "-1,0.,") break;
  }
  return lines;
}

// The titles of the output vectors of set 1, in file order.
std::vector<std::string> vector_titles(const std::string& neu) {
  std::vector<std::string> titles;
  const std::vector<std::string> lines = lines_of(neu);
  bool in_vectors = false;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == "   451") in_vectors = true;
    // The first record of a vector: set id, vector id, 1.
    if (in_vectors && lines[i].rfind("1,", 0) == 0 && lines[i].size() > 4 &&
        lines[i].substr(lines[i].size() - 3) == ",1," &&
        lines[i].find(',', 2) == lines[i].size() - 3)
      titles.push_back(lines[i + 1]);
  }
  return titles;
}

int lines_starting_with(const std::string& text, const std::string& head) {
  int n = 0;
  for (const std::string& line : lines_of(text)) n += line.rfind(head, 0) == 0;
  return n;
}

// The last line of bulk data that is not empty: its closing card.
std::string last_card(const std::string& nas) {
  std::vector<std::string> lines = lines_of(nas);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines.empty() ? "" : lines.back();
}

class ReadmeSession : public test::ScratchDirTest {
 protected:
  // Runs the session `name` as the README shows it, in a copy of examples/
  // (or in the folder its earlier session left), and checks what every
  // session shares: the printf form types the table's answers, the run ends
  // normally, and it writes exactly the files the README lists: those it
  // makes and those whose bytes it changes.
  void run_session(const std::string& name) {
    const Session s = readme_session(name);
    ASSERT_FALSE(s.answers.empty()) << name;
    ASSERT_FALSE(s.files.empty()) << name;
    EXPECT_EQ(s.one_line, s.answers) << name << ": the printf form types other answers";
    if (!s.after.empty()) {
      run_session(s.after);
    } else {
      // What a run left in examples/ itself is no sample.
      for (const fs::directory_entry& e : fs::directory_iterator(kExamples)) {
        const std::string file = e.path().filename().string();
        if (e.is_regular_file() && !s.files.count(file)) fs::copy_file(e.path(), file);
      }
    }
    std::map<std::string, std::string> before;
    for (const fs::directory_entry& e : fs::directory_iterator("."))
      before[e.path().filename().string()] = slurp(e.path().string());
    std::string input;
    for (const std::string& a : s.answers) input += a + "\n";
    const RunResult r = test::run_program(RADA_EXE, input);
    EXPECT_EQ(r.exit_status, 0) << name << "\n" << r.out;
    EXPECT_EQ(r.err, "") << name;
    EXPECT_TRUE(ends_with(r.out, "\r\n***NORMAL END***\r\n")) << name << "\n" << r.out;
    EXPECT_EQ(r.out.find("ERROR"), std::string::npos) << name << "\n" << r.out;
    EXPECT_EQ(r.out.find("WARNING"), std::string::npos) << name << "\n" << r.out;
    std::set<std::string> written;
    for (const fs::directory_entry& e : fs::directory_iterator(".")) {
      const std::string file = e.path().filename().string();
      const auto was = before.find(file);
      if (was == before.end() || was->second != slurp(file)) written.insert(file);
    }
    EXPECT_EQ(written, s.files) << name << ": the README lists other files than the run writes";
    for (const std::string& f : s.files)
      EXPECT_TRUE(fs::exists(f) && fs::file_size(f) > 0) << name << ": " << f << " is empty";
  }
};

const std::vector<std::string> kEquivalentLinearVectors = {
    "Equivalent linear material no. for Solid (SV)",
    "Equivalent linear material no. for Solid (SH)"};

// The deck's equivalent-linear numbers: the three upper elements of soil
// 1, the three lower ones of soil 2.
const std::vector<std::string> kEquivalentLinearSv = {
    "Equivalent linear material no. for Solid (SV)",
    "0.000000000000000E+000,0.000000000000000E+000,0.000000000000000E+000,",
    "0,0,0,0,0,0,0,0,0,0,",
    "0,0,0,0,0,0,0,0,0,0,",
    "0,",
    "0,0,0,8,",
    "0,0,1,",
    "1,1,",
    "2,1,",
    "3,1,",
    "4,2,",
    "5,2,",
    "6,2,",
    "-1,0.,"};

TEST_F(ReadmeSession, AnswerZeroWritesSmallFieldBulkDataAndTheNeutralFiles) {
  run_session("answer-0");
  const std::string nas = slurp("soil.nas");
  // The whole file, worked out by hand from the deck.
  EXPECT_EQ(nas, test::read_whole_file(kFixtures + "readme_soil.nas"));
  EXPECT_EQ(last_card(nas), "ENDDATA");
  // Small field: every card one line of 8-character fields.
  EXPECT_EQ(lines_starting_with(nas, "GRID    "), 12);
  EXPECT_EQ(lines_starting_with(nas, "CQUAD4  "), 6);
  EXPECT_EQ(lines_starting_with(nas, "PSHELL  "), 2);
  EXPECT_EQ(lines_starting_with(nas, "MAT1    "), 2);
  EXPECT_EQ(lines_starting_with(nas, "*"), 0);
  const std::string lst = slurp("rada_ra2ri6_vor.lst");
  EXPECT_NE(lst.find("RA2ZU6(INPUT)  ---> NASTRAN(*.NAS) (8 DIGIT)\r\n"), std::string::npos);
  EXPECT_NE(lst.find(" INPUT FILE NAME : soil.txt\r\n"), std::string::npos);
  EXPECT_NE(lst.find("  msolid=        2  nsolel=        6\r\n"), std::string::npos);
  // The maxima file lies beside the deck, but answer 0 reads no result.
  const std::string neu = slurp("soil.neu");
  EXPECT_NE(neu.find("\r\nC: 1 Maxmum Value\r\n"), std::string::npos);
  EXPECT_EQ(vector_titles(neu), kEquivalentLinearVectors);
  EXPECT_EQ(vector_lines(neu, kEquivalentLinearSv[0]), kEquivalentLinearSv);
  EXPECT_TRUE(ends_with(slurp("geometry.neu"), "   -1\r\n   -1\r\n"));
}

// Answer 1 reads back the bulk data of answer 0: the deck has the model's
// nodes (z from the GRIDs' X3), elements and material numbers, the base
// nodes found from the node columns, and no material value, since the
// bulk data carries none; without a zqconv.incl it has no head lines. The
// expected deck was worked out by hand from the bulk data.
TEST_F(ReadmeSession, AnswerOneReadsTheBulkDataOfAnswerZeroBackIntoADeck) {
  run_session("answer-1");
  EXPECT_EQ(slurp("soil.inp"), test::read_whole_file(kFixtures + "readme_soil.inp"));
  const std::string lst = slurp("rada_ra2ri6_vor.lst");
  EXPECT_NE(lst.find(" RADA_RA2RI6_VOR : NASTRAN(*.NAS) ---> RA2ZU6(INPUT,*.INP)\r\n"),
            std::string::npos);
  EXPECT_NE(lst.find(" INPUT FILE NAME : soil.nas\r\n"), std::string::npos);
  EXPECT_NE(lst.find("  msolid=        2  nsolel=        6\r\n"), std::string::npos);
}

// A group code and its value.
using DxfPair = std::pair<std::string, std::string>;

// The group codes and values of a DXF drawing, in pairs.
std::vector<DxfPair> dxf_pairs(const std::string& dxf) {
  std::vector<DxfPair> pairs;
  const std::vector<std::string> lines = lines_of(dxf);
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
    pairs.emplace_back(trimmed(lines[i]), lines[i + 1]);
  return pairs;
}

TEST_F(ReadmeSession, AnswerNinetyNineDrawsTheHatchedSoils) {
  run_session("answer-99");
  EXPECT_FALSE(fs::exists("soil_acad.err")) << "the sample's elements are counter-clockwise";
  const std::string nas = slurp("soil_acad.nas");
  EXPECT_EQ(last_card(nas), "ENDDATA");
  // Large field: every card a line and a continuation of 16-character fields.
  EXPECT_EQ(lines_starting_with(nas, "GRID*   "), 12);
  EXPECT_EQ(lines_starting_with(nas, "CQUAD4* "), 6);
  EXPECT_NE(slurp("rada_ra2ri6_vor.lst").find("(16 DIGIT) ---> AutoCAD\r\n"), std::string::npos);
  EXPECT_EQ(vector_titles(slurp("soil.neu")), kEquivalentLinearVectors);

  // The drawing: the 2010 dialect, its five sections, and what the README
  // says it shows.
  const auto pairs = dxf_pairs(slurp("soil_acad.dxf"));
  ASSERT_FALSE(pairs.empty());
  EXPECT_EQ(pairs.back(), DxfPair("0", "EOF"));
  std::string version;
  std::vector<std::string> sections;
  std::map<std::string, int> entities;
  for (std::size_t i = 0; i + 1 < pairs.size(); ++i) {
    if (pairs[i] == DxfPair("9", "$ACADVER")) {
      version = pairs[i + 1].second;
    } else if (pairs[i] == DxfPair("0", "SECTION")) {
      sections.push_back(pairs[i + 1].second);
    } else if (!sections.empty() && sections.back() == "ENTITIES" && pairs[i].first == "0") {
      ++entities[pairs[i].second];
    }
  }
  EXPECT_EQ(version, "AC1024");
  EXPECT_EQ(sections,
            (std::vector<std::string>{"HEADER", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}));
  EXPECT_EQ(entities["HATCH"], 2);     // the two soils
  EXPECT_EQ(entities["POLYLINE"], 6);  // every element
  EXPECT_EQ(entities["INSERT"], 4);    // a dashpot at each base node
  EXPECT_EQ(entities["DIMENSION"], 2);
  EXPECT_EQ(entities["ACAD_TABLE"], 1);  // the legend
  EXPECT_EQ(slurp("soil_acad.lst"),
            "VER:2.1 UPDATE:2020.02.20\r\n"
            "   NODE NUMBER:    12\r\n"
            "ELEMENT NUMBER:     6\r\n");
  // The automatic palette: its mode, the number of materials and a line
  // for each.
  const std::vector<std::string> colours = lines_of(slurp("soil_acad_col.txt"));
  ASSERT_EQ(colours.size(), 4u);
  EXPECT_EQ(trimmed(colours[1]), "2");
  EXPECT_EQ(trimmed(colours[2]).rfind("1,", 0), 0u);
  EXPECT_EQ(trimmed(colours[3]).rfind("2,", 0), 0u);
}

TEST_F(ReadmeSession, AnswerTwoPutsTheSampleMaximaIntoTheNeutralFile) {
  run_session("answer-2");
  EXPECT_EQ(last_card(slurp("soil.nas")), "ENDDATA");
  const std::string lst = slurp("rada_ra2ri6_vor.lst");
  for (const char* line : {" RADA_RA2RI6_VOR : RA2ZU6(OUTPUT)  ---> NEUTRAL(*.NEU)\r\n"
                           "       Version 1.6 (Feb.04, 2022)\r\n"
                           " INPUT FILE NAME : soil.TP18\r\n"
                           " INPUT FILE NAME : factors.txt\r\n",
                           "  NODE   / Acceleration :  1.00000E-02\r\n"
                           "  NODE   / Velocity     :  1.00000E+00\r\n",
                           "  SOLID  / Stress       :  1.00000E+00\r\n"})
    EXPECT_NE(lst.find(line), std::string::npos) << line;

  // The maximum set holds the equivalent-linear numbers, then the two
  // kinds of the maxima file: node accelerations and solid stresses.
  const std::string neu = slurp("soil.neu");
  EXPECT_NE(neu.find("\r\nC: 1 Maxmum Value\r\n"), std::string::npos);
  std::vector<std::string> titles = kEquivalentLinearVectors;
  for (const char* t :
       {"X Acceleration", "Y Acceleration", "Z Acceleration", "RX Acceleration", "RY Acceleration",
        "RZ Acceleration", "Total Acceleration", "Solid X Normal Stress", "Solid Y Normal Stress",
        "Solid Z Normal Stress", "Solid XY Shear Stress", "Solid YZ Shear Stress",
        "Solid ZX Shear Stress", "Solid Max Shear Stress(3D)", "Solid Max Shear Stress(SV)",
        "Solid Max Shear Stress(SH)"})
    titles.push_back(t);
  EXPECT_EQ(vector_titles(neu), titles);
  EXPECT_EQ(vector_lines(neu, kEquivalentLinearSv[0]), kEquivalentLinearSv);
  // The X accelerations of the maxima file in Gal times the factor 0.01:
  // smallest at node 9 (the first of the four base nodes), largest at
  // node 4.
  EXPECT_EQ(vector_lines(neu, "X Acceleration"),
            (std::vector<std::string>{"X Acceleration",
                                      "1.500000,3.150000,3.150000,",
                                      "2,0,0,0,0,0,0,0,0,0,",
                                      "0,0,0,0,0,0,0,0,0,0,",
                                      "0,",
                                      "9,4,0,7,",
                                      "0,1,1,",
                                      "1,3.120000,",
                                      "2,2.980000,",
                                      "3,3.015000,",
                                      "4,3.150000,",
                                      "5,2.210000,",
                                      "6,2.145000,",
                                      "7,2.160000,",
                                      "8,2.230000,",
                                      "9,1.500000,",
                                      "10,1.500000,",
                                      "11,1.500000,",
                                      "12,1.500000,",
                                      "-1,0.,"}));
  // The shear stresses of the elements, in kN/m2 (factor 1).
  EXPECT_EQ(vector_lines(neu, "Solid ZX Shear Stress"),
            (std::vector<std::string>{
                "Solid ZX Shear Stress", "23.50000,47.50000,47.50000,", "0,0,0,0,0,0,0,0,0,0,",
                "0,0,0,0,0,0,0,0,0,0,", "0,", "3,5,4,8,", "0,0,1,", "1,24.00000,", "2,25.50000,",
                "3,23.50000,", "4,46.00000,", "5,47.50000,", "6,45.00000,", "-1,0.,"}));
}

std::int32_t int_at(const std::string& bytes, std::size_t at) {
  std::int32_t v = 0;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

TEST(ReadmeSample, TheMaximaFileIsWhatItsScriptWrites) {
  const std::string committed = test::read_whole_file((kExamples / "soil.TP18").string());
  // Its records, each framed by its byte count: a header and a data record
  // for the 12 nodes' accelerations (6 pairs of reals each) and for the 6
  // elements' stresses (9 pairs each).
  std::vector<std::string> records;
  for (std::size_t at = 0; at < committed.size();) {
    ASSERT_LE(at + 4, committed.size());
    const std::int32_t size = int_at(committed, at);
    ASSERT_LE(at + 8 + std::size_t(size), committed.size()) << "record at byte " << at;
    EXPECT_EQ(int_at(committed, at + 4 + size), size) << "record at byte " << at;
    records.push_back(committed.substr(at + 4, size));
    at += 8 + size;
  }
  ASSERT_EQ(records.size(), 4u);
  struct Block {
    std::int32_t kind, entities, reals_per_entity;
  } blocks[] = {{101, 12, 12}, {105, 6, 18}};
  for (int b = 0; b < 2; ++b) {
    const std::string& header = records[2 * b];
    const std::string& data = records[2 * b + 1];
    ASSERT_EQ(header.size(), 16u);
    EXPECT_EQ(header.substr(0, 4), "MAXR");
    EXPECT_EQ(int_at(header, 4), blocks[b].kind);
    EXPECT_EQ(int_at(header, 8), 1);  // the model itself
    const std::int32_t n = blocks[b].entities;
    ASSERT_EQ(data.size(), std::size_t(4 + 8 * n + 4 * n * blocks[b].reals_per_entity));
    EXPECT_EQ(int_at(data, 0), n);
    for (std::int32_t k = 0; k < n; ++k) EXPECT_EQ(int_at(data, 4 + 4 * k), k + 1);
  }

  // The script writes the same bytes again.
  if (!fs::exists("/usr/bin/python3")) GTEST_SKIP() << "no /usr/bin/python3";
  const fs::path again = fs::temp_directory_path() / ("rada_soil_" + std::to_string(::getpid()));
  const std::string command = "/usr/bin/python3 '" + (kExamples / "make_soil_tp18.py").string() +
                              "' '" + again.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string regenerated = test::read_whole_file(again.string());
  fs::remove(again);
  // Where the two differ first, rather than both files in full.
  const auto [differs, _] =
      std::mismatch(regenerated.begin(), regenerated.end(), committed.begin(), committed.end());
  EXPECT_TRUE(regenerated == committed)
      << "soil.TP18 is not what make_soil_tp18.py writes: sizes " << regenerated.size() << " and "
      << committed.size() << ", first difference at byte " << (differs - regenerated.begin());
}

// The README's two build commands: the first builds the converter on a
// machine without GoogleTest, the second stops at configuring there and
// names the package; neither leaves the other with the wrong choice in a
// shared build folder. Their configure steps are run here as the README
// writes them, with GoogleTest hidden from CMake where the machine lacks it.
TEST_F(ReadmeSession, TheBuildCommandsNeedGoogleTestOnlyForTheTests) {
  std::string converter, tests;
  for (const std::string& line : lines_of(test::read_whole_file(README_FILE))) {
    if (line.rfind("    cmake -S . -B build ", 0) != 0) continue;
    if (line.find("--target rada_ra2ri6_vor") != std::string::npos && converter.empty())
      converter = line.substr(4);
    else if (line.find("ctest ") != std::string::npos && tests.empty())
      tests = line.substr(4);
  }
  ASSERT_FALSE(converter.empty());
  ASSERT_FALSE(tests.empty());
  // A run of ctest that finds no test fails.
  EXPECT_NE(tests.find("--no-tests=error"), std::string::npos) << tests;

  const fs::path source = fs::path(README_FILE).parent_path();
  const fs::path build = dir_ / "build";
  // The configure step of a command (what comes before its first "&&"), on
  // this source and into the scratch build folder.
  auto configure = [&](const std::string& command, bool without_gtest) {
    std::string step = command.substr(0, command.find(" && "));
    step.replace(step.find("-S . -B build"), 13, "-S '" + source.string() + "' -B '" +
                                                      build.string() + "'");
    // (CMake keeps the switch in its cache: it is set either way.)
    step += std::string(" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=") + (without_gtest ? "ON" : "OFF");
    const std::string log = (dir_ / "configure.log").string();
    const int status = std::system((step + " > '" + log + "' 2>&1").c_str());
    return std::pair<int, std::string>(status, test::read_whole_file(log));
  };
  // The test switch as the folder's cache keeps it, whatever the generator
  // that CMake was told to use.
  auto tests_switch = [&] {
    for (const std::string& line :
         lines_of(test::read_whole_file((build / "CMakeCache.txt").string())))
      if (line.rfind("RADA_BUILD_TESTS:", 0) == 0) return line;
    return std::string("no RADA_BUILD_TESTS in the cache");
  };

  auto [status, log] = configure(converter, true);
  EXPECT_EQ(status, 0) << log;
  EXPECT_EQ(tests_switch(), "RADA_BUILD_TESTS:BOOL=OFF") << log;
  EXPECT_FALSE(fs::exists(build / "tests")) << log;

  std::tie(status, log) = configure(tests, true);
  EXPECT_NE(status, 0) << log;
  EXPECT_NE(log.find("libgtest-dev"), std::string::npos) << log;
  EXPECT_EQ(tests_switch(), "RADA_BUILD_TESTS:BOOL=ON") << log;

  // With GoogleTest, as on this machine, the same folder gets the tests back.
  std::tie(status, log) = configure(tests, false);
  EXPECT_EQ(status, 0) << log;
  EXPECT_EQ(tests_switch(), "RADA_BUILD_TESTS:BOOL=ON") << log;
  EXPECT_TRUE(fs::exists(build / "tests" / "CTestTestfile.cmake")) << log;
}

// Every relative link of the README and of docs/ names a file of the
// repository, so that a page moved or renamed leaves no reader stranded.
TEST(ReadmeLinks, EveryRelativeLinkNamesAFileOfTheRepository) {
  const fs::path root = fs::path(README_FILE).parent_path();
  std::vector<fs::path> pages = {README_FILE};
  for (const fs::directory_entry& e : fs::directory_iterator(root / "docs"))
    if (e.path().extension() == ".md") pages.push_back(e.path());
  ASSERT_GT(pages.size(), 1u) << "docs/ holds no page";
  int links = 0;
  for (const fs::path& page : pages) {
    const std::string text = test::read_whole_file(page.string());
    for (std::size_t at = text.find("]("); at != std::string::npos; at = text.find("](", at + 2)) {
      const std::size_t end = text.find(')', at);
      ASSERT_NE(end, std::string::npos) << page;
      std::string target = text.substr(at + 2, end - at - 2);
      if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0) continue;
      target = target.substr(0, target.find('#'));
      if (target.empty()) continue;
      ++links;
      EXPECT_TRUE(fs::exists(page.parent_path() / target))
          << page.filename() << " links to " << target << ", which is not there";
    }
  }
  EXPECT_GT(links, 0);
}

}  // namespace
}  // namespace rada
