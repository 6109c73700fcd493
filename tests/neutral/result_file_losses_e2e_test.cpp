// Result files that cannot be taken whole, as a user meets them: a copy
// that stopped short, a disk that filled up, a file another program wrote
// records of the wrong length into, an empty file. Whatever a file loses,
// the run says so once, naming the file and the record, on the console and
// in the list file, and converts the rest; a file taken whole gets no line.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "neutral_decks.hpp"
#include "result_files.hpp"
#include "result_text.hpp"

namespace rada {
namespace {

using test::data_record;
using test::elem_block;
using test::elem_first;
using test::elem_second;
using test::entities;
using test::ff_first;
using test::ff_header;
using test::ff_second;
using test::ff_side;
using test::ints;
using test::joined;
using test::maxr_header;
using test::motion;
using test::pairs;
using test::record;
using test::snap_header;

const std::string kEnd = "***NORMAL END***\r\n";

// The warning lines of `text` that name `file`.
std::vector<std::string> warnings_naming(const std::string& text, const std::string& file) {
  std::vector<std::string> found;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    if (line.find("WARNING !") != std::string::npos && line.find(file) != std::string::npos)
      found.push_back(line);
    at = end + 2;
  }
  return found;
}

std::string ff_layer(std::int32_t layer, double v) {
  return ff_first(layer, {0.3 + v, 0, 100 + v, 0, 0, 200 + v, 0, 0});
}
std::string ff_previous(double v) {
  return ff_second({0.35, 50 + v, 0.1, 100, 0.25}, {40, 0.1, 1, 1});
}

// A whole file of each kind for the soil deck (two solids, a joint of each
// kind, three left free-field records and two right ones), as its records.
struct WholeFile {
  const char* name;
  std::vector<std::string> records;
  // Boundaries (record counts) where the file may end by its own
  // structure: a maxima or snapshot file after a data record.
  std::function<bool(std::size_t)> may_end_at;
};

std::vector<WholeFile> whole_files() {
  auto never = [](std::size_t) { return false; };
  auto after_data = [](std::size_t k) { return k > 0 && k % 2 == 0; };
  const std::vector<double> half(10, 0.5), quarter(10, 0.25), previous(7, 0.1);
  return {
      {"soil.TP18",
       {maxr_header(101, 1), data_record({1, 2}, entities({motion(3, -4, 0), motion(1, 2, 2)})),
        maxr_header(109, 4), data_record({1}, pairs({2.5f})), maxr_header(110, 1),
        data_record({1}, pairs({1, 2, 3}))},
       after_data},
      {"soil.TP20",
       {snap_header(103, 1, 10, 0.01), data_record({1}, {1, 2, 2, 0, 0, 0}),
        snap_header(110, 1, 10, 0.01), data_record({1}, {1, 2, 3}), snap_header(103, 1, 20, 0.02),
        data_record({2}, {4, 5, 6, 0, 0, 0})},
       after_data},
      // Both sides, each with a block of two records passed over.
      {"soil.02",
       {ff_header(1.0, 0, 0), ff_side(1, 3), ff_layer(1, 1), ff_layer(2, 2), ff_layer(3, 3),
        ff_previous(1), ff_previous(2), ff_previous(3), record(ints({2})), record("passed"),
        record("over"), ff_side(2, 2), ff_layer(1, 4), ff_layer(2, 5), ff_previous(4),
        ff_previous(5), record(ints({2})), record("passed"), record("over")},
       never},
      // Solids, a block of another kind passed over, then joints A and B.
      {"soil.06",
       {record("leading one"), record("leading two"),
        record(ints({0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0})), elem_block(1, 2),
        elem_first(1, half), elem_second(previous), elem_first(2, quarter), elem_second(previous),
        elem_block(8, 1), record("passed"), record("over"), elem_block(11, 1), elem_first(2, half),
        elem_second(previous), elem_block(13, 1), elem_first(1, quarter), elem_second(previous)},
       never},
  };
}

class ResultFileLosses : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    test::ScratchDirTest::SetUp();
    put("soil.txt", test::soil_deck(3, test::kLeftLayers));
  }
  struct Outcome {
    int exit_status;
    std::string out, list, neu;
  };
  Outcome convert(const char* file, const std::string& bytes) {
    put(file, bytes);
    const test::RunResult r = test::run_program(RADA_EXE, "2\nsoil.txt\n\n\n");
    return {r.exit_status, r.out, slurp("rada_ra2ri6_vor.lst"), slurp("soil.neu")};
  }
};

// Each file cut at every record boundary, inside the byte count that opens
// each record and in the middle of each: a cut that changes what is
// converted is said exactly once on the console and in the list file,
// naming the file; a cut that changes nothing is said at most once.
// (One test per kind of file, so that they run side by side.)
class EveryCut : public ResultFileLosses, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(EveryCut, ThatLosesSomethingIsSaidOnceNamingTheFile) {
  const WholeFile f = whole_files()[GetParam()];
  const std::string bytes = joined(f.records, f.records.size());
  const Outcome whole = convert(f.name, bytes);
  ASSERT_EQ(whole.exit_status, 0) << whole.out;
  ASSERT_TRUE(warnings_naming(whole.out, f.name).empty()) << whole.out;

  struct Cut {
    std::string what;
    std::size_t size;
    bool may_be_silent;
  };
  std::vector<Cut> cuts;
  std::size_t at = 0;
  for (std::size_t k = 0; k < f.records.size(); ++k) {
    cuts.push_back({"at boundary " + std::to_string(k), at, f.may_end_at(k)});
    cuts.push_back({"in the byte count of record " + std::to_string(k + 1), at + 2, false});
    cuts.push_back({"inside record " + std::to_string(k + 1), at + f.records[k].size() / 2, false});
    at += f.records[k].size();
  }
  int lossy = 0;
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.what);
    const Outcome o = convert(f.name, bytes.substr(0, c.size));
    EXPECT_EQ(o.exit_status, 0) << o.out;
    EXPECT_TRUE(o.out.ends_with(kEnd)) << o.out;
    const std::vector<std::string> said = warnings_naming(o.out, f.name);
    EXPECT_EQ(warnings_naming(o.list, f.name), said);
    if (o.neu != whole.neu && !c.may_be_silent) {
      ++lossy;
      EXPECT_EQ(said.size(), 1u) << o.out;
    } else {
      EXPECT_LE(said.size(), 1u) << o.out;
    }
  }
  // Every cut of these files loses something but at their own ends.
  EXPECT_GT(lossy, int(cuts.size()) / 2);
}

INSTANTIATE_TEST_SUITE_P(ResultFileLosses, EveryCut, ::testing::Range<std::size_t>(0, 4),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           // By extension; ".02" and ".06" as their units are known.
                           const std::string name = whole_files()[info.param].name;
                           const std::string ext = name.substr(name.find('.') + 1);
                           return std::isdigit(static_cast<unsigned char>(ext[0])) ? "F" + ext
                                                                                   : ext;
                         });

// A record framed rightly but too short for what the reader must take from
// it, an empty file, and a file that ends where what it has read says that
// more must follow: the one line of each.
TEST_F(ResultFileLosses, ShortRecordsEmptyFilesAndEarlyEndsGetTheirLine) {
  const std::vector<WholeFile> files = whole_files();
  auto records = [&](std::size_t file) { return files[file].records; };
  auto replaced = [&](std::size_t file, std::size_t k, const std::string& by) {
    std::vector<std::string> r = records(file);
    r[k] = by;
    return joined(r, r.size());
  };
  auto ends_before = test::early_end_warning;
  auto too_short = test::too_short_warning;
  auto empty = test::empty_file_warning;
  enum { kTp18, kTp20, kF02, kF06 };
  struct Case {
    const char* what;
    std::size_t file;
    std::string bytes;
    std::string line;
  } cases[] = {
      {"an empty maxima file", kTp18, "", empty("soil.TP18")},
      {"an empty snapshot file", kTp20, "", empty("soil.TP20")},
      {"an empty free-field file", kF02, "", empty("soil.02")},
      {"an empty element file", kF06, "", empty("soil.06")},
      {"a maxima header of 12 bytes", kTp18,
       replaced(kTp18, 2, record(std::string("MAXR") + ints({109, 4}))), too_short("soil.TP18", 3)},
      {"a snapshot header without its time", kTp20,
       replaced(kTp20, 2, record(std::string("SNAP") + ints({110, 1, 10}))),
       too_short("soil.TP20", 3)},
      {"a data record too short for its count", kTp18, replaced(kTp18, 3, record("ab")),
       too_short("soil.TP18", 4)},
      {"a free-field side record of one integer", kF02, replaced(kF02, 11, record(ints({2}))),
       too_short("soil.02", 12)},
      {"a first layer record of its number alone", kF02, replaced(kF02, 2, record(ints({1}))),
       too_short("soil.02", 3)},
      {"a second layer record of four values", kF02,
       replaced(kF02, 6, record(test::reals({0.35, 50, 0.1, 100}))), too_short("soil.02", 7)},
      {"a count record too short for either form", kF06,
       replaced(kF06, 2, record(ints({0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}))),
       too_short("soil.06", 3)},
      {"an element file ending before its count record", kF06, joined(records(kF06), 2),
       ends_before("soil.06", 3)},
      {"an element file ending before the joint B block its counts promise", kF06,
       joined(records(kF06), 14), ends_before("soil.06", 15)},
      {"an element file ending inside the block it passes over", kF06, joined(records(kF06), 10),
       ends_before("soil.06", 11)},
      {"a free-field file ending before the right side the deck has layers on", kF02,
       joined(records(kF02), 11), ends_before("soil.02", 12)},
      {"a free-field file ending after its header", kF02, joined(records(kF02), 1),
       ends_before("soil.02", 2)},
      {"a free-field file ending before the records its count announces", kF02,
       joined(records(kF02), 9), ends_before("soil.02", 10)},
      {"an element block ending on a record too short for its items", kF06,
       replaced(kF06, 6, record(ints({2, 0, 0}))),
       test::element_block_warning("soil.06", 1, 1, 2, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const WholeFile& f : files) std::remove(f.name);
    const Outcome o = convert(files[c.file].name, c.bytes);
    EXPECT_EQ(o.exit_status, 0) << o.out;
    EXPECT_TRUE(o.out.ends_with(c.line + kEnd)) << o.out;
    EXPECT_TRUE(o.list.ends_with(c.line)) << o.list;
    EXPECT_EQ(warnings_naming(o.out, files[c.file].name).size(), 1u) << o.out;
  }
}

// A reader that has taken all it needs says nothing of what follows: a
// free-field file of one side where the deck has no layers on the other
// side, and, without a deck, where nothing says a second side must follow.
TEST_F(ResultFileLosses, AFileThatGivesAllItsReaderNeedsGetsNoLine) {
  const std::string one_side = ff_header(0, 0, 0) + ff_side(1, 3) + ff_layer(1, 1) +
                               ff_layer(2, 2) + ff_layer(3, 3) + ff_previous(1) + ff_previous(2) +
                               ff_previous(3) + record(ints({0}));
  // The soil deck without right layers: no FFRIGHT card and its two records.
  std::string left_only = test::soil_deck(3, test::kLeftLayers);
  const std::string both = test::ints("FFCTRL", {3, 2});
  left_only.replace(left_only.find(both), both.size(), test::ints("FFCTRL", {3, 0}));
  const std::string right = test::ints("FFRIGHT", {}) + test::layer(1, 1, "10.0", 21, 22) +
                            test::layer(2, -100, "0.0", 23, 24);
  left_only.erase(left_only.find(right), right.size());
  put("soil.txt", left_only);
  for (const char* answer : {"2\nsoil.txt\n\n\n", "4\nsoil.txt\n\n\n"}) {
    SCOPED_TRACE(answer);
    put("soil.02", one_side);
    const test::RunResult r = test::run_program(RADA_EXE, answer);
    EXPECT_EQ(r.exit_status, 0) << r.out;
    EXPECT_TRUE(warnings_naming(r.out, "soil.02").empty()) << r.out;
    EXPECT_NE(slurp("soil.neu").find("Initial Poisson's Ratio"), std::string::npos);
  }
}

// A run that finds none of its result files says so once, naming the four
// names it looked for, at the end of the console and of the list file's
// result section, and converts as before with exit status 0: result files
// named in another case (as copied from another system), and answer 4 on a
// mode-2 deck whose mode-1 deck gives the results another name than the one
// they were written under. One result file of the four is enough to say
// nothing.
TEST_F(ResultFileLosses, ARunThatFindsNoResultFileSaysSoNamingTheFilesLookedFor) {
  const std::vector<WholeFile> files = whole_files();
  const std::string warning = test::no_result_file_warning("soil");
  // Answer 2 without any result file: what the warning comes after.
  const test::RunResult bare = test::run_program(RADA_EXE, "2\nsoil.txt\n\n\n");
  ASSERT_EQ(bare.exit_status, 0) << bare.out;
  const std::string bare_neu = slurp("soil.neu");

  put("soil.tp18", joined(files[0].records, files[0].records.size()));
  put("soil.tp20", joined(files[1].records, files[1].records.size()));
  const test::RunResult lower = test::run_program(RADA_EXE, "2\nsoil.txt\n\n\n");
  EXPECT_EQ(lower.exit_status, 0) << lower.out;
  EXPECT_EQ(lower.out, bare.out);
  EXPECT_TRUE(lower.out.ends_with(warning + kEnd)) << lower.out;
  EXPECT_EQ(lower.out.find("WARNING"), lower.out.rfind("WARNING")) << lower.out;
  const std::string list = slurp("rada_ra2ri6_vor.lst");
  EXPECT_TRUE(list.ends_with(test::list_section({}) + warning)) << list;
  EXPECT_EQ(slurp("soil.neu"), bare_neu);

  // Answer 4 reads no deck: its list file holds the result section alone.
  put("run.txt", "TYPE\nMODE           2\n");
  for (const WholeFile& f : files)
    put("run" + std::string(f.name).substr(4), joined(f.records, f.records.size()));
  const test::RunResult elsewhere = test::run_program(RADA_EXE, "4\nrun.txt\n\n\nsoil.txt\n");
  EXPECT_EQ(elsewhere.exit_status, 0) << elsewhere.out;
  EXPECT_TRUE(elsewhere.out.ends_with("\r\n  * PLEASE INPUT MODE1 FILE NAME.\r\n" + warning + kEnd))
      << elsewhere.out;
  EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), test::list_section({}) + warning);

  for (const WholeFile& f : files) {
    SCOPED_TRACE(std::string("answer 2 with ") + f.name + " alone");
    for (const WholeFile& other : files) std::remove(other.name);
    put(f.name, joined(f.records, f.records.size()));
    const test::RunResult one = test::run_program(RADA_EXE, "2\nsoil.txt\n\n\n");
    EXPECT_EQ(one.exit_status, 0) << one.out;
    EXPECT_EQ(one.out.find("NO RESULT FILE"), std::string::npos) << one.out;
    EXPECT_TRUE(one.out.ends_with(kEnd)) << one.out;
    EXPECT_EQ(slurp("rada_ra2ri6_vor.lst").find("NO RESULT FILE"), std::string::npos);
  }
}

// The vectors of block 451 of a result neutral file: each one's id and its
// lines, the header lines included.
std::vector<std::pair<std::string, std::string>> vectors_of(const std::string& neu) {
  std::vector<std::pair<std::string, std::string>> found;
  std::size_t at = neu.find("\r\n   451\r\n");
  if (at == std::string::npos) return found;
  at += 11;
  for (std::size_t end; (end = neu.find(test::kVectorEnd, at)) != std::string::npos;
       at = end + test::kVectorEnd.size()) {
    const std::string v = neu.substr(at, end - at);
    const std::size_t first = v.find(','), second = v.find(',', first + 1);
    found.emplace_back(v.substr(first + 1, second - first - 1), v);
  }
  return found;
}

// Every vector id of a set once.
void expect_ids_once(const std::string& neu) {
  std::set<std::string> seen;
  for (const auto& [id, lines] : vectors_of(neu)) EXPECT_TRUE(seen.insert(id).second) << id;
}

// The data lines of the vector titled `title`, or "" when there is none.
std::string data_lines_of(const std::string& neu, const std::string& title) {
  for (const auto& [id, lines] : vectors_of(neu)) {
    const std::size_t t = lines.find("\r\n" + title + "\r\n");
    if (t == std::string::npos) continue;
    // Eight header lines, then the data lines.
    std::size_t at = 0;
    for (int k = 0; k < 8; ++k) at = lines.find("\r\n", at) + 2;
    return lines.substr(at);
  }
  return "";
}

// The free-field layers of a whole ".02", as the solid vector of the
// initial Poisson's ratios carries them (column 1: 0.3 plus the value each
// layer was made with): with the deck, left layers 1 and 2 as column
// elements 5 and 6 (the third closes the side) and right layer 1 as 7;
// without it, every layer by its number offset by 100000, and 10000 more on
// the right.
const std::string kLayersWithDeck =
    "5,1.30000000000000,\r\n6,2.30000000000000,\r\n7,4.30000000000000,\r\n";
const std::string kLeftLayersAlone =
    "100001,1.30000000000000,\r\n100002,2.30000000000000,\r\n100003,3.30000000000000,\r\n";
const std::string kLayersAlone =
    kLeftLayersAlone + "110001,4.30000000000000,\r\n110002,5.30000000000000,\r\n";

// An element file that cannot give its counts, or whose first block
// header cannot be read: its element blocks are not converted, but the
// free-field layers of a whole ".02" are written into the solid vectors as
// they are without any element file; the one warning names the ".06".
TEST_F(ResultFileLosses, AnElementFileFailingBeforeItsBlocksKeepsTheFreeFieldLayers) {
  const std::vector<WholeFile> files = whole_files();
  const std::vector<std::string>& free_field = files[2].records;
  const std::vector<std::string>& elements = files[3].records;
  const std::string count_record = elements[2];
  std::vector<std::string> short_header = elements;
  short_header[3] = record(ints({1}));
  const struct {
    const char* what;
    std::string bytes;
    std::string line;
  } cases[] = {
      {"cut inside its count record",
       joined(elements, 2) + count_record.substr(0, count_record.size() / 2),
       test::cut_warning("soil.06", 3)},
      {"ending just before its count record", joined(elements, 2),
       test::early_end_warning("soil.06", 3)},
      {"a count record too short for either form",
       joined(elements, 2) + record(ints({0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1})) +
           joined(std::vector<std::string>(elements.begin() + 3, elements.end()), 14),
       test::too_short_warning("soil.06", 3)},
      {"a first block header of 4 bytes, the joint blocks after it",
       joined(short_header, short_header.size()), test::too_short_warning("soil.06", 4)},
  };
  for (const char* answer : {"2", "4"}) {
    const std::string answers = std::string(answer) + "\nsoil.txt\n\n\n";
    const std::string layers = answer[0] == '2' ? kLayersWithDeck : kLayersAlone;
    put("soil.02", joined(free_field, free_field.size()));
    std::remove("soil.06");
    ASSERT_EQ(test::run_program(RADA_EXE, answers).exit_status, 0);
    const std::string without = slurp("soil.neu");
    ASSERT_EQ(data_lines_of(without, "Initial Poisson's Ratio"), layers) << without;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string("answer ") + answer + ", an element file " + c.what);
      put("soil.06", c.bytes);
      const test::RunResult r = test::run_program(RADA_EXE, answers);
      EXPECT_EQ(r.exit_status, 0) << r.out;
      EXPECT_TRUE(r.out.ends_with(c.line + kEnd)) << r.out;
      EXPECT_EQ(warnings_naming(r.out, "soil.06").size(), 1u) << r.out;
      const std::string neu = slurp("soil.neu");
      EXPECT_EQ(neu, without);
      EXPECT_EQ(data_lines_of(neu, "Initial Poisson's Ratio"), layers) << neu;
    }
  }
}

// A free-field file cut in or damaged at its second side record keeps the
// side read whole before it, as a file that ends cleanly there does.
TEST_F(ResultFileLosses, AFreeFieldFileDamagedInALaterSideKeepsTheSideBefore) {
  const std::vector<std::string> free_field = whole_files()[2].records;
  const std::string second_side = free_field[11];
  const std::string before = joined(free_field, 11);
  put("soil.02", before);
  ASSERT_EQ(test::run_program(RADA_EXE, "4\nsoil.txt\n\n\n").exit_status, 0);
  const std::string clean = slurp("soil.neu");
  ASSERT_EQ(data_lines_of(clean, "Initial Poisson's Ratio"), kLeftLayersAlone) << clean;
  const struct {
    const char* what;
    std::string bytes;
    std::string line;
  } cases[] = {
      {"cut inside its second side record", before + second_side.substr(0, second_side.size() / 2),
       test::cut_warning("soil.02", 12)},
      {"cut in the byte count of its second side record", before + second_side.substr(0, 2),
       test::cut_warning("soil.02", 12)},
      {"a second side record of one integer", before + record(ints({2})) + free_field[12],
       test::too_short_warning("soil.02", 12)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    put("soil.02", c.bytes);
    const test::RunResult r = test::run_program(RADA_EXE, "4\nsoil.txt\n\n\n");
    EXPECT_EQ(r.exit_status, 0) << r.out;
    EXPECT_TRUE(r.out.ends_with(c.line + kEnd)) << r.out;
    EXPECT_EQ(slurp("soil.neu"), clean);
  }
}

// A damaged element file never writes a vector id twice: a block header
// too short for its kind and count ends the reading of blocks, an element
// record too short for its items ends its block, the rest of which is
// passed over, so that the next header is read where it stands, and a
// family's vectors come once: a later block of it is passed over.
TEST_F(ResultFileLosses, ADamagedElementFileWritesNoVectorIdTwice) {
  const std::vector<std::string> whole = whole_files()[3].records;
  std::vector<std::string> short_header = whole;
  short_header[3] = record(ints({1}));
  const std::vector<double> half(10, 0.5), quarter(10, 0.25), previous(7, 0.1);
  // A joint A block of two elements whose first record is too short; the
  // second element is numbered 13, as a joint B block header would begin.
  std::vector<std::string> short_element(whole.begin(), whole.begin() + 11);
  for (const std::string& r :
       {elem_block(11, 2), record(ints({2, 0, 0})), elem_second(previous), elem_first(13, half),
        elem_second(previous), elem_block(13, 1), elem_first(1, quarter), elem_second(previous)})
    short_element.push_back(r);
  // A second joint A block before the joint B block.
  std::vector<std::string> twice(whole.begin(), whole.begin() + 14);
  for (const std::string& r : {elem_block(11, 1), elem_first(2, quarter), elem_second(previous)})
    twice.push_back(r);
  twice.insert(twice.end(), whole.begin() + 14, whole.end());
  const struct {
    const char* what;
    std::vector<std::string> records;
    std::string line;
    bool joint_b;  // whether the joint B vectors are there
  } cases[] = {
      {"a second block of joints A", twice, "", true},
      {"a first block header of 4 bytes", short_header, test::too_short_warning("soil.06", 4),
       false},
      {"a joint element record too short for its items", short_element,
       test::element_block_warning("soil.06", 11, 0, 2, 13), true},
  };
  put("soil.02", joined(whole_files()[2].records, 19));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    put("soil.06", joined(c.records, c.records.size()));
    const test::RunResult r = test::run_program(RADA_EXE, "2\nsoil.txt\n\n\n");
    EXPECT_EQ(r.exit_status, 0) << r.out;
    EXPECT_TRUE(r.out.ends_with(c.line + kEnd)) << r.out;
    const std::string neu = slurp("soil.neu");
    expect_ids_once(neu);
    // Joint B element 1 is element 3 of the bulk data.
    EXPECT_EQ(data_lines_of(neu, "Joint B Initial Poisson's Ratio"),
              c.joint_b ? "3,0.250000000000000,\r\n" : "")
        << neu;
  }
}

}  // namespace
}  // namespace rada
