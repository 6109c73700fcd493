// The extremes a result vector carries in its header (smallest value,
// largest value, largest magnitude, with the entities that hold them), how
// the extremes of several blocks of entities merge into one, and the header
// of a result vector made from them. The maxima and snapshot vectors hold
// 4-byte reals, the equivalent-linear vectors 8-byte ones.
#pragma once

#include <cstdint>

#include "neutral/neutral_format.hpp"
#include "neutral/vector_catalogue.hpp"

namespace rada::neutral {

template <class Real>
struct Extremes {
  bool found = false;  // false: nothing held an extreme
  Real smallest{}, largest{}, magnitude{};
  std::int32_t id_smallest = 0, id_largest = 0, id_magnitude = 0;

  // Takes each extreme of `other` that lies strictly beyond the one held
  // (all of them while none is held), so that an extreme belongs to the
  // first of the merged blocks that holds it.
  void merge(const Extremes& other) {
    if (!other.found) return;
    if (!found) {
      *this = other;
      return;
    }
    if (other.smallest < smallest) smallest = other.smallest, id_smallest = other.id_smallest;
    if (other.largest > largest) largest = other.largest, id_largest = other.id_largest;
    if (other.magnitude > magnitude) magnitude = other.magnitude, id_magnitude = other.id_magnitude;
  }
};

// The header of the vector of catalogue title `title` in set `set_id`, with
// the extremes `x` and the codes of records 7 and 8.
template <class Real>
VectorHeader result_header(int title, std::int32_t set_id, const Extremes<Real>& x,
                           std::int32_t category, std::int32_t entity_type, std::int32_t code) {
  const VectorEntry& entry = vector_entry(title);
  VectorHeader h;
  h.set_id = set_id;
  h.vector_id = entry.id;
  h.title = entry.title;
  h.smallest = x.smallest;
  h.largest = x.largest;
  h.largest_magnitude = x.magnitude;
  h.components = entry.components;
  h.entity_at_smallest = x.id_smallest;
  h.entity_at_largest = x.id_largest;
  h.category = category;
  h.entity_type = entity_type;
  h.code = code;
  return h;
}

}  // namespace rada::neutral
