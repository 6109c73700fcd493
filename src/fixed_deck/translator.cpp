#include "fixed_deck/translator.hpp"

#include "services/unavailable.hpp"

namespace rada {

void translate_control_deck(std::string_view, std::string_view, std::string_view,
                            std::int32_t& ierr) {
  ierr = report_step_unavailable("translate_control_deck");
}

}  // namespace rada
