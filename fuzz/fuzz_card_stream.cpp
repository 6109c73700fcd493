// The binary card stream: given as the deck of conversion 0 (read, and when
// it reads, written as NASTRAN bulk data and neutral files), and as the
// stream the old-deck translator leaves open for the card reader, which
// reads it without looking for a MODE record.
#include <cstdint>

#include "deck/deck_model.hpp"
#include "deck/deck_reader.hpp"
#include "harness.hpp"
#include "io/file_control.hpp"
#include "services/dialogue_state.hpp"
#include "services/unit_numbers.hpp"

using namespace rada;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stream = fuzz::as_text(data, size);
  fuzz::run_one([&] {
    fuzz::put("deck.bin", stream);
    fuzz::convert_deck("deck.bin", 0, std::int32_t(fuzz::pick(size, 2)));
  });
  fuzz::run_one([&] {
    fuzz::put("deck.bin", stream);
    std::int32_t ierr = 0;
    io::file_control("deck.bin", kUnitCardStream, 3, ierr);
    if (ierr != 0) return;
    reset_model();
    std::int32_t deck_binary = 1, card_echo = 1;
    read_card_deck(fixed_text("deck.bin", 256), deck_binary, card_echo, ierr);
  });
  return 0;
}
