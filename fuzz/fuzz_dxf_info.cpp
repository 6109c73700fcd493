// The DXF information file that the dialogue reads under the hidden answer
// 99: its records read with the dialogue's answers for a deck that exists.
#include <cstdint>
#include <string>

#include "driver/dialogue.hpp"
#include "harness.hpp"
#include "services/dialogue_state.hpp"

using namespace rada;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run_one([&] {
    fuzz::put("deck.txt", "");
    fuzz::put("info.txt", fuzz::as_text(data, size));
    fuzz::answer_with("99\ndeck.txt\n0\n0\ninfo.txt\n");
    std::int32_t conversion = 0, tmp_deck = 0, free_field = 0, field_format = 0, coord = 0,
                 ierr = 0;
    ask_conversion(conversion, tmp_deck, free_field, field_format, coord, dialogue().file_input,
                   ierr);
  });
  return 0;
}
