// The output vectors of the result neutral file: every vector written takes
// its title, its vector id and its three component ids from this fixed
// catalogue, found through small fixed tables by result kind and component,
// by value column of the free-field and element result files, or by the kind
// of equivalent-linear material number. Constant data; all indexes are
// 1-based as the writers count them, and a title number of 0 means "no
// vector".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rada::neutral {

constexpr int kTitleCount = 167;
constexpr int kFirstResultKind = 101;
constexpr int kLastResultKind = 131;
constexpr int kMaxMaximaTitles = 9;
constexpr int kMaxSnapshotTitles = 12;
constexpr int kEqlinKinds = 8;
constexpr int kResultColumns = 19;  // value columns of a ".02" layer or a ".06" element record

struct VectorEntry {
  std::int32_t id;                         // the output vector id
  std::string_view title;                  // without trailing blanks, at most 79 characters
  std::array<std::int32_t, 3> components;  // the first three component vector ids
};

// Entry of title number t (1..167); t outside that range has no entry: the
// result is an entry with id 0, an empty title and no components.
const VectorEntry& vector_entry(int t);

// The title number of component c of result kind k for the maxima writers
// (c = 1..9) and for the snapshot writers (c = 1..12); 0 for none, also for
// a kind or component outside its range.
int maxima_title(int kind, int component);
int snapshot_title(int kind, int component);

// The number of 4-byte reals a maxima data record holds per entity of kind
// k (two per component); 0 for a kind outside 101..131.
int values_per_kind(int kind);

// The second-end title of a first-end axial or shear force of a beam or a
// rigid beam; 0 for every other title.
int second_end_title(int t);

// The title of the equivalent-linear material numbers of element kind 1..8
// (solid SV, solid SH, joint A in-plane shear, in-plane axial, out-of-plane
// shear, joint B the same three); 0 outside that range.
int eqlin_title(int element_kind);

// The title of value column 1..19 of a free-field layer in the ".02" file.
int ff02_title(int column);

enum class ElementFamily { Solid, JointA, JointB };

// The title of value column 1..19 of an element record of the ".06" file.
int elem06_title(ElementFamily family, int column);

}  // namespace rada::neutral
