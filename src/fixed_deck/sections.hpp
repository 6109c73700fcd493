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

// The layers of one free-field side, as its stress requests find them.
struct OldFreeFieldLayers {
  std::vector<std::int32_t> number, type;
};
// The request sections of a free-field side (0 left, 1 right), after its
// layers.
void run_free_field_request_loop(Translation& t, int side, const OldFreeFieldLayers& layers);
// The line after a DECO card: the DECONV record. False when the record
// could not be written (the status is set).
bool read_deconvolution_line(Translation& t);

// The material table into `t.materials`, each card in the common form.
void read_material_table(Translation& t);

// The layout (0 to 3) of the element cards, from the option lines and the
// CONTROL card.
int element_layout(const Translation& t);
// The element table into `t.elements`, and the VOID cards after it.
void read_element_table(Translation& t);
void read_void_cards(Translation& t);
// Refuses a deck whose element families do not hold as many elements as its
// counts card gives them.
void check_family_counts(Translation& t);

// The BOUNDQ3 record, from the element table and the FFCTRL card (a deck
// with elements only).
void write_boundq3_record(Translation& t);
// The stress requests of the model's elements, once their kinds are known.
void write_model_stress_requests(Translation& t);
// The passed-over section and the property section.
void read_property_section(Translation& t);
// The node table into `t.nodes`, with its generated runs.
void read_node_table(Translation& t);
// The eight material blocks and the material of each element.
void write_material_blocks(Translation& t);
// The element records of every family, and the VOID records.
void write_element_records(Translation& t);
// MPC, NODE, CMASS and IPPONT.
void write_node_records(Translation& t);
// Refuses with 1001 a node that an element names and the node table lacks;
// `what` names the element ("ELEMENT", "SPRING").
void refuse_missing_node(Translation& t, std::int32_t node, std::string_view what,
                         std::int32_t element);
// The motion section passed over, then the free field of each side.
void translate_free_field(Translation& t);
// Warning 1005 when the BOUNDQ3 record carried 1.
void warn_boundq3(const Translation& t);

}  // namespace rada
