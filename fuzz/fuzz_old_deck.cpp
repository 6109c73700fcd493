// The old fixed-column deck (a "CONTROL" card, then its sections) given to
// conversion 0: translated into a binary card stream, read into the model,
// and when that succeeds written as NASTRAN bulk data and neutral files.
//
// Input: the deck. The input's size picks the free-field answer and the
// field width.
#include <cstdint>
#include <string>

#include "harness.hpp"

using namespace rada;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr const char* kFreeField[] = {"0", "1", "2", "10"};
  const std::string answers = std::string("0\nold.txt\n") + kFreeField[fuzz::pick(size / 2, 4)] +
                              "\n" + (fuzz::pick(size, 2) == 0 ? "0" : "1") + "\n";
  fuzz::run_one([&] {
    fuzz::put("old.txt", fuzz::as_text(data, size));
    fuzz::run_converter(answers);
  });
  return 0;
}
