// Element cards of the plane model.
// Not built yet: each reader says so and stops the deck.
#include "deck/card_readers.hpp"
#include "driver/unavailable.hpp"

namespace rada {

void read_solid_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_solid_card");
}
void read_solid_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_solid_data");
}
void read_jointb_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_jointb_card");
}
void read_jointb_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_jointb_data");
}
void read_jointa_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_jointa_card");
}
void read_jointa_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_jointa_data");
}
void read_beam_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_beam_card");
}
void read_beam_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_beam_data");
}
void read_spring_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_spring_card");
}
void read_spring_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_spring_data");
}
void read_water_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_water_card");
}
void read_water_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_water_data");
}
void read_waterb_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_waterb_card");
}
void read_waterb_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_waterb_data");
}
void read_shell_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_shell_card");
}
void read_shell_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_shell_data");
}
void read_rigid_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_rigid_card");
}
void read_rigid_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_rigid_data");
}
void read_matx_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_matx_card");
}
void read_matx_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_matx_data");
}
void read_dashp_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_dashp_card");
}
void read_dashp_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_dashp_data");
}
void read_void_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_void_card");
}
void read_void_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_void_data");
}

}  // namespace rada
