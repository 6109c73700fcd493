#include "neutral/free_field_results.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "deck/deck_model.hpp"
#include "io/record_io.hpp"
#include "nastran_export/export_tables.hpp"
#include "neutral/result_blocks.hpp"
#include "neutral/result_losses.hpp"
#include "neutral/vector_catalogue.hpp"
#include "services/dialogue_state.hpp"
#include "services/helpers.hpp"
#include "services/road_services.hpp"
#include "services/unit_numbers.hpp"

namespace rada::neutral {

namespace {

constexpr int kUnit = kUnitF02;
constexpr double kPresent = 0.999;  // a header value beyond it announces a block to pass over

// A first layer record holds an integer, six integers, a real and eight
// reals, framed by 8 bytes; a second layer record at least its five column
// values.
constexpr std::int64_t kFirstLayerBytes = 4 + 24 + 8 + 64 + 8;
constexpr std::int32_t kSecondLayerValues = 5;

constexpr DerivedColumn kDerived[] = {
    {14, 10, 3, false}, {15, 12, 6, false}, {16, 10, 1, true},
    {17, 11, 2, true},  {18, 12, 3, true},  {19, 13, 4, true},
};

// What a side of the deck gives: its layer count, the type and number of
// each layer record, and the column elements the export made of them.
struct DeckSide {
  std::int32_t& count;
  const Column<std::int32_t>& type;
  const Column<std::int32_t>& number;
  const Column<std::int32_t>& eid;
};

DeckSide deck_side(bool left) {
  DeckModel& m = model();
  const FreeFieldColumn& f = free_field_column();
  if (left)
    return {m.ffctrl.layer1, m.ffleft_table.ffleft_type, m.ffleft_table.ffleft_no,
            f.ffcol_left_eid};
  return {m.ffctrl.layer2, m.ffright_table.ffright_type, m.ffright_table.ffright_no,
          f.ffcol_right_eid};
}

std::int32_t at(const Column<std::int32_t>& c, std::int32_t i, std::int32_t otherwise) {
  return i >= 1 && i <= c.size() ? c(i) : otherwise;
}

// The key of layer i (from 1) of layer number `layer`; warns once per side
// of a layer number that the deck does not know.
std::int32_t layer_key(const DeckSide& deck, std::int32_t deck_count, const FirstIndex& numbers,
                       std::int32_t i, std::int32_t layer, int match_state, bool& warned) {
  if (deck_count == 0) return layer;
  if (at(deck.type, i, 0) == -100) return kNoEntity;  // the record that closes the side
  const std::int32_t q = numbers.find(layer);
  if (q > 0) return at(deck.eid, q, layer);
  if (match_state != 0) return layer;
  // Counts that agree and a layer the deck does not have: it is left out.
  if (!warned) warn_layer_counts();
  warned = true;
  return kNoEntity;
}

// What reading a side gave: its status (not 0: the file is read no
// further), the status of a failure that ends the run (reported already),
// and how the file's layer count matched the deck's (0 equal, 1 different,
// 2 the deck has none).
struct SideRead {
  int status = 0;
  std::int32_t ended = 0;
  int match_state = 0;
};

// The layers, the count record and the blocks passed over of one side whose
// side record has just been read. A record the side needs and cannot take
// ends it with the layers read so far, which keep their ids (a read the
// file itself refused ends the run); what is lost is noted for the file.
SideRead read_side(FreeFieldSide& side, bool left, const double (&announced)[3], std::int32_t n,
                   std::int32_t deck_count) {
  SideRead out;
  // Every needed read goes through here: false when it failed, the side's
  // status and whether the run ends with it set.
  auto taken = [&out](int st) {
    if (st == 0) return true;
    out.status = st;
    out.ended = account_for_needed_read(kUnit, st);
    return false;
  };
  const DeckSide deck = deck_side(left);
  out.match_state = n == deck_count ? 0 : deck_count == 0 ? 2 : 1;
  const std::int32_t rows = deck_count == 0 ? n : std::min(n, deck_count);
  // The layers' storage grows with the layers read: a count that the file
  // cannot hold must not drive a huge allocation.
  const std::int64_t room =
      std::clamp<std::int64_t>(io::remaining_bytes(kUnit) / kFirstLayerBytes, 0, std::max(n, 0));
  side.count = 0;
  side.keys.clear();
  side.keys.reserve(std::size_t(room));
  side.values.clear();
  side.values.reserve(std::size_t(room) * kLayerColumns);
  side.extremes = {};

  // Answer 4 offsets the layer numbers it takes as ids.
  const DialogueState& d = dialogue();
  const std::int64_t offset =
      d.opt_ff_id_offset > 0
          ? std::int64_t(d.opt_ff_id_offset) + (left ? 0 : std::int64_t(d.opt_ff_column_offset))
          : 0;
  const FirstIndex numbers(rows, deck.number.span());
  bool warned = false;
  for (std::int32_t i = 1; i <= n; ++i) {
    std::int32_t layer = 0, unused[6];
    double unused_real = 0.0, columns[8];
    if (!taken(io::read_binary(kUnit, {layer, std::span<std::int32_t>(unused), unused_real,
                                       std::span<double>(columns)})))
      return out;
    std::int32_t key =
        i <= rows ? layer_key(deck, deck_count, numbers, i, layer, out.match_state, warned) : 0;
    if (offset > 0 && key != kNoEntity) {
      const std::optional<std::int32_t> id = offset_id(key, offset, io::unit_file_name(kUnit));
      if (!id) {
        out.status = out.ended = kIdBeyondRange;
        return out;
      }
      key = *id;
    }
    side.keys.push_back(key);
    side.values.insert(side.values.end(), std::begin(columns), std::end(columns));
    side.values.resize(side.values.size() + (kLayerColumns - 8), 0.0);
    side.count = i;
  }

  // The second records: columns 9 to 13, a real not used, and the four
  // previous values, which count as 0 when the record stops short of them;
  // one the side cannot take at all only loses its values.
  std::string bytes;
  for (std::int32_t i = 1; i <= n; ++i) {
    std::int32_t length = 0;
    double reals[10] = {};
    if (taken(io::skim_binary(kUnit, sizeof reals, bytes, length))) {
      const std::size_t whole =
          length >= std::int32_t(sizeof reals) ? 10 : std::min<std::size_t>(bytes.size() / 8, 5);
      std::memcpy(reals, bytes.data(), whole * sizeof(double));
      if (whole < kSecondLayerValues)
        note_result_loss(kUnit, {Loss::TooShort, io::record_number(kUnit)});
    } else if (out.ended != 0) {
      return out;
    }
    out.status = 0;
    std::span<double> row(&side.values[std::size_t(i - 1) * kLayerColumns], kLayerColumns);
    std::copy_n(reals, 5, row.begin() + 8);
    derive_columns(row, std::span<const double>(reals + 6, 4), kDerived);
  }

  std::int32_t m = 0;
  if (!taken(io::read_binary(kUnit, {m}))) return out;
  // The blocks announced by the header: a failure in the first ends its
  // passing (every later read would fail too) and stays the side's status;
  // in the others it ends the side.
  for (int block = 0; block < 3; ++block) {
    if (announced[block] <= kPresent) continue;
    for (std::int32_t k = 0; k < m; ++k) {
      if (taken(io::read_binary(kUnit, {}))) continue;
      if (out.ended != 0 || block != 0) return out;
      break;
    }
  }

  std::vector<double> kept;
  std::vector<std::int32_t> ids;
  for (int c = 1; c <= kLayerColumns; ++c) {
    if (ff02_title(c) == 0) continue;
    kept.clear();
    ids.clear();
    for (std::int32_t i = 0; i < rows; ++i) {
      if (side.keys[std::size_t(i)] == kNoEntity) continue;
      kept.push_back(side.value(std::size_t(i), c));
      ids.push_back(side.keys[std::size_t(i)]);
    }
    side.extremes[std::size_t(c - 1)] = extremes_of(kept, ids);
  }
  return out;
}

}  // namespace

int read_free_field_results(FreeFieldResults& results) {
  results = {};
  double announced[3] = {};
  if (int st = io::read_binary(kUnit, {std::span<double>(announced)}); st != 0)
    return account_for_needed_read(kUnit, st);

  // The deck's counts as they stand before any is taken from the file.
  const std::int32_t deck_left = model().ffctrl.layer1, deck_right = model().ffctrl.layer2;
  int state[2] = {-1, -1};  // match state of each side read
  for (int sides = 0; sides < 2;) {
    std::int32_t code = 0, n = 0;
    if (int st = io::read_binary(kUnit, {code, n}); st != 0) {
      // The end of the file after a side is a file of one side, unless a
      // side is still to come: a first one, or one the deck has layers on.
      // Whatever ends the reading here, the sides read before are kept.
      const bool awaited =
          sides == 0 || (state[0] < 0 && deck_left > 0) || (state[1] < 0 && deck_right > 0);
      if (st != io::kEndOfFile || awaited)
        if (const std::int32_t ended = account_for_needed_read(kUnit, st); ended != 0) return ended;
      break;
    }
    if (code != 1 && code != 2) continue;
    const bool left = code == 1;
    const std::int32_t deck = left ? deck_left : deck_right;
    const std::int32_t other = left ? deck_right : deck_left;
    if (n != deck) warn_layer_counts();
    FreeFieldSide& side = left ? results.left : results.right;
    side = {};
    side.present = true;
    ++sides;
    const SideRead read = read_side(side, left, announced, n, deck);
    state[left ? 0 : 1] = read.match_state;
    if (read.ended != 0) return read.ended;
    if (read.status != 0) break;
    if (other <= 0 && deck > 0) break;
  }

  // A side the deck has no layers on takes the file's.
  if (state[0] == 2) model().ffctrl.layer1 = results.left.count;
  if (state[1] == 2) model().ffctrl.layer2 = results.right.count;
  return 0;
}

}  // namespace rada::neutral
