// Reading a keyword-card deck (text, or a binary card stream) into the model
// store, and the two dispatchers that hand each card to its reader.
#pragma once

#include <cstdint>
#include <string_view>

namespace rada {

// What a look through a deck for the card that gives its mode (MODE, or
// the CONTROL card of an old fixed-column deck) found: the outcome, the mode
// read, and the status of the read that failed: the read of the value
// (Unreadable), or a read the file refused (Refused: the file itself could
// not be read before the card was found, or while its value was read).
struct CardProbe {
  enum Outcome { NotFound, Found, Unreadable, Refused };
  Outcome outcome = NotFound;
  std::int32_t mode = 0;
  int status = 0;

  // The card is there, whether or not its value could be read.
  bool found() const { return outcome == Found || outcome == Unreadable; }
  // The status of the read the file refused, 0 when none was.
  int refused() const { return outcome == Refused ? status : 0; }
};

// Looks for the MODE line (text) or record (binary) of the deck open on
// `unit` and reads its value (columns 9-16 of the line, the integer after
// the keyword in the record). Reports nothing.
CardProbe look_for_mode_card(int unit, bool binary);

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
