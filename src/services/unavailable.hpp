// The conversion steps whose subsystems are not built yet answer through
// this: one console line naming the step, and a failing status, so that the
// road stops the way it stops on any failure.
#pragma once

#include <string_view>

namespace rada {

constexpr int kStepUnavailable = 1;

// Prints "  *** THIS CONVERSION STEP IS NOT AVAILABLE YET (<step>) ***" and
// returns kStepUnavailable.
int report_step_unavailable(std::string_view step);

}  // namespace rada
