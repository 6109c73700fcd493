/*
 * Four of the conversion steps declared in the header do no work here: each ignores its options
 * and sets ierr to the status that report_step_unavailable gives for that step's own name.
 */
#include "nastran_import/nastran_import.hpp"

#include "services/unavailable.hpp"

namespace rada {

void open_nastran_conversion_files(std::int32_t, std::string_view, std::int32_t,
                                   std::int32_t& ierr) {
  ierr = report_step_unavailable("open_nastran_conversion_files");
}
void build_free_field_boundary(std::int32_t, std::int32_t& ierr) {
  ierr = report_step_unavailable("build_free_field_boundary");
}
void build_free_field_boundary_3d(std::int32_t, std::int32_t& ierr) {
  ierr = report_step_unavailable("build_free_field_boundary_3d");
}
void write_analysis_deck(std::int32_t, std::int32_t& ierr) {
  ierr = report_step_unavailable("write_analysis_deck");
}

}  // namespace rada
