// The element cards of the plane model: SOLID, JOINTB, JOINTA, BEAM, SPRING,
// WATER, WATERB, SHELL, RIGID, MATX, DASHP and VOID. Each is a row of the
// counted-card reader; every field is an integer, one item line per element,
// one record of all its fields per element in a binary stream.
#include "deck/card_readers.hpp"

namespace rada {

namespace {

// ---- SOLID --------------------------------------------------------------

constexpr ItemLineSpec kSolidLines[] = {{"(I8,10I8)", 0, 11}};

const CountedCardSpec kSolidCard{
    .keyword = "SOLID   ",
    .slot = 32,
    .count = count_of<&DeckModel::nsolel>,
    .columns = table_columns<&DeckModel::solid_table>,
    .lines = kSolidLines,
};

// ---- JOINTB, JOINTA ---------------------------------------------------------
// Ten fields on the item line; an optional '+' line carries three more in
// columns 49-72, right under the three equivalent-linear numbers. Without
// it they are 0.

constexpr ItemLineSpec kJointLines[] = {{"(I8,9I8)", 0, 10}};
constexpr PlusLineSpec kJointPlus{.layout = "(48X,3I8)", .first = 10, .count = 3};

// The two-state switch of columns 73-80: a text line with anything but 2
// there means 1. A binary record carries the value as it was written.
template <auto Table, auto Switch>
void clamp_joint_switch(DeckModel& m, std::int32_t i, bool text) {
  if (!text) return;
  std::int32_t& s = ((m.*Table).*Switch)(i);
  if (s != 2) s = 1;
}

const CountedCardSpec kJointbCard{
    .keyword = "JOINTB  ",
    .slot = 35,
    .count = count_of<&DeckModel::njonb>,
    .columns = table_columns<&DeckModel::jointb_table>,
    .lines = kJointLines,
    .plus = &kJointPlus,
    .after_item = clamp_joint_switch<&DeckModel::jointb_table, &JointbTable::jointb_col73>,
};

const CountedCardSpec kJointaCard{
    .keyword = "JOINTA  ",
    .slot = 33,
    .count = count_of<&DeckModel::njona>,
    .columns = table_columns<&DeckModel::jointa_table>,
    .lines = kJointLines,
    .plus = &kJointPlus,
    .after_item = clamp_joint_switch<&DeckModel::jointa_table, &JointaTable::jointa_col73>,
};

// ---- BEAM, SPRING -----------------------------------------------------------

constexpr ItemLineSpec kBeamLines[] = {{"(I8,5I8)", 0, 6}};
constexpr ItemLineSpec kSpringLines[] = {{"(I8,3I8)", 0, 4}};

const CountedCardSpec kBeamCard{
    .keyword = "BEAM    ",
    .slot = 37,
    .count = count_of<&DeckModel::nbeael>,
    .columns = table_columns<&DeckModel::beam_table>,
    .lines = kBeamLines,
};

const CountedCardSpec kSpringCard{
    .keyword = "SPRING  ",
    .slot = 38,
    .count = count_of<&DeckModel::nsprel>,
    .columns = table_columns<&DeckModel::spring_table>,
    .lines = kSpringLines,
};

// ---- WATER, WATERB ----------------------------------------------------------

constexpr ItemLineSpec kWaterLines[] = {{"(I8,6I8)", 0, 7}};
constexpr ItemLineSpec kWaterbLines[] = {{"(I8,5I8)", 0, 6}};

const CountedCardSpec kWaterCard{
    .keyword = "WATER   ",
    .slot = 39,
    .count = count_of<&DeckModel::nwatel>,
    .columns = table_columns<&DeckModel::water_table>,
    .lines = kWaterLines,
};

const CountedCardSpec kWaterbCard{
    .keyword = "WATERB  ",
    .slot = 40,
    .count = count_of<&DeckModel::nwsiel>,
    .columns = table_columns<&DeckModel::waterb_table>,
    .lines = kWaterbLines,
};

// ---- SHELL ------------------------------------------------------------------

constexpr ItemLineSpec kShellLines[] = {{"(I8,5I8)", 0, 6}};

const CountedCardSpec kShellCard{
    .keyword = "SHELL   ",
    .slot = 41,
    .count = count_of<&DeckModel::nstsel>,
    .columns = table_columns<&DeckModel::shell_table>,
    .lines = kShellLines,
};

// ---- RIGID ------------------------------------------------------------------
// Columns 25-32 of the item line belong to no field and are never converted,
// whatever they hold; the binary record has no place for them.

constexpr ItemLineSpec kRigidLines[] = {{"(I8,2I8,8X,2I8)", 0, 5}};

const CountedCardSpec kRigidCard{
    .keyword = "RIGID   ",
    .slot = 42,
    .count = count_of<&DeckModel::nrigel>,
    .columns = table_columns<&DeckModel::rigid_table>,
    .lines = kRigidLines,
};

// ---- MATX, DASHP, VOID ------------------------------------------------------

constexpr ItemLineSpec kMatxLines[] = {{"(I8,3I8)", 0, 4}};
constexpr ItemLineSpec kDashpLines[] = {{"(I8,3I8)", 0, 4}};
constexpr ItemLineSpec kVoidLines[] = {{"(I8,4I8)", 0, 5}};

const CountedCardSpec kMatxCard{
    .keyword = "MATX    ",
    .slot = 43,
    .count = count_of<&DeckModel::nmatx>,
    .columns = table_columns<&DeckModel::matx_table>,
    .lines = kMatxLines,
};

const CountedCardSpec kDashpCard{
    .keyword = "DASHP   ",
    .slot = 44,
    .count = count_of<&DeckModel::ndashp>,
    .columns = table_columns<&DeckModel::dashp_table>,
    .lines = kDashpLines,
};

const CountedCardSpec kVoidCard{
    .keyword = "VOID    ",
    .slot = 45,
    .count = count_of<&DeckModel::mdlm>,
    .columns = table_columns<&DeckModel::void_table>,
    .lines = kVoidLines,
};

}  // namespace

// ---- entry points -------------------------------------------------------------

RADA_COUNTED_CARD_ENTRY_POINTS(solid, kSolidCard)

RADA_COUNTED_CARD_ENTRY_POINTS(jointb, kJointbCard)

RADA_COUNTED_CARD_ENTRY_POINTS(jointa, kJointaCard)

RADA_COUNTED_CARD_ENTRY_POINTS(beam, kBeamCard)

RADA_COUNTED_CARD_ENTRY_POINTS(spring, kSpringCard)

RADA_COUNTED_CARD_ENTRY_POINTS(water, kWaterCard)

RADA_COUNTED_CARD_ENTRY_POINTS(waterb, kWaterbCard)

RADA_COUNTED_CARD_ENTRY_POINTS(shell, kShellCard)

RADA_COUNTED_CARD_ENTRY_POINTS(rigid, kRigidCard)

RADA_COUNTED_CARD_ENTRY_POINTS(matx, kMatxCard)

RADA_COUNTED_CARD_ENTRY_POINTS(dashp, kDashpCard)

RADA_COUNTED_CARD_ENTRY_POINTS(void, kVoidCard)

}  // namespace rada
