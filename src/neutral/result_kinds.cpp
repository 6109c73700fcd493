#include "neutral/result_kinds.hpp"

#include "neutral/vector_catalogue.hpp"

namespace rada::neutral {

namespace {

constexpr bool Y = true, N = false;
constexpr std::int8_t kAll = 12;  // a split that covers every component

// Codes of the node results, the element results and the plain rows.
constexpr VectorCodes kNodes{0, 7, 1};
constexpr VectorCodes kPlain{0, 8, 0};

// Every factor scales the family whose line of the factors list names it:
// the rigid beams take the rigid factors, the three-dimensional kinds their
// own, node forces theirs, in both files.
// clang-format off
constexpr ResultKind kRows[kLastResultKind - kFirstResultKind + 1] = {
 // kind maxima snaps family              column ids           motion   factors          extra  maxima codes  snapshot codes
    {101, Y, Y, IdFamily::None,    ColumnIds::Levels,   Y, Y,  1, kAll, 0,  0, kNodes,       kNodes},
    {102, Y, Y, IdFamily::None,    ColumnIds::Levels,   Y, Y,  2, kAll, 0,  0, kNodes,       kNodes},
    {103, Y, Y, IdFamily::None,    ColumnIds::Levels,   Y, Y,  3, kAll, 0,  0, kNodes,       kNodes},
    {104, Y, N, IdFamily::None,    ColumnIds::Levels,   Y, N,  4, kAll, 0,  0, kNodes,       kPlain},
    {105, Y, Y, IdFamily::Solid,   ColumnIds::Elements, N, N,  5, kAll, 0,  3, {4, 8, 0},    {4, 8, 0}},
    {106, Y, Y, IdFamily::Beam,    ColumnIds::None,     N, N,  7, 2,    8,  0, {3, 8, 3},    {3, 8, 3}},
    {107, Y, Y, IdFamily::Spring,  ColumnIds::None,     N, N, 26, 3,   27,  0, {3, 8, 0},    {3, 8, 0}},
    {108, N, N, IdFamily::None,    ColumnIds::None,     N, N,  0, kAll, 0,  0, kPlain,       kPlain},
    {109, Y, Y, IdFamily::Water,   ColumnIds::Elements, N, N,  9, kAll, 0,  0, {4, 8, 0},    {4, 8, 0}},
    {110, Y, Y, IdFamily::Shell,   ColumnIds::None,     N, N, 10, kAll, 0,  0, {4, 8, 0},    {4, 8, 0}},
    {111, Y, Y, IdFamily::JointB,  ColumnIds::None,     N, N, 11, kAll, 0,  0, {4, 8, 3},    {4, 8, 3}},
    {112, Y, Y, IdFamily::JointA,  ColumnIds::None,     N, N, 12, kAll, 0,  0, {4, 8, 3},    {4, 8, 3}},
    {113, Y, Y, IdFamily::Solid,   ColumnIds::Elements, N, N, 13, kAll, 0,  0, {5, 8, 0},    {5, 8, 0}},
    {114, Y, Y, IdFamily::Shell,   ColumnIds::None,     N, N, 14, kAll, 0,  0, {5, 8, 0},    {5, 8, 0}},
    {115, Y, Y, IdFamily::JointB,  ColumnIds::None,     N, N, 15, kAll, 0,  0, {5, 8, 3},    {5, 8, 3}},
    {116, Y, Y, IdFamily::JointA,  ColumnIds::None,     N, N, 16, kAll, 0,  0, {5, 8, 3},    {5, 8, 3}},
    {117, N, N, IdFamily::None,    ColumnIds::None,     N, N,  0, kAll, 0,  0, kPlain,       kPlain},
    {118, Y, Y, IdFamily::Rigid,   ColumnIds::None,     N, N, 18, 2,   17,  0, {3, 8, 3},    {3, 8, 3}},
    {119, N, N, IdFamily::None,    ColumnIds::None,     N, N,  0, kAll, 0,  0, kPlain,       kPlain},
    {120, N, N, IdFamily::None,    ColumnIds::None,     N, N,  0, kAll, 0,  0, kPlain,       kPlain},
    // The three-dimensional solids share the vectors of the plane solids,
    // and their codes with them.
    {121, Y, Y, IdFamily::Solid3d, ColumnIds::None,     N, N, 20, kAll, 0,  3, {4, 8, 0},    {4, 8, 0}},
    {122, Y, Y, IdFamily::Beam3d,  ColumnIds::None,     N, N, 22, 6,   23,  0, {3, 8, 3},    kPlain},
    {123, Y, Y, IdFamily::Shell3d, ColumnIds::None,     N, N, 24, 3,   25,  0, {5, 8, 0},    kPlain},
    {124, Y, Y, IdFamily::None,    ColumnIds::None,     N, N,  0, kAll, 0,  0, kPlain,       kPlain},
    {125, N, N, IdFamily::None,    ColumnIds::None,     N, N,  0, kAll, 0,  0, kPlain,       kPlain},
    {126, N, N, IdFamily::None,    ColumnIds::None,     N, N,  0, kAll, 0,  0, kPlain,       kPlain},
    {127, N, N, IdFamily::None,    ColumnIds::None,     N, N,  0, kAll, 0,  0, kPlain,       kPlain},
    {128, N, N, IdFamily::None,    ColumnIds::None,     N, N,  0, kAll, 0,  0, kPlain,       kPlain},
    {129, N, N, IdFamily::None,    ColumnIds::None,     N, N,  0, kAll, 0,  0, kPlain,       kPlain},
    {130, N, N, IdFamily::None,    ColumnIds::None,     N, N,  0, kAll, 0,  0, kPlain,       kPlain},
    {131, Y, Y, IdFamily::Solid3d, ColumnIds::None,     N, N, 21, kAll, 0,  0, {5, 8, 0},    {5, 8, 0}},
};
// clang-format on

}  // namespace

const ResultKind* result_kind(std::int32_t kind) {
  if (kind < kFirstResultKind || kind > kLastResultKind) return nullptr;
  return &kRows[kind - kFirstResultKind];
}

int component_count(const ResultKind& row, ResultSource source) {
  const int maxima = values_per_kind(row.kind) / 2;
  return source == ResultSource::Maxima ? maxima : maxima + row.extra_snapshot_components;
}

bool is_motion(const ResultKind& row, ResultSource source) {
  return source == ResultSource::Maxima ? row.motion_in_maxima : row.motion_in_snapshots;
}

int stored_reals(const ResultKind& row, ResultSource source) {
  // The node kinds never store their total, whether the reader forms it or
  // not (node forces in the snapshot file leave it 0).
  const int stored = component_count(row, source) - (row.column_ids == ColumnIds::Levels ? 1 : 0);
  return source == ResultSource::Maxima ? 2 * stored : stored;
}

int factor_of(const ResultKind& row, int c) {
  return c <= row.split ? row.first_factor : row.rest_factor;
}

int component_title(const ResultKind& row, ResultSource source, int c) {
  // The three-dimensional beam forces have no maxima row of their own.
  if (source == ResultSource::Maxima && row.kind != 122) return maxima_title(row.kind, c);
  return snapshot_title(row.kind, c);
}

const VectorCodes& codes_of(const ResultKind& row, ResultSource source) {
  return source == ResultSource::Maxima ? row.maxima_codes : row.snapshot_codes;
}

}  // namespace rada::neutral
