// The output-request sections of an old deck: accelerations, velocities,
// displacements, forces and stresses, for the model and for each side of the
// free field. Their records go to the request file, which nothing reads back;
// what matters to the translation is which cards they use up and which
// cards make it fail.
#include <array>
#include <cstdlib>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "fixed_deck/sections.hpp"

namespace rada {

namespace {

using io::Layout;

// Cards that end a request list.
constexpr std::string_view kListEnds[] = {"ACCE", "VELO", "DISP", "STRE",
                                          "FORC", "MATE", "ELEM", "FREE"};

bool ends_list(std::string_view card) {
  for (std::string_view key : kListEnds)
    if (card.substr(0, 4) == key) return true;
  return false;
}

// Reads the entries of one request list, `decode` taking a card's own
// fields into its entry. A negative number opens a range up to the number
// on the next card; a range that would pass the end of the list is cut
// there. The list ends at a keyword card or when it is full, and the card
// read last is given back to the deck either way. False (reported) when a
// card does not fit.
template <class Entry, class Decode>
bool read_request_list(Translation& t, std::vector<Entry>& list, Decode decode) {
  static const Layout number("(I5)");
  const std::size_t count = list.size();
  std::size_t i = 0;
  while (i < count) {
    const std::string_view card = t.deck.next(80);
    if (ends_list(card)) break;
    Entry& e = list[i++];
    std::int32_t n = 0;
    if (!t.decode(card, number, {n}) || !decode(card, e)) return false;
    e.number = std::abs(n);
    if (n >= 0) continue;
    std::int32_t last = 0;
    if (!t.read_card(number, {last}, 80)) return false;
    for (std::int32_t v = e.number + 1; v <= last && i < count; ++v) {
      list[i] = e;
      list[i++].number = v;
    }
  }
  t.deck.back();
  return true;
}

// ---- accelerations, velocities, displacements ------------------------------

using Flags = std::array<std::int32_t, 6>;
constexpr Flags kNoFlags{};
std::span<const std::int32_t> six(const Flags& f) { return f; }

struct MotionEntry {
  std::int32_t number = 0, second = 0;
  Flags first{}, other{};  // the two flag groups, by position
};

struct MotionReader {
  std::string_view keyword;  // columns 1-4 of its section's card
  int count;                 // which value of the request-count card
  std::string_view header;   // of the model's section
  std::string_view layout;   // the second number (DISP) and the flags
  bool second_number;
  std::array<int, 5> positions;  // of the flags of each group, from 1; 0 ends them
};

constexpr MotionReader kMotionReaders[] = {
    {"ACCE", 0, "ACCELE  ", "(7X,3I1,3X,2I1,2X,3I1,3X,2I1)", false, {1, 2, 3, 5, 6}},
    {"VELO", 1, "VELOCI  ", "(7X,I1,2X,2I1,2X,I1,2X,I1,2X,2I1,2X,I1)", false, {1, 2, 3, 6, 0}},
    {"DISP", 2, "DISPLA  ", "(5X,I5,2X,I1,2X,2I1,2X,I1,2X,I1,2X,2I1,2X,I1)", true, {1, 2, 3, 6, 0}},
};

bool read_motion_requests(Translation& t, const MotionReader& reader, std::int32_t count) {
  const Layout& layout = Layout::cached(reader.layout);
  std::vector<MotionEntry> list(static_cast<std::size_t>(count));
  const bool fits = read_request_list(t, list, [&](std::string_view card, MotionEntry& e) {
    std::array<std::int32_t, 10> flags{};
    int n = 0;
    while (n < 5 && reader.positions[std::size_t(n)] != 0) ++n;
    std::span<std::int32_t> both = std::span<std::int32_t>(flags).first(std::size_t(2 * n));
    const bool ok = reader.second_number ? t.decode(card, layout, {e.second, both})
                                         : t.decode(card, layout, {both});
    for (int k = 0; k < n; ++k) {
      const std::size_t at = std::size_t(reader.positions[std::size_t(k)] - 1);
      e.first[at] = flags[std::size_t(k)];
      e.other[at] = flags[std::size_t(n + k)];
    }
    return ok;
  });
  if (!fits) return false;
  const bool zq2dsh = t.opt.zq2dsh == 1;
  for (const MotionEntry& e : list) {
    // Blocks 1 to 6 of six flags: the two groups in blocks 1 and 3, or the
    // first alone in block 2 with ZQ2DSH.
    if (!t.put_request({e.number, e.second, six(zq2dsh ? kNoFlags : e.first),
                        six(zq2dsh ? e.first : kNoFlags), six(zq2dsh ? kNoFlags : e.other),
                        six(kNoFlags), six(kNoFlags), six(kNoFlags)}))
      return false;
  }
  return true;
}

// ---- forces --------------------------------------------------------------------

// Card pairs: the request with its flags, then a list of up to eight numbers.
bool read_force_requests(Translation& t, std::int32_t count) {
  static const Layout request("(2I5,4X,6I1,4X,6I1)");
  static const Layout numbers("(8I5)");
  for (std::int32_t k = 0; k < count; ++k) {
    std::int32_t e = 0, m = 0;
    Flags first{}, other{};
    if (!t.read_card(request,
                     {e, m, std::span<std::int32_t>(first), std::span<std::int32_t>(other)}, 80))
      return false;
    first[3] = first[4] = other[3] = other[4] = 0;
    std::array<std::int32_t, 8> list{};
    const std::size_t n = m > 0 ? std::size_t(m) : 0;
    const std::string_view card = t.deck.next(80);
    if (n > list.size()) {  // the card has eight fields
      t.refuse(1001, card);
      return false;
    }
    if (!t.decode(card, numbers, {std::span<std::int32_t>(list).first(n)})) return false;
    const bool zq2dsh = t.opt.zq2dsh == 1;
    if (!t.put_request({e, m, six(zq2dsh ? kNoFlags : first), six(zq2dsh ? first : kNoFlags),
                        six(zq2dsh ? kNoFlags : other)}) ||
        !t.put_request({std::span<const std::int32_t>(list).first(n)}))
      return false;
  }
  return true;
}

// ---- stresses ------------------------------------------------------------------

// Which flag (1-6, 0 for none) fills each of the twelve slots of a stress
// record.
using Slots = std::array<std::int8_t, 12>;
constexpr Slots kSolidSlots = {1, 0, 2, 0, 0, 3, 4, 0, 5, 0, 0, 6};
constexpr Slots kSolidSlotsZq2dsh = {0, 0, 0, 0, 1, 2, 0, 0, 0, 4, 5, 0};
constexpr Slots kBeamSlots = {0, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0};
constexpr Slots kSixthInSlotSix = {0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0};
constexpr Slots kSpringSlots = {5, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Slots kSpringSlotsZq2dsh = {0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Slots kRotationalSpringSlots = {0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
constexpr Slots kJointSlots = {0, 0, 2, 0, 3, 0, 0, 0, 5, 0, 6, 0};
constexpr Slots kJointSlotsZq2dsh = {0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 6};

bool put_stress_record(Translation& t, const StressEntry& e, const Slots& slots) {
  std::array<std::int32_t, 12> values{};
  for (std::size_t s = 0; s < slots.size(); ++s)
    if (slots[s] != 0) values[s] = e.flags[std::size_t(slots[s] - 1)];
  return t.put_request({e.number, std::span<const std::int32_t>(values), e.col18});
}

// Element kinds of the model whose stress records share one header.
struct StressKind {
  std::int32_t lo, hi;
  Slots slots, slots_zq2dsh;
};
struct StressGroup {
  std::string_view header;
  std::array<StressKind, 2> kinds;
  int kind_count;
};

constexpr std::int32_t kAnyKind = 2147483647;
constexpr StressGroup kStressGroups[] = {
    {"STSOLD  ", {{{0, kAnyKind, kSolidSlots, kSolidSlotsZq2dsh}}}, 1},
    {"STBEAM  ", {{{-2, -2, kBeamSlots, kSixthInSlotSix}}}, 1},
    {"STSPRG  ",
     {{{-3, -3, kSpringSlots, kSpringSlotsZq2dsh},
       {-4, -4, kRotationalSpringSlots, kRotationalSpringSlots}}},
     2},
    {"STWTER  ", {{{-6, -5, kSixthInSlotSix, kSixthInSlotSix}}}, 1},
    {"STSHEL  ", {{{-9, -9, kSolidSlots, kSolidSlots}}}, 1},
    {"STJONTA ", {{{-12, -11, kJointSlots, kJointSlotsZq2dsh}}}, 1},
    {"STJONTB ", {{{-14, -13, kJointSlots, kJointSlotsZq2dsh}}}, 1},
};

bool read_stress_list(Translation& t, std::vector<StressEntry>& list) {
  static const Layout layout("(9X,6I1,2X,I1)");
  return read_request_list(t, list, [&](std::string_view card, StressEntry& e) {
    return t.decode(card, layout, {std::span<std::int32_t>(e.flags), e.col18});
  });
}

// ---- the loops ---------------------------------------------------------------------

// Cards that belong to the sections after the model's requests.
constexpr std::string_view kModelSections[] = {"MATE", "ELEM", "PROP", "NODA", "MOTI", "FREE"};

bool read_model_section(Translation& t, std::string_view key, std::int32_t count) {
  for (const MotionReader& reader : kMotionReaders) {
    if (key != reader.keyword) continue;
    return t.put_request({reader.header, count}) && read_motion_requests(t, reader, count);
  }
  if (key == "STRE") {
    t.model_stress_read = true;
    return read_stress_list(t, t.model_stress);
  }
  return t.put_request({"FORCE   ", count}) && read_force_requests(t, count);
}

struct SideRequests {
  std::array<std::string_view, 3> headers;  // ACCE, VELO, DISP
  std::string_view stress_header;
  std::array<int, 4> counts;  // ACCE, VELO, DISP, STRE in the free-field request counts
  bool each_once;             // a second section of a kind ends the loop
  bool deco_needs_layers;     // a DECO card of a side without layers ends the loop
  int layers;                 // which layer count
};

constexpr SideRequests kSides[] = {
    {{"FFACCL  ", "FFVELL  ", "FFDSPL  "}, "FFSTRL  ", {1, 4, 7, 10}, true, true, 1},
    {{"FFACCR  ", "FFVELR  ", "FFDSPR  "}, "FFSTRR  ", {2, 5, 8, 11}, false, false, 2},
};

// A free-field side's STRE section, written at once from the side's layers.
bool read_free_field_stresses(Translation& t, const SideRequests& side, std::int32_t count,
                              const OldFreeFieldLayers& layers) {
  std::vector<StressEntry> list(static_cast<std::size_t>(count));
  if (!read_stress_list(t, list) || !t.put_request({side.stress_header, count})) return false;
  for (const StressEntry& e : list) {
    // A request for no layer of the side takes the layout of a soil layer.
    std::int32_t type = 0;
    for (std::size_t k = 0; k < layers.number.size(); ++k)
      if (layers.number[k] == e.number) {
        type = layers.type[k];
        break;
      }
    const bool water = type == -5 || type == -6 || type == -7;
    if (!put_stress_record(t, e,
                           water               ? kSixthInSlotSix
                           : t.opt.zq2dsh == 1 ? kSolidSlotsZq2dsh
                                               : kSolidSlots))
      return false;
  }
  return true;
}

}  // namespace

void run_main_request_loop(Translation& t) {
  static constexpr std::pair<std::string_view, int> kKinds[] = {
      {"ACCE", 0}, {"VELO", 1}, {"DISP", 2}, {"STRE", 3}, {"FORC", 5}};
  const std::int32_t stresses = t.ctl.request_counts[3];
  if (stresses > 0) t.model_stress.assign(std::size_t(stresses), StressEntry{});
  bool taken[std::size(kKinds)] = {};
  std::string_view card;
  while (t.deck.try_next(card)) {
    // A copy: the section readers refill the deck's card buffer.
    const std::string key(card.substr(0, 4));
    bool request = false;
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
      if (key != kKinds[k].first) continue;
      const std::int32_t count = t.ctl.request_counts[std::size_t(kKinds[k].second)];
      if (count <= 0 || taken[k]) {
        t.deck.back();
        return;
      }
      taken[k] = request = true;
      if (!read_model_section(t, key, count)) return;
      break;
    }
    if (request) continue;
    for (std::string_view section : kModelSections) {
      if (key != section) continue;
      t.deck.back();
      return;
    }
  }
}

void write_model_stress_requests(Translation& t) {
  if (t.model_stress.empty()) return;
  // Every request was read, or the deck had no STRE section and there is
  // nothing to write.
  if (!t.model_stress_read) {
    t.model_stress.clear();
    return;
  }
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> kinds_of;  // in table order
  for (const OldElement& e : t.elements) kinds_of[e.no].push_back(e.kind);
  const bool zq2dsh = t.opt.zq2dsh == 1;
  std::vector<std::size_t> requests[2];
  for (const StressGroup& group : kStressGroups) {
    std::size_t total = 0;
    for (int g = 0; g < group.kind_count; ++g) {
      const StressKind& kind = group.kinds[std::size_t(g)];
      requests[g].clear();
      for (std::size_t k = 0; k < t.model_stress.size(); ++k) {
        auto it = kinds_of.find(t.model_stress[k].number);
        if (it == kinds_of.end()) continue;
        for (std::int32_t c : it->second)
          if (c >= kind.lo && c <= kind.hi) requests[g].push_back(k);
      }
      total += requests[g].size();
    }
    if (total == 0) continue;
    if (!t.put_request({group.header, std::int32_t(total)})) return;
    for (int g = 0; g < group.kind_count; ++g) {
      const StressKind& kind = group.kinds[std::size_t(g)];
      for (std::size_t k : requests[g])
        if (!put_stress_record(t, t.model_stress[k], zq2dsh ? kind.slots_zq2dsh : kind.slots))
          return;
    }
  }
  t.model_stress.clear();
}

void run_free_field_request_loop(Translation& t, int side_index, const OldFreeFieldLayers& layers) {
  const SideRequests& side = kSides[side_index];
  bool taken[4] = {};
  std::string_view card;
  while (t.deck.try_next(card)) {
    // A copy: the section readers refill the deck's card buffer.
    const std::string key(card.substr(0, 4));
    if (key == "FREE") {
      t.deck.back();
      return;
    }
    if (key == "DECO") {
      if (side.deco_needs_layers && t.ctl.ff_layer_counts[std::size_t(side.layers)] <= 0) {
        t.deck.back();
        return;
      }
      if (!read_deconvolution_line(t)) return;
      continue;
    }
    static constexpr std::string_view kKinds[] = {"ACCE", "VELO", "DISP", "STRE"};
    for (std::size_t k = 0; k < 4; ++k) {
      if (key != kKinds[k]) continue;
      const std::int32_t count = t.ctl.ff_request_counts[std::size_t(side.counts[k])];
      if (count <= 0 || (side.each_once && taken[k])) {
        t.deck.back();
        return;
      }
      taken[k] = true;
      bool fits;
      if (k < 3) {
        fits = t.put_request({side.headers[k], count}) &&
               read_motion_requests(t, kMotionReaders[k], count);
      } else {
        fits = read_free_field_stresses(t, side, count, layers);
      }
      if (!fits) return;
      break;
    }
  }
}

}  // namespace rada
