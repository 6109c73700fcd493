// Old fixed-column decks (a "CONTROL" card, mode 1) turned into the binary
// card stream on unit 15.
#pragma once

#include <cstdint>
#include <string_view>

namespace rada {

void translate_control_deck(std::string_view deck_name, std::string_view stream_name,
                            std::string_view request_name, std::int32_t& ierr);

}  // namespace rada
