// Result files that end before they should, as a user meets them after a
// copy that stopped short or a disk that filled up: the run converts what
// stands before the damage, as it converts a file that holds only that,
// and says once, on the console and in the list file, which file is cut
// and at which record.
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

using test::cut_warning;
using test::data_record;
using test::early_end_warning;
using test::elem_block;
using test::elem_first;
using test::elem_second;
using test::ff_first;
using test::ff_header;
using test::ff_second;
using test::ff_side;
using test::ints;
using test::joined;
using test::kZeroExtremes;
using test::maxr_header;
using test::pairs;
using test::record;
using test::snap_header;

const std::string kEnd = "***NORMAL END***\r\n";

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class CutResultFiles : public test::ScratchDirTest {};

// A maxima file whose last data record is cut by the end of the file, or
// missing after its header: the shell stress block has no entities, the
// water pressure before it is whole.
TEST_F(CutResultFiles, AMaximaFileCutInItsLastRecordOrEndingAfterAHeaderIsWarnedAbout) {
  const std::string water = maxr_header(109, 4) + data_record({1}, pairs({2.5f}));
  const std::string shell = data_record({1}, pairs({1, 2, 3}));
  struct Case {
    const char* what;
    std::string bytes;
    std::string warning;
  } cases[] = {
      {"cut 6 bytes before its end",
       water + maxr_header(110, 1) + shell.substr(0, shell.size() - 6), cut_warning("run.TP18", 4)},
      {"ending after a header", water + maxr_header(110, 1),
       test::data_record_missing_warning("run.TP18", 4)},
  };
  const std::string at = "0,0,4,8,";
  const std::string expected = test::neutral_file(test::vectors(
      "1",
      {{"8001", "Water Pressure", "0,0,0,", kZeroExtremes, at, "100001,2.500000,\r\n"},
       {"7501", "Plate X Normal Stress", "0,0,0,", kZeroExtremes, at, ""},
       {"7502", "Plate Z Normal Stress", "0,0,0,", kZeroExtremes, at, ""},
       {"7503", "Plate ZX Shear Stress", "0,0,0,", kZeroExtremes, at, ""}},
      "0"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put("run.TP18", c.bytes);
    const test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
    EXPECT_EQ(r.exit_status, 0) << r.out;
    EXPECT_TRUE(r.out.ends_with(c.warning + kEnd)) << r.out;
    EXPECT_EQ(count(r.out, "WARNING"), 1u) << r.out;
    EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"), test::list_section({"run.TP18"}) + c.warning);
    EXPECT_EQ(slurp("run.neu"), expected);
  }
}

// A snapshot, free-field or element file cut short, or with a byte count
// that does not match its record: what comes before the damage converts as
// a file that ends cleanly there converts, and the one warning is added.
TEST_F(CutResultFiles, AFileCutOrBrokenConvertsWhatStandsBeforeWithOneWarning) {
  const std::vector<std::string> snapshots = {
      snap_header(103, 1, 10, 0.01), data_record({1}, {1, 2, 2, 0, 0, 0}),
      snap_header(103, 1, 20, 0.02), data_record({1}, {4, 5, 6, 0, 0, 0}),
      snap_header(103, 1, 30, 0.03), data_record({1}, {7, 8, 9, 0, 0, 0})};
  // Record 3 with a trailing byte count one too large.
  std::string broken_third = snapshots[2];
  broken_third[broken_third.size() - 4] += 1;
  std::string broken =
      joined(snapshots, 2) + broken_third + snapshots[3] + snapshots[4] + snapshots[5];
  // Two left layers with a block passed over; its last record is cut.
  const std::vector<std::string> free_field = {
      ff_header(1.0, 0, 0),
      ff_side(1, 2),
      ff_first(1, {0.3, 0, 100, 0, 0, 200, 0, 0}),
      ff_first(2, {0.25, 0, 0, 0, 0, 400, 0, 0}),
      ff_second({0.35, 50, 0.1, 100, 0.25}, {40, 0.1, 0, -0.5}),
      ff_second({0.5, 20, 0.05, 100, 0.125}, {0, 0.1, 50, 0.25}),
      record(ints({1})),
      record("passed over")};
  // Two solids, then a joint A block whose second element's last record is cut.
  const std::vector<std::string> elements = {record("leading one"),
                                             record("leading two"),
                                             record(ints({0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0})),
                                             elem_block(1, 2),
                                             elem_first(1, std::vector<double>(10, 0.5)),
                                             elem_second(std::vector<double>(7, 0)),
                                             elem_first(2, std::vector<double>(10, 0.25)),
                                             elem_second(std::vector<double>(7, 0)),
                                             elem_block(11, 2),
                                             elem_first(3, std::vector<double>(10, 2.0)),
                                             elem_second(std::vector<double>(7, 0)),
                                             elem_first(4, std::vector<double>(10, 4.0)),
                                             elem_second(std::vector<double>(7, 1))};
  auto cut_inside = [](const std::vector<std::string>& records, std::size_t k) {
    return joined(records, k - 1) + records[k - 1].substr(0, records[k - 1].size() / 2);
  };
  struct Case {
    const char* what;
    const char* file;
    std::string damaged;
    std::string clean;  // the same file ending where the damage begins
    int record;
    // Where the records before say that more must follow, the file that
    // ends cleanly there has a warning of its own, which the cut replaces;
    // a snapshot file that ends after a data record is whole.
    bool clean_is_short;
  } cases[] = {
      {"a snapshot file cut in its third record", "run.TP20", cut_inside(snapshots, 3),
       joined(snapshots, 2), 3, false},
      {"a snapshot file with a broken byte count in its third record", "run.TP20", broken,
       joined(snapshots, 2), 3, false},
      {"a free-field file cut in its last record", "run.02", cut_inside(free_field, 8),
       joined(free_field, 7), 8, true},
      {"an element file cut in its last record", "run.06", cut_inside(elements, 13),
       joined(elements, 12), 13, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put(c.file, c.clean);
    const test::RunResult clean = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
    const std::string clean_end =
        (c.clean_is_short ? early_end_warning(c.file, c.record) : "") + kEnd;
    ASSERT_EQ(clean.exit_status, 0) << clean.out;
    ASSERT_TRUE(clean.out.ends_with(clean_end)) << clean.out;
    const std::string clean_neu = slurp("run.neu"), clean_list = slurp("rada_ra2ri6_vor.lst");
    ASSERT_GT(clean_neu.size(), test::kHeaderBlock.size());
    const std::size_t clean_warning = clean_end.size() - kEnd.size();
    ASSERT_TRUE(clean_list.ends_with(clean_end.substr(0, clean_warning)));

    put(c.file, c.damaged);
    const test::RunResult r = test::run_program(RADA_EXE, "4\nrun.txt\n\n\n");
    const std::string warning = cut_warning(c.file, c.record);
    EXPECT_EQ(r.exit_status, 0) << r.out;
    EXPECT_EQ(r.out, clean.out.substr(0, clean.out.size() - clean_end.size()) + warning + kEnd);
    EXPECT_EQ(slurp("rada_ra2ri6_vor.lst"),
              clean_list.substr(0, clean_list.size() - clean_warning) + warning);
    EXPECT_EQ(slurp("run.neu"), clean_neu);
    std::remove(c.file);
  }
}

}  // namespace
}  // namespace rada
