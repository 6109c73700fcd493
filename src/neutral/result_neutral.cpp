#include "neutral/result_neutral.hpp"

#include "driver/unavailable.hpp"

namespace rada {

void write_result_neutral(std::int32_t, std::int32_t, std::int32_t& ierr) {
  ierr = report_step_unavailable("write_result_neutral");
}

}  // namespace rada
