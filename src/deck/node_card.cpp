// The NODE card: the nodes of the plane model.
#include "deck/card_readers.hpp"

namespace rada {

namespace {

constexpr ItemLineSpec kNodeLines[] = {{"(I8,2F16.0,2I8)", 0, 5}};

}  // namespace

const CountedCardSpec kNodeCard{
    "NODE    ", 47, count_of<&DeckModel::ndpt>, table_columns<&DeckModel::node_table>, kNodeLines,
};

RADA_COUNTED_CARD_ENTRY_POINTS(node, kNodeCard)

}  // namespace rada
