// The sections of an old fixed-column deck, in the order the translation
// runs them. Each reads its cards from the translation's deck, writes its
// records at once, and on failure leaves a status in `t.ierr` (already
// reported); the caller returns as soon as it is set.
#pragma once

#include "fixed_deck/translation.hpp"

namespace rada {

// The control cards from TYPE to OPCTRL, the boundary lists among them.
void read_control_cards(Translation& t);
// The five boundary node lists whose lengths the BOUND card gave.
void read_boundary_lists(Translation& t);

// The model's output-request sections, up to the card that ends them.
void run_main_request_loop(Translation& t);

// The material table into `t.materials`, each card in the common form.
void read_material_table(Translation& t);

// The layout (0 to 3) of the element cards, from the option lines and the
// CONTROL card.
int element_layout(const Translation& t);
// The element table into `t.elements`, and the VOID cards after it.
void read_element_table(Translation& t);
void read_void_cards(Translation& t);

}  // namespace rada
