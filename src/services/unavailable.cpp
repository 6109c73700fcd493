/*
 * Writes one console line naming a conversion step that is not available, and returns
 * kStepUnavailable as a failing status.
 */
#include "services/unavailable.hpp"

#include "io/record_io.hpp"

namespace rada {

int report_step_unavailable(std::string_view step) {
  static const io::Layout line("('  *** THIS CONVERSION STEP IS NOT AVAILABLE YET (',A,') ***')");
  io::require(io::write(io::kConsoleOut, line, {step}));
  return kStepUnavailable;
}

}  // namespace rada
