#include "neutral/element_results.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "deck/deck_model.hpp"
#include "io/record_io.hpp"
#include "nastran_export/export_tables.hpp"
#include "neutral/result_blocks.hpp"
#include "neutral/result_losses.hpp"
#include "neutral/result_warnings.hpp"
#include "neutral/vector_catalogue.hpp"
#include "services/helpers.hpp"
#include "services/messages.hpp"
#include "services/road_services.hpp"
#include "services/unit_numbers.hpp"

namespace rada::neutral {

namespace {

constexpr int kUnit = kUnitF06;
constexpr int kCounts = 18;
constexpr int kOlderCounts = 13;
constexpr int kMaxColumns = 19;

// The element families converted, each a row: its block kind, its
// columns, which reals of the second record are its previous values, its
// derived columns, and where the deck and the export keep its element
// numbers and their NASTRAN identifiers. (Where the count record counts it
// is the count record's own table, below.)
struct Family {
  std::int32_t kind;
  ElementFamily family;
  int columns;
  std::array<int, 6> previous;  // reals r1..r7 of the second record, 0 after the last
  std::array<DerivedColumn, 9> derived;
  int derived_count;
  const Column<std::int32_t>& (*numbers)(const DeckModel&);
  RenumberedFamily RenumberTable::*renumbered;
};
constexpr Family kFamilies[] = {
    {1,
     ElementFamily::Solid,
     16,
     {2, 3, 6, 7, 0, 0},
     {{{11, 5, 4, false},
       {12, 9, 8, false},
       {13, 5, 1, true},
       {14, 6, 2, true},
       {15, 9, 3, true},
       {16, 10, 4, true}}},
     6,
     [](const DeckModel& m) -> const Column<std::int32_t>& { return m.solid_table.solid_no; },
     &RenumberTable::solid},
    {11,
     ElementFamily::JointA,
     19,
     {2, 3, 4, 5, 6, 7},
     {{{11, 2, 1, false},
       {12, 5, 4, false},
       {13, 8, 7, false},
       {14, 2, 1, true},
       {15, 3, 2, true},
       {16, 5, 3, true},
       {17, 6, 4, true},
       {18, 8, 5, true},
       {19, 9, 6, true}}},
     9,
     [](const DeckModel& m) -> const Column<std::int32_t>& { return m.jointa_table.jointa_no; },
     &RenumberTable::jointa},
    {13,
     ElementFamily::JointB,
     17,
     {2, 3, 5, 6, 7, 0},
     {{{11, 5, 4, false},
       {12, 9, 8, false},
       {13, 5, 1, true},
       {14, 6, 2, true},
       {15, 7, 3, true},
       {16, 9, 4, true},
       {17, 10, 5, true}}},
     7,
     [](const DeckModel& m) -> const Column<std::int32_t>& { return m.jointb_table.jointb_no; },
     &RenumberTable::jointb},
};
constexpr const Family& kSolidFamily = kFamilies[0];
constexpr std::span<const Family> kJointFamilies = std::span(kFamilies).subspan(1);

// Besides the families' blocks, those of this kind (not converted) have two
// records per element; every other kind has one.
constexpr std::int32_t kTwoRecordKindPassedOver = 8;

// The count record, a row per position (from 1): the deck's count that the
// position is compared with (none for 1 and 14) and, where it counts a
// family converted, that family.
struct CountPosition {
  std::int32_t DeckModel::*deck = nullptr;
  const Family* family = nullptr;
};
constexpr CountPosition kCountRecord[kCounts + 1] = {
    {},  // positions count from 1
    {},
    {&DeckModel::nsolel, &kSolidFamily},
    {&DeckModel::nbeael},
    {&DeckModel::nsprel},
    {&DeckModel::nwatel},
    {&DeckModel::nwsiel},
    {&DeckModel::nstsel},
    {&DeckModel::nrigel},
    {&DeckModel::nmatx},
    {&DeckModel::ndashp},
    {&DeckModel::njona, &kJointFamilies[0]},
    {&DeckModel::njonb, &kJointFamilies[1]},
    {&DeckModel::mdlm},
    {},
    {&DeckModel::nsolel3},
    {&DeckModel::nbeael3},
    {&DeckModel::nstsel3},
    {&DeckModel::nsprel2},
};

// The position of the count record that counts `family`.
constexpr int count_position(const Family& family) {
  for (int k = 1; k <= kCounts; ++k)
    if (kCountRecord[k].family == &family) return k;
  return 0;
}

// Every family converted has its position, compared with a deck count.
constexpr bool every_family_counted() {
  for (const Family& f : kFamilies)
    if (const int k = count_position(f); k == 0 || kCountRecord[k].deck == nullptr) return false;
  return true;
}
static_assert(every_family_counted(),
              "a family converted without its position in the count record");

// The family whose blocks are of `kind`; null for any other kind.
const Family* family_of(std::int32_t kind) {
  for (const Family& f : kFamilies)
    if (f.kind == kind) return &f;
  return nullptr;
}

// The joint family whose blocks are of `kind`; null for any other kind.
const Family* joint_family_of(std::int32_t kind) {
  const Family* f = family_of(kind);
  return f == &kSolidFamily ? nullptr : f;
}

// The deck's count of `family`'s elements.
std::int32_t deck_count(const DeckModel& m, const Family& family) {
  return m.*kCountRecord[count_position(family)].deck;
}

// The elements of one block as read: their ids and their columns.
struct Block {
  std::vector<std::int32_t> ids;
  std::vector<double> values;  // kMaxColumns per element
  double value(std::size_t i, int column) const {
    return values[i * kMaxColumns + std::size_t(column - 1)];
  }
};

// Passes over `records` records; returns the status of the first read
// that fails.
int pass_records(std::int64_t records) {
  for (std::int64_t k = 0; k < records; ++k)
    if (int st = io::read_binary(kUnit, {}); st != 0) return st;
  return 0;
}

// Reads the n elements of a block of `family`, each given its id by
// `id_of` (kNoEntity leaves it out). A block that ends before its n
// elements keeps those read, and the loss is noted; after a record too
// short for its items the rest of the block is passed over, so that the
// next read takes the next block header. Returns 0, or the status of a
// read that the system refused.
template <class IdOf>
int read_block(const Family& family, std::int32_t n, IdOf id_of, Block& b) {
  for (std::int32_t i = 0; i < n; ++i) {
    std::int32_t number = 0, unused[11], unused_second[2];
    double first[10], second[7];
    std::int64_t records_left = 2 * (std::int64_t(n) - i);
    int st =
        io::read_binary(kUnit, {number, std::span<std::int32_t>(unused), std::span<double>(first)});
    if (st == 0) {
      --records_left;
      st = io::read_binary(kUnit,
                           {std::span<std::int32_t>(unused_second), std::span<double>(second)});
    }
    if (st != 0) {
      const LostRecord short_block{
          .loss = Loss::ElementBlockShort, .kind = family.kind, .taken = i, .count = n};
      if (const std::int32_t refusal = account_for_needed_read(kUnit, st, short_block))
        return refusal;
      // Only a record too short for its items leaves the file where the
      // rest of the block can be passed over.
      if (st != io::kEndOfFile && io::cut_record(kUnit) == 0)
        return report_if_refused(kUnit, pass_records(records_left - 1));
      return 0;
    }
    const std::int32_t id = id_of(number);
    if (id == kNoEntity) continue;
    b.ids.push_back(id);
    const std::size_t at = b.values.size();
    b.values.resize(at + kMaxColumns, 0.0);
    std::span<double> row(&b.values[at], kMaxColumns);
    std::copy_n(first, 10, row.begin());
    double previous[6] = {};
    for (int k = 0; k < 6; ++k)
      if (family.previous[std::size_t(k)] != 0)
        previous[k] = second[family.previous[std::size_t(k)] - 1];
    derive_columns(
        row, previous,
        std::span<const DerivedColumn>(family.derived.data(), std::size_t(family.derived_count)));
  }
  return 0;
}

// The extremes of a column over the elements whose id passes `kept`.
template <class Kept>
ColumnExtremes column_extremes(const Block& b, int column, Kept kept) {
  std::vector<double> values;
  std::vector<std::int32_t> ids;
  for (std::size_t i = 0; i < b.ids.size(); ++i) {
    if (!kept(b.ids[i])) continue;
    values.push_back(b.value(i, column));
    ids.push_back(b.ids[i]);
  }
  return extremes_of(values, ids);
}

// The free-field column that carries the title of solid column j.
int layer_column_of(int title) {
  for (int c = 1; c <= kLayerColumns; ++c)
    if (ff02_title(c) == title) return c;
  return 0;
}

// The layers of a side written into a solid vector: those of its first
// min(deck layers, file layers) rows that have an id.
void add_layers(const FreeFieldSide& side, std::int32_t layers, int column,
                std::vector<std::pair<std::int32_t, double>>& lines) {
  if (!side.present) return;
  const std::int32_t rows = std::min(layers, side.count);
  for (std::int32_t i = 0; i < rows; ++i)
    if (side.keys[std::size_t(i)] != kNoEntity)
      lines.emplace_back(side.keys[std::size_t(i)], side.value(std::size_t(i), column));
}

// Passes over the records of a block that is not converted.
int pass_over(std::int32_t kind, std::int32_t n) {
  const std::int64_t per = family_of(kind) != nullptr || kind == kTwoRecordKindPassedOver ? 2 : 1;
  return pass_records(per * std::int64_t(n));
}

// The solid vectors: the solid block's elements (id 0 and above), then the
// free-field layers of each side.
void write_solid_vectors(NeutralFile& out, const Block* solids, const FreeFieldResults& ff) {
  const DeckModel& m = model();
  const bool ff_present = ff.left.present || ff.right.present;
  std::vector<std::pair<std::int32_t, double>> lines;
  for (int j = 1; j <= kSolidFamily.columns; ++j) {
    const int title = elem06_title(ElementFamily::Solid, j);
    if (title == 0) continue;
    const int column = layer_column_of(title);
    ColumnExtremes x;
    // Without a deck model the free-field layers stay out of the solid
    // extremes, and the solids hold none either.
    if (solids != nullptr) {
      if (!(m.ndpt == 0 && ff_present))
        x = column_extremes(*solids, j, [](std::int32_t id) { return id > 0; });
      if (m.ndpt > 0)
        for (const FreeFieldSide* side : {&ff.left, &ff.right})
          if (side->present) x.merge(side->extremes[std::size_t(column - 1)]);
    } else {
      for (const FreeFieldSide* side : {&ff.left, &ff.right})
        if (side->present) x.merge(side->extremes[std::size_t(column - 1)]);
    }
    lines.clear();
    if (solids != nullptr)
      for (std::size_t i = 0; i < solids->ids.size(); ++i)
        if (solids->ids[i] >= 0) lines.emplace_back(solids->ids[i], solids->value(i, j));
    add_layers(ff.left, m.ffctrl.layer1, column, lines);
    add_layers(ff.right, m.ffctrl.layer2, column, lines);
    write_element_vector(out, title, x, true, lines);
  }
}

void write_joint_vectors(NeutralFile& out, const Family& family, const Block& b) {
  std::vector<std::pair<std::int32_t, double>> lines;
  for (int j = 1; j <= family.columns; ++j) {
    const int title = elem06_title(family.family, j);
    if (title == 0) continue;
    lines.clear();
    for (std::size_t i = 0; i < b.ids.size(); ++i) lines.emplace_back(b.ids[i], b.value(i, j));
    write_element_vector(out, title, column_extremes(b, j, [](std::int32_t) { return true; }),
                         false, lines);
  }
}

// The count record's counts at positions 1..18.
using Counts = std::array<std::int32_t, kCounts + 1>;

// The count record's count of `family`'s elements.
std::int32_t counted(const Counts& c, const Family& family) {
  return c[std::size_t(count_position(family))];
}

// Passes over the two leading records and reads the count record: 18
// counts, or 13 in the older form (the others are then 0). A file that
// cannot give them (it ends or is cut before, or its count record is too
// short for either form) leaves `counts` empty, its loss noted: no element
// block is converted then, but the free-field layers still are. Returns 0,
// or the status of a read that the system refused.
std::int32_t read_counts(std::optional<Counts>& counts) {
  int st = io::read_binary(kUnit, {});
  if (st == 0) st = io::read_binary(kUnit, {});
  std::string bytes;
  std::int32_t length = 0;
  if (st == 0) st = io::skim_binary(kUnit, kCounts * 4, bytes, length);
  if (st != 0) return account_for_needed_read(kUnit, st);
  const int given = length >= kCounts * 4        ? kCounts
                    : length >= kOlderCounts * 4 ? kOlderCounts
                                                 : 0;
  if (given == 0) {
    note_result_loss(kUnit, {Loss::TooShort, io::record_number(kUnit)});
    return 0;
  }
  counts.emplace();
  std::memcpy(&(*counts)[1], bytes.data(), std::size_t(given) * 4);
  return 0;
}

// The families converted, as the count record counts them and as the
// reading of the blocks meets them: which the count record counts (a
// positive count), which have come (converted, or passed over in the look
// for the solids), and which were converted, whose vectors are not written
// again. The reading ends at the converted block that makes as many as
// there are families counted. A joint family counted that has not come when
// the file ends is lost.
class FamilyTally {
 public:
  explicit FamilyTally(const Counts& c) {
    for (const Family& f : kFamilies) counted_[index(f)] = counted(c, f) > 0;
    families_counted_ = int(std::count(counted_.begin(), counted_.end(), true));
  }

  // A block of `kind` came and was passed over in the look for the solids.
  void note_passed_over(std::int32_t kind) {
    if (const Family* f = family_of(kind)) come_[index(*f)] = true;
  }
  // A block of `family` was converted.
  void note_converted(const Family& family) {
    come_[index(family)] = converted_[index(family)] = true;
    ++blocks_converted_;
  }

  bool converted(const Family& family) const { return converted_[index(family)]; }
  // Whether the blocks converted are as many as the families counted: asked
  // after each block converted, it holds at the one that ends the reading.
  // (With none counted, or once more blocks are converted than counted, the
  // reading goes on to the end of the file.)
  bool as_many_converted_as_counted() const { return blocks_converted_ == families_counted_; }
  // Whether a joint family counted has not come.
  bool joints_awaited() const {
    for (const Family& f : kJointFamilies)
      if (counted_[index(f)] && !come_[index(f)]) return true;
    return false;
  }

 private:
  static std::size_t index(const Family& f) { return std::size_t(&f - kFamilies); }
  std::array<bool, std::size(kFamilies)> counted_{}, come_{}, converted_{};
  int families_counted_ = 0;
  int blocks_converted_ = 0;
};

}  // namespace

int write_element_result_vectors(NeutralFile& out, FreeFieldResults& free_field) {
  const DeckModel& m = model();
  const RenumberTable& renum = renumber_table();
  std::optional<Counts> counts;
  if (const std::int32_t refusal = read_counts(counts); refusal != 0) return refusal;

  int match_state = 0;
  if (counts) {
    const Counts& c = *counts;
    bool differ = false;
    for (int k = 1; k <= kCounts; ++k) {
      const CountPosition& p = kCountRecord[k];
      if (p.deck == nullptr || c[std::size_t(k)] == m.*p.deck) continue;
      // A static deck's solids are not compared.
      if (p.family == &kSolidFamily && m.type.type_static == 1) continue;
      differ = true;
    }
    if (differ) warn_element_counts();
    const std::int32_t deck_solids = deck_count(m, kSolidFamily);
    match_state = counted(c, kSolidFamily) == deck_solids ? 0 : deck_solids == 0 ? 2 : 1;
  }
  FamilyTally families(counts.value_or(Counts{}));
  // A block header that cannot be read leaves the file where no later
  // header can be told: the blocks after it are left out, not read out of
  // step.
  bool blocks_readable = counts.has_value();

  // The first block of plane solids.
  Block solids;
  bool solid_block = false;
  if (counts && counted(*counts, kSolidFamily) > 0) {
    for (;;) {
      std::int32_t kind = 0, n = 0;
      int st = io::read_binary(kUnit, {kind, n});
      if (st == 0 && kind != kSolidFamily.kind) {
        if (st = pass_over(kind, n); st == 0) {
          families.note_passed_over(kind);
          continue;
        }
      }
      // A header, or a block passed over, that cannot be read ends the look
      // for the solids the count record promises, and the reading of blocks.
      if (st != 0) {
        if (const std::int32_t refusal = account_for_needed_read(kUnit, st); refusal != 0)
          return refusal;
        blocks_readable = false;
        break;
      }
      const FirstIndex numbers(deck_count(m, kSolidFamily), kSolidFamily.numbers(m).span());
      const Column<std::int32_t>& nastran = (renum.*kSolidFamily.renumbered).elem;
      const std::int32_t refusal = read_block(
          kSolidFamily, n,
          [&](std::int32_t number) -> std::int32_t {
            if (match_state == 2) return number;
            const std::int32_t q = numbers.find(number);
            if (q > 0 && q <= nastran.size()) return nastran(q);
            if (match_state == 1) return -std::abs(number);
            // The counts agree and the deck does not know it.
            static const io::Layout kUnknown("(A,I0,A)");
            warn_result(
                compose_line(kUnknown,
                             {"WARNING ! SOLID ELEMENT NO. ", number,
                              " OF OUTPUT DATA (.f06) IS NOT IN INPUT DATA. IT IS LEFT OUT."},
                             120));
            return kNoEntity;
          },
          solids);
      if (refusal != 0) return refusal;
      solid_block = true;
      families.note_converted(kSolidFamily);
      break;
    }
  }
  if (solid_block || free_field.left.present || free_field.right.present)
    write_solid_vectors(out, solid_block ? &solids : nullptr, free_field);
  free_field = {};

  // The joint blocks, from where the solid pass left the file: after the
  // count record when no solids were counted. The file is not read again
  // from its first record then, as it would be for a pass that has to start
  // over: the two leading records and the count record are no block
  // headers, and read as such they would pass over the joint blocks (or
  // take a leading record's numbers for a block), losing the joint vectors.
  if (!blocks_readable ||
      std::ranges::all_of(kJointFamilies, [&](const Family& f) { return counted(*counts, f) < 0; }))
    return 0;
  for (;;) {
    std::int32_t kind = 0, n = 0;
    if (const int st = io::read_binary(kUnit, {kind, n}); st != 0) {
      // The end of the file ends the pass; it loses what the count record
      // promises and did not come.
      if (families.joints_awaited()) return account_for_needed_read(kUnit, st);
      return report_if_refused(kUnit, st);
    }
    // A family's vectors are written once: a later block of it is passed
    // over, as a second block of solids is.
    const Family* family = joint_family_of(kind);
    if (family == nullptr || families.converted(*family)) {
      // A record that cannot be passed over shows at the next header, unless
      // the file itself refused it.
      if (const int st = pass_over(kind, n); st != 0)
        if (const std::int32_t refusal = report_if_refused(kUnit, st); refusal != 0) return refusal;
      continue;
    }
    const FirstIndex numbers(deck_count(m, *family), family->numbers(m).span());
    const Column<std::int32_t>& nastran = (renum.*family->renumbered).elem;
    Block joints;
    const std::int32_t refusal = read_block(
        *family, n,
        [&](std::int32_t number) {
          const std::int32_t q = numbers.find(number);
          return q > 0 && q <= nastran.size() ? nastran(q) : number;
        },
        joints);
    if (refusal != 0) return refusal;
    write_joint_vectors(out, *family, joints);
    families.note_converted(*family);
    if (families.as_many_converted_as_counted()) return 0;
  }
}

}  // namespace rada::neutral
