#include "neutral/result_warnings.hpp"

#include "io/units.hpp"
#include "neutral/neutral_format.hpp"
#include "services/messages.hpp"

namespace rada::neutral {

void warn_result(std::string_view text) {
  static const io::Layout kWarning("(/,2X,'* ',A)");
  // A console that cannot be written ends the run; the list file keeps its
  // failure for the road to report.
  io::require(io::write(io::kConsoleOut, kWarning, {text}));
  list_file().record(kWarning, {text});
}

}  // namespace rada::neutral
