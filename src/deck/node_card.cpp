// The NODE card: the nodes of the plane model.
#include "deck/card_readers.hpp"

namespace rada {

namespace {

constexpr ItemLineSpec kNodeLines[] = {{"(I8,2F16.0,2I8)", 0, 5}};

}  // namespace

const CountedCardSpec kNodeCard{
    "NODE    ",
    47,
    count_of<&DeckModel::ndpt>,
    table_columns<&DeckModel::node_table>,
    kNodeLines,
};

void read_node_card(std::int32_t& deck_binary, int unit, std::int32_t& card_echo,
                    std::int32_t& ierr) {
  read_counted_card(kNodeCard, deck_binary, unit, card_echo, ierr);
}

void read_node_data(std::int32_t form, int unit, std::int32_t& card_echo, std::int32_t& ierr) {
  read_counted_data(kNodeCard, form, unit, card_echo, ierr);
}

}  // namespace rada
