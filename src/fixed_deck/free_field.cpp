// The free-field sections of an old deck.
#include <algorithm>

#include "fixed_deck/sections.hpp"
#include "services/unavailable.hpp"

namespace rada {

void translate_free_field(Translation& t) {
  const ControlValues& c = t.ctl;
  const bool free_field = c.ff_layer_counts[1] > 0 || c.ff_layer_counts[2] > 0 ||
                          std::any_of(c.ff_request_counts.begin(), c.ff_request_counts.end(),
                                      [](std::int32_t n) { return n > 0; });
  if (free_field) t.ierr = report_step_unavailable("old-deck free field");
}

}  // namespace rada
