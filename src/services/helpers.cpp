#include "services/helpers.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "io/blanks.hpp"
#include "io/record_io.hpp"
#include "services/dialogue_state.hpp"

namespace rada {

namespace {

// How many of the caller's elements may be read: its count, but never past
// the end of what it actually handed over.
std::size_t usable(std::int32_t count, std::size_t size) {
  if (count <= 0) return 0;
  return std::min(static_cast<std::size_t>(count), size);
}

}  // namespace

void find_index(std::int32_t value, std::int32_t count, std::span<const std::int32_t> list,
                std::int32_t& position) {
  if (count <= 0) {
    position = 0;
    return;
  }
  const std::size_t n = usable(count, list.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (list[i] == value) {
      position = static_cast<std::int32_t>(i + 1);
      return;
    }
  }
  position = -1;
}

FirstIndex::FirstIndex(std::int32_t count, std::span<const std::int32_t> list)
    : empty_list_(count <= 0) {
  const std::size_t n = usable(count, list.size());
  if (n == 0) return;
  const std::size_t capacity = std::bit_ceil(2 * n);
  shift_ = 64 - std::countr_zero(capacity);
  slots_.assign(capacity, Slot{});
  const std::size_t mask = capacity - 1;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t s = slot_of(list[i]);
    while (slots_[s].position != 0 && slots_[s].value != list[i]) s = (s + 1) & mask;
    // A value seen before keeps its first position.
    if (slots_[s].position == 0) slots_[s] = {list[i], static_cast<std::int32_t>(i + 1)};
  }
}

// Multiplicative hashing: consecutive numbers spread over the whole table.
std::size_t FirstIndex::slot_of(std::int32_t value) const {
  return std::size_t((std::uint64_t(std::uint32_t(value)) * 0x9E3779B97F4A7C15ull) >> shift_);
}

std::int32_t FirstIndex::find(std::int32_t value) const {
  if (empty_list_) return 0;
  if (slots_.empty()) return -1;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t s = slot_of(value);; s = (s + 1) & mask) {
    if (slots_[s].position == 0) return -1;
    if (slots_[s].value == value) return slots_[s].position;
  }
}

void min_max_scan(std::int32_t count, std::span<const double> values, std::int32_t& pos_min,
                  std::int32_t& pos_max, std::int32_t& pos_mag, double& value_min,
                  double& value_max, double& value_mag) {
  const std::size_t n = usable(count, values.size());
  if (n == 0) {
    pos_min = pos_max = pos_mag = 0;
    value_min = value_max = value_mag = 0.0;
    return;
  }
  value_min = value_max = values[0];
  value_mag = std::fabs(values[0]);
  pos_min = pos_max = pos_mag = 1;
  for (std::size_t i = 1; i < n; ++i) {
    const double v = values[i];
    const auto pos = static_cast<std::int32_t>(i + 1);
    if (v > value_max) {
      value_max = v;
      pos_max = pos;
    }
    if (v < value_min) {
      value_min = v;
      pos_min = pos;
    }
    if (std::fabs(v) > value_mag) {
      value_mag = std::fabs(v);
      pos_mag = pos;
    }
  }
}

void squeeze_blanks(std::string& text, std::int32_t& status) {
  status = 0;
  // Removing the blanks one at a time, shifting the rest left each time,
  // ends in this shape: the first 128 non-blank characters side by side,
  // then everything after the 128th exactly as it was, then blanks up to the
  // old end. Build that shape in one forward pass; the write position never
  // overtakes the read position, so the copy can stay in place.
  constexpr std::size_t kGathered = 128;
  const std::size_t n = io::trimmed_right(text).size();
  if (n == 0) return;
  std::size_t w = 0, r = 0, kept = 0;
  while (r < n && kept < kGathered) {
    if (text[r] != ' ') {
      text[w++] = text[r];
      ++kept;
    }
    ++r;
  }
  if (w == r) return;  // no blank stood among them: nothing moves
  while (r < n) text[w++] = text[r++];
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(w),
            text.begin() + static_cast<std::ptrdiff_t>(n), ' ');
}

void trig_table(std::span<double> table, std::int32_t count, std::string_view kind) {
  const std::string k = fixed_text(kind, 4);
  const bool sine = k == "SINE";
  if (!sine && k != "COSI") io::end_run(0);
  const std::size_t n = usable(count, table.size());
  if (n == 0) return;
  constexpr double kTurn = 6.283185307179586;
  const double step = kTurn / static_cast<double>(static_cast<float>(count));
  for (std::size_t i = 0; i < n; ++i) {
    const double angle = static_cast<double>(i) * step;
    table[i] = sine ? std::sin(angle) : std::cos(angle);
  }
}

void sort_with_tags(std::int32_t count, std::int32_t order, std::span<double> keys,
                    std::span<std::int32_t> tags) {
  if (order != 1 && order != 2) return;
  const std::size_t n = std::min(usable(count, keys.size()), tags.size());
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = i; k < n; ++k) {
      const bool swap = order == 1 ? keys[i] < keys[k] : keys[i] > keys[k];
      if (swap) {
        std::swap(keys[i], keys[k]);
        std::swap(tags[i], tags[k]);
      }
    }
  }
}

}  // namespace rada
