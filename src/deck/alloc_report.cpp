/*
 * Writes the allocation report on unit 98. Every routine first checks element 1 of the reader's
 * alcinf_switch and, while it is 0, sets `status` to 0 and does nothing else. Otherwise
 * alcinf_file opens or closes the report, and the other two write their lines into it. Any failing
 * open, close or write is reported as a numbered message carrying its status, and that status is
 * returned.
 */
#include "deck/alloc_report.hpp"

#include <string>

#include "deck/deck_model.hpp"
#include "io/blanks.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "services/dialogue_state.hpp"
#include "services/messages.hpp"

namespace rada {

namespace {

// The line limit of the texts the allocation report composes.
constexpr std::size_t kReportText = 128;
constexpr int kReportUnit = 98;

// Index 1 of the switch is the one tested, so the other elements have no effect here.
bool report_switched_off() { return model().reader.alcinf_switch[1] == 0; }

// "                    *** IOSTAT = nnnnn ***" as message `number`.
void report_iostat(std::int32_t number, std::int32_t status) {
  static const io::Layout kLine("(20X,A13,I5,A4)");
  report_message(number, kLine, {"*** IOSTAT = ", status, " *** "});
}

// `text` cut to the report's line length, without its trailing blanks.
std::string report_line(const std::string& text) {
  // fixed_text pads or cuts to 128 characters before the trim, so a longer line loses its tail
  // past column 128.
  return std::string(io::trimmed_right(fixed_text(text, kReportText)));
}

}  // namespace

void alcinf_file(std::int32_t kind, std::int32_t& status) {
  if (report_switched_off()) {
    status = 0;
    return;
  }
  int ierr = 0;
  if (kind == 1) {
    // The report's name is the dialogue's base name without trailing blanks, followed by
    // "_alcinf.txt".
    const std::string name = std::string(io::trimmed_right(dialogue().file_base)) + "_alcinf.txt";
    io::file_control(name, kReportUnit, 7, ierr);
    if (ierr != 0) report_iostat(4101, ierr);
  } else {
    io::file_control("", kReportUnit, 1, ierr);
    if (ierr != 0) report_iostat(4102, ierr);
  }
  status = ierr;
}

void alcinf_allocate(std::string_view routine, std::string_view array, std::int32_t size,
                     std::int32_t& status) {
  if (report_switched_off()) {
    status = 0;
    return;
  }
  static const io::Layout kHead("(A)");
  static const io::Layout kBody("(A,I10,A,/)");
  // The heading keeps its padding to the full 128 characters, unlike the trimmed body line.
  const std::string head = fixed_text(
      "*** SUBROUTINE NAME <" + std::string(io::trimmed_right(routine)) + "> ***", kReportText);
  const std::string body = report_line("    ALLOCATE ARRAY NAME [" +
                                       std::string(io::trimmed_right(array)) + "] VALUE = ");
  // The first failing write ends the report of this allocation: one message
  // per failure, and no size line under a missing heading.
  int ierr = io::write(kReportUnit, kHead, {head});
  // The size fills a 10-wide integer field, and the final '/' ends the record, giving the empty
  // line.
  if (ierr == 0) ierr = io::write(kReportUnit, kBody, {body, size, " byte"});
  if (ierr != 0) report_iostat(4100, ierr);
  status = ierr;
}

void alcinf_deallocate(std::string_view routine, std::string_view array, std::int32_t& status) {
  if (report_switched_off()) {
    status = 0;
    return;
  }
  static const io::Layout kLine("(A,/)");
  const std::string line =
      report_line("*** SUBROUTINE NAME <" + std::string(io::trimmed_right(routine)) +
                  "> ***   DEALLOCATE ARRAY NAME [" + std::string(io::trimmed_right(array)) + "]");
  const int ierr = io::write(kReportUnit, kLine, {line});
  if (ierr != 0) report_iostat(4100, ierr);
  status = ierr;
}

}  // namespace rada
