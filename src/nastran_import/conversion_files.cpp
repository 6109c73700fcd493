// Opening the files of conversion 1: the NASTRAN input, the analysis deck,
// and the include file "zqconv.incl" beside the program, whose lines head
// the deck.
#include "nastran_import/conversion_files.hpp"

#include <algorithm>

#include "io/blanks.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "nastran_import/nastran_import.hpp"
#include "services/dialogue_state.hpp"
#include "services/road_services.hpp"
#include "services/unit_numbers.hpp"

namespace rada {

namespace {

// Every name composed here is held in a buffer of 264 characters.
std::string name_buffer(std::string_view name) { return std::string(name.substr(0, 264)); }

}  // namespace

std::string deck_file_name(std::int32_t opt_tmp_deck) {
  return name_buffer(std::string(io::trimmed_right(dialogue().file_base)) +
                     (opt_tmp_deck != 0 ? ".tmp" : ".inp"));
}

void open_nastran_conversion_files(std::int32_t /*operation: always open*/,
                                   std::string_view file_input, std::int32_t opt_tmp_deck,
                                   std::int32_t& ierr) {
  ierr = 0;
  const std::string input = name_buffer(io::trimmed_right(file_input));
  io::file_control(input, kUnitNastranIn, 6, ierr);
  if (ierr != 0) {
    report_file_error(kOpenFailureMessage, input, ierr);
    return;
  }
  // The include file heads the deck: it is opened before the deck is
  // begun, so that one that is there and does not open leaves no empty deck
  // (and an earlier run's deck as it was). It may be the deck of an earlier
  // run under another name (a link): as an input of the run, it has the
  // deck's open refused instead of emptied. Nor is the deck ever the
  // NASTRAN input itself (model.inp read with answer 1): that open is
  // refused before the input could be emptied. No include file: the deck
  // has no head lines.
  const DialogueState& d = dialogue();
  const std::size_t dir = std::size_t(
      std::clamp<std::int32_t>(d.file_program_dir_len, 0, std::int32_t(d.file_program.size())));
  const std::string include = name_buffer(d.file_program.substr(0, dir) + "zqconv.incl");
  if ((ierr = open_optional_input(include, kUnitIncludeFile, 6)) != 0) return;
  const std::string deck = deck_file_name(opt_tmp_deck);
  open_output_file(deck, kUnitOutput, ierr);
  if (ierr != 0 || !io::is_connected(kUnitIncludeFile)) return;

  int st = 0;
  static const io::Layout kLine("(A96)");
  std::string line(96, ' ');
  while ((st = io::read(kUnitIncludeFile, kLine, {line})) == io::kOk) {
    if (const int w = io::write(kUnitOutput, kLine, {line}); w != io::kOk) {
      report_file_error(kWriteFailureMessage, deck, w);
      ierr = w;
      break;
    }
  }
  // Only the end of the include file ends its copy: a line the system
  // refuses, or one longer than any record, would leave the deck without
  // the head lines after it (its MODE card, as a rule).
  if (ierr == 0 && st != io::kEndOfFile) ierr = report_read_failure(kUnitIncludeFile, include, st);
  io::file_control("", kUnitIncludeFile, 1, st);
}

}  // namespace rada
