// The console dialogue: which conversion to run, the file names and the
// options of each road. The answers land in the dialogue state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "deck/deck_reader.hpp"

namespace rada {

// Asks the questions of the run. Status 0: the answers are complete; -1: the
// user gave up a file-name prompt and no road may run.
void ask_conversion(std::int32_t& opt_conversion, std::int32_t& opt_tmp_deck,
                    std::int32_t& opt_free_field, std::int32_t& opt_field_format,
                    std::int32_t& opt_coord_system, std::string& file_input, std::int32_t& ierr);

// Conversion 2: when the typed deck cannot give the model (its MODE card is
// 2, or it is an old deck whose CONTROL mode is not 1), asks for the mode-1
// deck to read the model from and stores its name in `file_deck`. A typed
// deck that cannot be read is reported naming it, and `ierr` is set.
void ask_mode1_deck(const std::string& typed_name, std::string& file_deck, std::int32_t& ierr);

// Looks for an old fixed-column deck on `unit`: reads lines until one whose
// columns 1-8 are "CONTROL ", then the mode in columns 1-5 of the next line
// (a read without a status: a deck that ends there stops the run). A read
// the deck itself refuses is reported naming the deck, and the probe says
// so: a deck that cannot be read is not taken for one without the card.
CardProbe probe_control_card(std::string_view deck_name, int unit);

}  // namespace rada
