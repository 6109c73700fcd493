#include "neutral/result_warnings.hpp"

#include <string>

#include "io/record_io.hpp"
#include "io/units.hpp"
#include "neutral/neutral_format.hpp"
#include "services/dialogue_state.hpp"

namespace rada::neutral {

void warn_result(std::string_view text) {
  static const io::Layout kWarning("(/,2X,'* ',A)");
  // A console that cannot be written ends the run; the list file keeps its
  // failure for the road to report.
  io::require(io::write(io::kConsoleOut, kWarning, {text}));
  list_file().record(kWarning, {text});
}

void warn_unreadable_record(std::string_view file, std::int32_t kind, std::int32_t sub_type,
                            std::int32_t step, bool with_step) {
  static const io::Layout kBlock("(A,I0,A,I0)");
  static const io::Layout kStep("(A,I0)");
  std::string numbers(40, ' ');
  (void)io::write_text(numbers, kBlock, {"KIND ", kind, ", SUB-TYPE ", sub_type});  // fits in 40
  std::string text = "WARNING ! DATA RECORD OF " + std::string(trimmed(numbers));
  if (with_step) {
    std::string at(20, ' ');
    (void)io::write_text(at, kStep, {", STEP ", step});
    text += trimmed(at);
  }
  text += " IN " + std::string(file) + " CANNOT BE READ. ITS ENTITIES ARE LEFT OUT.";
  warn_result(text);
}

bool warn_if_cut(int unit) {
  const std::int64_t record = io::cut_record(unit);
  if (record <= 0) return false;
  warn_result("WARNING ! " + io::unit_file_name(unit) + " IS CUT SHORT OR DAMAGED AT RECORD " +
              std::to_string(record) + ". THAT RECORD AND ALL AFTER IT ARE LEFT OUT.");
  return true;
}

void warn_missing_data_record(int unit, std::int64_t record) {
  warn_result("WARNING ! DATA RECORD " + std::to_string(record) + " OF " +
              io::unit_file_name(unit) +
              " IS MISSING: THE FILE ENDS AFTER ITS HEADER. ITS ENTITIES ARE LEFT OUT.");
}

}  // namespace rada::neutral
