// The vectors of one result kind: its blocks gathered from a result file
// (the main model and the two free-field columns, at most three blocks from
// the header the road found on), their extremes merged, and one output
// vector written per component, the beam and rigid-beam end forces twice.
// The maxima and the snapshots of every kind are written by these routines;
// the merged solid vectors add a second kind's block.
#pragma once

#include <cstdint>
#include <span>

#include "neutral/neutral_format.hpp"
#include "neutral/result_blocks.hpp"
#include "neutral/result_file.hpp"
#include "neutral/result_kinds.hpp"

namespace rada::neutral {

// How headers look in each file: their tag and length, and whether they
// belong to a step.
struct HeaderFormat {
  std::string_view tag;
  std::size_t bytes;
  bool by_step;
};
const HeaderFormat& header_format(ResultSource source);

// The blocks of a kind, by sub-type.
struct KindBlocks {
  ResultBlock main, left, right;
  // The block of a mapped sub-type, or null for a sub-type not used.
  ResultBlock* of(std::int32_t sub_type);
};

// Gathers into `blocks` the kind's blocks from the header at record `h` on:
// that header's block and those of at most two further headers of the same
// kind (and, in the snapshot file, of `step`), each replacing an earlier
// block of its sub-type; with `main_only`, the main model's blocks alone. A
// data record that is missing, or whose content cannot be taken, is left
// out (an earlier block stays) and noted as a loss of the file. Returns 0, or the
// status of a failure that ends the run (the reader's Outcome::Failed,
// reported already): the gathering stops there.
int gather_kind_blocks(const ResultFile& file, ResultReader& reader, ResultSource source,
                       const ResultKind& row, std::size_t h, std::int32_t step, KindBlocks& blocks,
                       bool main_only = false);

// A block as one vector uses it: for its components 1..components only.
struct BlockUse {
  const ResultBlock* block;
  int components;
};

// Writes one vector per component of `row` in `source` (two for a
// first-end force) into set `set_id`: the extremes merged over `merge` in
// its order (a block holds an extreme only when strictly beyond the ones
// before it; a block without extremes takes no part), the entity lines of
// `lines` in their order, entities without an id left out.
void write_component_vectors(NeutralFile& out, std::int32_t set_id, ResultSource source,
                             const ResultKind& row, std::span<const BlockUse> merge,
                             std::span<const BlockUse> lines);

// Gathers the kind's blocks from header `h` and writes its vectors: main
// model, then the left and the right column. Returns 0, or the status of a
// failure that ends the run; nothing is written then.
int write_kind_vectors(NeutralFile& out, const ResultFile& file, ResultReader& reader,
                       ResultSource source, const ResultKind& row, std::size_t h, std::int32_t step,
                       std::int32_t set_id);

// The plane solid kind of a pair and its three-dimensional partner
// (stresses 105 and 121, strains 113 and 131): the other kind of the pair,
// 0 for a kind outside them.
std::int32_t solid_partner(std::int32_t kind);

// The vectors of a plane solid kind merged with its three-dimensional
// partner's main-model block, so that both share one vector per component:
// the plane blocks gathered from header `h` of `plane`; the partner's block
// from the first of its headers whose count can be read (maxima) or from
// its headers at `step`, the last main-model one read (snapshots). The
// lines run plane model, three-dimensional solids, left and right column;
// the extremes merge plane model, columns, then three-dimensional solids.
// Returns 0, or the status of a failure that ends the run; nothing is
// written then.
int write_solid_vectors(NeutralFile& out, const ResultFile& file, ResultReader& reader,
                        ResultSource source, const ResultKind& plane, const ResultKind& partner,
                        std::size_t h, std::int32_t step, std::int32_t set_id);

}  // namespace rada::neutral
