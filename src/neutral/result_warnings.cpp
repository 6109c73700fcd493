#include "neutral/result_warnings.hpp"

#include <string>

#include "io/record_io.hpp"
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

void warn_unreadable_record(std::string_view file, std::int32_t kind, std::int32_t sub_type,
                            std::int32_t step, bool with_step) {
  static const io::Layout kText(
      "('WARNING ! DATA RECORD OF KIND ',I0,', SUB-TYPE ',I0,A,' IN ',A,"
      "' CANNOT BE READ. ITS ENTITIES ARE LEFT OUT.')");
  static const io::Layout kStep("(', STEP ',I0)");
  // (A file's name has up to 512 characters.)
  warn_result(compose_line(
      kText, {kind, sub_type, with_step ? compose_line(kStep, {step}, 20) : "", file}, 1024));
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
