// NASTRAN bulk data into the model store, the derived boundary and
// free-field data, and the analysis deck written from them.
#pragma once

#include <cstdint>
#include <string_view>

namespace rada {

void open_nastran_conversion_files(std::int32_t operation, std::string_view file_input,
                                   std::int32_t opt_tmp_deck, std::int32_t& ierr);
void read_nastran_bulk_data(std::int32_t opt_coord_system, std::int32_t& ierr);
void build_free_field_boundary(std::int32_t opt_free_field, std::int32_t& ierr);
void build_free_field_boundary_3d(std::int32_t opt_free_field, std::int32_t& ierr);
void write_analysis_deck(std::int32_t opt_free_field, std::int32_t& ierr);

}  // namespace rada
