// The drawing input: the NASTRAN file that the drawing road reads back and
// draws as a DXF file, with the model of the drawing tests' deck in the
// store (the drawing takes its scale and material groups from it).
//
// Input: the NASTRAN file, then optionally a colour table after a line
// "#@colours.txt" (see split_parts). The input's size picks the dialect,
// the colour option and the two drawing switches.
#include <cstdint>
#include <string>

#include "deck/deck_model.hpp"
#include "deck/deck_reader.hpp"
#include "dxf/dxf_export.hpp"
#include "harness.hpp"
#include "services/dialogue_state.hpp"

using namespace rada;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr const char* kColour[] = {"N", "A", "colours.txt"};
  const std::size_t choice = fuzz::pick(size, 24);
  fuzz::run_one([&] {
    fuzz::put("deck.txt", fuzz::fixture("tests/dxf/fixtures/small_model.txt"));
    std::int32_t deck_binary = 0, card_echo = 0, ierr = 0;
    reset_model();
    read_card_deck(fixed_text("deck.txt", 256), deck_binary, card_echo, ierr);
    if (ierr != 0) return;
    fuzz::put_parts(fuzz::as_text(data, size), "deck_acad.nas");
    std::int32_t dialect = std::int32_t(choice % 2), info_read = 1, read_942 = 0;
    std::int32_t rec3 = std::int32_t(choice / 2 % 2), rec4 = std::int32_t(choice / 4 % 2);
    std::string input = fixed_text("deck_acad.nas", 256);
    std::string colour = fixed_text(kColour[choice / 8], 256);
    DxfColourMode colour_mode{};
    (void)write_dxf_drawing(dialect, input, info_read, read_942, colour_mode, colour, rec3, rec4);
  });
  return 0;
}
