/*
 * Runs the steps of the result conversion that the neutral writer calls in turn: naming the result
 * files found open, writing the list file's heading and factors, noting the losses seen in the
 * maxima and snapshot indexes, collecting the distinct snapshot steps and their set titles, and
 * dispatching each result kind to the vector writers. Problems are noted as losses and the work
 * goes on; only a nonzero status from the vector writers ends it.
 */
#include "neutral/result_road.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

#include "deck/deck_model.hpp"
#include "io/blanks.hpp"
#include "io/units.hpp"
#include "neutral/multiplication_factors.hpp"
#include "neutral/result_kinds.hpp"
#include "neutral/result_losses.hpp"
#include "neutral/result_vectors.hpp"
#include "neutral/result_warnings.hpp"
#include "neutral/vector_catalogue.hpp"
#include "services/messages.hpp"
#include "services/road_services.hpp"
#include "services/unit_numbers.hpp"

namespace rada::neutral {

namespace {

// One mark per result kind: written already.
constexpr std::size_t kKinds = kLastResultKind - kFirstResultKind + 1;
using KindMarks = std::array<bool, kKinds>;

}  // namespace

std::vector<std::string> opened_result_files(std::string_view base) {
  std::vector<std::string> names;
  for (const ResultFileName& r : kResultFiles)
    if (io::is_connected(r.unit)) names.push_back(result_file_name(base, r));
  return names;
}

void write_list_section(NeutralFile& list, std::span<const std::string> result_files) {
  // The inputs named are the result files the road opened, and the factors
  // file it read.
  std::vector<std::string_view> inputs(result_files.begin(), result_files.end());
  // The factors file is named after the result files; an empty name adds no input line.
  if (!multiplication_factors_file().empty()) inputs.push_back(multiplication_factors_file());
  // The heading is written only while the list is sound, and a failed write marks the list failed
  // with its status; the factors are listed either way.
  if (list.ok())
    if (int st = write_list_heading(
            list.unit(), "RADA_RA2RI6_VOR : RA2ZU6(OUTPUT)  ---> NEUTRAL(*.NEU)", inputs, true);
        st != 0)
      list.fail(st);
  list_multiplication_factors(list);
}

void warn_of_no_result_file(std::string_view base) {
  std::string names;
  for (const ResultFileName& r : kResultFiles)
    names += (names.empty() ? "" : ", ") + result_file_name(base, r);
  warn_result("WARNING ! NO RESULT FILE WAS FOUND (" + names +
              "): THE NEUTRAL FILE HOLDS NO RESULT.");
}

void note_index_losses(const ResultFile& file, ResultSource source) {
  const HeaderFormat& format = header_format(source);
  const std::size_t n = file.size();
  if (n == 0) note_result_loss(file.unit(), {Loss::Empty, 1});
  for (std::size_t r = 0; r < n; ++r) {
    const std::int64_t record = std::int64_t(r) + 1;
    if (!file.readable(r)) {
      // The first unreadable record ends the scan. It is noted as too short only when records
      // follow it; an unreadable last record is noted nowhere and skips the check below. With n =
      // 5 and index 2 unreadable, record 3 is noted.
      if (r + 1 < n) note_result_loss(file.unit(), {Loss::TooShort, record});
      return;
    }
    if (file.tagged(r, format.tag) && std::size_t(file.length(r)) < format.bytes)
      note_result_loss(file.unit(), {Loss::TooShort, record});
  }
  // The missing data record is numbered n + 1: a 3-record file ending in a header notes record 4.
  if (n > 0 && file.tagged(n - 1, format.tag))
    note_result_loss(file.unit(), {Loss::DataRecordMissing, std::int64_t(n) + 1});
}

std::vector<SnapshotStep> collect_snapshot_steps(const ResultFile& snapshots) {
  std::vector<SnapshotStep> steps;
  std::unordered_set<std::int32_t> seen;
  for (std::size_t r = 0; snapshots.readable(r); ++r) {
    if (!snapshots.tagged(r, "SNAP")) continue;
    // A header too short for its step and time ends the collection.
    const std::optional<ResultHeader> h = snapshots.header(r, "SNAP", 24);
    if (!h) break;
    // Each step is kept once, with its first header's time: steps 1, 1, 2, 1 give 1 and 2.
    if (seen.insert(h->step).second) steps.push_back({h->step, h->time});
  }
  return steps;
}

std::string snapshot_set_title(std::int32_t set_id, const SnapshotStep& s) {
  static const io::Layout kTime("(F16.8)");
  static const io::Layout kTitle("('C: ',I0,' T: ',A,' sec ',I0,' step(s) Snap Shot')");
  // The time left-adjusted; one too wide for its field shows as asterisks.
  const std::string time = compose_line(kTime, {s.time}, 16);
  return compose_line(kTitle, {set_id, io::trimmed_around(time), s.step}, kTitleLength);
}

int write_result_kinds(NeutralFile& out, const ResultFile& file, ResultReader& reader,
                       ResultSource source, std::int32_t step, std::int32_t set_id) {
  const HeaderFormat& format = header_format(source);
  auto slot = [](std::int32_t kind) { return std::size_t(kind - kFirstResultKind); };
  // The first header of each kind written from this file, and the kinds in
  // the order of those headers.
  std::array<std::optional<std::size_t>, kKinds> first{};
  std::vector<std::int32_t> order;
  for (std::size_t r = 0; file.readable(r); ++r) {
    // The first pass records each kind's first usable header. It passes headers of other steps,
    // and kinds without a catalogue row or without vectors for this source.
    const std::optional<ResultHeader> h = file.header(r, format.tag, format.bytes);
    if (!h || (format.by_step && h->step != step)) continue;
    const ResultKind* row = result_kind(h->kind);
    if (row == nullptr ||
        !(source == ResultSource::Maxima ? row->maxima_vectors : row->snapshot_vectors))
      continue;
    if (!first[slot(h->kind)]) {
      first[slot(h->kind)] = r;
      order.push_back(h->kind);
    }
  }
  // Kinds with a solid partner move to the front with their order kept: [101, 121, 103, 105]
  // becomes [121, 105, 101, 103].
  if (model().nsolel3 > 0)
    std::stable_partition(order.begin(), order.end(),
                          [](std::int32_t kind) { return solid_partner(kind) != 0; });

  KindMarks done{};
  for (const std::int32_t kind : order) {
    if (done[slot(kind)]) continue;
    done[slot(kind)] = true;
    const std::int32_t partner = solid_partner(kind);
    if (partner != 0 && first[slot(partner)]) {
      done[slot(partner)] = true;
      // The plane kind leads whichever kind came first: with 121 met before 105, p = 105 and t =
      // 121, and writing starts at 105's first header; 105 is then passed over as done.
      const bool plane = kind == 105 || kind == 113;
      const std::int32_t p = plane ? kind : partner, t = plane ? partner : kind;
      if (const int st = write_solid_vectors(out, file, reader, source, *result_kind(p),
                                             *result_kind(t), *first[slot(p)], step, set_id);
          st != 0)
        return st;
    } else if (const int st = write_kind_vectors(out, file, reader, source, *result_kind(kind),
                                                 *first[slot(kind)], step, set_id);
               st != 0) {
      return st;
    }
  }
  return 0;
}

}  // namespace rada::neutral
