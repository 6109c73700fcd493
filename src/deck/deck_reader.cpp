#include "deck/deck_reader.hpp"

#include <algorithm>
#include <string>

#include "deck/card_file_copier.hpp"
#include "deck/card_protocol.hpp"
#include "deck/card_readers.hpp"
#include "deck/deck_model.hpp"
#include "io/blanks.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "services/messages.hpp"
#include "services/road_services.hpp"

namespace rada {

namespace {

using io::Layout;

const Layout kModeLine("(A8,I8)");

struct DispatchRow {
  std::string_view keyword;
  CardReader reader;
};

constexpr DispatchRow kControlCards[] = {
    {"TYPE    ", read_type_card},
    {"BOUND   ", read_bound_card},
    {"FFCTRL  ", read_ffctrl_card},
};

constexpr DispatchRow kModelCards[] = {
    {"BDFEML  ", read_bdfeml_card},   {"BDFFL   ", read_bdffl_card},
    {"BDFEMR  ", read_bdfemr_card},   {"BDFFR   ", read_bdffr_card},
    {"BDBASE  ", read_bdbase_card},   {"MSOLID  ", read_msolid_card},
    {"MBEAM   ", read_mbeam_card},    {"MSPRG   ", read_msprg_card},
    {"MWTER   ", read_mwter_card},    {"MWTERB  ", read_mwterb_card},
    {"MSHELL  ", read_mshell_card},   {"MJONTA  ", read_mjonta_card},
    {"MJONTB  ", read_mjontb_card},   {"MMATX   ", read_mmatx_card},
    {"MDASHP  ", read_mdashp_card},   {"MSOLID3D", read_msolid3d_card},
    {"MSHELL3D", read_mshell3d_card}, {"MBEAM3D ", read_mbeam3d_card},
    {"SOLID   ", read_solid_card},    {"JOINTA  ", read_jointa_card},
    {"JOINTB  ", read_jointb_card},   {"BEAM    ", read_beam_card},
    {"SPRING  ", read_spring_card},   {"WATER   ", read_water_card},
    {"WATERB  ", read_waterb_card},   {"SHELL   ", read_shell_card},
    {"RIGID   ", read_rigid_card},    {"MATX    ", read_matx_card},
    {"DASHP   ", read_dashp_card},    {"VOID    ", read_void_card},
    {"SOLID3D ", read_solid3d_card},  {"SHELL3D ", read_shell3d_card},
    {"BEAM3D  ", read_beam3d_card},   {"NODE    ", read_node_card},
    {"NODE3D  ", read_node3d_card},   {"FFLMS   ", read_fflms_card},
    {"FFLEFT  ", read_ffleft_card},   {"FFRMS   ", read_ffrms_card},
    {"FFRIGHT ", read_ffright_card},
};

void dispatch(std::span<const DispatchRow> rows, std::string_view key, int unit,
              std::int32_t& deck_binary, std::int32_t& card_echo, std::int32_t& ierr) {
  for (const DispatchRow& row : rows) {
    if (row.keyword != key) continue;
    (void)io::backspace(unit);  // the reader reads the card's first line again
    row.reader(deck_binary, unit, card_echo, ierr);
    return;
  }
}

void report_mode(std::string_view text) {
  static const Layout line("(20X,A)");
  report_message(2800, line, {text});
}

constexpr std::string_view kModeNotFound = "*** CARD IS NOT FOUND!!!  CARD[MODE] *** ";
constexpr std::string_view kModeNotOne = "*** ONLY MODE 1 CARD IS AVAILABLE !!!  CARD[MODE] *** ";
constexpr std::string_view kModeUnreadable = "*** MODE CARD CANNOT BE READ!!!  CARD[MODE] *** ";

}  // namespace

CardProbe look_for_mode_card(int unit, bool binary) {
  CardProbe p;
  auto ended = [&](int st, CardProbe::Outcome otherwise) {
    p.outcome = read_refused(unit, st) ? CardProbe::Refused : otherwise;
    if (p.outcome != CardProbe::NotFound) p.status = st;
    return p;
  };
  if (const int st = find_card_key(unit, "MODE    ", binary); st != io::kOk)
    return ended(st, CardProbe::NotFound);
  (void)io::backspace(unit);
  std::string key(8, ' ');
  const int value =
      binary ? io::read_binary(unit, {key, p.mode}) : io::read(unit, kModeLine, {key, p.mode});
  if (value != io::kOk) return ended(value, CardProbe::Unreadable);
  p.outcome = CardProbe::Found;
  return p;
}

namespace {

// The card loop could not read the record after the card `key` (all blank:
// before any record). A binary record cut short by the end of the file is
// said so: the card before it was read whole.
void report_unreadable_record(std::string_view key, bool cut) {
  static const Layout after("(20X,A,A,A,A,A)");
  static const Layout first("(20X,A,A,A)");
  const std::string_view what = cut ? "STREAM ENDS INSIDE " : "CANNOT READ ";
  if (key.find_first_not_of(' ') == std::string_view::npos)
    report_message(2700, first, {"*** READ ERROR!!!  ", what, "THE FIRST RECORD *** "});
  else
    report_message(2700, after,
                   {"*** READ ERROR!!!  ", what, "THE RECORD AFTER CARD[", key, "] *** "});
}

void copy_columns(std::span<const ColumnRef> to, std::span<const ColumnRef> from,
                  std::int32_t extent, std::int32_t rows) {
  for (std::size_t c = 0; c < to.size(); ++c) {
    auto copy = [&](auto* dst, auto* src) {
      dst->allocate(extent);
      std::int32_t n = std::min({rows, dst->size(), src->size()});
      std::copy_n(src->storage().begin(), std::max(n, 0), dst->storage().begin());
    };
    switch (to[c].kind) {
      case ColumnKind::Int:
        copy(static_cast<Column<std::int32_t>*>(to[c].column),
             static_cast<Column<std::int32_t>*>(from[c].column));
        break;
      case ColumnKind::Real:
        copy(static_cast<Column<double>*>(to[c].column),
             static_cast<Column<double>*>(from[c].column));
        break;
      case ColumnKind::Char:
        copy(static_cast<Column<char>*>(to[c].column), static_cast<Column<char>*>(from[c].column));
        break;
    }
  }
}

// What the look at a deck for its MODE card decided: the status (0 for a
// deck of mode 1), whether the deck is a binary card stream (then open on
// unit 15 and read as it stands, from its first record), and the mode.
struct DeckForm {
  std::int32_t status = 0;
  bool binary = false;
  std::int32_t mode = 0;
};

// Looks at a deck that is not a translated old deck for its MODE card: as
// text on unit 11 and, when that finds no MODE line, as a binary card stream
// on unit 15. A deck that is not of mode 1 is reported (no MODE card, a mode
// other than 1, a value that cannot be read, a deck that opens in neither
// form or that the system refuses to read).
DeckForm probe_deck_mode(std::string_view deck_name) {
  int text_open = 0, binary_open = -1, st = 0;
  CardProbe text, binary;
  io::file_control(deck_name, kUnitDeckProbe, 6, text_open);
  if (text_open == 0) text = look_for_mode_card(kUnitDeckProbe, false);
  if (text.outcome == CardProbe::NotFound) {
    io::file_control(deck_name, kUnitCardStream, 3, binary_open);
    if (binary_open == 0) binary = look_for_mode_card(kUnitCardStream, true);
  }
  DeckForm form;
  form.binary = binary_open == 0;
  // A read the system refuses ends the look: the deck cannot be read in
  // either form.
  if (text.outcome == CardProbe::Refused)
    form.status = report_read_failure(kUnitDeckProbe, deck_name, text.status);
  else if (binary.outcome == CardProbe::Refused)
    form.status = report_read_failure(kUnitCardStream, deck_name, binary.status);
  io::file_control(deck_name, kUnitDeckProbe, 1, st);
  if (form.status != 0) return form;
  // A deck that opens in neither form was not looked at: its MODE card is
  // not missing, the file cannot be read.
  if (text_open != 0 && binary_open != 0) {
    report_file_error(kOpenFailureMessage, deck_name, text_open);
    form.status = text_open;
    return form;
  }
  const CardProbe& found = form.binary ? binary : text;
  form.mode = found.mode;
  if (found.outcome == CardProbe::Found && form.binary) {
    if (st = io::rewind(kUnitCardStream); st != io::kOk) {
      report_file_error(kReadFailureMessage, deck_name, st);
      form.status = st;
      return form;
    }
  }
  if (found.outcome == CardProbe::NotFound) {
    report_mode(kModeNotFound);
    form.status = 2800;
  } else if (found.outcome == CardProbe::Unreadable) {
    // The read's own status, told as what it is: the value is not a mode
    // other than 1, it is no value at all.
    report_mode(kModeUnreadable);
    form.status = found.status;
  } else if (form.mode != 1) {
    report_mode(kModeNotOne);
    form.status = 2800;
  }
  return form;
}

// The unit the cards are read from, and the status of opening it: the card
// stream on unit 15 (`stream`), or a text deck's working copy, made here (a
// copy that could not be made is reported).
struct CardSource {
  std::int32_t status = 0;
  int unit = kUnitCardStream;
};
CardSource open_card_source(std::string_view deck_name, bool stream) {
  CardSource source;
  if (stream) return source;
  copy_card_file(deck_name, kUnitDeckCopySource, kUnitDeckCopy, source.status);
  if (source.status != 0) return source;
  if (const int st = io::rewind(kUnitDeckCopy); st != io::kOk) {
    report_working_copy_failure(CopyStep::Write, deck_name, st);
    source.status = st;
    return source;
  }
  source.unit = kUnitDeckCopy;
  return source;
}

// After the cards: the free-field side that was not given built from the
// other, and the layer card each side is short of. Every later step takes a
// side's layer count as the number of records of its layer table; a count
// beyond the records the deck gave (FFCTRL after the layer card, or a side
// with layers and no layer card) would make them read beyond those records.
// Which sides are exported is the road's to say: it refuses a side it keeps
// that has too few records.
void settle_free_field_sides(DeckModel& m) {
  CardReaderState& rs = m.reader;
  // A side built below as a copy of the other has the records of the
  // other's card.
  struct LayerSide {
    bool short_of_records;
    std::string_view card;  // the card that gave its records
  };
  auto side = [](std::int32_t layers, std::span<const ColumnRef> table, std::string_view card) {
    std::int32_t rows = layers;
    for (const ColumnRef& c : table) {
      std::int32_t size = c.kind == ColumnKind::Int
                              ? static_cast<const Column<std::int32_t>*>(c.column)->size()
                              : static_cast<const Column<double>*>(c.column)->size();
      rows = std::min(rows, size);
    }
    return LayerSide{layers > rows, card};
  };
  LayerSide left = side(m.ffctrl.layer1, table_columns<&DeckModel::ffleft_table>(m), "FFLEFT  ");
  LayerSide right = side(m.ffctrl.layer2, table_columns<&DeckModel::ffright_table>(m), "FFRIGHT ");

  // One side of the free field given, and both sides alike: build the other.
  if (m.ffctrl.layer1 == m.ffctrl.layer2) {
    auto& count = rs.card_read_count;
    auto mirror = [&](int kind, int built_slot) {
      mirror_free_field(kind);
      count[std::size_t(built_slot)] = 1;
    };
    if (count[52] == 0 && count[53] != 0)
      mirror(1, 52);
    else if (count[52] != 0 && count[53] == 0)
      mirror(2, 53);
    if (count[54] == 0 && count[55] != 0) {
      mirror(3, 54);
      left = right;
    } else if (count[54] != 0 && count[55] == 0) {
      mirror(4, 55);
      right = left;
    }
  }
  rs.short_layer_card = {left.short_of_records ? std::string(left.card) : std::string(),
                         right.short_of_records ? std::string(right.card) : std::string()};
}

}  // namespace

void dispatch_control_card(std::string_view key, int unit, std::int32_t& deck_binary,
                           std::int32_t& card_echo, std::int32_t& ierr) {
  dispatch(kControlCards, key, unit, deck_binary, card_echo, ierr);
}

void dispatch_model_card(std::string_view key, int unit, std::int32_t& deck_binary,
                         std::int32_t& card_echo, std::int32_t& ierr) {
  dispatch(kModelCards, key, unit, deck_binary, card_echo, ierr);
}

void mirror_free_field(std::int32_t kind) {
  DeckModel& m = model();
  switch (kind) {
    case 1:
      m.mfflmt = m.mffrmt;
      copy_columns(table_columns<&DeckModel::fflms_table>(m),
                   table_columns<&DeckModel::ffrms_table>(m), m.mfflmt, m.mfflmt);
      break;
    case 2:
      m.mffrmt = m.mfflmt;
      copy_columns(table_columns<&DeckModel::ffrms_table>(m),
                   table_columns<&DeckModel::fflms_table>(m), m.mffrmt, m.mffrmt);
      break;
    case 3:
      copy_columns(table_columns<&DeckModel::ffleft_table>(m),
                   table_columns<&DeckModel::ffright_table>(m), m.ffctrl.layer1, m.ffctrl.layer1);
      break;
    case 4:
      copy_columns(table_columns<&DeckModel::ffright_table>(m),
                   table_columns<&DeckModel::ffleft_table>(m), m.ffctrl.layer2, m.ffctrl.layer1);
      break;
    default:
      break;
  }
}

void read_card_deck(std::string_view deck_name, std::int32_t& deck_binary, std::int32_t& card_echo,
                    std::int32_t& ierr) {
  reset_card_defaults();
  ierr = 0;
  CardReaderState& rs = model().reader;

  // Every card is read from a working copy of the deck (a text deck's copy,
  // an old deck's translated stream), but for a binary card stream given as
  // the deck, which is read as it stands.
  rs.deck_file_name = std::string(io::trimmed_right(deck_name));
  rs.deck_cards_from_copy = 1;
  if (deck_binary == 1) {
    rs.mode_number = 1;  // a translated old deck: the stream waits on unit 15
  } else {
    const DeckForm form = probe_deck_mode(deck_name);
    rs.mode_number = form.mode;
    card_echo = form.binary ? 1 : 0;
    if (form.binary) {
      deck_binary = 1;
      rs.deck_cards_from_copy = 0;
    }
    if ((ierr = form.status) != 0) return;
  }
  const CardSource source = open_card_source(deck_name, card_echo != 0);
  card_echo = 0;
  if ((ierr = source.status) != 0) return;
  const int unit = source.unit;

  // Each card is read by the reader its keyword names.
  std::string key(8, ' ');
  // The keyword of the last record the loop read whole: a short record
  // passed over leaves its bytes in `key`.
  std::string last_key(8, ' ');
  for (;;) {
    int st = read_card_key(unit, deck_binary != 0, key);
    if (st == io::kEndOfFile) break;
    if (st == io::kTooMuchData && deck_binary != 0) continue;  // shorter than a keyword
    if (refused_card_read(unit, st, ierr)) return;
    if (st != io::kOk) {
      ierr = 2700;
      report_unreadable_record(last_key, deck_binary != 0 && st == io::kReadError);
      return;
    }
    last_key = key;
    dispatch_control_card(key, unit, deck_binary, card_echo, ierr);
    if (ierr == 0) dispatch_model_card(key, unit, deck_binary, card_echo, ierr);
    if (ierr == 2710) report_card_repetition(key);
    if (ierr != 0) return;
  }
  settle_free_field_sides(model());
}

}  // namespace rada
