// The shared model store of the run: the model's counts, the control-card
// records and the state of the card reader. Plain data; the card readers (or
// the NASTRAN import) fill it, the writers read it.
//
// The card tables join this store as their card readers are built.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rada {

struct TypeData {
  std::string type_name = std::string(8, ' ');
  double type_gravity = 0.0;
  std::int32_t type_static = 0;
};

struct FfctrlData {
  std::int32_t layer1 = 0;  // left free-field layers
  std::int32_t layer2 = 0;  // right free-field layers
  std::int32_t ffctrl_col25 = 0;
  std::int32_t ffctrl_col33 = 0;
  double ffctrl_col41 = 0.0;
  std::int32_t ffctrl_col49 = 0;
  std::int32_t ffctrl_col57 = 0;
};

struct CardReaderState {
  std::int32_t mode_number = 0;
  std::array<std::int32_t, 101> card_read_count{};  // slots 1..100
  std::string current_card_key = std::string(8, ' ');
  std::string external_card_file_name = std::string(56, ' ');
  std::int32_t external_card_file_binary = 0;
  std::array<std::int32_t, 11> alcinf_switch{};  // elements 1..10; the report reads element 1
};

struct DeckModel {
  // Plane model counts.
  std::int32_t ndpt = 0, msolid = 0, nsolel = 0, mbeam = 0, nbeael = 0, msprg = 0, nsprel = 0;
  std::int32_t mwter = 0, nwatel = 0, mwterb = 0, nwsiel = 0, mshell = 0, nstsel = 0;
  std::int32_t mjonta = 0, njona = 0, mjontb = 0, njonb = 0, mmatx = 0, nmatx = 0;
  std::int32_t mdashp = 0, ndashp = 0, nrigel = 0, mdlm = 0, mfflmt = 0, mffrmt = 0;
  // Three-dimensional part.
  std::int32_t ndpt3 = 0, msolid3 = 0, nsolel3 = 0, mshell3 = 0, nstsel3 = 0, mbeam3 = 0,
               nbeael3 = 0;
  // Never filled by a card; read by the writers.
  std::int32_t msprg2 = 0, nsprel2 = 0;

  TypeData type;
  FfctrlData ffctrl;  // layer1 and layer2 live here
  CardReaderState reader;
};

// The one model store of the run.
DeckModel& model();

}  // namespace rada
