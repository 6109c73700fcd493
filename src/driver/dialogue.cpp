#include "driver/dialogue.hpp"

#include <algorithm>

#include "deck/card_protocol.hpp"
#include "deck/deck_reader.hpp"
#include "io/blanks.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "services/dialogue_state.hpp"
#include "services/road_services.hpp"

namespace rada {

namespace {

using io::kConsoleIn;
using io::kConsoleOut;
using io::Layout;

constexpr int kUnitMode1Probe = 550;
constexpr int kUnitDxfInfo = 9999;

constexpr std::int32_t kGaveUp = -1;
// The end of the input at a prompt whose name need not exist: a failed read,
// told apart from giving up.
constexpr std::int32_t kReadFailed = io::kEndOfFileUnchecked;

const Layout kBlankThenText("(/,2X,A)");
const Layout kText("(2X,A)");
const Layout kTextThenBlank("(2X,A,/)");
const Layout kVersionLine("(6X,' Version ',I0,'.',I0,' (',A,')')");
const Layout kI5("(I5)");
const Layout kI8("(I8)");
const Layout kF8("(F8.0)");
const Layout kWholeLine("(A)");
const Layout kWidthlessI("(I)");

void say(const Layout& layout, std::string_view text) {
  io::require(io::write(kConsoleOut, layout, {text}));
}

// Reads an option answer; a line that cannot be read gives `fallback`.
std::int32_t ask_int(const Layout& layout, std::int32_t fallback) {
  std::int32_t v = fallback;
  if (io::read(kConsoleIn, layout, {v}) != io::kOk) return fallback;
  return v;
}

// An answer at a file-name prompt that failed other than at the end of the
// input: a line beyond the longest record, a console that refused the
// read, or a name that cannot be read free-form (an unclosed quote).
bool unreadable(int status) { return status != io::kOk && status != io::kEndOfFile; }

// Why an answer at a file-name prompt could not be read, said on the
// console the way the prompts say why a name was not taken. What the name
// held before is not tried again.
void say_unreadable_answer(int status) {
  if (read_refused_long_line(kConsoleIn, status)) {
    static const Layout kTooLong("(2X,A,I0,A,/)");
    io::require(io::write(kConsoleOut, kTooLong,
                          {"      ** THE ANSWER CANNOT BE READ: IT IS LONGER THAN ",
                           std::int32_t(io::kMaxTextRecord), " CHARACTERS !"}));
    return;
  }
  static const Layout kWithStatus("(2X,A,I0,/)");
  io::require(io::write(kConsoleOut, kWithStatus,
                        {"      ** THE ANSWER CANNOT BE READ ! IOSTAT = ", status}));
}

// What a file-name prompt takes besides the name of a file that is there.
enum class Missing {
  AskedAgain,  // nothing else: a name of nothing is asked for again
  Taken,       // a name of nothing, and no name at all (the end of the input too)
  // A name of nothing, but not a blank one nor the end of the input: the
  // name is needed, as it names other files.
  TakenIfNamed,
};

// A file-name prompt with three tries; `missing` says what it takes of a
// name that does not exist. An answer that cannot be read counts as a try,
// and once one could not be read the end of the input ends the prompt: the
// name meant will not come, and neither the name held before nor a missing
// file may stand in for it. Returns the status of the last read, or -1 when
// the user gave up.
std::int32_t ask_file_name(std::string_view prompt, std::string& name, Missing missing) {
  bool last_unreadable = false, any_unreadable = false;
  for (int attempt = 1; attempt <= 3; ++attempt) {
    say(kBlankThenText, prompt);
    // At the end of the input the name keeps what it held.
    std::int32_t st = io::read(kConsoleIn, kWholeLine, {name});
    if (st == io::kEndOfFile && any_unreadable) {
      last_unreadable = true;
      break;
    }
    last_unreadable = unreadable(st);
    if (last_unreadable) {
      say_unreadable_answer(st);
      any_unreadable = true;
      continue;
    }
    // Blanks and tabs alone are no name: typed by mistake, they would name
    // the outputs of answer 4.
    const bool named = st == io::kOk && !io::is_blank(name);
    if (!io::file_missing(name) || missing == Missing::Taken ||
        (missing == Missing::TakenIfNamed && named))
      return st == io::kEndOfFile ? kReadFailed : st;
    say(kTextThenBlank, "      ** FILE DOES NOT EXIST !");
  }
  say(kTextThenBlank, last_unreadable ? "*** ERROR !!! THE ANSWER CANNOT BE READ. ABORT."
                                      : "*** ERROR !!! FILE DOES NOT EXIST. ABORT.");
  return kGaveUp;
}

// Looks for the deck's MODE card and reads its value. A deck that does not
// open reads as one without the card.
CardProbe deck_mode_card(std::string_view deck_name) {
  int not_needed = 0;
  io::file_control(deck_name, kUnitMode1Probe, 6, not_needed);
  const CardProbe p = look_for_mode_card(kUnitMode1Probe, false);
  if (p.outcome == CardProbe::Refused)
    (void)report_read_failure(kUnitMode1Probe, io::unit_file_name(kUnitMode1Probe), p.status);
  io::file_control(deck_name, kUnitMode1Probe, 1, not_needed);
  return p;
}

// One record of the DXF information file read into `item`, without a
// status. A carriage return that ends the line is not part of the value: a
// last line that ends in one without a line feed keeps it in the record.
void read_dxf_record(const std::string& name, const Layout& layout, io::InItem item) {
  std::string line(256, ' ');
  io::require(io::read(kUnitDxfInfo, kWholeLine, {line}));
  io::blank_ending_carriage_return(line);
  io::require(io::note_failure(io::read_text(line, layout, {item}), kUnitDxfInfo, name));
}

// Why the name given at the DXF information prompt was not taken, said on
// the console the way the other prompts say that a file does not exist.
void say_dxf_name_refused(const DialogueState& d, bool answered, std::string_view line,
                          int open_status) {
  const std::string_view name = io::trimmed_around(d.file_dxf_info);
  if (!answered) {
    say(kTextThenBlank, "      ** NO FILE NAME: END OF INPUT !");
  } else if (name.empty()) {
    say(kTextThenBlank, "      ** NO FILE NAME GIVEN !");
  } else if (open_status != io::kFileNotFound) {
    static const Layout kCannotOpen("(2X,A,I0,/)");
    io::require(
        io::write(kConsoleOut, kCannotOpen, {"      ** FILE CANNOT BE OPENED ! IOSTAT = ",
                                             open_status}));
  } else if (io::trimmed_around(line) != name &&
             line.find_first_of("'\"") == std::string_view::npos) {
    // The name is the line's first item: it ends at a blank, a comma or a
    // slash, so the rest of what was typed is not part of it.
    static const Layout kCut("(2X,A,A,A,/)");
    io::require(io::write(kConsoleOut, kCut,
                          {"      ** FILE DOES NOT EXIST ! THE NAME WAS READ AS ", name,
                           ": PUT A NAME WITH BLANKS, COMMAS OR SLASHES IN QUOTES."}));
  } else {
    say(kTextThenBlank, "      ** FILE DOES NOT EXIST !");
  }
}

// Reads the DXF information file named at the console: the dialect, the
// colour option and one or two further integers, each read without a
// status. The name has three tries, as every file-name prompt has; a name
// that does not open is asked for again with the reason, and is never
// created empty. Returns 0, or -1 when the user gave up.
std::int32_t read_dxf_information(DialogueState& d) {
  for (int attempt = 1;; ++attempt) {
    io::require(io::write_free(kConsoleOut, {"INFORMATION FILE FOR DXF CONVERSION"}));
    // The name is the first item of the answer, read free-form; the whole
    // line is kept to tell a name that was cut short. Lines of nothing but
    // blanks and tabs are passed over, as a free-form read passes over empty
    // ones; at the end of the input the name keeps what it held.
    std::string line(256, ' ');
    int st = io::kOk;
    do st = io::read(kConsoleIn, kWholeLine, {line});
    while (st == io::kOk && io::is_blank(line));
    const bool answered = st == io::kOk;
    if (answered) st = io::read_free_text(line, {d.file_dxf_info});
    if (unreadable(st)) {
      say_unreadable_answer(st);
    } else {
      const int open_status = io::open_file(
          d.file_dxf_info, kUnitDxfInfo,
          io::OpenSpec{io::Form::Text, io::Access::Read, io::Endian::Little, true, false});
      if (open_status == io::kOk) break;
      say_dxf_name_refused(d, answered, line, open_status);
    }
    if (attempt == 3) {
      say(kTextThenBlank, "*** ERROR !!! NO INFORMATION FILE FOR DXF CONVERSION. ABORT.");
      return kGaveUp;
    }
  }
  const std::string name(io::trimmed_around(d.file_dxf_info));
  read_dxf_record(name, kWidthlessI, d.opt_dxf_dialect);
  read_dxf_record(name, kWholeLine, d.opt_dxf_colour);
  read_dxf_record(name, kWidthlessI, d.opt_dxf_rec3);
  if (d.opt_dxf_rec3 == 1)
    read_dxf_record(name, kWidthlessI, d.opt_dxf_rec4);
  else
    d.opt_dxf_rec4 = 1;
  int ierr = 0;
  io::file_control(d.file_dxf_info, kUnitDxfInfo, 1, ierr);
  d.opt_dxf_info_read = 1;
  return 0;
}

}  // namespace

CardProbe probe_control_card(std::string_view deck_name, int unit) {
  // A failed open makes the reads below fail: no CONTROL card.
  int not_needed = 0;
  io::file_control(deck_name, unit, 6, not_needed);
  CardProbe p;
  const int st = find_card_key(unit, "CONTROL ", kTextLines);
  if (st == io::kOk) {
    p.outcome = CardProbe::Found;
    io::require(io::read(unit, kI5, {p.mode}));
  } else if (read_refused(unit, st)) {
    p.outcome = CardProbe::Refused;
    p.status = report_read_failure(unit, io::unit_file_name(unit), st);
  }
  io::file_control(deck_name, unit, 1, not_needed);
  return p;
}

void ask_mode1_deck(const std::string& typed_name, std::string& file_deck, std::int32_t& ierr) {
  const CardProbe control = probe_control_card(typed_name, kUnitMode1Probe);
  ierr = control.refused();
  if (ierr != 0 || (control.found() && control.mode == 1)) return;
  if (!control.found()) {
    // A MODE value that cannot be read is no mode 2.
    const CardProbe mode = deck_mode_card(typed_name);
    ierr = mode.refused();
    if (ierr != 0 || mode.outcome != CardProbe::Found || mode.mode != 2) return;
  }
  ierr = ask_file_name("* PLEASE INPUT MODE1 FILE NAME.", file_deck, Missing::AskedAgain);
}

void ask_conversion(std::int32_t& opt_conversion, std::int32_t& opt_tmp_deck,
                    std::int32_t& opt_free_field, std::int32_t& opt_field_format,
                    std::int32_t& opt_coord_system, std::string& file_input, std::int32_t& ierr) {
  DialogueState& d = dialogue();
  ierr = 0;
  opt_conversion = 0;
  opt_field_format = 0;
  opt_coord_system = 0;
  d.opt_neutral = 0;
  d.opt_3d_mode = 0;
  d.opt_keep_sign = 0;
  d.opt_results_only = 0;

  say(kBlankThenText, "*** RADA_RA2RI6_VOR ***");
  io::require(io::write(kConsoleOut, kVersionLine, {1, 6, "Feb.04, 2022"}));
  say(kTextThenBlank, "  ... to convert RA2ZU6 DATA and NASTRAN(*.NAS) DATA to each other.");
  say(kText, "* PLEASE SELECT WHICH CONVERSION TO EXECUTE. (DEFAULT:0)");
  say(kText, "         0 : RA2ZU6(INPUT)  ---> NASTRAN(*.NAS)");
  say(kText, "         1 : NASTRAN(*.NAS) ---> RA2ZU6(INPUT,*.INP)");
  say(kText, "         2 : RA2ZU6(INPUT)  ---> NASTRAN(*.NAS)");
  say(kText, "             RA2ZU6(TP18,20,02,06)---> NEUTRAL(*.NEU)");

  // 3, 4, 9 and 99 are accepted without being shown.
  std::int32_t answer = ask_int(kI5, 0);
  opt_tmp_deck = 0;
  d.opt_dxf = 0;
  switch (answer) {
    case 1:
      opt_conversion = 1;
      break;
    case 2:
      opt_conversion = 2;
      break;
    case 3:
      opt_conversion = 2;
      d.opt_keep_sign = 1;
      break;
    case 4:
      opt_conversion = 2;
      d.opt_keep_sign = 1;
      d.opt_results_only = 1;
      d.opt_ff_id_offset = 100000;
      d.opt_ff_column_offset = 10000;
      break;
    case 9:
      opt_conversion = 1;
      opt_tmp_deck = 1;
      break;
    case 99:
      d.opt_dxf = 1;
      break;
    default:
      break;
  }

  // Answer 4 reads no deck, so its name need not exist; but the result
  // files and the neutral file are named after it, so a name there must be.
  ierr = ask_file_name("* PLEASE INPUT FILE NAME.", file_input,
                       d.opt_results_only == 1 ? Missing::TakenIfNamed : Missing::AskedAgain);
  if (ierr == kGaveUp) return;
  d.file_deck = file_input;

  if ((opt_conversion == 0 || opt_conversion == 1) && ierr == 0) {
    say(kBlankThenText, "* PLEASE SELECT WHETHER TO CREATE FREE FIELD DATA. (DEFAULT:0)");
    say(kText, "         0 : CREATE.");
    say(kText, "         1 : CREATE LEFT FF DATA.");
    say(kText, "         2 : CREATE RIGHT FF DATA.");
    say(kText, "        10 : NOT CREATE.");
    opt_free_field = ask_int(kI8, 0);
    if (opt_free_field != 1 && opt_free_field != 2 && opt_free_field != 10) opt_free_field = 0;
    if (opt_conversion == 0) {
      ierr = 0;
      say(kBlankThenText, "* PLEASE SELECT OUTPUT FILE FORMAT. (DEFAULT:0)");
      say(kText, "         0 : LARGE FIELD FORMAT (16 DIGIT).");
      say(kText, "         1 : SMALL FIELD FORMAT (8 DIGIT).");
      opt_field_format = ask_int(kI8, 0) == 1 ? 1 : 0;
    } else {
      ierr = 0;
      say(kBlankThenText, "* PLEASE SELECT COORDINATE SYSTEM IN INPUT FILE. (DEFAULT:0)");
      say(kText, "         0 : X-Y.");
      say(kText, "         1 : X-Z.");
      std::int32_t coord = 0;
      bool coord_read = io::read(kConsoleIn, kI8, {coord}) == io::kOk;
      if (coord_read && coord == 2) {
        say(kText, "* PLEASE INPUT Y COORDINATE OF 2D PLANE. (DEFAULT:0)");
        d.opt_plane_y = 0.0;
        bool y_read = io::read(kConsoleIn, kF8, {d.opt_plane_y}) == io::kOk;
        if (!y_read) d.opt_plane_y = 0.0;
        d.opt_3d_mode = 2;
        opt_coord_system = y_read ? 1 : 0;
      } else {
        opt_coord_system = coord_read && coord == 1 ? 1 : 0;
      }
    }
    ierr = 0;
  }

  if (opt_conversion == 2) {
    opt_free_field = 0;
    opt_field_format = 0;
    d.opt_neutral = 1;
    say(kBlankThenText, "* PLEASE INPUT DATA NUMBER OF NEUTRAL FILE. (>0) (DEFAULT:1)");
    d.opt_neutral_data_no = ask_int(kI8, 1);
    if (d.opt_neutral_data_no < 1) d.opt_neutral_data_no = 1;
    // A missing factors file leaves every factor 1, and so does the end of
    // the input; an answer that cannot be read is asked for again, and the
    // end of the input after it gives up, since factors of 1 for a file that
    // was named would convert wrong values.
    if (ask_file_name("* PLEASE INPUT \"MULTIPLICATION FACTORS OF OUTPUT DATA\" FILE NAME.",
                      d.file_factors, Missing::Taken) == kGaveUp) {
      ierr = kGaveUp;
      return;
    }
    ierr = 0;
    if (io::file_missing(d.file_factors))
      say(kTextThenBlank, "      ** FILE DOES NOT EXIST. MULTIPLICATION FACTORS ARE SET TO 1.");
    ask_mode1_deck(file_input, d.file_deck, ierr);
    if (ierr != 0) return;
  }

  if (d.opt_dxf == 1) ierr = read_dxf_information(d);
}

}  // namespace rada
