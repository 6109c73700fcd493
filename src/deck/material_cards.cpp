// The material cards of the plane model: MSOLID, MBEAM, MSPRG, MWTER,
// MWTERB, MSHELL, MJONTB, MJONTA, MMATX and MDASHP. Each is a row of the
// counted-card reader; MMATX, whose materials take a variable number of lines
// and scatter their values into three matrices, reads its items itself.
#include <algorithm>
#include <array>
#include <new>
#include <span>
#include <utility>

#include "deck/card_readers.hpp"
#include "io/record_io.hpp"

namespace rada {

namespace {

// A '+' line column without a line of its own reads 0.
constexpr int kZero = -1;

// ---- MSOLID -------------------------------------------------------------------

constexpr ItemLineSpec kMsolidLines[] = {{"(I8,5F16.0,I8)", 0, 7}};
// Without a '+' line the item repeats its own g1, g2 and damping.
constexpr PlusLineSpec kMsolidPlus{
    .layout = "(40X,3F16.0)",
    .first = 7,
    .count = 3,
    .default_from = {3, 4, 5, kZero, kZero, kZero, kZero, kZero},
};

const CountedCardSpec kMsolidCard{
    .keyword = "MSOLID  ",
    .slot = 22,
    .count = count_of<&DeckModel::msolid>,
    .columns = table_columns<&DeckModel::msolid_table>,
    .lines = kMsolidLines,
    .plus = &kMsolidPlus,
};

// ---- MBEAM: two lines per item, the second one always there ------------------

constexpr ItemLineSpec kMbeamLines[] = {
    {"(I8,2F16.0,16X,2F16.0)", 0, 5},
    {"(8X,4F16.0)", 5, 4},
};

const CountedCardSpec kMbeamCard{
    .keyword = "MBEAM   ",
    .slot = 23,
    .count = count_of<&DeckModel::mbeam>,
    .columns = table_columns<&DeckModel::mbeam_table>,
    .lines = kMbeamLines,
};

// ---- MSPRG --------------------------------------------------------------------

constexpr ItemLineSpec kMsprgLines[] = {{"(2I8,5F16.0)", 0, 7}};
constexpr PlusLineSpec kMsprgPlus{
    .layout = "(32X,4F16.0)",
    .first = 7,
    .count = 4,
    .default_from = {kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero},
};

const CountedCardSpec kMsprgCard{
    .keyword = "MSPRG   ",
    .slot = 24,
    .count = count_of<&DeckModel::msprg>,
    .columns = table_columns<&DeckModel::msprg_table>,
    .lines = kMsprgLines,
    .plus = &kMsprgPlus,
};

// ---- MWTER, MWTERB ------------------------------------------------------------

constexpr ItemLineSpec kMwterLines[] = {{"(I8,16X,F16.0,16X,F16.0)", 0, 3}};

const CountedCardSpec kMwterCard{
    .keyword = "MWTER   ",
    .slot = 25,
    .count = count_of<&DeckModel::mwter>,
    .columns = table_columns<&DeckModel::mwter_table>,
    .lines = kMwterLines,
};

constexpr ItemLineSpec kMwterbLines[] = {{"(I8,16X,F16.0)", 0, 2}};

const CountedCardSpec kMwterbCard{
    .keyword = "MWTERB  ",
    .slot = 26,
    .count = count_of<&DeckModel::mwterb>,
    .columns = table_columns<&DeckModel::mwterb_table>,
    .lines = kMwterbLines,
};

// ---- MSHELL -------------------------------------------------------------------

constexpr ItemLineSpec kMshellLines[] = {{"(I8,2F16.0,16X,2F16.0)", 0, 5}};

const CountedCardSpec kMshellCard{
    .keyword = "MSHELL  ",
    .slot = 27,
    .count = count_of<&DeckModel::mshell>,
    .columns = table_columns<&DeckModel::mshell_table>,
    .lines = kMshellLines,
};

// ---- MJONTB, MJONTA: two lines per item and an optional '+' line -------------

constexpr ItemLineSpec kMjontbLines[] = {
    {"(I8,4F16.0)", 0, 5},
    {"(8X,I16,3F16.0)", 5, 4},
};
// Without a '+' line the item repeats the last three values of its first line.
constexpr PlusLineSpec kMjontbPlus{
    .layout = "(24X,3F16.0)",
    .first = 9,
    .count = 3,
    .default_from = {2, 3, 4, kZero, kZero, kZero, kZero, kZero},
};

const CountedCardSpec kMjontbCard{
    .keyword = "MJONTB  ",
    .slot = 29,
    .count = count_of<&DeckModel::mjontb>,
    .columns = table_columns<&DeckModel::mjontb_table>,
    .lines = kMjontbLines,
    .plus = &kMjontbPlus,
};

constexpr ItemLineSpec kMjontaLines[] = {
    {"(I8,16X,3F16.0)", 0, 4},
    {"(8X,16X,3F16.0)", 4, 3},
};
// Without a '+' line the third group repeats the first.
constexpr PlusLineSpec kMjontaPlus{
    .layout = "(24X,3F16.0)",
    .first = 7,
    .count = 3,
    .default_from = {1, 2, 3, kZero, kZero, kZero, kZero, kZero},
};

const CountedCardSpec kMjontaCard{
    .keyword = "MJONTA  ",
    .slot = 28,
    .count = count_of<&DeckModel::mjonta>,
    .columns = table_columns<&DeckModel::mjonta_table>,
    .lines = kMjontaLines,
    .plus = &kMjontaPlus,
};

// ---- MMATX: three 12 x 12 matrices per material -------------------------------

constexpr int kOrder = MatrixColumn::kOrder;
constexpr std::size_t kUpperEntries = kOrder * (kOrder + 1) / 2;

std::vector<ColumnRef> mmatx_columns(DeckModel& m) { return {m.mmatx_table.mmatx_no}; }

// The matrices take room only for the materials actually read, up to the
// rows of the number column: each material holds 3456 bytes, so a mistyped
// count would otherwise claim that much per remaining line (or byte) of the
// file before a single line is read. A card read in full ends with every
// matrix at its count.
void clear_mmatx_matrices(DeckModel& m, std::int32_t /*rows*/) {
  m.mmatx_table.mmatx_col25.allocate(0);
  m.mmatx_table.mmatx_col41.allocate(0);
  m.mmatx_table.mmatx_col57.allocate(0);
}

// Makes room for material i; false when the memory is not there.
bool make_room(MmatxTable& t, std::int32_t i) {
  std::int32_t have = t.mmatx_col25.size();
  if (i <= have) return true;
  auto rows = std::int32_t(
      std::min<std::int64_t>(t.mmatx_no.size(), std::max<std::int64_t>(i, 2 * std::int64_t(have))));
  std::array<MatrixColumn, 3> grown;
  try {
    for (MatrixColumn& g : grown) g.allocate(rows);
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::array<MatrixColumn*, 3> matrices{&t.mmatx_col25, &t.mmatx_col41, &t.mmatx_col57};
  for (std::size_t j = 0; j < matrices.size(); ++j) {
    for (std::int32_t k = 1; k <= have; ++k)
      for (int r = 1; r <= kOrder; ++r)
        for (int c = 1; c <= kOrder; ++c) grown[j](k, r, c) = (*matrices[j])(k, r, c);
    *matrices[j] = std::move(grown[j]);
  }
  return true;
}

// One text line of a material: where it puts its three values, and the
// values. A line that did not read stores nothing, since its place and
// values are not all known; a place outside the matrices has no room and is
// refused as a read failure of the card, so that nothing the user wrote is
// dropped without a message.
void store_text_entry(MmatxTable& t, std::int32_t i, int status, int row, int col,
                      const std::array<double, 3>& v, ReadTally& tally) {
  tally.add(status);
  if (status != io::kOk) return;
  if (row < 1 || row > kOrder || col < 1 || col > kOrder || !make_room(t, i)) {
    tally.fail();
    return;
  }
  t.mmatx_col25(i, row, col) = v[0];
  t.mmatx_col41(i, row, col) = v[1];
  t.mmatx_col57(i, row, col) = v[2];
}

// A text material is its first line and every '+' line right after it; each
// line names one place (row, column) of the three matrices. The binary
// record holds the upper triangles row by row, matrix after matrix; the
// entries below the diagonal stay 0 there, as in a text material that does
// not name them.
void read_mmatx_item(DeckModel& m, int unit, bool binary, std::int32_t i, ReadTally& tally) {
  static const io::Layout kFirstLine("(I8,2I8,3F16.0)");
  static const io::Layout kPlusLine("(8X,2I8,3F16.0)");
  static const io::Layout kFirstColumn("(A1)");
  MmatxTable& t = m.mmatx_table;

  if (binary) {
    std::array<double, 3 * kUpperEntries> upper{};
    int st = io::read_binary(unit, {t.mmatx_no(i), std::span<double>(upper)});
    tally.add(st);
    if (st != io::kOk) return;
    if (!make_room(t, i)) {
      tally.fail();
      return;
    }
    std::size_t k = 0;
    for (MatrixColumn* matrix : {&t.mmatx_col25, &t.mmatx_col41, &t.mmatx_col57})
      for (int r = 1; r <= kOrder; ++r)
        for (int c = r; c <= kOrder; ++c) (*matrix)(i, r, c) = upper[k++];
    return;
  }

  int row = 0, col = 0;
  std::array<double, 3> v{};
  int st = io::read(unit, kFirstLine, {t.mmatx_no(i), row, col, v[0], v[1], v[2]});
  store_text_entry(t, i, st, row, col, v, tally);
  while (tally.refused() == 0) {
    char first = ' ';
    int probe = io::read(unit, kFirstColumn, {first});
    if (tally.stopped_by_look(probe)) return;
    (void)io::backspace(unit);
    if (probe != io::kOk || first != '+') return;
    row = col = 0;
    v = {};
    st = io::read(unit, kPlusLine, {row, col, v[0], v[1], v[2]});
    store_text_entry(t, i, st, row, col, v, tally);
  }
}

const CountedCardSpec kMmatxCard{
    .keyword = "MMATX   ",
    .slot = 30,
    .count = count_of<&DeckModel::mmatx>,
    .columns = mmatx_columns,
    .lines = {},
    .allocate_more = clear_mmatx_matrices,
    .read_item = read_mmatx_item,
};

// ---- MDASHP -------------------------------------------------------------------

constexpr ItemLineSpec kMdashpLines[] = {{"(2I8,16X,4F16.0)", 0, 6}};

const CountedCardSpec kMdashpCard{
    .keyword = "MDASHP  ",
    .slot = 31,
    .count = count_of<&DeckModel::mdashp>,
    .columns = table_columns<&DeckModel::mdashp_table>,
    .lines = kMdashpLines,
};

}  // namespace

// ---- entry points ---------------------------------------------------------------

RADA_COUNTED_CARD_ENTRY_POINTS(msolid, kMsolidCard)

RADA_COUNTED_CARD_ENTRY_POINTS(mbeam, kMbeamCard)

RADA_COUNTED_CARD_ENTRY_POINTS(msprg, kMsprgCard)

RADA_COUNTED_CARD_ENTRY_POINTS(mwter, kMwterCard)

RADA_COUNTED_CARD_ENTRY_POINTS(mwterb, kMwterbCard)

RADA_COUNTED_CARD_ENTRY_POINTS(mshell, kMshellCard)

RADA_COUNTED_CARD_ENTRY_POINTS(mjontb, kMjontbCard)

RADA_COUNTED_CARD_ENTRY_POINTS(mjonta, kMjontaCard)

RADA_COUNTED_CARD_ENTRY_POINTS(mmatx, kMmatxCard)

RADA_COUNTED_CARD_ENTRY_POINTS(mdashp, kMdashpCard)

}  // namespace rada
