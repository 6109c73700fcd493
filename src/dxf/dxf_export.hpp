// The NASTRAN file of the drawing road drawn as a DXF file. It prints the
// run's last console line itself.
#pragma once

#include <cstdint>
#include <string>

#include "services/dialogue_state.hpp"

namespace rada {

// Returns 0 when the drawing was written, non-zero when the export gave up.
std::int32_t write_dxf_drawing(std::int32_t& opt_dxf_dialect, std::string& file_dxf_input,
                               std::int32_t& opt_dxf_info_read, std::int32_t& opt_dxf_read_942,
                               DxfColourMode& opt_dxf_colour_mode, std::string& opt_dxf_colour,
                               std::int32_t& opt_dxf_rec3, std::int32_t& opt_dxf_rec4);

}  // namespace rada
