// Free-field material and layer cards.
// Not built yet: each reader says so and stops the deck.
#include "deck/card_readers.hpp"
#include "driver/unavailable.hpp"

namespace rada {

void read_fflms_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_fflms_card");
}
void read_fflms_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_fflms_data");
}
void read_ffrms_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_ffrms_card");
}
void read_ffrms_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_ffrms_data");
}
void read_ffleft_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_ffleft_card");
}
void read_ffleft_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_ffleft_data");
}
void read_ffright_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_ffright_card");
}
void read_ffright_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_ffright_data");
}

}  // namespace rada
