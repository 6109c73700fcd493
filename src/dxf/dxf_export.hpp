// The NASTRAN file of the drawing road drawn as a DXF file, with its list
// and error side files. It prints the run's last console line itself:
// "***NORMAL END***" after a finished drawing, "***ABORT***" when it gave up.
#pragma once

#include <cstdint>
#include <string>

#include "services/dialogue_state.hpp"

namespace rada {

// Normalises the dialect, the coordinate switch and the two drawing
// switches in place. Returns 0 when the drawing was written, non-zero when
// the export gave up.
std::int32_t write_dxf_drawing(std::int32_t& opt_dxf_dialect, std::string& file_dxf_input,
                               std::int32_t& opt_dxf_info_read, std::int32_t& opt_dxf_read_942,
                               DxfColourMode& opt_dxf_colour_mode, std::string& opt_dxf_colour,
                               std::int32_t& opt_dxf_rec3, std::int32_t& opt_dxf_rec4);

namespace dxf {

// The names of the drawing and its side files, from the drawing input's
// name: its directory, then its file name up to and including the file
// name's first ".", then "dxf", "lst" or "err". The automatic colour file
// takes the file name up to that "." followed by "_col.txt".
struct OutputNames {
  std::string dxf, lst, err, colour;
};
OutputNames output_names(std::string_view file_dxf_input);

}  // namespace dxf

}  // namespace rada
