#include "services/road_services.hpp"

#include <algorithm>

#include "io/blanks.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "io/units.hpp"
#include "services/dialogue_state.hpp"
#include "services/messages.hpp"

namespace rada {

namespace {

using io::Layout;

}  // namespace

std::string base_name_of(std::string_view file_work) {
  std::size_t k = file_work.rfind('.');
  return fixed_text(k == std::string_view::npos ? file_work : file_work.substr(0, k), 512);
}

namespace {

// The file-error line: the name, what happened to it (`middle`, empty for a
// plain open or close), and the status. The line holds 256 characters, 56
// of them around the name and what happened. A longer name would push the
// status out of the line and cut the name where it tells files apart, so it
// loses its beginning instead, marked by "...".
void report_file_line(std::int32_t number, std::string_view name, std::string_view middle,
                      std::int32_t status) {
  static const Layout line("(20X,A,A,A,A,A,I5,A4)");
  const std::size_t room = 256 - 56 - std::min<std::size_t>(middle.size(), 100);
  constexpr std::string_view kCut = "...";
  std::string_view shown = io::trimmed_around(name);  // as a file of that name is opened
  std::string_view mark;
  if (shown.size() > room) {
    shown = shown.substr(shown.size() - (room - kCut.size()));
    mark = kCut;
  }
  report_message(number, line,
                 {"*** FILE NAME = ", mark, shown, middle, "  IOSTAT = ", status, " *** "});
}

}  // namespace

void report_file_error(std::int32_t number, std::string_view name, std::int32_t status) {
  report_file_line(number, name, {}, status);
}

bool read_refused(int unit, int status) {
  return status != io::kOk && status != io::kEndOfFile &&
         io::read_refusal(unit) != io::Refusal::None;
}

bool read_refused_long_line(int unit, int status) {
  return read_refused(unit, status) && io::read_refusal(unit) == io::Refusal::LongLine;
}

std::string read_failure_place(int unit) {
  const io::Refusal why = io::read_refusal(unit);
  if (why == io::Refusal::NotRegular) return "  IS NOT A REGULAR FILE (A PIPE OR A DEVICE)";
  const std::int64_t record = io::record_number(unit);
  const io::Connection* c = io::find_unit(unit);
  const bool text = c == nullptr || c->form() == io::Form::Text;
  std::string place;
  if (record > 0) place = (text ? "  LINE " : "  RECORD ") + std::to_string(record);
  if (why == io::Refusal::LongLine)
    place += " IS LONGER THAN " + std::to_string(io::kMaxTextRecord) + " CHARACTERS";
  return place;
}

int report_read_failure(int unit, std::string_view name, int status) {
  report_file_line(kReadFailureMessage, name, read_failure_place(unit), status);
  return status;
}

std::int32_t report_if_refused(int unit, int status) {
  return read_refused(unit, status) ? report_read_failure(unit, io::unit_file_name(unit), status)
                                    : 0;
}

void report_working_copy_failure(CopyStep step, std::string_view input, std::int32_t status) {
  if (step == CopyStep::Read)
    report_file_line(kReadFailureMessage, input,
                     "  ITS WORKING COPY IN THE TEMPORARY DIRECTORY CANNOT BE READ", status);
  else
    report_file_line(kWriteFailureMessage, input,
                     "  ITS WORKING COPY IN THE TEMPORARY DIRECTORY CANNOT BE WRITTEN", status);
}

void open_output_file(std::string_view name, int unit, std::int32_t& ierr) {
  // A file the unit still holds is closed first; a failure of that close is
  // told under that file's name, not under the one to be opened.
  const std::string held = io::unit_file_name(unit);
  io::file_control(name, unit, 7, ierr);
  if (ierr == io::kCloseError && !held.empty())
    report_file_error(kCloseFailureMessage, held, ierr);
  else if (ierr != 0)
    report_file_error(kOpenFailureMessage, name, ierr);
}

std::int32_t open_optional_input(std::string_view name, int unit, int kind) {
  if (io::file_missing(name)) return 0;
  std::int32_t ierr = 0;
  io::file_control(name, unit, kind, ierr);
  if (ierr != 0) {
    report_file_error(kOpenFailureMessage, name, ierr);
    return ierr;
  }
  // A file its reads would refuse whole (a pipe) is refused now, before
  // anything is made from it.
  if (const int st = io::check_readable(unit); st != 0)
    return report_read_failure(unit, io::unit_file_name(unit), st);
  return 0;
}

void close_output_file(int unit, std::string_view name, std::int32_t& ierr) {
  ierr = io::flush(unit);
  if (ierr != 0) {
    report_file_error(kWriteFailureMessage, name, ierr);
    (void)io::close_file(unit);  // the failure is told already
    return;
  }
  ierr = io::close_file(unit);
  if (ierr != 0) report_file_error(kCloseFailureMessage, name, ierr);
}

void guard_dialogue_inputs() {
  const DialogueState& d = dialogue();
  // (The drawing's colour option names its colour table, or is a letter.)
  for (std::string_view name :
       {std::string_view(d.file_input), std::string_view(d.file_deck),
        std::string_view(d.file_factors), std::string_view(d.file_dxf_info),
        std::string_view(d.opt_dxf_colour)})
    io::guard_input(name);
  // The result files of conversion 2, named after the deck the results
  // belong to: the typed one, or for answer 4 the one the model would come from.
  if (d.opt_conversion == 2) {
    const std::string base = base_name_of(d.opt_results_only == 1 ? d.file_deck : d.file_input);
    for (const ResultFileName& r : kResultFiles) io::guard_input(result_file_name(base, r));
  }
}

std::string result_file_name(std::string_view base, const ResultFileName& r) {
  return std::string(io::trimmed_right(base)) + r.extension;
}

int write_list_heading(int unit, std::string_view title, std::span<const std::string_view> inputs,
                       bool leading_empty_line) {
  static const Layout version("(6X,' Version ',I0,'.',I0,' (',A,')')");
  if (leading_empty_line)
    if (int st = io::write_free(unit, {}); st != 0) return st;
  if (int st = io::write_free(unit, {title}); st != 0) return st;
  if (int st = io::write(unit, version, {1, 6, "Feb.04, 2022"}); st != 0) return st;
  for (std::string_view input : inputs)
    if (int st = io::write_free(unit, {"INPUT FILE NAME : ", io::trimmed_right(input)}); st != 0)
      return st;
  return io::write_free(unit, {});
}

}  // namespace rada
