// Reading a keyword-card deck (text, or a binary card stream) into the model
// store, and the two dispatchers that hand each card to its reader.
#pragma once

#include <cstdint>
#include <string_view>

namespace rada {

// What a look for the MODE card found: the outcome, the mode read, and the
// status of the read of its value, or of the read the file refused (the
// file itself could not be read before a MODE card was found, or while its
// value was read).
struct ModeProbe {
  enum Outcome { NotFound, Found, Unreadable, Refused };
  Outcome outcome = NotFound;
  std::int32_t mode = 0;
  int status = 0;
};

// Looks for the MODE line (text) or record (binary) of the deck open on
// `unit` and reads its value (columns 9-16 of the line, the integer after
// the keyword in the record). Reports nothing.
ModeProbe look_for_mode_card(int unit, bool binary);

// Reads the deck `deck_name` card by card into the model store; when
// `deck_binary` is 1 on entry the binary card stream left on unit 15 by the
// old-deck translator is read instead. On return `ierr` is 0 or the number
// of the failure, which has been reported.
void read_card_deck(std::string_view deck_name, std::int32_t& deck_binary, std::int32_t& card_echo,
                    std::int32_t& ierr);

// Offer one 8-character key to the control-card and model-card readers:
// on a match the unit is stepped back onto the key's line or record and the
// reader is called.
void dispatch_control_card(std::string_view key, int unit, std::int32_t& deck_binary,
                           std::int32_t& card_echo, std::int32_t& ierr);
void dispatch_model_card(std::string_view key, int unit, std::int32_t& deck_binary,
                         std::int32_t& card_echo, std::int32_t& ierr);

// Builds the missing side of the free-field data as a copy of the other:
// 1 FFLMS from FFRMS, 2 FFRMS from FFLMS, 3 FFLEFT from FFRIGHT, 4 FFRIGHT
// from FFLEFT; any other kind does nothing.
void mirror_free_field(std::int32_t kind);

}  // namespace rada
