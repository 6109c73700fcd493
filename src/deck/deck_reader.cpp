#include "deck/deck_reader.hpp"

#include "deck/deck_model.hpp"
#include "driver/unavailable.hpp"

namespace rada {

// The card readers are not built yet: the store simply starts over, and
// reading a deck is reported as not available.
void reset_model() { model() = DeckModel{}; }

void read_card_deck(std::string_view, std::int32_t&, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_card_deck");
}

}  // namespace rada
