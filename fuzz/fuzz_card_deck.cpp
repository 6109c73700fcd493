// The keyword-card text deck, with the external card files its cards name
// (text or binary), read as conversion 0 reads it and, when it reads, written
// as NASTRAN bulk data and neutral files.
//
// Input: the deck, then any external card files, each after a line
// "#@name" (see split_parts). The input's size picks the field width and the
// free-field answer.
#include <cstdint>

#include "harness.hpp"

using namespace rada;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr std::int32_t kFreeField[] = {0, 1, 2, 10};
  fuzz::run_one([&] {
    fuzz::put_parts(fuzz::as_text(data, size), "deck.txt");
    fuzz::convert_deck("deck.txt", kFreeField[fuzz::pick(size / 2, 4)],
                       std::int32_t(fuzz::pick(size, 2)));
  });
  return 0;
}
