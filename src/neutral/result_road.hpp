// The pieces of the result road that only the conversion of the result
// files runs: its part of the list file with the multiplication factors,
// the snapshot steps, and the dispatch of the result kinds to their
// vector writers.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "neutral/neutral_format.hpp"
#include "neutral/result_blocks.hpp"
#include "neutral/result_file.hpp"

namespace rada::neutral {

// The list file's part: an empty line, the heading with an input line for
// each result file of `base` and for the factors file that exist, an empty
// line, then the factors, read from `factors_name` when it exists, and
// their list.
void write_list_section(NeutralFile& list, std::string_view base, std::string_view factors_name);

struct SnapshotStep {
  std::int32_t step;
  double time;  // of the first header of the step
};

// The distinct steps of the snapshot headers in the order they first appear.
std::vector<SnapshotStep> collect_snapshot_steps(const ResultFile& snapshots);

// The title of the output set of a snapshot step: "C: <id> T: <time> sec
// <step> step(s) Snap Shot".
std::string snapshot_set_title(std::int32_t set_id, const SnapshotStep& s);

// The maxima of every kind the file holds, each kind once, in the order the
// kinds first appear, into set `set_id`. Returns 0, or the status of a step
// that is not available.
int write_maxima(NeutralFile& out, const ResultFile& maxima, ResultReader& reader,
                 std::int32_t set_id);

}  // namespace rada::neutral
