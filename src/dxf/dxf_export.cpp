#include "dxf/dxf_export.hpp"

#include "io/record_io.hpp"
#include "services/unavailable.hpp"

namespace rada {

std::int32_t write_dxf_drawing(std::int32_t&, std::string&, std::int32_t&, std::int32_t&,
                               DxfColourMode&, std::string&, std::int32_t&, std::int32_t&) {
  std::int32_t st = report_step_unavailable("write_dxf_drawing");
  io::require(io::write(io::kConsoleOut, io::Layout("(A)"), {"***ABORT***"}));
  return st;
}

}  // namespace rada
