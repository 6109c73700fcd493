// Reading a keyword-card deck (text, or the binary card stream) into the
// model store.
#pragma once

#include <cstdint>
#include <string_view>

namespace rada {

// Sets the model store back to its initial values before a deck is read.
void reset_model();

// Reads the deck `deck_name` (or, when `deck_binary` is 1, the binary card
// stream on unit 15) card by card into the model store.
void read_card_deck(std::string_view deck_name, std::int32_t& deck_binary, std::int32_t& card_echo,
                    std::int32_t& ierr);

}  // namespace rada
