// The maxima file (".TP18") read by the result conversion:
// answer 4 on the result files alone, answers 2 and 3 with a deck.
//
// Input: the file as it stands. The input's size picks the answer.
#include <cstdint>

#include "harness.hpp"

using namespace rada;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run_one([&] { fuzz::convert_results(fuzz::as_text(data, size), size, ".TP18"); });
  return 0;
}
