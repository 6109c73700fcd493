#include "deck/deck_model.hpp"

namespace rada {

namespace {

// The plane element and material counts, which both resets clear.
void clear_plane_counts(DeckModel& m) {
  for (std::int32_t* c :
       {&m.msolid, &m.nsolel, &m.mbeam,  &m.nbeael, &m.msprg,  &m.nsprel, &m.mwter,  &m.nwatel,
        &m.mwterb, &m.nwsiel, &m.mshell, &m.nstsel, &m.mjonta, &m.njona,  &m.mjontb, &m.njonb,
        &m.mmatx,  &m.nmatx,  &m.mdashp, &m.ndashp, &m.nrigel, &m.mdlm})
    *c = 0;
}

}  // namespace

DeckModel& model() {
  static DeckModel m;
  return m;
}

void reset_model() {
  DeckModel& m = model();
  clear_plane_counts(m);
  // Of the three-dimensional counts only the nodes and solids; the shell,
  // beam and spring counts are left to the card reset.
  m.ndpt = m.ndpt3 = m.msolid3 = m.nsolel3 = 0;
  m.mfflmt = m.mffrmt = 0;
  m.ffctrl.layer1 = m.ffctrl.layer2 = 0;
  m.type.type_name = std::string(8, ' ');
  m.type.type_gravity = 0.0;
  m.bound.bound_type = {};
  m.bound.bound_node_count = {};
  m.ffctrl.ffctrl_col25 = m.ffctrl.ffctrl_col33 = m.ffctrl.ffctrl_col49 = m.ffctrl.ffctrl_col57 = 0;
  m.ffctrl.ffctrl_col41 = 0.0;
  m.reader.mode_number = 0;
}

void reset_card_defaults() {
  DeckModel& m = model();
  m.reader.card_read_count = {};
  m.reader.alcinf_switch = {};
  m.reader.short_layer_card = {};
  m.reader.mode_number = 0;
  clear_plane_counts(m);
  m.msolid3 = m.nsolel3 = m.mshell3 = m.nstsel3 = m.mbeam3 = m.nbeael3 = 0;
  m.msprg2 = m.nsprel2 = 0;
}

}  // namespace rada
