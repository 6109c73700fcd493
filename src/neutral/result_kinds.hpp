// The result kinds of the maxima file (".TP18") and the snapshot file
// (".TP20"): one row per kind, read alike by the record reader of both
// files and by the writers of their vectors. A row says which deck family
// the kind's entity numbers belong to, how its free-field blocks count their
// entities, which multiplication factor scales each component, and the
// codes its vectors carry.
#pragma once

#include <cstdint>

namespace rada::neutral {

enum class ResultSource { Maxima, Snapshots };

// The element family whose deck numbers a main-model block carries and
// whose NASTRAN ids replace them; None keeps the numbers (node kinds among
// them: the NASTRAN model keeps the node numbers).
enum class IdFamily : std::uint8_t {
  None,
  Solid,
  Beam,
  Spring,
  Water,
  Shell,
  JointB,
  JointA,
  Rigid,
  Solid3d,
  Beam3d,
  Shell3d,
};
constexpr int kIdFamilies = 12;

// What the entity numbers of a free-field block (a generated column) count:
// nothing the column knows, its elements (layers), or the levels of its two
// node lines.
enum class ColumnIds : std::uint8_t { None, Elements, Levels };

// Records 7 and 8 of a vector: output category, entity type (7 nodes, 8
// elements) and the middle integer of "0,<code>,1,".
struct VectorCodes {
  std::int32_t category;
  std::int32_t entity_type;
  std::int32_t code;
};

struct ResultKind {
  std::int32_t kind;
  bool maxima_vectors;    // the maxima of the kind are written
  bool snapshot_vectors;  // its snapshots are written
  IdFamily family;
  ColumnIds column_ids;
  // Node motions: the last component is the total that the reader forms
  // from X, Y and Z, and a free-field block stores one node line, which
  // stands for both. Node forces are such a kind in the maxima file only.
  bool motion_in_maxima;
  bool motion_in_snapshots;
  // Components 1..split take factor F(first), the others F(rest); 0 is no
  // factor.
  std::int8_t first_factor, split, rest_factor;
  // Components of the snapshot file beyond those of the maxima file (the
  // principal stresses of the solid stress kinds).
  std::int8_t extra_snapshot_components;
  VectorCodes maxima_codes, snapshot_codes;
};

// The row of `kind`; null for a kind outside 101..131.
const ResultKind* result_kind(std::int32_t kind);

// Components of a kind in `source`, and the 4-byte reals its data records
// store per entity: pairs (the value, a real not used) in the maxima file,
// one real per component in the snapshot file, the total never stored.
int component_count(const ResultKind& row, ResultSource source);
int stored_reals(const ResultKind& row, ResultSource source);

// Whether a node-motion kind in `source` (total formed, half records).
bool is_motion(const ResultKind& row, ResultSource source);

// The factor number (1..31) that scales component c (1-based), 0 for none.
int factor_of(const ResultKind& row, int c);

// The catalogue title of component c (1-based) of the vectors written for
// the kind from `source`; 0 for none.
int component_title(const ResultKind& row, ResultSource source, int c);

const VectorCodes& codes_of(const ResultKind& row, ResultSource source);

}  // namespace rada::neutral
