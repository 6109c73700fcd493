// The free-field cards: the soil materials of the left and right free-field
// columns (FFLMS, FFRMS) and their layers (FFLEFT, FFRIGHT).
//
// The material cards are ordinary counted cards with the solid-material item
// line and its '+' line. The layer cards carry no count: the number of their
// records is the side's layer count of FFCTRL as it stands when the card is
// read, and their header names an external card file in place of a count.
#include <cstdint>

#include "deck/card_readers.hpp"

namespace rada {

namespace {

// Item line and '+' line of a free-field material; a missing '+' line
// repeats the item's two shear moduli and its damping ratio (columns 3, 4
// and 5), a '+' line with blank fields gives 0.0.
constexpr ItemLineSpec kMaterialLines[] = {{"(I8,5F16.0,I8)", 0, 7}};
constexpr PlusLineSpec kMaterialPlus{
    .layout = "(40X,3F16.0)",
    .first = 7,
    .count = 3,
    .default_from = {3, 4, 5, -1, -1, -1, -1, -1},
};

constexpr ItemLineSpec kLayerLines[] = {{"(3I8,F16.0,4I8)", 0, 8}};

const CountedCardSpec kFflmsCard{
    .keyword = "FFLMS   ",
    .slot = 52,
    .count = count_of<&DeckModel::mfflmt>,
    .columns = table_columns<&DeckModel::fflms_table>,
    .lines = kMaterialLines,
    .plus = &kMaterialPlus,
};

const CountedCardSpec kFfrmsCard{
    .keyword = "FFRMS   ",
    .slot = 53,
    .count = count_of<&DeckModel::mffrmt>,
    .columns = table_columns<&DeckModel::ffrms_table>,
    .lines = kMaterialLines,
    .plus = &kMaterialPlus,
};

const CountedCardSpec kFfleftCard{
    .keyword = "FFLEFT  ",
    .slot = 54,
    .count = [](DeckModel& m) -> std::int32_t& { return m.ffctrl.layer1; },
    .columns = table_columns<&DeckModel::ffleft_table>,
    .lines = kLayerLines,
    .header_has_count = false,
};

const CountedCardSpec kFfrightCard{
    .keyword = "FFRIGHT ",
    .slot = 55,
    .count = [](DeckModel& m) -> std::int32_t& { return m.ffctrl.layer2; },
    .columns = table_columns<&DeckModel::ffright_table>,
    .lines = kLayerLines,
    .header_has_count = false,
};

}  // namespace

RADA_COUNTED_CARD_ENTRY_POINTS(fflms, kFflmsCard)

RADA_COUNTED_CARD_ENTRY_POINTS(ffrms, kFfrmsCard)

RADA_COUNTED_CARD_ENTRY_POINTS(ffleft, kFfleftCard)

RADA_COUNTED_CARD_ENTRY_POINTS(ffright, kFfrightCard)

}  // namespace rada
