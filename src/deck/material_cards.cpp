// Material cards of the plane model.
// Not built yet: each reader says so and stops the deck.
#include "deck/card_readers.hpp"
#include "driver/unavailable.hpp"

namespace rada {

void read_msolid_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_msolid_card");
}
void read_msolid_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_msolid_data");
}
void read_mbeam_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mbeam_card");
}
void read_mbeam_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mbeam_data");
}
void read_msprg_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_msprg_card");
}
void read_msprg_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_msprg_data");
}
void read_mwter_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mwter_card");
}
void read_mwter_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mwter_data");
}
void read_mwterb_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mwterb_card");
}
void read_mwterb_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mwterb_data");
}
void read_mshell_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mshell_card");
}
void read_mshell_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mshell_data");
}
void read_mjontb_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mjontb_card");
}
void read_mjontb_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mjontb_data");
}
void read_mjonta_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mjonta_card");
}
void read_mjonta_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mjonta_data");
}
void read_mmatx_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mmatx_card");
}
void read_mmatx_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mmatx_data");
}
void read_mdashp_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mdashp_card");
}
void read_mdashp_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mdashp_data");
}

}  // namespace rada
