// The card readers the two dispatchers call, each with the arguments of the
// card protocol (deck_binary, unit, card_echo, ierr).
#pragma once

#include <cstdint>

#include "deck/card_protocol.hpp"

namespace rada {

#define RADA_CARD_READER(name) \
  void name(std::int32_t& deck_binary, int unit, std::int32_t& card_echo, std::int32_t& ierr)

// Control cards.
RADA_CARD_READER(read_type_card);
RADA_CARD_READER(read_bound_card);
RADA_CARD_READER(read_ffctrl_card);

// Boundary node lists.
RADA_CARD_READER(read_bdfeml_card);
RADA_CARD_READER(read_bdffl_card);
RADA_CARD_READER(read_bdfemr_card);
RADA_CARD_READER(read_bdffr_card);
RADA_CARD_READER(read_bdbase_card);

// Counted cards.
RADA_CARD_READER(read_node_card);

#undef RADA_CARD_READER

// The record reader of the NODE card, for its external card file.
void read_node_data(std::int32_t form, int unit, std::int32_t& card_echo, std::int32_t& ierr);

// The NODE card as a row of the counted-card reader.
extern const CountedCardSpec kNodeCard;

}  // namespace rada
