// NASTRAN bulk data read by conversion 1 (answers 1 and 9) into the model
// and written as the analysis deck, in the plane X-Y, X-Z or as a
// three-dimensional model cut at a plane.
//
// Input: the bulk data, then optionally the lines "zqconv.incl" puts before
// the deck, after a line "#@zqconv.incl" (see split_parts). The input's size
// picks the answers.
#include <cstdint>
#include <string_view>

#include "harness.hpp"

using namespace rada;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Conversion, file, free field, coordinate system (2: a plane y follows).
  static constexpr std::string_view kAnswers[] = {
      "1\nmodel.nas\n0\n0\n",  "1\nmodel.nas\n1\n1\n",      "9\nmodel.nas\n2\n1\n",
      "1\nmodel.nas\n10\n0\n", "1\nmodel.nas\n0\n2\n1.5\n", "9\nmodel.nas\n10\n2\n\n"};
  fuzz::run_one([&] {
    fuzz::put_parts(fuzz::as_text(data, size), "model.nas");
    fuzz::run_converter(kAnswers[fuzz::pick(size, std::size(kAnswers))]);
  });
  return 0;
}
