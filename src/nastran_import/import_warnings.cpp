#include "nastran_import/import_warnings.hpp"

#include "io/record_io.hpp"

namespace rada {

void import_warning(std::string_view text) {
  static const io::Layout kLine("(/,2X,'* ',A)");
  io::require(io::write(io::kConsoleOut, kLine, {text}));
}

}  // namespace rada
