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

// Material cards of the plane model.
RADA_CARD_READER(read_msolid_card);
RADA_CARD_READER(read_mbeam_card);
RADA_CARD_READER(read_msprg_card);
RADA_CARD_READER(read_mwter_card);
RADA_CARD_READER(read_mwterb_card);
RADA_CARD_READER(read_mshell_card);
RADA_CARD_READER(read_mjontb_card);
RADA_CARD_READER(read_mjonta_card);
RADA_CARD_READER(read_mmatx_card);
RADA_CARD_READER(read_mdashp_card);

// Element cards of the plane model.
RADA_CARD_READER(read_solid_card);
RADA_CARD_READER(read_jointb_card);
RADA_CARD_READER(read_jointa_card);
RADA_CARD_READER(read_beam_card);
RADA_CARD_READER(read_spring_card);
RADA_CARD_READER(read_water_card);
RADA_CARD_READER(read_waterb_card);
RADA_CARD_READER(read_shell_card);
RADA_CARD_READER(read_rigid_card);
RADA_CARD_READER(read_matx_card);
RADA_CARD_READER(read_dashp_card);
RADA_CARD_READER(read_void_card);

// Free-field material and layer cards.
RADA_CARD_READER(read_fflms_card);
RADA_CARD_READER(read_ffrms_card);
RADA_CARD_READER(read_ffleft_card);
RADA_CARD_READER(read_ffright_card);

// Cards of the three-dimensional structural part.
RADA_CARD_READER(read_msolid3d_card);
RADA_CARD_READER(read_solid3d_card);
RADA_CARD_READER(read_node3d_card);
RADA_CARD_READER(read_mshell3d_card);
RADA_CARD_READER(read_mbeam3d_card);
RADA_CARD_READER(read_shell3d_card);
RADA_CARD_READER(read_beam3d_card);

#undef RADA_CARD_READER

// The record reader of the NODE card, for its external card file.
void read_node_data(std::int32_t form, int unit, std::int32_t& card_echo, std::int32_t& ierr);

// The record readers, which read a card from its external card file.
#define RADA_RECORD_READER(name) \
  void name(std::int32_t form, int unit, std::int32_t& card_echo, std::int32_t& ierr)
RADA_RECORD_READER(read_msolid_data);
RADA_RECORD_READER(read_mbeam_data);
RADA_RECORD_READER(read_msprg_data);
RADA_RECORD_READER(read_mwter_data);
RADA_RECORD_READER(read_mwterb_data);
RADA_RECORD_READER(read_mshell_data);
RADA_RECORD_READER(read_mjontb_data);
RADA_RECORD_READER(read_mjonta_data);
RADA_RECORD_READER(read_mmatx_data);
RADA_RECORD_READER(read_mdashp_data);
RADA_RECORD_READER(read_solid_data);
RADA_RECORD_READER(read_jointb_data);
RADA_RECORD_READER(read_jointa_data);
RADA_RECORD_READER(read_beam_data);
RADA_RECORD_READER(read_spring_data);
RADA_RECORD_READER(read_water_data);
RADA_RECORD_READER(read_waterb_data);
RADA_RECORD_READER(read_shell_data);
RADA_RECORD_READER(read_rigid_data);
RADA_RECORD_READER(read_matx_data);
RADA_RECORD_READER(read_dashp_data);
RADA_RECORD_READER(read_void_data);
RADA_RECORD_READER(read_fflms_data);
RADA_RECORD_READER(read_ffrms_data);
RADA_RECORD_READER(read_ffleft_data);
RADA_RECORD_READER(read_ffright_data);
RADA_RECORD_READER(read_msolid3d_data);
RADA_RECORD_READER(read_solid3d_data);
RADA_RECORD_READER(read_node3d_data);
RADA_RECORD_READER(read_mshell3d_data);
RADA_RECORD_READER(read_mbeam3d_data);
RADA_RECORD_READER(read_shell3d_data);
RADA_RECORD_READER(read_beam3d_data);
#undef RADA_RECORD_READER

// The NODE card as a row of the counted-card reader.
extern const CountedCardSpec kNodeCard;

}  // namespace rada
