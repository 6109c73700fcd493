// The reader of conversion 1: NASTRAN bulk data into the plane model of the
// model store, in five passes over the file's lines. The set pass finds the
// SPC set of the case control, the PID pass the PSHELL identifiers, the
// count pass sizes the node and property tables, the value pass fills them
// (and counts the elements by property kind), and the element pass fills
// the element tables and the boundary codes.
#include "nastran_import/bulk_reader.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "deck/deck_model.hpp"
#include "io/blanks.hpp"
#include "io/record_io.hpp"
#include "io/units.hpp"
#include "nastran_import/bulk_file.hpp"
#include "nastran_import/column_groups.hpp"
#include "nastran_import/import_warnings.hpp"
#include "nastran_import/left_out.hpp"
#include "nastran_import/material_merge.hpp"
#include "nastran_import/nastran_import.hpp"
#include "services/dialogue_state.hpp"
#include "services/messages.hpp"
#include "services/road_services.hpp"
#include "services/unit_numbers.hpp"

namespace rada {

std::int32_t plane_fix_code(std::int64_t c) {
  // The deck's component d is NASTRAN's component kNastran[d - 1].
  static constexpr char kNastran[6] = {'1', '3', '2', '4', '6', '5'};
  const std::uint64_t magnitude =
      c < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(c) : static_cast<std::uint64_t>(c);
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const std::string_view text(digits, std::size_t(end - digits));
  std::int32_t code = -1;
  for (int d = 1; d <= 6; ++d)
    if (text.find(kNastran[d - 1]) != std::string_view::npos) code = (code < 0 ? 0 : code * 10) + d;
  return code;
}

namespace {

// ---- the reads of each card, by pass, in both field widths -------------------

const CardRead kPshellPid{{{0, "(8X,I8)", 1}}, {{0, "(8X,I16)", 1}}};
const CardRead kPshellKind{{{0, "(8X,I8,2(8X),I8)", 2}}, {{0, "(8X,I16,2(16X),I16)", 2}}};
const CardRead kPshellValues{{{0, "(8X,2I8,8X,I8)", 3}}, {{0, "(8X,2I16,16X,I16)", 3}}};
// ID, CP and two coordinates; a large-field card's second line (X3) is not
// needed in the X-Y plane.
const CardRead kGridXY{{{0, "(8X,2I8,2F8.0)", 4}}, {{0, "(8X,2I16,2E16.0)", 4}}};
const CardRead kGridXZ{{{0, "(8X,2I8,E8.0,8X,E8.0)", 4}},
                       {{0, "(8X,2I16,E16.0)", 3}, {1, "(8X,E16.0)", 1}}};
const CardRead kGrid3D{{{0, "(8X,2I8,3E8.0)", 5}},
                       {{0, "(8X,2I16,2E16.0)", 4}, {1, "(8X,E16.0)", 1}}};
// PID, MID, A, I1, then K1 and K2 on the fourth (seventh) line.
const CardRead kPbeam{{{0, "(8X,2I8,2E8.0)", 4}, {3, "(8X,2E8.0)", 2}},
                      {{0, "(8X,2I16,2E16.0)", 4}, {6, "(8X,2E16.0)", 2}}};
// PID1 and PID2: a PVISC holds up to two properties; PID2 is read only
// when its field is not blank.
const CardRead kPvisc{{{0, "(8X,I8,16X,I8)", 2}}, {{0, "(8X,I16,32X,I16)", 2}}};
const CardRead kPviscPid1{{{0, "(8X,I8)", 1}}, {{0, "(8X,I16)", 1}}};
const CardRead kPsolid{{{0, "(8X,2(I8))", 2}}, {{0, "(8X,2(I16))", 2}}};
// MID, E, G, NU, RHO, GE; A and TREF are passed over.
const CardRead kMat1{{{0, "(8X,I8,4E8.0,16X,E8.0)", 6}},
                     {{0, "(8X,I16,3E16.0)", 4}, {1, "(8X,E16.0,32X,E16.0)", 2}}};
const CardRead kPlatePid{{{0, "(8X,8X,I8)", 1}}, {{0, "(8X,16X,I16)", 1}}};
const CardRead kCtria3{{{0, "(8X,5I8)", 5}}, {{0, "(8X,4I16)", 4}, {1, "(8X,I16)", 1}}};
const CardRead kCquad4{{{0, "(8X,6I8)", 6}}, {{0, "(8X,4I16)", 4}, {1, "(8X,2I16)", 2}}};
const CardRead kTwoNodes{{{0, "(8X,4I8)", 4}}, {{0, "(8X,4I16)", 4}}};
const CardRead kChexa{{{0, "(8X,8I8)", 8}, {1, "(8X,2I8)", 2}},
                      {{0, "(8X,4I16)", 4}, {1, "(8X,4I16)", 4}, {2, "(8X,2I16)", 2}}};
// SPC1 is read field by field over all its lines (see `spc1`).

// ---- element families ---------------------------------------------------------

enum class Family : std::uint8_t { Solid, Jointa, Shell, Beam, Spring, Rigid, Solid3d, None };

PidKind kind_of_mid2(std::int32_t mid2) {
  if (mid2 == -1) return PidKind::Solid;
  if (mid2 == 0) return PidKind::Joint;
  if (mid2 >= 1) return PidKind::Shell;
  return PidKind::None;
}

Family family_of(PidKind k) {
  switch (k) {
    case PidKind::Solid:
      return Family::Solid;
    case PidKind::Joint:
      return Family::Jointa;
    case PidKind::Shell:
      return Family::Shell;
    case PidKind::None:
      break;
  }
  return Family::None;
}

// An element card: its read, and where its values go. Values are EID, PID,
// then the grids in card order; `node` picks the grids of the element's
// nodes (a triangle repeats its third node).
struct ElementCard {
  BulkCard card;
  const CardRead* read;
  int values;
  std::array<std::int8_t, 8> node;
  int nodes;
  Family family;  // None: by the kind of the PID
};

const ElementCard kElementCards[] = {
    {BulkCard::Ctria3, &kCtria3, 5, {2, 3, 4, 4}, 4, Family::None},
    {BulkCard::Cquad4, &kCquad4, 6, {2, 3, 4, 5}, 4, Family::None},
    {BulkCard::Cbeam, &kTwoNodes, 4, {2, 3}, 2, Family::Beam},
    {BulkCard::Cvisc, &kTwoNodes, 4, {2, 3}, 2, Family::Spring},
    {BulkCard::Cbar, &kTwoNodes, 4, {2, 3}, 2, Family::Rigid},
    {BulkCard::Chexa, &kChexa, 10, {2, 3, 4, 5, 6, 7, 8, 9}, 8, Family::Solid3d},
};

const ElementCard* element_card(BulkCard c) {
  for (const ElementCard& e : kElementCards)
    if (e.card == c) return &e;
  return nullptr;
}

// The columns of one element family as the reader fills them.
struct ElementTable {
  std::int32_t* count;
  Column<std::int32_t>* no;
  std::array<Column<std::int32_t>*, 8> node;
  Column<std::int32_t>* mat;                   // null: the PID is not kept
  std::array<Column<std::int32_t>*, 2> extra;  // allocated and left at 0
  // The family of the properties the PID is to name; none where the PID
  // names none (CBAR) or gives the element its family (the plates).
  std::optional<PropertyFamily> property = std::nullopt;
};

std::array<ElementTable, 7> element_tables(DeckModel& m) {
  SolidTable& s = m.solid_table;
  JointaTable& j = m.jointa_table;
  ShellTable& sh = m.shell_table;
  BeamTable& b = m.beam_table;
  SpringTable& sp = m.spring_table;
  RigidTable& r = m.rigid_table;
  Solid3dTable& h = m.solid3d_table;
  return {{
      {&m.nsolel,
       &s.solid_no,
       {&s.solid_n1, &s.solid_n2, &s.solid_n3, &s.solid_n4},
       &s.solid_mat,
       {}},
      {&m.njona,
       &j.jointa_no,
       {&j.jointa_n1, &j.jointa_n2, &j.jointa_n3, &j.jointa_n4},
       &j.jointa_mat,
       {}},
      {&m.nstsel,
       &sh.shell_no,
       {&sh.shell_n1, &sh.shell_n2, &sh.shell_n3, &sh.shell_n4},
       &sh.shell_mat,
       {}},
      {&m.nbeael, &b.beam_no, {&b.beam_n1, &b.beam_n2}, &b.beam_mat, {}, PropertyFamily::Beam},
      {&m.nsprel,
       &sp.spring_no,
       {&sp.spring_n1, &sp.spring_n2},
       &sp.spring_mat,
       {},
       PropertyFamily::Spring},
      {&m.nrigel,
       &r.rigid_no,
       {&r.rigid_n1, &r.rigid_n2},
       nullptr,
       {&r.rigid_col33, &r.rigid_col41}},
      {&m.nsolel3,
       &h.solid3d_no,
       {&h.solid3d_n1, &h.solid3d_n2, &h.solid3d_n3, &h.solid3d_n4, &h.solid3d_n5, &h.solid3d_n6,
        &h.solid3d_n7, &h.solid3d_n8},
       &h.solid3d_mat,
       {&h.solid3d_col81, &h.solid3d_col89},
       PropertyFamily::Solid3d},
  }};
}

// A field of NASTRAN integers in either width.
const io::Layout& integer_field(bool large) {
  static const io::Layout kSmallField("(I8)"), kLargeField("(I16)");
  return large ? kLargeField : kSmallField;
}

// Whether a field, its blanks and tabs trimmed, holds something other than
// 0: a number that is not 0, or text that is no number. A field of blanks
// and tabs holds nothing.
bool holds_other_than_zero(std::string_view trimmed_field, bool large) {
  if (trimmed_field.empty()) return false;
  std::int32_t v = 0;
  return io::read_text(trimmed_field, integer_field(large), {v}) != io::kOk || v != 0;
}

template <class... C>
void allocate_all(std::int32_t n, C&... columns) {
  (columns.allocate(n), ...);
}

// ---- the reader -----------------------------------------------------------------

using Card = BulkCardLines;

class BulkReader {
 public:
  BulkReader(std::int32_t coord_system, const DialogueState& d)
      : file_(kUnitNastranIn),
        three_d_(d.opt_3d_mode != 0),
        xz_(three_d_ || coord_system == 1),
        plane_y_(d.opt_plane_y) {}

  std::int32_t run() {
    // The first pass reads every line and finds where each card starts;
    // the later ones read only the cards they take.
    if (!pass(&BulkReader::set_pass, kEveryCard)) return status_;
    surveying_ = false;
    warn_of_the_file();
    if (!pass(&BulkReader::pid_pass, {BulkCard::Pshell})) return status_;
    DeckModel& m = model();
    m.ndpt = m.msolid = m.mjonta = m.mshell = m.mbeam = m.msprg = m.msolid3 = m.mshell3 = m.mbeam3 =
        0;
    // The cards that are only counted need not be read again.
    m.ndpt = found(BulkCard::Grid);
    m.mbeam = found(BulkCard::Pbeam);
    m.msolid3 = found(BulkCard::Psolid);
    mat1_count_ = found(BulkCard::Mat1);
    if (!pass(&BulkReader::count_pass, {BulkCard::Pshell, BulkCard::Pvisc})) return status_;
    allocate_counted_tables();
    if (!pass(&BulkReader::value_pass, kEveryCard)) return status_;
    allocate_valued_tables();
    merge_mat1(mat1_, properties_, model());
    if (!pass(&BulkReader::element_pass, kElementPassCards)) return status_;
    // What the converted model lacks of the file, said once the whole file
    // has been read (a conversion that stops converts nothing).
    left_out_.properties_without_mat1(properties_, model());
    left_out_.say();
    return status_;
  }

 private:
  using Cards = std::initializer_list<BulkCard>;
  static constexpr Cards kEveryCard = {};  // no list: every card the reader converts
  static constexpr Cards kElementPassCards = {BulkCard::Ctria3, BulkCard::Cquad4, BulkCard::Cbeam,
                                              BulkCard::Cvisc,  BulkCard::Cbar,   BulkCard::Chexa,
                                              BulkCard::Spc1};

  // One pass over the cards of the file (those of `cards`, or all when it
  // names none): each to `visit`, which returns false when a card could not
  // be read. False when the pass ended early.
  bool pass(bool (BulkReader::*visit)(const Card&), Cards cards) {
    auto each = [this, visit](const Card& c) { return (this->*visit)(c); };
    auto other = [this](std::string_view line, std::int64_t number, LineRole role) {
      other_line(line, number, role);
    };
    const int st = surveying_
                       ? file_.scan(other, each)
                       : file_.each_found_card(
                             [cards](BulkCard c) {
                               return cards.size() == 0
                                          ? is_converted(c)
                                          : std::find(cards.begin(), cards.end(), c) != cards.end();
                             },
                             each);
    if (status_ != 0) return false;
    if (st == io::kOk) return true;
    // The file itself could not be read: the system refused a line, a line
    // is longer than any record, or a card the first pass found can no
    // longer be read where it stood. None of it is the end of the bulk
    // data, so the conversion ends here, naming the line.
    status_ = report_read_failure(kUnitNastranIn, file_.name(), st);
    return false;
  }

  // Reads a card; a field that cannot be read is reported with the card's
  // key and line and ends the reading.
  bool read(const Card& c, const CardRead& spec, std::initializer_list<io::InItem> items) {
    return read(c, spec, std::span<const io::InItem>(items.begin(), items.size()));
  }
  bool read(const Card& c, const CardRead& spec, std::span<const io::InItem> items) {
    bool short_card = false;
    const int st = file_.read(c, spec, items, short_card);
    if (short_card) lacks_a_line(c);
    if (st == io::kOk) return true;
    return cannot_read(c, st);
  }

  // Said for the first card only.
  void lacks_a_line(const Card& c) {
    if (short_reported_) return;
    short_reported_ = true;
    static const io::Layout kText(
        "('WARNING ! CARD[',A,'] ON LINE ',I0,' LACKS A CONTINUATION LINE. ',"
        "'ITS FIELDS THERE ARE TAKEN AS BLANK.')");
    import_warning(compose_line(kText, {c.key->text(), c.line}, 128));
  }

  // Ends the reading with the status of the field that could not be read.
  bool cannot_read(const Card& c, int st) {
    static const io::Layout kText(
        "('WARNING ! CARD[',A,'] ON LINE ',I0,' CANNOT BE READ (IOSTAT = ',I0,"
        "'). THE CONVERSION STOPS.')");
    import_warning(compose_line(kText, {c.key->text(), c.line, st}, 128));
    status_ = st;
    return false;
  }

  // The lines without a key: in the first pass, the case-control line of
  // the SPC set, the first line in free field, and the INCLUDE lines and
  // the lines naming a card that the conversion passes over (a line that
  // continues the line above it is no card).
  void other_line(std::string_view line, std::int64_t number, LineRole role) {
    if (!surveying_) return;
    if (!spc_line_found_ && line.substr(0, 7) == "  SPC =") {
      const std::string value(io::trimmed_right(line.substr(7, 20)));
      io::require(
          io::note_failure(io::read_free_text(value, {spc_set_}), kUnitNastranIn, file_.name()));
      spc_line_found_ = true;
    }
    if (is_free_field_line(line)) {
      if (first_free_field_ == 0) first_free_field_ = number;
    } else if (is_include_line(line)) {
      left_out_.include_line(line, number);
    } else if (role == LineRole::Ends) {
      if (const CardNamed name = misnamed_card(line)) left_out_.misnamed_line(line, name, number);
    }
  }

  // Pass 1: the set number of the first case-control line "  SPC =", the
  // cards the reader takes otherwise than the user may expect, each told
  // once when the pass ends, and the cards it passes over.
  bool set_pass(const Card& c) {
    solid3d_seen_ =
        solid3d_seen_ || c.key->card == BulkCard::Chexa || c.key->card == BulkCard::Psolid;
    spc1_seen_ = spc1_seen_ || c.key->card == BulkCard::Spc1;
    if (!is_converted(c.key->card)) left_out_.passed_over_card(c);
    return true;
  }

  void warn_of_the_file() {
    if (first_free_field_ > 0) {
      static const io::Layout kText(
          "('WARNING ! CARDS IN FREE FIELD (FIELDS SEPARATED BY COMMAS) ARE NOT READ. ',"
          "'THE FIRST STANDS ON LINE ',I0,'.')");
      import_warning(compose_line(kText, {first_free_field_}, 128));
    }
    if (solid3d_seen_ && !three_d_)
      import_warning(
          "WARNING ! CHEXA AND PSOLID CARDS ARE READ AS THE THREE-DIMENSIONAL PART ALTHOUGH "
          "THE THREE-DIMENSIONAL MODE WAS NOT CHOSEN.");
    if (spc1_seen_ && !spc_line_found_)
      import_warning(
          "WARNING ! SPC1 CARDS ARE PRESENT BUT NO CASE CONTROL LINE \"  SPC =\" WAS FOUND. "
          "ONLY SPC1 CARDS OF SET 0 ARE TAKEN.");
  }

  // Pass 2: the largest PSHELL PID.
  bool pid_pass(const Card& c) {
    if (c.key->card != BulkCard::Pshell) return true;
    std::int32_t pid = 0;
    if (!read(c, kPshellPid, {pid})) return false;
    max_pid_ = std::max(max_pid_, pid);
    return true;
  }

  // How many cards of a kind the file holds (the first pass found them all).
  std::int32_t found(BulkCard card) const {
    return std::int32_t(std::min<std::int64_t>(file_.found_count(card), INT32_MAX));
  }

  // Pass 3: the number of properties of each PSHELL kind and of the
  // PVISCs, and the kind of each PSHELL PID. The nodes, the other
  // properties and the MAT1 cards are counted from what the first pass
  // found.
  bool count_pass(const Card& c) {
    DeckModel& m = model();
    if (c.key->card == BulkCard::Pvisc) {
      m.msprg += has_second_pid(c) ? 2 : 1;
      return true;
    }
    if (c.key->card != BulkCard::Pshell) return true;
    std::int32_t pid = 0, mid2 = 0;
    if (!read(c, kPshellKind, {pid, mid2})) return false;
    const PidKind kind = kind_of_mid2(mid2);
    if (const PropertyFamilyRow* f = pshell_family(kind); f != nullptr) ++(m.*(f->count));
    if (kind != PidKind::None && pid >= 1 && pid <= max_pid_) pid_kind_[pid] = kind;
    return true;
  }

  // Whether a PVISC holds a second property: its PID2 field is not blank.
  static bool has_second_pid(const Card& c) {
    bool second = false;
    each_field(c, [&](int field, std::string_view text) {
      if (field == 3) second = !io::is_blank(text);
      return field < 3;
    });
    return second;
  }

  void allocate_counted_tables() {
    DeckModel& m = model();
    NodeTable& n = m.node_table;
    allocate_all(m.ndpt, n.node_no, n.node_x, n.node_z, n.node_fix);
    // Every GRID may lie off the plane of a three-dimensional model; a plane
    // model has no use for either table.
    if (three_d_) {
      column_groups().grid_y.allocate(m.ndpt);
      Node3dTable& n3 = m.node3d_table;
      allocate_all(m.ndpt, n3.node3d_no, n3.node3d_x, n3.node3d_y, n3.node3d_z);
    }
    m.msolid_table.msolid_no.allocate(m.msolid);
    m.mjonta_table.mjonta_no.allocate(m.mjonta);
    m.mshell_table.mshell_no.allocate(m.mshell);
    MbeamTable& b = m.mbeam_table;
    allocate_all(m.mbeam, b.mbeam_no, b.mbeam_area, b.mbeam_inertia, b.mbeam_k1, b.mbeam_k2);
    m.msprg_table.msprg_no.allocate(m.msprg);
    m.msolid3d_table.msolid3d_no.allocate(m.msolid3);
    mat1_.assign(std::size_t(mat1_count_), Mat1Row{});
    for (PropertyFamily f : kPropertyFamilies)
      properties_[f].allocate(property_numbers(m, f).size());
    // The element counts of the value pass start from 0; NODE3D rows are
    // counted on from what the model holds.
    m.nsolel = m.njona = m.nstsel = m.nbeael = m.nsprel = m.nrigel = m.nstsel3 = m.nbeael3 = 0;
    counts_ = {};
    counts_[std::size_t(Family::Solid3d)] = m.nsolel3;
  }

  PidKind kind_of_pid(std::int32_t pid) const {
    const auto it = pid_kind_.find(pid);
    return it == pid_kind_.end() ? PidKind::None : it->second;
  }

  bool grid(const Card& c) {
    DeckModel& m = model();
    std::int32_t id = 0, cp = 0;
    double x1 = 0.0, x2 = 0.0, x3 = 0.0;
    const bool ok = three_d_ ? read(c, kGrid3D, {id, cp, x1, x2, x3})
                    : xz_    ? read(c, kGridXZ, {id, cp, x1, x3})
                             : read(c, kGridXY, {id, cp, x1, x2});
    if (!ok) return false;
    const std::int32_t row = ++rows_.grids;
    if (row <= m.node_table.node_no.size()) {
      m.node_table.node_no(row) = id;
      m.node_table.node_x(row) = x1;
      m.node_table.node_z(row) = xz_ ? x3 : x2;
      if (three_d_) {
        column_groups().grid_y(row) = x2;
        if (x2 != plane_y_ && m.ndpt3 < m.node3d_table.node3d_no.size()) {
          Node3dTable& n3 = m.node3d_table;
          const std::int32_t k = ++m.ndpt3;
          n3.node3d_no(k) = id;
          n3.node3d_x(k) = x1;
          n3.node3d_y(k) = x2;
          n3.node3d_z(k) = x3;
        }
      }
    }
    if (cp != 0)
      import_console_warning(
          "WARNING ! THIS PROGRAM WORKS ONLY FOR RECTANGULAR COORDINATE SYSTEM ( NASTRAN FILE ).");
    // The deck has no place for CD (field 7) or PS (field 8).
    std::string_view cd, ps;
    each_field(c, [&](int field, std::string_view text) {
      if (field == 5) cd = io::trimmed_of_blanks_and_tabs(text);
      if (field == 6) ps = io::trimmed_of_blanks_and_tabs(text);
      return field < 6;
    });
    if (holds_other_than_zero(cd, c.key->large))
      left_out_.card_with(LeftOut::GridDisplacementSystems, c, id, "CD", cd);
    if (holds_other_than_zero(ps, c.key->large))
      left_out_.card_with(LeftOut::GridConstraints, c, id, "PS", ps);
    return true;
  }

  // The next property row of family `f`, from the card `c`: its number and
  // its material. 0 when the rows counted are filled.
  std::int32_t property_row(PropertyFamily f, const Card& c, std::int32_t pid, std::int32_t mid) {
    PropertyRows& rows = properties_[f];
    Column<std::int32_t>& no = property_numbers(model(), f);
    if (++rows.filled > no.size()) return 0;
    const std::int32_t i = rows.filled;
    no(i) = pid;
    rows.mid[std::size_t(i - 1)] = mid;
    rows.line[std::size_t(i - 1)] = c.line;
    return i;
  }

  // Pass 4: node and property values, MAT1 rows, element counts.
  bool value_pass(const Card& c) {
    DeckModel& m = model();
    const BulkCard card = c.key->card;
    switch (card) {
      case BulkCard::Grid:
        return grid(c);
      case BulkCard::Pshell: {
        std::int32_t pid = 0, mid1 = 0, mid2 = 0;
        if (!read(c, kPshellValues, {pid, mid1, mid2})) return false;
        if (const PropertyFamilyRow* f = pshell_family(kind_of_mid2(mid2)); f != nullptr)
          property_row(f->family, c, pid, mid1);
        return true;
      }
      case BulkCard::Pbeam: {
        std::int32_t pid = 0, mid = 0;
        double area = 0.0, inertia = 0.0, k1 = 0.0, k2 = 0.0;
        if (!read(c, kPbeam, {pid, mid, area, inertia, k1, k2})) return false;
        MbeamTable& b = m.mbeam_table;
        if (const std::int32_t i = property_row(PropertyFamily::Beam, c, pid, mid); i > 0) {
          b.mbeam_area(i) = area;
          b.mbeam_inertia(i) = inertia;
          b.mbeam_k1(i) = k1;
          b.mbeam_k2(i) = k2;
        }
        return true;
      }
      case BulkCard::Pvisc: {
        std::int32_t pid1 = 0, pid2 = 0;
        const bool second = has_second_pid(c);
        if (!(second ? read(c, kPvisc, {pid1, pid2}) : read(c, kPviscPid1, {pid1}))) return false;
        property_row(PropertyFamily::Spring, c, pid1, 0);
        if (second) property_row(PropertyFamily::Spring, c, pid2, 0);
        return true;
      }
      case BulkCard::Psolid: {
        std::int32_t pid = 0, mid = 0;
        if (!read(c, kPsolid, {pid, mid})) return false;
        property_row(PropertyFamily::Solid3d, c, pid, mid);
        return true;
      }
      case BulkCard::Mat1: {
        Mat1Row r;
        if (!read(c, kMat1, {r.mid, r.e, r.g, r.nu, r.rho, r.ge})) return false;
        if (const std::int32_t i = ++rows_.mat1; i <= std::int32_t(mat1_.size()))
          mat1_[std::size_t(i - 1)] = r;
        return true;
      }
      case BulkCard::Ctria3:
      case BulkCard::Cquad4: {
        std::int32_t pid = 0;
        if (!read(c, kPlatePid, {pid})) return false;
        if (const Family f = family_of(kind_of_pid(pid)); f != Family::None)
          ++counts_[std::size_t(f)];
        return true;
      }
      case BulkCard::Cbeam:
      case BulkCard::Cvisc:
      case BulkCard::Cbar:
      case BulkCard::Chexa:
        ++counts_[std::size_t(element_card(card)->family)];
        return true;
      case BulkCard::Pbar:
      case BulkCard::Spc1:
      case BulkCard::OtherElement:
      case BulkCard::OtherConstraint:
        return true;
    }
    return true;
  }

  void allocate_valued_tables() {
    DeckModel& m = model();
    std::array<ElementTable, 7> tables = element_tables(m);
    for (std::size_t f = 0; f < tables.size(); ++f) {
      ElementTable& t = tables[f];
      *t.count = counts_[f];
      t.no->allocate(counts_[f]);
      for (Column<std::int32_t>* n : t.node)
        if (n != nullptr) n->allocate(counts_[f]);
      if (t.mat != nullptr) t.mat->allocate(counts_[f]);
      for (Column<std::int32_t>* e : t.extra)
        if (e != nullptr) e->allocate(counts_[f]);
    }
    MsolidTable& s = m.msolid_table;
    allocate_all(m.msolid, s.msolid_nu, s.msolid_dens, s.msolid_g1, s.msolid_damp);
    MjontaTable& j = m.mjonta_table;
    allocate_all(m.mjonta, j.mjonta_col25, j.mjonta_col41, j.mjonta_col57, j.mjonta_l2_col25,
                 j.mjonta_l2_col41, j.mjonta_l2_col57);
    MshellTable& sh = m.mshell_table;
    allocate_all(m.mshell, sh.mshell_nu, sh.mshell_dens, sh.mshell_g, sh.mshell_damp);
    MbeamTable& b = m.mbeam_table;
    allocate_all(m.mbeam, b.mbeam_nu, b.mbeam_dens, b.mbeam_g, b.mbeam_damp);
    Msolid3dTable& h = m.msolid3d_table;
    allocate_all(m.msolid3, h.msolid3d_nu, h.msolid3d_dens, h.msolid3d_g1, h.msolid3d_g2,
                 h.msolid3d_damp, h.msolid3d_col89);
    tables_ = tables;
    // The properties each family's PIDs may name, filled by the value pass.
    for (std::size_t f = 0; f < tables.size(); ++f) {
      if (!tables[f].property) continue;
      std::vector<std::int32_t>& ids = property_ids_[f];
      ids = property_numbers(m, *tables[f].property).storage();
      std::sort(ids.begin(), ids.end());
    }
  }

  bool names_a_property(Family f, std::int32_t pid) const {
    const std::vector<std::int32_t>& ids = property_ids_[std::size_t(f)];
    return std::binary_search(ids.begin(), ids.end(), pid);
  }

  // The deck's boundary code of the node in `row` from the NASTRAN
  // components `c`.
  void set_code(std::int32_t row, std::int32_t c) {
    Column<std::int32_t>& fix = model().node_table.node_fix;
    if (xz_) {
      fix(row) = c;
      return;
    }
    if (const std::int32_t code = plane_fix_code(c); code >= 0) fix(row) = code;
  }

  // The first node row of every number, in number order, built at the
  // first SPC1 of the set.
  using NumberRow = std::pair<std::int32_t, std::int32_t>;
  const std::vector<NumberRow>& rows_by_number() {
    if (!by_number_built_) {
      const DeckModel& m = model();
      const std::int32_t ndpt = std::min(m.ndpt, m.node_table.node_no.size());
      by_number_.reserve(std::size_t(std::max(ndpt, 0)));
      for (std::int32_t r = 1; r <= ndpt; ++r) by_number_.emplace_back(m.node_table.node_no(r), r);
      std::sort(by_number_.begin(), by_number_.end());
      by_number_.erase(
          std::unique(by_number_.begin(), by_number_.end(),
                      [](const NumberRow& a, const NumberRow& b) { return a.first == b.first; }),
          by_number_.end());
      by_number_built_ = true;
    }
    return by_number_;
  }

  // The rows of the node numbers g1 to g2.
  template <class Visit>
  void for_rows(std::int32_t g1, std::int32_t g2, Visit&& visit) {
    const std::vector<NumberRow>& rows = rows_by_number();
    for (auto it = std::lower_bound(rows.begin(), rows.end(), NumberRow(g1, 0));
         it != rows.end() && it->first <= g2; ++it)
      visit(it->second);
  }

  // An SPC1 is SID, C, then the grid fields on all its lines, each a grid
  // or "THRU" between two grids (G1 THRU G2: every node numbered from G1 to
  // G2). Every field is read before the set is looked at, as one read of the
  // card would.
  bool spc1(const Card& c) {
    const io::Layout& number = integer_field(c.key->large);
    std::int32_t sid = 0, comp = 0;
    spc1_grids_.clear();
    bool awaiting_g2 = false;
    int failed = io::kOk;
    // Fields from SID on.
    each_field(c, [&](int field, std::string_view text) {
      // THRU stands after a grid that no other THRU has taken.
      if (field >= 2 && !awaiting_g2 && !spc1_grids_.empty() && !spc1_grids_.back().thru &&
          io::trimmed_around(text) == "THRU") {
        spc1_grids_.back().thru = true;
        awaiting_g2 = true;
        return true;
      }
      std::int32_t v = 0;
      if ((failed = io::read_text(text, number, {v})) != io::kOk) return false;
      if (field == 0)
        sid = v;
      else if (field == 1)
        comp = v;
      else if (awaiting_g2) {
        spc1_grids_.back().g2 = v;
        awaiting_g2 = false;
      } else {
        spc1_grids_.push_back({v, v, false});
      }
      return true;
    });
    if (failed != io::kOk) return cannot_read(c, failed);
    // THRU in the card's last field: G2 stood on a line the card lacks.
    if (awaiting_g2) {
      spc1_grids_.back().g2 = 0;
      lacks_a_line(c);
    }
    if (sid != spc_set_) return true;
    for (const GridRange& g : spc1_grids_)
      if (g.thru || g.g1 != 0)  // a blank field names no grid
        for_rows(g.g1, g.g2, [&](std::int32_t r) { set_code(r, comp); });
    return true;
  }

  // Whether a CHEXA names grids after its eight corners: EID, PID and
  // G1-G8 are its first ten fields.
  static bool has_mid_side_grids(const Card& c) {
    return !each_field(
        c, [](int field, std::string_view text) { return field < 10 || io::is_blank(text); });
  }

  // Pass 5: the elements and the boundary codes.
  bool element_pass(const Card& c) {
    const BulkCard card = c.key->card;
    if (card == BulkCard::Spc1) return spc1(c);
    const ElementCard* e = element_card(card);
    if (e == nullptr) return true;
    std::array<std::int32_t, 10> v{};
    const std::array<io::InItem, 10> items{v[0], v[1], v[2], v[3], v[4],
                                           v[5], v[6], v[7], v[8], v[9]};
    if (!read(c, *e->read, std::span<const io::InItem>(items.data(), std::size_t(e->values))))
      return false;
    const Family f = e->family != Family::None ? e->family : family_of(kind_of_pid(v[1]));
    if (f == Family::None) {
      // Only a plate depends on its PID, and this one names no element kind.
      left_out_.card_with(LeftOut::PlatesWithoutKind, c, v[0], "PID", v[1]);
      return true;
    }
    ElementTable& t = tables_[std::size_t(f)];
    if (t.property && !names_a_property(f, v[1]))
      left_out_.card_with(LeftOut::ElementsWithoutProperty, c, v[0], "PID", v[1]);
    if (card == BulkCard::Chexa && has_mid_side_grids(c))
      left_out_.chexa_with_mid_side_grids(c, v[0]);
    // Never past the count of the value pass.
    const std::int32_t row = ++filled_[std::size_t(f)];
    if (row > t.no->size()) return true;
    (*t.no)(row) = v[0];
    for (int k = 0; k < e->nodes; ++k)
      (*t.node[std::size_t(k)])(row) = v[std::size_t(e->node[std::size_t(k)])];
    if (t.mat != nullptr) (*t.mat)(row) = v[1];
    return true;
  }

  BulkFile file_;
  bool three_d_;
  bool xz_;
  double plane_y_;
  bool surveying_ = true;
  std::int32_t spc_set_ = 0;
  bool spc_line_found_ = false;
  std::int64_t first_free_field_ = 0;
  bool solid3d_seen_ = false;
  bool spc1_seen_ = false;
  std::int32_t max_pid_ = 0;
  std::unordered_map<std::int32_t, PidKind> pid_kind_;
  std::int32_t mat1_count_ = 0;
  std::vector<Mat1Row> mat1_;
  PropertyFamilies properties_;
  // Rows filled so far in the value pass, of the tables of no property
  // family.
  struct {
    std::int32_t grids = 0, mat1 = 0;
  } rows_;
  std::array<std::int32_t, 7> counts_{};
  std::array<ElementTable, 7> tables_{};
  std::array<std::int32_t, 7> filled_{};
  std::array<std::vector<std::int32_t>, 7> property_ids_;  // sorted
  std::vector<NumberRow> by_number_;
  bool by_number_built_ = false;
  bool short_reported_ = false;
  // One entry of an SPC1's grid list: a grid, or the range G1 THRU G2.
  struct GridRange {
    std::int32_t g1, g2;
    bool thru;
  };
  std::vector<GridRange> spc1_grids_;  // reused from card to card
  LeftOutRecord left_out_;
  std::int32_t status_ = 0;
};

}  // namespace

void read_nastran_bulk_data(std::int32_t opt_coord_system, std::int32_t& ierr) {
  ierr = 0;
  forget_import_warnings();
  BulkReader reader(opt_coord_system, dialogue());
  ierr = reader.run();
}

}  // namespace rada
