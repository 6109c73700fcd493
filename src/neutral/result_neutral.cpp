#include "neutral/result_neutral.hpp"

#include <string>
#include <vector>

#include "io/blanks.hpp"
#include "io/record_io.hpp"
#include "neutral/element_results.hpp"
#include "neutral/eqlin_vectors.hpp"
#include "neutral/geometry_neutral.hpp"
#include "neutral/neutral_format.hpp"
#include "neutral/result_losses.hpp"
#include "neutral/result_road.hpp"
#include "services/dialogue_state.hpp"
#include "services/messages.hpp"
#include "services/road_services.hpp"
#include "services/unit_numbers.hpp"

namespace rada {

namespace {

// "C: <id> Maxmum Value", the title the maximum set has always carried.
std::string maximum_set_title(std::int32_t id) {
  static const io::Layout kTitle("('C: ',I0,' Maxmum Value')");
  return compose_line(kTitle, {id}, neutral::kTitleLength);
}

// Reports a file whose writing failed (unless its failure was reported
// where it happened) and returns its status.
std::int32_t check_written(neutral::NeutralFile& file, std::string_view name) {
  file.flush();
  if (file.ok()) return 0;
  if (!file.reported()) report_file_error(kWriteFailureMessage, name, file.status());
  return file.status();
}

}  // namespace

void write_result_neutral(std::int32_t opt_conversion, std::int32_t opt_free_field,
                          std::int32_t& ierr) {
  using namespace neutral;
  DialogueState& d = dialogue();
  NeutralFile& result = result_neutral_file();
  NeutralFile& geometry = geometry_neutral_file();
  NeutralFile& list = list_file();
  result.clear_status();
  geometry.clear_status();
  list.clear_status();
  ierr = 0;
  const bool results = opt_conversion == 2;
  const std::string base(io::trimmed_right(d.file_base));

  // Every input of the neutral files is open (the road refused the run
  // before opening them otherwise). Both are begun before any input is
  // read, so that a run that ends on a read that fails leaves no earlier
  // run's neutral files in their place, looking whole.
  write_header_block(result);
  write_header_block(geometry);

  // A failure that ends the conversion (a read the system refused, an id
  // that does not fit), reported where it happened: nothing is written
  // after it, and the neutral files keep no closing lines.
  std::int32_t ended = 0;

  // The list file's part, the factors and the snapshot steps come first.
  ResultFile maxima, snapshots;
  std::vector<SnapshotStep> steps;
  std::vector<std::string> result_files;
  bool list_opened = false;
  if (results) {
    std::int32_t st = 0;
    open_output_file(kListFileName, kUnitList, st);
    list_opened = st == 0;
    if (!list_opened) list.fail(st);  // the road goes on without its list lines
    result_files = opened_result_files(d.file_base);
    write_list_section(list, result_files);
    ended = maxima.index(kUnitTp18);
    if (ended == 0) ended = snapshots.index(kUnitTp20);
    forget_result_losses();
    if (ended == 0) {
      note_index_losses(maxima, ResultSource::Maxima);
      note_index_losses(snapshots, ResultSource::Snapshots);
    }
    steps = collect_snapshot_steps(snapshots);
  }

  if (ended == 0) {
    // The whole geometry but its last line.
    write_geometry_blocks(geometry);

    // The output sets: the maximum set, then one set per snapshot step.
    if (d.opt_neutral_data_no <= 0) d.opt_neutral_data_no = 1;
    const std::int32_t set_id = d.opt_neutral_data_no;
    result.begin_block(450);
    write_output_set(result, set_id, maximum_set_title(set_id), 0.0);
    for (std::size_t s = 0; s < steps.size(); ++s) {
      const std::int32_t id = set_id + std::int32_t(s) + 1;
      write_output_set(result, id, snapshot_set_title(id, steps[s]), steps[s].time);
    }
    result.end_block();

    // The output vectors: the equivalent-linear material numbers and the
    // maxima belong to the maximum set.
    result.begin_block(451);
    std::int32_t vector_status = 0;  // the vector writers' own; it never reaches the caller
    write_eqlin_material_vectors(result, opt_free_field, vector_status);
    if (results) {
      ResultReader reader;
      ended = write_result_kinds(result, maxima, reader, ResultSource::Maxima, 0, set_id);
      // The free-field layers go into the solid vectors of the element results.
      FreeFieldResults free_field;
      if (ended == 0) ended = read_free_field_results(free_field);
      if (ended == 0) ended = write_element_result_vectors(result, free_field);
      // The snapshots, one set per step.
      for (std::size_t s = 0; s < steps.size() && ended == 0; ++s)
        ended = write_result_kinds(result, snapshots, reader, ResultSource::Snapshots,
                                   steps[s].step, set_id + std::int32_t(s) + 1);
      // What a result file could not give is said once its readers are done,
      // and so is a conversion that found no result file at all.
      if (ended == 0) {
        say_result_losses();
        if (result_files.empty()) warn_of_no_result_file(d.file_base);
      }
    }
  }
  if (ended == 0) {
    result.end_block();
    geometry.end_block();  // the geometry file's closing line, after its curve block
  }

  // The list file: still open in conversion 2, closed already in conversion 0
  // (closing it again changes nothing).
  const std::int32_t list_failure =
      results && list_opened ? check_written(list, kListFileName) : list.status();
  close_output_file(kUnitList, kListFileName, ierr);

  const std::int32_t result_failure = check_written(result, base + ".neu");
  const std::int32_t geometry_failure = check_written(geometry, "geometry.neu");
  for (std::int32_t failure : {ended, result_failure, geometry_failure, list_failure})
    if (ierr == 0) ierr = failure;
}

}  // namespace rada
