// The frame of a translation: the files, the option lines, the CONTROL and
// MODE cards, the sections in their order, and the end.
#include "fixed_deck/translator.hpp"

#include <array>
#include <span>
#include <string>

#include "fixed_deck/sections.hpp"
#include "fixed_deck/translation.hpp"
#include "io/blanks.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "services/dialogue_state.hpp"
#include "services/messages.hpp"
#include "services/road_services.hpp"

namespace rada {

namespace {

using io::Layout;

struct OptionLine {
  std::string_view text;  // columns 1-16
  std::int32_t TranslatorOptions::*member;
};

constexpr OptionLine kOptionLines[] = {
    {"C MAT-I5 VERSION", &TranslatorOptions::mat_i5},
    {"C MAT-I4 VERSION", &TranslatorOptions::mat_i4},
    {"C M-XYIN VERSION", &TranslatorOptions::m_xyin},
    {"C K-CONS VERSION", &TranslatorOptions::k_cons},
    {"C ZQ2DJB VERSION", &TranslatorOptions::zq2djb},
    {"C ZQ2DSH VERSION", &TranslatorOptions::zq2dsh},
    {"C CURV50 VERSION", &TranslatorOptions::curv50},
    {"C INDHLF VERSION", &TranslatorOptions::indhlf},
    {"C ISTEP1 VERSION", &TranslatorOptions::istep1},
    {"C PRO-I5 VERSION", &TranslatorOptions::pro_i5},
    {"C DEBUG  VERSION", &TranslatorOptions::debug},
    {"C OLDBIN VERSION", &TranslatorOptions::oldbin},
};

constexpr std::string_view kMergeLine = "C M2CONV ";

// What the lines before the CONTROL card and the CONTROL card decide.
struct Head {
  std::array<std::int32_t, 10> output{};  // the OUTPUT values
  int merge_lines = 0;
  std::string merge_name = std::string(64, ' ');
};

// Reads the lines up to the CONTROL card; the card image is then current.
void scan_option_lines(Translation& t, Head& h) {
  for (;;) {
    std::string_view card = t.deck.next();
    const std::string_view head = card.substr(0, 16);
    for (const OptionLine& o : kOptionLines) {
      if (head != o.text) continue;
      t.opt.*o.member = 1;
      if (o.member == &TranslatorOptions::debug) h.output[0] = 1;
      if (o.member == &TranslatorOptions::oldbin && card.substr(16, 2) == "-B") t.opt.oldbin = 2;
    }
    if (card.substr(0, kMergeLine.size()) == kMergeLine) {
      h.merge_name = fixed_text(io::trimmed_right(card.substr(9, 62)), 64);
      ++h.merge_lines;
    }
    if (card.substr(0, 7) == "CONTROL") return;
  }
}

// Columns 1-3, then twelve fields of three columns from column 13 on.
bool decode_control_card(Translation& t, Head& h) {
  static const Layout layout("(A3,9X,A3,11(2X,A3))");
  std::vector<std::string> field(13, std::string(3, ' '));
  const std::string card(t.deck.current());
  if (!t.decode(card, layout, {field})) return false;
  for (std::size_t k = 1; k <= 4; ++k) {
    if (field[k] == "YES") h.output[k - 1] = 1;
    if (field[k] == " NO") h.output[k - 1] = 0;
  }
  t.ctl.control_col33 = field[5];
  t.ctl.control_col36 = card.substr(35, 5);
  h.output[4] = 1;
  h.output[6] = 1;
  const std::int32_t zq2djb = t.opt.zq2djb;
  h.output[5] = t.opt.oldbin == 1 ? (zq2djb ? 3 : 1) : t.opt.oldbin == 2 ? (zq2djb ? 4 : 2) : 0;
  return true;
}

bool read_mode_card(Translation& t, std::int32_t& mode) {
  static const Layout plain("(I5,35X,I5)");
  static const Layout zq2djb("(I5,20X,F5.0,15X,I5)");
  ControlValues& c = t.ctl;
  if (t.opt.zq2djb == 0) return t.read_card(plain, {mode, c.mode_value});
  if (!t.read_card(zq2djb, {mode, c.mode_ratio, c.mode_value})) return false;
  if (c.mode_ratio < kBelow8) c.mode_ratio = 0.65;
  return true;
}

// Two merge lines name an earlier job's card file: the name as written with
// ".00", or else the name up to its last "." with ".00". Merging earlier
// jobs is not supported: the deck has no model of its own to translate, and
// writing an empty model would pass for a successful conversion. The deck is
// refused once its name has been checked.
void refuse_merge(Translation& t, const Head& h) {
  const std::string name(io::trimmed_right(h.merge_name));
  bool found = io::file_readable(name + ".00");
  if (!found) {
    const std::size_t dot = name.rfind('.');
    found = dot != std::string::npos && io::file_readable(name.substr(0, dot) + ".00");
  }
  static const Layout line("(20X,10A)");
  if (!found) return t.refuse(1006, line, {"*** NOT EXIST (", name, ".00", ") *** "});
  t.refuse(1004, line, {"*** MERGING AN EARLIER JOB (C M2CONV) IS NOT SUPPORTED !!! *** "});
}

// The sections after the MODE card, in deck order; the translation ends at
// the first that leaves a status.
using Step = void (*)(Translation&);
constexpr Step kSections[] = {
    read_control_cards,
    run_main_request_loop,
    read_material_table,
    read_element_table,
    check_family_counts,
    write_boundq3_record,
    write_model_stress_requests,
    read_void_cards,
    read_property_section,
    read_node_table,
    write_material_blocks,
    write_element_records,
    write_node_records,
    // A missing material that let the model's records be completed.
    [](Translation& t) { t.ierr = t.late_ierr; },
    translate_free_field,
};

void translate(Translation& t) {
  Head h;
  scan_option_lines(t, h);
  // One merge line names no work file; three or more are no merge either.
  if (h.merge_lines != 0 && h.merge_lines != 2) {
    t.refuse(1004, "");
    return;
  }
  if (t.opt.debug == 1 && !t.put({"SECRET  ", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0})) return;
  if (!decode_control_card(t, h)) return;
  if (!t.put({"OUTPUT  ", std::span<const std::int32_t>(h.output)})) return;

  std::int32_t mode = 0;
  if (!read_mode_card(t, mode)) return;
  if (h.merge_lines == 2) {
    refuse_merge(t, h);
    return;
  }
  if (!t.put({"MODE    ", mode, std::string(64, ' ')})) return;

  for (Step step : kSections) {
    step(t);
    if (t.ierr != 0) return;
  }
}

}  // namespace

void Translation::refuse(std::int32_t number, std::string_view text) {
  ierr = number;
  report_message(number, text);
}

void Translation::refuse(std::int32_t number, const io::Layout& layout,
                         std::initializer_list<io::OutItem> items) {
  ierr = number;
  report_message(number, layout, items);
}

bool Translation::copy_step_done(int status) {
  if (status == io::kOk) return true;
  ierr = status;
  report_working_copy_failure(CopyStep::Write, deck_name, status);
  return false;
}

void Translation::unreadable_copy(int status) {
  ierr = status;
  report_working_copy_failure(CopyStep::Read, deck_name, status);
}

bool Translation::decode(std::string_view card, const io::Layout& layout, io::InItems items) {
  if (io::read_text(card, layout, items) == io::kOk) return true;
  refuse(1001, card);
  return false;
}

void translate_control_deck(std::string_view deck_name, std::string_view /*stream_name*/,
                            std::string_view request_name, std::int32_t& ierr) {
  Translation t;
  t.deck_name = io::trimmed_around(deck_name);
  int st = 0;
  // The probe has just read the deck; an open that fails all the same ends
  // the run like any read of the deck without a status.
  io::file_control(deck_name, kUnitOldDeck, 6, st);
  io::require(io::note_failure(st, kUnitOldDeck, t.deck_name));
  // A deck the system refuses to read, or a line beyond the longest record,
  // is a deck that cannot be read: not one that ends there.
  st = t.deck.load(kUnitOldDeck);
  if (st != io::kOk) {
    ierr = report_if_refused(kUnitOldDeck, st);
    if (ierr != 0) return;
    io::require(st);
  }
  io::file_control("", kUnitCardStream, 9, st);
  if (!t.copy_step_done(st)) {
    ierr = t.ierr;
    return;
  }
  // The road gives the request file no name: a nameless file of its own.
  if (io::trimmed_around(request_name).empty())
    io::file_control("", kUnitOldRequests, 9, st);
  else
    io::file_control(request_name, kUnitOldRequests, 4, st);
  if (!t.copy_step_done(st)) {
    ierr = t.ierr;
    return;
  }

  translate(t);
  if (t.ierr != 0) {
    ierr = t.ierr;
    return;
  }
  warn_boundq3(t);
  io::file_control(deck_name, kUnitOldDeck, 1, st);
  // The rewind puts into the card stream what it still holds: the stream
  // is whole only when that succeeds.
  if (!t.copy_step_done(io::rewind(kUnitCardStream))) {
    ierr = t.ierr;
    return;
  }
  // Nothing reads the request file: it goes whatever its close finds.
  io::file_control(request_name, kUnitOldRequests, 2, st);
}

}  // namespace rada
