#include "neutral/result_neutral.hpp"

#include <string>

#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "neutral/eqlin_vectors.hpp"
#include "neutral/geometry_neutral.hpp"
#include "neutral/neutral_format.hpp"
#include "services/dialogue_state.hpp"
#include "services/road_services.hpp"
#include "services/unavailable.hpp"
#include "services/unit_numbers.hpp"

namespace rada {

namespace {

// "C: <id> Maxmum Value", the title the maximum set has always carried.
std::string maximum_set_title(std::int32_t id) {
  std::string digits(10, ' ');
  (void)io::write_text(digits, io::Layout("(I0)"), {id});  // any 4-byte integer fits
  return "C: " + std::string(trimmed(digits)) + " Maxmum Value";
}

// Reports a neutral file whose writing failed and returns its status.
std::int32_t check_written(neutral::NeutralFile& file, std::string_view name) {
  file.flush();
  if (file.ok()) return 0;
  report_file_error(kWriteFailureMessage, name, file.status());
  return file.status();
}

}  // namespace

void write_result_neutral(std::int32_t opt_conversion, std::int32_t opt_free_field,
                          std::int32_t& ierr) {
  using namespace neutral;
  DialogueState& d = dialogue();
  NeutralFile& result = result_neutral_file();
  NeutralFile& geometry = geometry_neutral_file();
  result.clear_status();
  geometry.clear_status();
  ierr = 0;

  // Headers, then the whole geometry but its last line.
  write_header_block(result);
  write_header_block(geometry);
  write_geometry_blocks(geometry);

  // The output sets: the maximum set only, until the result files are read.
  if (d.opt_neutral_data_no <= 0) d.opt_neutral_data_no = 1;
  result.begin_block(450);
  write_output_set(result, d.opt_neutral_data_no, maximum_set_title(d.opt_neutral_data_no), 0.0);
  result.end_block();

  // The output vectors of the maximum set.
  result.begin_block(451);
  std::int32_t vector_status = 0;  // the vector writers' own; it never reaches the caller
  write_eqlin_material_vectors(result, opt_free_field, vector_status);
  result.end_block();
  geometry.end_block();  // the geometry file's closing line, after its curve block

  // The list file: still open in conversion 2, closed already in conversion 0
  // (closing it again changes nothing).
  io::file_control(kListFileName, kUnitList, 1, ierr);
  if (ierr != 0) report_file_error(kCloseFailureMessage, kListFileName, ierr);

  const std::int32_t result_failure =
      check_written(result, std::string(trimmed(d.file_base)) + ".neu");
  const std::int32_t geometry_failure = check_written(geometry, "geometry.neu");
  if (ierr == 0) ierr = result_failure != 0 ? result_failure : geometry_failure;

  if (opt_conversion == 2) {
    const int st = report_step_unavailable("result files");
    if (ierr == 0) ierr = st;
  }
}

}  // namespace rada
