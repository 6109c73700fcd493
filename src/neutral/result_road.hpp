// The pieces of the result road that only the conversion of the result
// files runs: its part of the list file with the multiplication factors,
// the snapshot steps, and the dispatch of the result kinds to their
// vector writers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "neutral/neutral_format.hpp"
#include "neutral/result_blocks.hpp"
#include "neutral/result_file.hpp"
#include "neutral/result_kinds.hpp"

namespace rada::neutral {

// The names of the result files of `base` that the road opened on their
// units, in the order of the table of result files: whether any result
// file was found is decided here alone.
std::vector<std::string> opened_result_files(std::string_view base);

// The list file's part: an empty line, the heading with an input line for
// each of `result_files` and for the factors file the factors were read
// from, an empty line, then the list of the factors.
void write_list_section(NeutralFile& list, std::span<const std::string> result_files);

// Says that the neutral file holds no result, naming the result files of
// `base` that were looked for: a run that converts no result is otherwise
// told from one that does only in the post-processor. One warning, on the
// console and in the list file; for a road that opened none of them.
void warn_of_no_result_file(std::string_view base);

struct SnapshotStep {
  std::int32_t step;
  double time;  // of the first header of the step
};

// Notes what a maxima or snapshot file (`source`) loses by its records as
// its index found them: a file that holds none; a header too short for its
// fields, whose block is passed over (a snapshot header too short for its
// step and time ends the look for the steps); a record too short for the
// four bytes that tell a header, which ends every look for headers; a last
// record that is a header, whose data record is then missing.
void note_index_losses(const ResultFile& file, ResultSource source);

// The distinct steps of the snapshot headers in the order they first appear.
std::vector<SnapshotStep> collect_snapshot_steps(const ResultFile& snapshots);

// The title of the output set of a snapshot step: "C: <id> T: <time> sec
// <step> step(s) Snap Shot".
std::string snapshot_set_title(std::int32_t set_id, const SnapshotStep& s);

// The vectors of every kind of `file` (at `step`, in the snapshot file)
// into set `set_id`, each kind once, in the order the kinds first appear; a
// deck with three-dimensional solids has its solid kinds written first. A
// plane solid kind whose three-dimensional partner is there too is written
// merged with it, once for the pair; a kind of the pair without the other
// is written on its own. Returns 0, or the status of a failure that ends
// the run (a data record the system refused to read, an answer-4 id that
// does not fit), reported already: no vector is written after it.
int write_result_kinds(NeutralFile& out, const ResultFile& file, ResultReader& reader,
                       ResultSource source, std::int32_t step, std::int32_t set_id);

}  // namespace rada::neutral
