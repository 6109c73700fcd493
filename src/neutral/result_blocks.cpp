#include "neutral/result_blocks.hpp"

#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "deck/deck_model.hpp"
#include "io/blanks.hpp"
#include "nastran_export/export_tables.hpp"
#include "neutral/multiplication_factors.hpp"
#include "services/dialogue_state.hpp"
#include "services/messages.hpp"
#include "services/road_services.hpp"

namespace rada::neutral {

namespace {

// The deck numbers of a family, their count, and the NASTRAN ids the export
// gave them.
struct FamilyColumns {
  const Column<std::int32_t>* numbers = nullptr;
  std::int32_t count = 0;
  const Column<std::int32_t>* nastran = nullptr;
};

FamilyColumns family_columns(IdFamily family) {
  const DeckModel& m = model();
  const RenumberTable& r = renumber_table();
  switch (family) {
    case IdFamily::Solid:
      return {&m.solid_table.solid_no, m.nsolel, &r.solid.elem};
    case IdFamily::Beam:
      return {&m.beam_table.beam_no, m.nbeael, &r.beam.elem};
    case IdFamily::Spring:
      return {&m.spring_table.spring_no, m.nsprel, &r.spring.elem};
    case IdFamily::Water:
      return {&m.water_table.water_no, m.nwatel, &r.water.elem};
    case IdFamily::Shell:
      return {&m.shell_table.shell_no, m.nstsel, &r.shell.elem};
    case IdFamily::JointB:
      return {&m.jointb_table.jointb_no, m.njonb, &r.jointb.elem};
    case IdFamily::JointA:
      return {&m.jointa_table.jointa_no, m.njona, &r.jointa.elem};
    case IdFamily::Rigid:
      return {&m.rigid_table.rigid_no, m.nrigel, &r.rigid.elem};
    case IdFamily::Solid3d:
      return {&m.solid3d_table.solid3d_no, m.nsolel3, &r.solid3d.elem};
    case IdFamily::Beam3d:
      return {&m.beam3d_table.beam3d_no, m.nbeael3, &r.beam3d.elem};
    case IdFamily::Shell3d:
      return {&m.shell3d_table.shell3d_no, m.nstsel3, &r.shell3d.elem};
    case IdFamily::None:
      break;
  }
  return {};
}

// Entry e (from 1) of a column, or none past its end.
std::int32_t column_at(const Column<std::int32_t>& c, std::int64_t e) {
  return e >= 1 && e <= c.size() ? c(std::int32_t(e)) : kNoEntity;
}

// The generated column of one side, as its free-field blocks count it.
struct ColumnSide {
  std::int32_t count;
  const Column<std::int32_t>& eid;
  const Column<std::int32_t>& n1;
  const Column<std::int32_t>& n2;
  const Column<std::int32_t>& n3;
  const Column<std::int32_t>& n4;
};

ColumnSide column_side(std::int32_t sub_type) {
  const FreeFieldColumn& f = free_field_column();
  if (sub_type == kLeftColumn)
    return {f.ffcol_left_count, f.ffcol_left_eid, f.ffcol_left_n1,
            f.ffcol_left_n2,    f.ffcol_left_n3,  f.ffcol_left_n4};
  return {f.ffcol_right_count, f.ffcol_right_eid, f.ffcol_right_n1,
          f.ffcol_right_n2,    f.ffcol_right_n3,  f.ffcol_right_n4};
}

// Level e of a node line of a column of `count` elements: the first (or
// fourth) node of element e, and below the last element its second (or
// third) node.
std::int32_t level_node(std::int64_t e, std::int32_t count, const Column<std::int32_t>& upper,
                        const Column<std::int32_t>& bottom) {
  if (e >= 1 && e <= count) return column_at(upper, e);
  if (e == std::int64_t(count) + 1) return column_at(bottom, count);
  return kNoEntity;
}

// The extremes of each component over the entities that have an id.
void find_extremes(ResultBlock& b) {
  for (int c = 0; c < b.components; ++c) {
    ComponentExtremes& x = b.extremes[std::size_t(c)];
    for (std::size_t i = 0; i < b.count(); ++i) {
      if (b.ids[i] == kNoEntity) continue;
      const float v = b.value(i, c);
      if (!x.found) {
        x = {true, v, v, std::fabs(v), b.ids[i], b.ids[i], b.ids[i]};
        continue;
      }
      if (v < x.smallest) x.smallest = v, x.id_smallest = b.ids[i];
      if (v > x.largest) x.largest = v, x.id_largest = b.ids[i];
      if (std::fabs(v) > x.magnitude) x.magnitude = std::fabs(v), x.id_magnitude = b.ids[i];
    }
  }
}

}  // namespace

std::optional<std::int32_t> offset_id(std::int32_t id, std::int64_t offset, std::string_view file) {
  const std::int64_t sum = std::int64_t(id) + offset;
  if (sum >= std::numeric_limits<std::int32_t>::min() &&
      sum <= std::numeric_limits<std::int32_t>::max())
    return std::int32_t(sum);
  static const io::Layout kBeyond(
      "(20X,'*** ID ',I0,' OF FILE ',A,' PLUS ITS OFFSET ',I0,' IS BEYOND ',I0,' *** ')");
  report_message(kIdBeyondRange, kBeyond,
                 {id, io::trimmed_right(file).substr(0, 160), offset,
                  std::int64_t(std::numeric_limits<std::int32_t>::max())});
  return std::nullopt;
}

std::int32_t block_sub_type(std::int32_t sub_type) {
  if (sub_type == 14) return kLeftColumn;
  if (sub_type == 15) return kRightColumn;
  return sub_type;
}

std::int32_t ResultReader::nastran_id(IdFamily family, std::int32_t number) {
  const FamilyColumns f = family_columns(family);
  if (f.numbers == nullptr) return number;
  std::optional<FirstIndex>& index = numbers_[std::size_t(family)];
  if (!index) index.emplace(f.count, f.numbers->span());
  const std::int32_t p = index->find(number);
  return p > 0 && p <= f.nastran->size() ? (*f.nastran)(p) : number;
}

bool ResultReader::translate(const ResultKind& row, ResultSource source, std::int32_t sub_type,
                             std::size_t first_line, std::string_view file, ResultBlock& b) {
  if (sub_type == kMainModel) {
    if (row.family == IdFamily::None) return true;
    for (std::int32_t& id : b.ids) id = nastran_id(row.family, id);
    return true;
  }
  if ((sub_type != kLeftColumn && sub_type != kRightColumn) || row.column_ids == ColumnIds::None)
    return true;
  const DialogueState& d = dialogue();
  const bool right = sub_type == kRightColumn;
  const ColumnSide side = column_side(sub_type);
  for (std::size_t i = 0; i < b.count(); ++i) {
    std::int32_t& id = b.ids[i];
    const bool second_line = i >= first_line;
    if (d.opt_ff_id_offset != 0) {
      // Answer 4: numbers counted within the column, offset by side and
      // node line. The maxima file's numbers are offset whatever they are;
      // in the snapshot file a number that counts nothing names nothing.
      const std::int64_t q = row.column_ids == ColumnIds::Elements
                                 ? (right ? 1 : 0)
                                 : (right ? 2 : 0) + (second_line ? 1 : 0);
      if (id <= 0 && source == ResultSource::Snapshots) {
        id = kNoEntity;
        continue;
      }
      const std::optional<std::int32_t> offset =
          offset_id(id, std::int64_t(d.opt_ff_id_offset) + q * d.opt_ff_column_offset, file);
      if (!offset) return false;
      id = *offset;
    } else if (row.column_ids == ColumnIds::Elements) {
      id = id >= 1 && id <= side.count ? column_at(side.eid, id) : kNoEntity;
    } else {
      // A side without a generated column has no node to name.
      id = second_line ? level_node(id, side.count, side.n4, side.n3)
                       : level_node(id, side.count, side.n1, side.n2);
    }
  }
  return true;
}

ResultReader::Outcome ResultReader::read(const ResultFile& file, std::size_t r, ResultSource source,
                                         const ResultKind& row, std::int32_t sub_type,
                                         ResultBlock& b) {
  b.present = false;
  const std::optional<std::int32_t> m = file.leading_int(r);
  if (!m) return Outcome::NoCount;

  const bool column = sub_type == kLeftColumn || sub_type == kRightColumn;
  const bool motion = is_motion(row, source);
  // A free-field block of node motions stores one node line for both.
  const bool half = motion && column;
  const int nc = component_count(row, source);
  const int stored = stored_reals(row, source);
  const std::int64_t h = *m;
  const std::int64_t needed = 4 + 8 * h + 4 * h * stored;
  if (h < 0 || needed > file.length(r)) return Outcome::Unreadable;
  const std::size_t read_count = std::size_t(h);
  const std::size_t n = half ? 2 * read_count : read_count;

  b.components = nc;
  b.ids.assign(n, 0);
  b.values.assign(n * std::size_t(nc), 0.0f);
  b.extremes.assign(std::size_t(nc), ComponentExtremes{});
  second_.resize(read_count);
  stored_.resize(read_count * std::size_t(stored));
  std::int32_t count = 0;
  const io::InItem items[] = {count, std::span<std::int32_t>(b.ids.data(), read_count),
                              std::span<std::int32_t>(second_), std::span<float>(stored_)};
  if (const int st = file.read(r, items); st != io::kOk) {
    status_ = report_if_refused(file.unit(), st);
    return status_ != 0 ? Outcome::Failed : Outcome::Unreadable;
  }

  // The values of each component: the first real of its pair in the maxima
  // file, the one real in the snapshot file; a node kind's total is formed
  // from X, Y and Z.
  const std::size_t step = source == ResultSource::Maxima ? 2 : 1;
  const int kept = row.column_ids == ColumnIds::Levels ? nc - 1 : nc;
  for (std::size_t i = 0; i < read_count; ++i) {
    float* v = &b.values[i * std::size_t(nc)];
    const float* s = &stored_[i * std::size_t(stored)];
    for (int c = 0; c < kept; ++c) v[c] = s[std::size_t(c) * step];
    if (motion) v[nc - 1] = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  }
  if (half) {
    std::copy_n(b.ids.begin(), read_count, b.ids.begin() + std::ptrdiff_t(read_count));
    std::copy_n(b.values.begin(), read_count * std::size_t(nc),
                b.values.begin() + std::ptrdiff_t(read_count * std::size_t(nc)));
  }

  const DialogueState& d = dialogue();
  if (source == ResultSource::Maxima && d.opt_keep_sign == 0)
    for (float& v : b.values) v = std::fabs(v);

  const MultiplicationFactors& f = multiplication_factors();
  for (int c = 0; c < nc; ++c) {
    const int k = factor_of(row, c + 1);
    if (k == 0 || f[std::size_t(k)] == 1.0) continue;
    for (std::size_t i = 0; i < n; ++i) {
      float& v = b.values[i * std::size_t(nc) + std::size_t(c)];
      v = float(double(v) * f[std::size_t(k)]);
    }
  }

  if (!translate(row, source, sub_type, n / 2, file.name(), b)) {
    status_ = kIdBeyondRange;
    return Outcome::Failed;
  }

  // Without a deck model, or for a side whose column was not generated,
  // there is nothing to hold an extreme.
  const FreeFieldColumn& ff = free_field_column();
  const bool no_extremes = model().ndpt == 0 ||
                           (sub_type == kLeftColumn && ff.ffcol_left_count == 0) ||
                           (sub_type == kRightColumn && ff.ffcol_right_count == 0);
  if (!no_extremes) find_extremes(b);
  b.present = true;
  return Outcome::Taken;
}

}  // namespace rada::neutral
