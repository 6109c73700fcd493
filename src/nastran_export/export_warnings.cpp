#include "nastran_export/export_warnings.hpp"

#include "io/record_io.hpp"
#include "services/road_services.hpp"
#include "services/unit_numbers.hpp"

namespace rada {

namespace {

// The console line cannot be refused the way a file can: a console that
// cannot be written ends the run. The list file's failure ends the export.
int both(const io::Layout& layout, std::initializer_list<io::OutItem> items) {
  io::require(io::write(io::kConsoleOut, layout, items));
  const int st = io::write(kUnitList, layout, items);
  if (st != 0) report_file_error(kWriteFailureMessage, kListFileName, st);
  return st;
}

}  // namespace

int warn_missing_material(std::int32_t material, std::string_view where, std::int32_t number) {
  static const io::Layout line("(/,2X,'* ',A,I8,A,I8,A)");
  return both(line, {"WARNING ! MATERIAL NO. ", material, where, number,
                     " IN ZQ2D INPUT DATA DOES NOT EXIST. IT IS SET TO 0."});
}

int warn_export(std::string_view text) {
  static const io::Layout line("(/,2X,'* ',A)");
  return both(line, {text});
}

}  // namespace rada
