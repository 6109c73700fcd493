// Result files and the factors file whose reading the system refuses partway
// through, as a user meets it (a failing disk, played by the test library
// that fails the reads of one file): the run names the file and the record
// or line, fails, and leaves no neutral file that looks whole. Each case is
// run once without the failure first, so that what the failure cuts short
// is known to be there, and an earlier run's files are in place.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "neutral_text.hpp"
#include "result_files.hpp"
#include "result_text.hpp"

namespace rada {
namespace {

using test::data_record;
using test::elem_block;
using test::elem_first;
using test::elem_second;
using test::ff_first;
using test::ff_header;
using test::ff_second;
using test::ff_side;
using test::ints;
using test::kHeaderBlock;
using test::maxr_header;
using test::motion;
using test::pairs;
using test::record;
using test::snap_header;

// Records laid one after another, and a byte in the middle of record k
// (from 1): a read that reaches it is refused.
struct RecordFile {
  std::vector<std::string> records;
  std::string bytes() const {
    std::string all;
    for (const std::string& r : records) all += r;
    return all;
  }
  long long inside(std::size_t k) const {
    long long at = 0;
    for (std::size_t i = 0; i + 1 < k; ++i) at += static_cast<long long>(records[i].size());
    return at + static_cast<long long>(records[k - 1].size()) / 2;
  }
};

std::string refused(const std::string& file, const std::string& where) {
  return "  **** ERROR NO.15011 **** FILE READ ERROR ****\r\n"
         "                    *** FILE NAME = " +
         file + "  " + where + "  IOSTAT =    39 ***\r\n***NORMAL END***\r\n";
}

// The answers of a run of answer 4 on run.txt, with the factors file given.
std::string answer_four(const std::string& factors = "") {
  return "4\nrun.txt\n\n" + factors + "\n";
}

// The sets and the start of the vector block of a run without snapshots.
const std::string kVectorsBegin = kHeaderBlock + test::output_sets() + "   -1\r\n   451\r\n";

// Water pressure of a left column element: one vector, in answer 4 the
// element's layer offset by 100000.
const std::string kWaterMaxima = maxr_header(109, 4) + data_record({1}, pairs({2.5f}));

class RefusedReads : public test::ScratchDirTest {
 protected:
  // Runs `answers` without a failure, then with the reads of `file` failing
  // from `offset` on. The first run must succeed; the second must fail and
  // end with `said`. Returns the result neutral file of each run.
  std::pair<std::string, std::string> runs(const std::string& answers, const std::string& file,
                                           long long offset, const std::string& said) {
    test::RunResult whole = test::run_program(RADA_EXE, answers);
    EXPECT_EQ(whole.exit_status, 0) << whole.out << whole.err;
    EXPECT_TRUE(whole.out.ends_with("***NORMAL END***\r\n")) << whole.out;
    const std::string before = slurp("run.neu");
    EXPECT_TRUE(before.ends_with("-1,0.,\r\n   -1\r\n"))
        << before;  // vectors, then the block's end

    test::RunResult r =
        test::run_program(RADA_EXE, answers, {}, test::failing_io("FAILIO_READ", file, offset));
    EXPECT_EQ(r.exit_status, 1) << r.out << r.err;
    EXPECT_TRUE(r.out.ends_with(said)) << r.out;
    EXPECT_EQ(r.err, "");
    return {before, slurp("run.neu")};
  }
};

// Refused while the file is indexed, before any vector is written: the
// neutral files hold their header blocks alone, whatever an earlier run
// left there, and the list file the heading and the factors.
TEST_F(RefusedReads, AMaximaOrSnapshotFileEndsTheRunBeforeAnyVector) {
  struct Case {
    const char* file;
    RecordFile content;
    std::size_t record;  // where the read is refused
  } cases[] = {
      {"run.TP18",
       {{maxr_header(101, 1),
         data_record({5, 7}, test::entities({motion(3, -4, 0), motion(0, 1, 2)})),
         maxr_header(109, 4), data_record({1, 2}, pairs({2.5f, 1.0f}))}},
       3},
      {"run.TP20",
       {{snap_header(103, 1, 10, 0.01), data_record({1}, {1, 2, 2, 0, 0, 0}),
         snap_header(103, 1, 20, 0.02), data_record({1}, {4, 5, 6, 0, 0, 0})}},
       4},
  };
  for (const Case& c : cases) {
    put(c.file, c.content.bytes());
    const std::string record = "RECORD " + std::to_string(c.record);
    const auto [before, after] =
        runs(answer_four(), c.file, c.content.inside(c.record), refused(c.file, record));
    EXPECT_GT(before.size(), kVectorsBegin.size()) << c.file;
    EXPECT_EQ(after, kHeaderBlock) << c.file;
    EXPECT_EQ(slurp("geometry.neu"), kHeaderBlock) << c.file;
    EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), test::list_section({c.file})) << c.file;
    std::remove(c.file);
  }
}

// Refused in the middle of the free-field or the element file, read after
// the maxima: the vectors written before stay, nothing follows them, and the
// block of vectors is left open.
TEST_F(RefusedReads, AFreeFieldOrElementFileEndsTheRunWhereItFails) {
  // Two left layers and one right one, each side with a block passed over.
  auto left_layers = [] {
    return std::vector<std::string>{ff_side(1, 2),
                                    ff_first(1, {0.3, 0, 100, 0, 0, 200, 0, 0}),
                                    ff_first(2, {0.25, 0, 0, 0, 0, 400, 0, 0}),
                                    ff_second({0.35, 50, 0.1, 100, 0.25}, {40, 0.1, 0, -0.5}),
                                    ff_second({0.5, 20, 0.05, 100, 0.125}, {0, 0.1, 50, 0.25}),
                                    record(ints({1})),
                                    record("passed over")};
  };
  RecordFile free_field{{ff_header(1.0, 0, 0)}};
  for (const std::string& r : left_layers()) free_field.records.push_back(r);
  for (const std::string& r : {ff_side(2, 1), ff_first(1, {0.4, 0, 300, 0, 0, 300, 0, 0}),
                               ff_second({0.45, 150, 0.02, 75, 0.04}, {0, 0, 0, 0}),
                               record(ints({1})), record("passed over")})
    free_field.records.push_back(r);
  // One left layer with two blocks passed over, of one record each.
  const RecordFile two_blocks{{ff_header(1.0, 1.0, 0), ff_side(1, 1),
                               ff_first(1, {0.3, 0, 100, 0, 0, 200, 0, 0}),
                               ff_second({0.35, 50, 0.1, 100, 0.25}, {40, 0.1, 0, -0.5}),
                               record(ints({1})), record("first block"), record("second block")}};
  // Two solids, then a joint A block of two elements.
  const RecordFile elements{
      {record("leading one"), record("leading two"),
       record(ints({0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0})), elem_block(1, 2),
       elem_first(1, std::vector<double>(10, 0.5)), elem_second(std::vector<double>(7, 0)),
       elem_first(2, std::vector<double>(10, 0.25)), elem_second(std::vector<double>(7, 0)),
       elem_block(11, 2), elem_first(3, std::vector<double>(10, 2.0)),
       elem_second(std::vector<double>(7, 0)), elem_first(4, std::vector<double>(10, 4.0)),
       elem_second(std::vector<double>(7, 0))}};
  struct Case {
    const char* file;
    const RecordFile& content;
    std::size_t record;
    std::string warnings;  // said before the failure
    std::string cut_at;    // the first vector the failure leaves out
  } cases[] = {
      // The right side's first layer: the solid vectors, which would carry
      // the layers, are not written.
      {"run.02", free_field, 10,
       "\r\n  * WARNING ! NUMBER OF LAYERS IN INPUT DATA AND OUTPUT DATA (.f02) ARE NOT "
       "COMPATIBLE.\r\n"
       "\r\n  * WARNING ! NUMBER OF LAYERS IN INPUT DATA AND OUTPUT DATA (.f02) ARE NOT "
       "COMPATIBLE.\r\n",
       "1,60106,1,\r\n"},
      // The second block passed over: as in the first.
      {"run.02", two_blocks, 7,
       "\r\n  * WARNING ! NUMBER OF LAYERS IN INPUT DATA AND OUTPUT DATA (.f02) ARE NOT "
       "COMPATIBLE.\r\n",
       "1,60106,1,\r\n"},
      // The count record, before any block: nothing of the file is written.
      {"run.06", elements, 3, "", "1,60106,1,\r\n"},
      // The second solid's first record: no solid vector.
      {"run.06", elements, 7, "", "1,60106,1,\r\n"},
      // The second joint's second record: the solid vectors are whole, the
      // joint vectors are not written.
      {"run.06", elements, 13, "", "1,9101,1,\r\n"},
  };
  const std::string elements_warning =
      "\r\n  * WARNING ! NUMBER OF ELEMENTS IN INPUT DATA AND OUTPUT DATA ARE NOT COMPATIBLE.\r\n";
  put("run.TP18", kWaterMaxima);
  for (const Case& c : cases) {
    put(c.file, c.content.bytes());
    const std::string warnings =
        c.warnings + (std::string(c.file) == "run.06" && c.record > 3 ? elements_warning : "");
    const auto [before, after] =
        runs(answer_four(), c.file, c.content.inside(c.record),
             warnings + refused(c.file, "RECORD " + std::to_string(c.record)));
    const std::size_t cut = before.find(c.cut_at);
    ASSERT_NE(cut, std::string::npos) << c.file << " " << c.record << "\n" << before;
    // The water pressure vector, and what the file gave before the failure.
    EXPECT_EQ(after, before.substr(0, cut)) << c.file << " " << c.record;
    EXPECT_TRUE(after.starts_with(kVectorsBegin)) << after;
    EXPECT_NE(after.find("100001,2.500000,\r\n-1,0.,\r\n"), std::string::npos) << after;
    // The geometry's last line is not written either.
    EXPECT_EQ(slurp("geometry.neu"), kHeaderBlock + test::kLayerBlock + test::kPointsBegin +
                                         test::kBlockEnd + test::kCurvesBegin + test::kBlockEnd)
        << c.file;
    std::remove(c.file);
  }
}

// The factors file: a read refused in a line that must be there, in the
// optional ones, or a line longer than any record, ends the run before
// anything is converted: it is read whole before either neutral file, or
// the list file of answer 4, is begun, so an earlier run's copies of them
// stay as they were.
TEST_F(RefusedReads, TheFactorsFileEndsTheRunNamingItsLine) {
  put("run.TP18", kWaterMaxima);
  std::string lines;
  for (int k = 1; k <= 12; ++k) lines += "             2.0\r\n";
  const long long line = 18;  // bytes per line
  const std::string list = "rada_ra2ri6_vor.lst";
  struct Case {
    const char* what;
    long long offset;
    std::string where;
  } cases[] = {
      {"a line that must be there", 4 * line + 5, "LINE 5"},
      {"an optional line", 9 * line + 3, "LINE 10"},
  };
  put("factors.txt", lines);
  // What each run without the failure writes besides the result neutral file.
  ASSERT_EQ(test::run_program(RADA_EXE, answer_four("factors.txt")).exit_status, 0);
  const std::string geometry = slurp("geometry.neu"), listed = slurp(list);
  ASSERT_NE(listed.find("INPUT FILE NAME : factors.txt"), std::string::npos) << listed;
  for (const Case& c : cases) {
    const auto [before, after] =
        runs(answer_four("factors.txt"), "factors.txt", c.offset, refused("factors.txt", c.where));
    EXPECT_NE(before.find("100001,5.000000,"), std::string::npos) << before;  // scaled by 2
    EXPECT_EQ(after, before) << c.what;
    EXPECT_EQ(slurp("geometry.neu"), geometry) << c.what;
    EXPECT_EQ(slurp(list), listed) << c.what;
  }

  // A third line of more than 1 MiB: no failing disk needed.
  const std::string earlier = slurp("run.neu");
  put("factors.txt",
      "             2.0\r\n\r\n" + std::string((1 << 20) + 10, '1') + "\r\n" + lines);
  test::RunResult r = test::run_program(RADA_EXE, answer_four("factors.txt"));
  EXPECT_EQ(r.exit_status, 1) << r.out;
  EXPECT_TRUE(r.out.ends_with(refused("factors.txt", "LINE 3 IS LONGER THAN 1048576 CHARACTERS")))
      << r.out;
  EXPECT_EQ(slurp("run.neu"), earlier);
}

}  // namespace
}  // namespace rada
