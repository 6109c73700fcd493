// Cards of the three-dimensional structural part.
// Not built yet: each reader says so and stops the deck.
#include "deck/card_readers.hpp"
#include "driver/unavailable.hpp"

namespace rada {

void read_msolid3d_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_msolid3d_card");
}
void read_msolid3d_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_msolid3d_data");
}
void read_solid3d_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_solid3d_card");
}
void read_solid3d_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_solid3d_data");
}
void read_node3d_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_node3d_card");
}
void read_node3d_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_node3d_data");
}
void read_mshell3d_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mshell3d_card");
}
void read_mshell3d_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mshell3d_data");
}
void read_mbeam3d_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mbeam3d_card");
}
void read_mbeam3d_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_mbeam3d_data");
}
void read_shell3d_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_shell3d_card");
}
void read_shell3d_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_shell3d_data");
}
void read_beam3d_card(std::int32_t&, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_beam3d_card");
}
void read_beam3d_data(std::int32_t, int, std::int32_t&, std::int32_t& ierr) {
  ierr = report_step_unavailable("read_beam3d_data");
}

}  // namespace rada
