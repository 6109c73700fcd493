#include "driver/program.hpp"

#include <csignal>

#include "deck/deck_model.hpp"
#include "deck/deck_reader.hpp"
#include "driver/dialogue.hpp"
#include "dxf/dxf_export.hpp"
#include "fixed_deck/translator.hpp"
#include "io/blanks.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "io/units.hpp"
#include "nastran_export/nastran_export.hpp"
#include "nastran_import/conversion_files.hpp"
#include "nastran_import/nastran_import.hpp"
#include "neutral/multiplication_factors.hpp"
#include "neutral/result_neutral.hpp"
#include "services/dialogue_state.hpp"
#include "services/messages.hpp"
#include "services/road_services.hpp"

namespace rada {

namespace {

using io::Layout;

std::string nastran_output_name(const DialogueState& d) {
  return fixed_text(
      std::string(io::trimmed_right(d.file_base)) + (d.opt_dxf == 1 ? "_acad.nas" : ".nas"), 264);
}

// The catalogue's error 1, which has no fixed text of its own: a refusal of
// the input as a whole, whichever road read it.
constexpr std::int32_t kNoNodeMessage = 1;

// A model without a node, plane or three-dimensional, has nothing to convert
// (an empty file, blank lines, a file that is no deck, or lines that end in
// a carriage return alone and so read as one line): the road ends with a
// message naming the input instead of writing an empty model. Returns the
// message's number, or 0 when the model has a node.
std::int32_t refuse_model_without_nodes(std::string_view input) {
  const DeckModel& m = model();
  if (m.ndpt > 0 || m.ndpt3 > 0) return 0;
  report_message(
      kNoNodeMessage, Layout("(20X,A,A,A)"),
      {"*** NO NODE IS FOUND!!!  NOTHING TO CONVERT IN ( ", io::trimmed_around(input), " ) *** "});
  return kNoNodeMessage;
}

// The free-field sides a run exports.
struct FreeFieldSides {
  bool left;
  bool right;
};

// Drops the sides that the free-field answer leaves out from the model, and
// returns those it keeps.
FreeFieldSides drop_unexported_sides(std::int32_t opt_free_field) {
  DeckModel& m = model();
  const FreeFieldSides kept{opt_free_field != 2 && opt_free_field != 10,
                            opt_free_field != 1 && opt_free_field != 10};
  if (!kept.left) m.ffctrl.layer1 = m.mfflmt = 0;
  if (!kept.right) m.ffctrl.layer2 = m.mffrmt = 0;
  return kept;
}

// Refuses (2700) each layer card that a kept side is short of: a side built
// as a copy of the other has the other's card, which is named once. Returns
// 2700, or 0 when no kept side is short.
std::int32_t refuse_short_sides(FreeFieldSides kept) {
  const CardReaderState& rs = model().reader;
  const std::string_view left = kept.left ? std::string_view(rs.short_layer_card[0]) : "";
  const std::string_view right = kept.right ? std::string_view(rs.short_layer_card[1]) : "";
  std::int32_t status = 0;
  for (const std::string_view card : {left, right == left ? std::string_view() : right}) {
    if (card.empty()) continue;
    report_message(2700, Layout("(20X,A,A,A)"),
                   {"*** FEWER RECORDS THAN FFCTRL LAYERS!!!  CARD[", card, "] *** "});
    status = 2700;
  }
  return status;
}

}  // namespace

void read_deck_if_mode1(std::string_view deck_name, std::string_view stream_name,
                        std::string_view request_name, std::int32_t& deck_binary,
                        std::int32_t& card_echo, std::int32_t& ierr) {
  const CardProbe control = probe_control_card(deck_name.substr(0, 256), kUnitDeckProbe);
  ierr = control.refused();
  if (!control.found()) {
    deck_binary = 0;
    card_echo = 0;
    return;
  }
  deck_binary = 1;
  card_echo = 1;
  if (control.mode == 1) {
    translate_control_deck(deck_name.substr(0, 256), stream_name, request_name, ierr);
    return;
  }
  ierr = 1004;
  report_message(1004, Layout("(20X,A)"), {"*** ONLY MODE 1 CARD IS AVAILABLE !!! *** "});
}

void keep_exported_free_field(std::int32_t opt_free_field, std::int32_t& ierr) {
  ierr = refuse_short_sides(drop_unexported_sides(opt_free_field));
}

void open_nastran_output(std::int32_t& ierr) {
  DialogueState& d = dialogue();
  ierr = 0;
  d.file_nastran = nastran_output_name(d);
  open_output_file(d.file_nastran, kUnitOutput, ierr);
}

void close_output_unit(std::int32_t& ierr) {
  // The message names the file the unit holds: the NASTRAN output, the
  // result neutral file or the analysis deck, as far as the road got.
  close_output_file(kUnitOutput, io::unit_file_name(kUnitOutput), ierr);
}

void open_neutral_files(std::string_view base_name, std::int32_t& ierr) {
  ierr = 0;
  // The NASTRAN output gives up unit 7 to the result neutral file: closed
  // here, so that a failure to finish it is told under its own name.
  close_output_unit(ierr);
  if (ierr != 0) return;
  std::string base(io::trimmed_right(base_name));
  // Conversion 2 reads the result files and the factors file, opened here
  // as the inputs of the neutral files, before those are begun; the factors
  // file is read whole at once, so that one that cannot be read leaves
  // earlier neutral files as they were. Conversion 0 opens the result files
  // without reading them.
  const bool results_read = dialogue().opt_conversion == 2;
  for (const ResultFileName& r : kResultFiles) {
    const std::string name = result_file_name(base, r);
    if (results_read) {
      if ((ierr = open_optional_input(name, r.unit, 3)) != 0) return;
    } else {
      io::file_control(name, r.unit, 3, ierr);
      ierr = 0;
    }
  }
  if (results_read && (ierr = neutral::read_multiplication_factors(dialogue().file_factors)) != 0)
    return;
  // The two neutral files must be two files: were the result neutral file
  // "geometry.neu" itself (a deck named geometry.*), opening the second would
  // empty the first. Refused before either is opened.
  const std::string result_name = base + ".neu";
  const std::string geometry_name = "geometry.neu";
  if (io::same_file_place(result_name, geometry_name)) {
    ierr = io::kCannotOverwrite;
    report_file_error(kOpenFailureMessage, result_name, ierr);
    return;
  }
  open_output_file(result_name, kUnitOutput, ierr);
  if (ierr != 0) return;
  open_output_file(geometry_name, kUnitGeometry, ierr);
}

void run_deck_to_nastran(const std::string& file_input, std::int32_t opt_free_field,
                         std::int32_t opt_field_format, std::int32_t& ierr) {
  DialogueState& d = dialogue();
  ierr = 0;
  d.file_work = fixed_text(d.file_deck, 512);
  d.file_base = base_name_of(d.file_work);
  reset_model();
  if (d.opt_results_only == 1) return;

  std::int32_t deck_binary = 0, card_echo = 0;
  const std::string no_name(80, ' ');
  read_deck_if_mode1(d.file_work, no_name, no_name, deck_binary, card_echo, ierr);
  if (ierr != 0) return;
  read_card_deck(d.file_work, deck_binary, card_echo, ierr);
  if (ierr != 0) return;
  keep_exported_free_field(opt_free_field, ierr);
  if (ierr != 0) return;
  if ((ierr = refuse_model_without_nodes(d.file_work)) != 0) return;

  // Every output follows the typed name from here on.
  d.file_work = fixed_text(file_input, 512);
  d.file_base = base_name_of(d.file_work);
  open_nastran_output(ierr);
  if (ierr != 0) return;

  if (opt_field_format == 0)
    write_nastran_large_field(opt_free_field, ierr);
  else if (opt_field_format == 1)
    write_nastran_small_field(opt_free_field, ierr);
}

void run_results_to_neutral(std::int32_t opt_conversion, std::int32_t opt_free_field,
                            std::int32_t& ierr) {
  ierr = 0;
  open_neutral_files(std::string_view(dialogue().file_base).substr(0, 256), ierr);
  if (ierr != 0) return;
  write_result_neutral(opt_conversion, opt_free_field, ierr);
}

void run_nastran_to_deck(const std::string& file_input, std::int32_t opt_free_field,
                         std::int32_t opt_coord_system, std::int32_t opt_tmp_deck,
                         std::int32_t& ierr) {
  DialogueState& d = dialogue();
  ierr = 0;
  d.file_work = fixed_text(file_input, 512);
  d.file_base = base_name_of(d.file_work);
  open_nastran_conversion_files(0, file_input, opt_tmp_deck, ierr);
  if (ierr != 0) return;
  read_nastran_bulk_data(opt_coord_system, ierr);
  if (ierr != 0) return;
  if ((ierr = refuse_model_without_nodes(file_input)) != 0) return;
  if (d.opt_3d_mode != 0)
    build_free_field_boundary_3d(opt_free_field, ierr);
  else
    build_free_field_boundary(opt_free_field, ierr);
  if (ierr != 0) return;
  write_analysis_deck(opt_free_field, ierr);
}

void conv_main(int argc, char** argv) {
  set_flush_to_zero();
  // A console whose reader has gone refuses the lines written to it, as a
  // full disk does: the run ends with its diagnostic and removes its empty
  // files, instead of being killed at that write.
  std::signal(SIGPIPE, SIG_IGN);
  DialogueState& d = dialogue();
  std::int32_t opt_conversion = 0, opt_tmp_deck = 0, opt_free_field = 0, opt_field_format = 0,
               opt_coord_system = 0, ierr = 0;
  ask_conversion(opt_conversion, opt_tmp_deck, opt_free_field, opt_field_format, opt_coord_system,
                 d.file_input, ierr);
  d.opt_conversion = opt_conversion;
  d.opt_tmp_deck = opt_tmp_deck;
  d.opt_free_field = opt_free_field;
  d.opt_field_format = opt_field_format;
  d.opt_coord_system = opt_coord_system;

  bool succeeded = ierr == 0;
  if (ierr == 0) {
    guard_dialogue_inputs();
    if (opt_conversion == 0 || opt_conversion == 2) {
      run_deck_to_nastran(d.file_input, opt_free_field, opt_field_format, ierr);
      if (ierr == 0) run_results_to_neutral(opt_conversion, opt_free_field, ierr);
    } else if (opt_conversion == 1) {
      io::require(io::write_free(io::kConsoleOut, {kConversionCheckLine}));
      io::require(io::write_free(io::kConsoleOut, {}));
      d.file_program_dir_len = 0;
      d.file_program = fixed_text(argc > 0 ? argv[0] : "", 256);
      std::string_view program = io::trimmed_right(d.file_program);
      std::size_t slash = program.rfind('\\');
      if (slash == std::string_view::npos) slash = program.rfind('/');
      d.file_program_dir_len = slash == std::string_view::npos ? 0 : std::int32_t(slash + 1);
      run_nastran_to_deck(d.file_input, opt_free_field, opt_coord_system, opt_tmp_deck, ierr);
    }
    succeeded = ierr == 0;
  }

  // Every file the run wrote is closed with its status checked: a file that
  // could not be finished makes the run fail. (The list file and
  // "geometry.neu" are still open when a road stopped early, or after the
  // neutral files.)
  close_output_unit(ierr);
  if (ierr != 0) succeeded = false;
  close_output_file(kUnitList, kListFileName, ierr);
  if (ierr != 0) succeeded = false;
  close_output_file(kUnitGeometry, "geometry.neu", ierr);
  if (ierr != 0) succeeded = false;

  // A failed road does not go on to the drawing: the file it would draw
  // could be left over from an earlier run.
  if (d.opt_dxf == 1 && succeeded) {
    d.file_dxf_input = fixed_text(std::string(io::trimmed_right(d.file_base)) + "_acad.nas", 256);
    std::int32_t st = write_dxf_drawing(d.opt_dxf_dialect, d.file_dxf_input, d.opt_dxf_info_read,
                                        d.opt_dxf_read_942, d.opt_dxf_colour_mode, d.opt_dxf_colour,
                                        d.opt_dxf_rec3, d.opt_dxf_rec4);
    succeeded = st == 0;
  } else {
    io::require(io::write(io::kConsoleOut, Layout("(A)"), {"***NORMAL END***"}));
  }
  // The console's last lines must still get out; a failed run leaves no
  // empty file of its own behind, on any road.
  io::end_run(succeeded ? 0 : 1);
}

}  // namespace rada
