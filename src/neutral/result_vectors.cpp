/*
 * Turns one result kind of a maxima or snapshot file into output vectors. gather_kind_blocks walks
 * from the kind's first header through at most three headers of the same kind, having the reader
 * fill a main-model or column block from each following data record. write_component_vectors
 * merges the blocks' extremes and writes one vector per component. write_kind_vectors joins the
 * two for an ordinary kind, and write_solid_vectors adds a three-dimensional partner's main-model
 * block to a plane solid kind.
 */
#include "neutral/result_vectors.hpp"

#include <algorithm>
#include <climits>
#include <string>

#include "neutral/result_losses.hpp"
#include "neutral/vector_catalogue.hpp"

namespace rada::neutral {

namespace {

constexpr HeaderFormat kMaximaHeaders{"MAXR", 16, false};
// Snapshot headers carry a step, so every search in them matches the step too; maxima headers
// match on kind alone.
constexpr HeaderFormat kSnapshotHeaders{"SNAP", 32, true};

// Blocks a kind contributes at most, counted in file order from its first
// header.
constexpr int kBlocksPerKind = 3;

// The next header of `kind` (at `step`) from record r on, or none when a
// record that cannot be read comes first.
std::optional<std::size_t> next_header(const ResultFile& file, const HeaderFormat& format,
                                       std::int32_t kind, std::int32_t step, std::size_t r,
                                       ResultHeader& found) {
  // The search stops at the first unreadable record, even with a matching header beyond it;
  // records that don't parse as headers are passed.
  for (; file.readable(r); ++r) {
    const std::optional<ResultHeader> h = file.header(r, format.tag, format.bytes);
    if (h && h->kind == kind && (!format.by_step || h->step == step)) {
      found = *h;
      return r;
    }
  }
  return std::nullopt;
}

}  // namespace

const HeaderFormat& header_format(ResultSource source) {
  return source == ResultSource::Maxima ? kMaximaHeaders : kSnapshotHeaders;
}

ResultBlock* KindBlocks::of(std::int32_t sub_type) {
  switch (sub_type) {
    case kMainModel:
      return &main;
    case kLeftColumn:
      return &left;
    case kRightColumn:
      return &right;
    default:
      return nullptr;
  }
}

int gather_kind_blocks(const ResultFile& file, ResultReader& reader, ResultSource source,
                       const ResultKind& row, std::size_t h, std::int32_t step, KindBlocks& blocks,
                       bool main_only) {
  const HeaderFormat& format = header_format(source);
  std::optional<ResultHeader> header = file.header(h, format.tag, format.bytes);
  if (!header) return 0;
  ResultBlock scratch;
  for (int attempt = 1;; ++attempt) {
    const std::int32_t sub_type = block_sub_type(header->sub_type);
    const std::size_t data = h + 1;
    // The search goes on after the data record once it has been read (or
    // its count could not be), and from the data record itself when its
    // block is not used.
    std::size_t next = data + 1;
    ResultBlock* target = main_only && sub_type != kMainModel ? nullptr : blocks.of(sub_type);
    if (target == nullptr) {
      // An unused block's data record is not read, so the next search begins on it.
      next = data;
    } else {
      switch (reader.read(file, data, source, row, sub_type, scratch)) {
        case ResultReader::Outcome::Taken:
          // The swap installs the new block and keeps the old one as scratch, so a later block of
          // a sub-type replaces an earlier one.
          std::swap(*target, scratch);
          break;
        case ResultReader::Outcome::NoCount:
          // A data record that exists without a count is too short; one past the end means the
          // header was last: with 10 records and a header at index 9, record 11 is noted missing.
          note_result_loss(file.unit(),
                           {data < file.size() ? Loss::TooShort : Loss::DataRecordMissing,
                            std::int64_t(data) + 1});
          break;
        case ResultReader::Outcome::Unreadable:
          note_result_loss(file.unit(), {.loss = Loss::DataUnreadable,
                                         .record = std::int64_t(data) + 1,
                                         .kind = row.kind,
                                         .sub_type = sub_type,
                                         .step = step,
                                         .with_step = format.by_step});
          break;
        case ResultReader::Outcome::Failed:
          return reader.status();
      }
    }
    // After the third block no further header is looked for.
    if (attempt == kBlocksPerKind) return 0;
    ResultHeader found;
    const std::optional<std::size_t> r = next_header(file, format, row.kind, step, next, found);
    if (!r) return 0;
    h = *r;
    header = found;
  }
}

void write_component_vectors(NeutralFile& out, std::int32_t set_id, ResultSource source,
                             const ResultKind& row, std::span<const BlockUse> merge,
                             std::span<const BlockUse> lines) {
  const VectorCodes& codes = codes_of(row, source);
  const int nc = component_count(row, source);
  for (int c = 0; c < nc; ++c) {
    const int title = component_title(row, source, c + 1);
    if (title == 0) continue;

    ComponentExtremes x;
    for (const BlockUse& u : merge)
      if (u.block->present && c < u.components) x.merge(u.block->extremes[std::size_t(c)]);

    // A first-end force gets a second vector for its second end, with the same extremes: beam
    // title 60 is also written as 64. A second end of 0 is skipped.
    for (const int t : {title, second_end_title(title)}) {
      if (t == 0) continue;
      write_vector_header(
          out, result_header(t, set_id, x, codes.category, codes.entity_type, codes.code));
      for (const BlockUse& u : lines) {
        if (!u.block->present || c >= u.components) continue;
        const ResultBlock& b = *u.block;
        // The count is capped to fit the 32-bit item count of each_item; k runs from 1, hence i =
        // k - 1.
        out.each_item(std::int32_t(std::min<std::size_t>(b.count(), INT32_MAX)),
                      [&](NeutralFile& file, std::int32_t k) {
                        const std::size_t i = std::size_t(k - 1);
                        if (b.ids[i] != kNoEntity) write_vector_value(file, b.ids[i], b.value(i, c));
                      });
      }
      write_vector_end(out);
    }
  }
}

int write_kind_vectors(NeutralFile& out, const ResultFile& file, ResultReader& reader,
                       ResultSource source, const ResultKind& row, std::size_t h, std::int32_t step,
                       std::int32_t set_id) {
  KindBlocks blocks;
  if (const int st = gather_kind_blocks(file, reader, source, row, h, step, blocks); st != 0)
    return st;
  const int nc = component_count(row, source);
  // One list serves both the extremes and the lines, so both follow main model, left column, right
  // column.
  const BlockUse order[] = {{&blocks.main, nc}, {&blocks.left, nc}, {&blocks.right, nc}};
  write_component_vectors(out, set_id, source, row, order, order);
  return 0;
}

std::int32_t solid_partner(std::int32_t kind) {
  switch (kind) {
    case 105:
      return 121;
    case 121:
      return 105;
    case 113:
      return 131;
    case 131:
      return 113;
    default:
      return 0;
  }
}

int write_solid_vectors(NeutralFile& out, const ResultFile& file, ResultReader& reader,
                        ResultSource source, const ResultKind& plane, const ResultKind& partner,
                        std::size_t h, std::int32_t step, std::int32_t set_id) {
  KindBlocks blocks, solids;
  if (const int st = gather_kind_blocks(file, reader, source, plane, h, step, blocks); st != 0)
    return st;
  const HeaderFormat& format = header_format(source);
  ResultHeader found;
  if (source == ResultSource::Snapshots) {
    // Snapshot partner blocks come from its headers at the step, main-model blocks only, with the
    // last one read kept.
    if (const auto r = next_header(file, format, partner.kind, step, 0, found))
      if (const int st = gather_kind_blocks(file, reader, source, partner, *r, step, solids, true);
          st != 0)
        return st;
  } else {
    // Only the first header whose count can be read, and only when it is
    // the main model's.
    std::optional<std::size_t> r = next_header(file, format, partner.kind, step, 0, found);
    // Headers whose data record has no readable leading count are passed, so the first header with
    // a count decides.
    while (r && !file.leading_int(*r + 1))
      r = next_header(file, format, partner.kind, step, *r + 1, found);
    if (r && block_sub_type(found.sub_type) == kMainModel) {
      switch (reader.read(file, *r + 1, source, partner, kMainModel, solids.main)) {
        case ResultReader::Outcome::Unreadable:
          // Data record index *r + 1, counted from 1, is record *r + 2.
          note_result_loss(file.unit(), {.loss = Loss::DataUnreadable,
                                         .record = std::int64_t(*r) + 2,
                                         .kind = partner.kind,
                                         .sub_type = kMainModel});
          break;
        case ResultReader::Outcome::Failed:
          return reader.status();
        // Taken fills solids.main directly; a missing count leaves solids.main as it was, with no
        // loss noted.
        default:
          break;
      }
    }
  }
  const int np = component_count(plane, source), nt = component_count(partner, source);
  const BlockUse merge[] = {
      {&blocks.main, np}, {&blocks.left, np}, {&blocks.right, np}, {&solids.main, nt}};
  const BlockUse lines[] = {
      {&blocks.main, np}, {&solids.main, nt}, {&blocks.left, np}, {&blocks.right, np}};
  write_component_vectors(out, set_id, source, plane, merge, lines);
  return 0;
}

}  // namespace rada::neutral
