// Small helpers shared by the writers: looking an integer up in a list,
// scanning an array of reals for its extremes, squeezing the blanks out of a
// text; and a few routines kept with their exact behaviour although nothing
// in the conversions calls them (a sine/cosine table and an exchange sort
// with tags).
//
// Positions are 1-based throughout, as the callers count their rows. Lists
// and arrays are passed as a span together with the count the caller means;
// only the first `count` elements are ever looked at, and never more than
// the span holds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rada {

// Sets `position` to the first 1-based position i (i <= count) with
// list[i-1] == value; -1 when no such element exists; 0 when count <= 0 (the
// list is not read then). Elements past the end of `list` count as absent.
void find_index(std::int32_t value, std::int32_t count, std::span<const std::int32_t> list,
                std::int32_t& position);

// find_index for many look-ups in one list: built once in linear time, each
// find() answers in constant expected time with exactly what find_index
// would set for the same value, count and list.
class FirstIndex {
 public:
  FirstIndex() = default;
  FirstIndex(std::int32_t count, std::span<const std::int32_t> list);

  std::int32_t find(std::int32_t value) const;

 private:
  // Open addressing: a slot holds a value and its first position (position
  // 0: the slot is free). At most half the slots are taken.
  struct Slot {
    std::int32_t value = 0;
    std::int32_t position = 0;
  };
  std::size_t slot_of(std::int32_t value) const;

  bool empty_list_ = true;  // count <= 0: every look-up gives 0
  std::vector<Slot> slots_;
  int shift_ = 64;
};

// One pass over values[0 .. count-1]: the smallest value, the largest value
// and the largest magnitude (an absolute value), each with the 1-based
// position of its first occurrence (comparisons are strict, so ties keep the
// earlier element). With count 1 everything comes from element 1.
// With count < 1 (or an empty span) nothing is read: all three positions are
// 0 and all three values 0.0, so a caller that passes an empty array gets a
// position that names no element instead of a read past its end.
void min_max_scan(std::int32_t count, std::span<const double> values, std::int32_t& pos_min,
                  std::int32_t& pos_max, std::int32_t& pos_mag, double& value_min,
                  double& value_max, double& value_mag);

// Removes, in place, the blanks that stand before the text's last non-blank
// character, moving what follows to the left and filling the freed places at
// the end with blanks; the text keeps its size (its declared length). Only
// the first 128 non-blank characters are gathered: whatever follows the
// 128th stays as it was, blanks included. `status` is always set to 0.
// Linear in the length of the text.
void squeeze_blanks(std::string& text, std::int32_t& status);

// Fills table[0 .. count-1] with sin or cos of (i-1) * 2pi/count, i = 1 ..
// count, the count being rounded to a 4-byte real before the division.
// `kind` is a 4-character text ("SINE" or "COSI"; a shorter text counts as
// padded with blanks, a longer one by its first four characters). Any other
// kind ends the run at once: every unit closed, exit status 0, no message.
// A count of 0 or less writes nothing; never more than table.size()
// elements are written.
void trig_table(std::span<double> table, std::int32_t count, std::string_view kind);

// Exchange sort of keys[0 .. count-1], carrying tags[0 .. count-1] along:
// order 1 descending, order 2 ascending, any other order leaves both
// unchanged. Not stable: equal keys may change their relative order.
void sort_with_tags(std::int32_t count, std::int32_t order, std::span<double> keys,
                    std::span<std::int32_t> tags);

}  // namespace rada
