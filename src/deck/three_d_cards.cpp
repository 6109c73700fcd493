// The cards of the three-dimensional structural part: MSOLID3D, SOLID3D,
// NODE3D, MSHELL3D, MBEAM3D, SHELL3D and BEAM3D. Each is a row of the
// counted-card reader with a table and a count of its own, so reading one
// never touches the plane model. None has a '+' line; an MBEAM3D item spans
// three mandatory lines, and BEAM3D derives the orientation node of each
// element once its line or record is read.
//
// The second spring family (MSPRG2, SPRING2) has no card: its tables stay
// empty in every run, and nothing here fills them.
#include <cmath>
#include <cstdint>
#include <limits>

#include "deck/card_readers.hpp"

namespace rada {

namespace {

// ---- MSOLID3D ------------------------------------------------------------------

constexpr ItemLineSpec kMsolid3dLines[] = {{"(I8,5F16.0,I8)", 0, 7}};

const CountedCardSpec kMsolid3dCard{
    .keyword = "MSOLID3D",
    .slot = 88,
    .count = count_of<&DeckModel::msolid3>,
    .columns = table_columns<&DeckModel::msolid3d_table>,
    .lines = kMsolid3dLines,
    .cant_open_closing = " ) at Card[msolid3  ] *** ",
};

// ---- SOLID3D -------------------------------------------------------------------

constexpr ItemLineSpec kSolid3dLines[] = {{"(12I8)", 0, 12}};

const CountedCardSpec kSolid3dCard{
    .keyword = "SOLID3D ",
    .slot = 89,
    .count = count_of<&DeckModel::nsolel3>,
    .columns = table_columns<&DeckModel::solid3d_table>,
    .lines = kSolid3dLines,
    .cant_open_closing = " ) at Card[SOLID3D ] *** ",
};

// ---- NODE3D --------------------------------------------------------------------

constexpr ItemLineSpec kNode3dLines[] = {{"(I8,3F16.0,4I8)", 0, 8}};

const CountedCardSpec kNode3dCard{
    .keyword = "NODE3D  ",
    .slot = 90,
    .count = count_of<&DeckModel::ndpt3>,
    .columns = table_columns<&DeckModel::node3d_table>,
    .lines = kNode3dLines,
    .cant_open_closing = " ) at Card[NODE3D    ] *** ",
};

// ---- MSHELL3D: columns 41-56 are skipped, and have no place in the record ------

constexpr ItemLineSpec kMshell3dLines[] = {{"(I8,2F16.0,16X,2F16.0,I8)", 0, 6}};

const CountedCardSpec kMshell3dCard{
    .keyword = "MSHELL3D",
    .slot = 92,
    .count = count_of<&DeckModel::mshell3>,
    .columns = table_columns<&DeckModel::mshell3d_table>,
    .lines = kMshell3dLines,
    .cant_open_closing = " ) at Card[MSHELL3D] *** ",
};

// ---- MBEAM3D: three lines per item, columns 1-8 of lines 2 and 3 unread --------

constexpr ItemLineSpec kMbeam3dLines[] = {
    {"(I8,2F16.0,16X,2F16.0)", 0, 5},
    {"(8X,3F16.0)", 5, 3},
    {"(8X,3F16.0)", 8, 3},
};

const CountedCardSpec kMbeam3dCard{
    .keyword = "MBEAM3D ",
    .slot = 93,
    .count = count_of<&DeckModel::mbeam3>,
    .columns = table_columns<&DeckModel::mbeam3d_table>,
    .lines = kMbeam3dLines,
    .cant_open_closing = " ) at Card[MBEAM3D   ] *** ",
};

// ---- SHELL3D -------------------------------------------------------------------

constexpr ItemLineSpec kShell3dLines[] = {{"(I8,5I8,F16.0)", 0, 7}};

const CountedCardSpec kShell3dCard{
    .keyword = "SHELL3D ",
    .slot = 94,
    .count = count_of<&DeckModel::nstsel3>,
    .columns = table_columns<&DeckModel::shell3d_table>,
    .lines = kShell3dLines,
    .cant_open_closing = " ) at Card[SHELL3D ] *** ",
};

// ---- BEAM3D --------------------------------------------------------------------
// The kind field is eight columns wide and the kind one character: it keeps
// column 40, the field's last.

constexpr ItemLineSpec kBeam3dLines[] = {{"(I8,3I8,A8,3F8.0)", 0, 8}};

// The orientation node starts at 0 in every row the card creates.
void allocate_orientation_nodes(DeckModel& m, std::int32_t rows) {
  m.beam3d_table.beam3d_vnode.allocate(rows);
}

// The first orientation value truncated toward zero. A value beyond the
// range of the node number (or not a number at all) cannot name a node;
// it saturates (or gives 0) so that no value of a deck can break the read.
std::int32_t orientation_node(double v) {
  constexpr double kBelow = double(std::numeric_limits<std::int32_t>::min()) - 1.0;
  constexpr double kAbove = double(std::numeric_limits<std::int32_t>::max()) + 1.0;
  if (std::isnan(v)) return 0;
  if (v <= kBelow) return std::numeric_limits<std::int32_t>::min();
  if (v >= kAbove) return std::numeric_limits<std::int32_t>::max();
  return std::int32_t(v);  // the conversion truncates toward zero
}

// An upper-case "V" orients the element by its vector; anything else makes
// it node-oriented, the node taken from the first value. Runs after every
// item, read well or not, in every form.
void orient_beam(DeckModel& m, std::int32_t i, bool /*text*/) {
  Beam3dTable& t = m.beam3d_table;
  if (t.beam3d_vtype(i) == 'V') return;
  t.beam3d_vtype(i) = 'N';
  t.beam3d_vnode(i) = orientation_node(t.beam3d_v1(i));
}

const CountedCardSpec kBeam3dCard{
    .keyword = "BEAM3D  ",
    .slot = 95,
    .count = count_of<&DeckModel::nbeael3>,
    .columns = table_columns<&DeckModel::beam3d_table>,
    .lines = kBeam3dLines,
    .after_item = orient_beam,
    .allocate_more = allocate_orientation_nodes,
    .cant_open_closing = " ) at Card[BEAM3D  ] *** ",
};

}  // namespace

// ---- entry points ----------------------------------------------------------------

RADA_COUNTED_CARD_ENTRY_POINTS(msolid3d, kMsolid3dCard)

RADA_COUNTED_CARD_ENTRY_POINTS(solid3d, kSolid3dCard)

RADA_COUNTED_CARD_ENTRY_POINTS(node3d, kNode3dCard)

RADA_COUNTED_CARD_ENTRY_POINTS(mshell3d, kMshell3dCard)

RADA_COUNTED_CARD_ENTRY_POINTS(mbeam3d, kMbeam3dCard)

RADA_COUNTED_CARD_ENTRY_POINTS(shell3d, kShell3dCard)

RADA_COUNTED_CARD_ENTRY_POINTS(beam3d, kBeam3dCard)

}  // namespace rada
