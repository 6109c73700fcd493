// Answer 4 offsets free-field numbers (100000, plus 10000 for each later
// column line): numbers near the largest 4-byte integer, through each file
// that carries them. An id that fits is written as it is; one that would
// pass the largest ends the run naming the file and the number as read, and
// no id is ever wrapped to a negative one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "../support/scratch_dir.hpp"
#include "neutral_text.hpp"
#include "result_files.hpp"
#include "result_text.hpp"

namespace rada {
namespace {

using test::data_record;
using test::ff_first;
using test::ff_header;
using test::ff_second;
using test::ff_side;
using test::ints;
using test::kHeaderBlock;
using test::maxr_header;
using test::pairs;
using test::record;
using test::snap_header;

constexpr std::int64_t kLargest = 2147483647;

// A free-field file of one side and one layer numbered `layer`, with an
// initial Poisson's ratio of 0.3.
std::string free_field(std::int32_t side, std::int64_t layer) {
  return ff_header(0, 0, 0) + ff_side(side, 1) +
         ff_first(std::int32_t(layer), {0.3, 0, 0, 0, 0, 0, 0, 0}) +
         ff_second({0, 0, 0, 0, 0}, {0, 0, 0, 0}) + record(ints({0}));
}

// The lines of a neutral file that begin with a negative number, other than
// the end of a vector.
std::string negative_lines(const std::string& neu) {
  std::istringstream in(neu);
  std::string line, found;
  while (std::getline(in, line))
    if (line.size() > 1 && line[0] == '-' && line != "-1,0.,\r") found += line + "\n";
  return found;
}

class IdLimits : public test::ScratchDirTest {};

TEST_F(IdLimits, OffsetIdsAtTheLargestAreWrittenAndBeyondItEndTheRun) {
  struct Case {
    const char* file;
    std::string content;
    std::int64_t read;    // the number in the file
    std::int64_t offset;  // the offset of the line or column that decides
    std::string line;     // the entity line that shows the largest id (when it fits)
  };
  // A left and a right water element (109, sub-types 4 and 15), a right
  // column's node displacement (103, sub-type 5, a half record: its second
  // line has 30000 more than the first), a left node velocity snapshot
  // (102, sub-type 4: 10000 more on the second line), and free-field
  // layers of each side.
  auto water_maxima = [](std::int32_t sub_type, std::int64_t e) {
    return maxr_header(109, sub_type) + data_record({std::int32_t(e)}, pairs({2.5f}));
  };
  auto node_maxima = [](std::int64_t e) {
    return maxr_header(103, 5) + data_record({std::int32_t(e)}, test::motion(1, 0, 0));
  };
  auto water_snapshot = [](std::int64_t e) {
    return snap_header(109, 15, 1, 0.5) + data_record({std::int32_t(e)}, {2.5f});
  };
  auto node_snapshot = [](std::int64_t e) {
    return snap_header(102, 4, 1, 0.5) + data_record({std::int32_t(e)}, {1, 0, 0, 0, 0, 0});
  };
  const std::string largest = std::to_string(kLargest);
  std::vector<Case> cases;
  for (const std::int64_t beyond : {0, 1}) {
    const auto add = [&](const char* file, auto make, std::int64_t offset,
                         const std::string& value) {
      const std::int64_t read = kLargest - offset + beyond;
      cases.push_back({file, make(read), read, offset, largest + "," + value + ",\r\n"});
    };
    add(
        "run.TP18", [&](std::int64_t e) { return water_maxima(4, e); }, 100000, "2.500000");
    add(
        "run.TP18", [&](std::int64_t e) { return water_maxima(15, e); }, 110000, "2.500000");
    add("run.TP18", node_maxima, 130000, "1.000000");
    add("run.TP20", water_snapshot, 110000, "2.500000");
    add("run.TP20", node_snapshot, 110000, "1.000000");
    add(
        "run.02", [](std::int64_t e) { return free_field(1, e); }, 100000, "0.300000000000000");
    add(
        "run.02", [](std::int64_t e) { return free_field(2, e); }, 110000, "0.300000000000000");
  }

  for (const Case& c : cases) {
    const std::string what = std::string(c.file) + " " + std::to_string(c.read);
    put(c.file, c.content);
    test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
    const std::string neu = slurp("run.neu");
    EXPECT_EQ(negative_lines(neu), "") << what;
    if (c.read + c.offset <= kLargest) {
      EXPECT_EQ(r.exit_status, 0) << what << "\n" << r.out;
      EXPECT_TRUE(r.out.ends_with("***NORMAL END***\r\n")) << what << "\n" << r.out;
      EXPECT_NE(neu.find("\r\n" + c.line), std::string::npos) << what << "\n" << neu;
      EXPECT_TRUE(neu.ends_with("-1,0.,\r\n   -1\r\n")) << what;
    } else {
      EXPECT_EQ(r.exit_status, 1) << what << "\n" << r.out;
      EXPECT_TRUE(r.out.ends_with(
          "  **** ERROR NO. 6201 **** RESULT IDENTIFIER ERROR ****\r\n" + std::string(20, ' ') +
          "*** ID " + std::to_string(c.read) + " OF FILE " + c.file + " PLUS ITS OFFSET " +
          std::to_string(c.offset) + " IS BEYOND 2147483647 ***\r\n" + "***NORMAL END***\r\n"))
          << what << "\n"
          << r.out;
      // The run stops before the vectors of the block: the block of vectors
      // is begun and nothing follows.
      EXPECT_TRUE(neu.starts_with(kHeaderBlock)) << what;
      EXPECT_TRUE(neu.ends_with("   -1\r\n   451\r\n")) << what << "\n" << neu;
    }
    std::remove(c.file);
  }
}

}  // namespace
}  // namespace rada
