#include "nastran_export/renumber.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

#include "deck/deck_model.hpp"
#include "io/record_io.hpp"
#include "services/unit_numbers.hpp"

namespace rada {

namespace {

// The id after `id`. The running maximum may sit at the top of the 32-bit
// range with ids of a binary card stream; it then wraps around as a 32-bit
// integer instead of overflowing.
std::int32_t id_after(std::int32_t id) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(id) + 1u);
}

// The ids of one family, built once and then asked many times whether it
// holds an id: open addressing over a power-of-two table, with the family's
// smallest and largest id in front, which answer most questions on their own
// (a later family's ids mostly lie above every earlier one).
class IdSet {
 public:
  IdSet() = default;
  explicit IdSet(std::span<const std::int32_t> ids) {
    if (ids.empty()) return;
    const auto [lo, hi] = std::minmax_element(ids.begin(), ids.end());
    lo_ = *lo;
    hi_ = *hi;
    const std::size_t capacity = std::max<std::size_t>(16, std::bit_ceil(ids.size() * 2));
    shift_ = 64 - std::countr_zero(capacity);
    mask_ = capacity - 1;
    slots_.assign(capacity, kEmpty);
    for (std::int32_t id : ids) {
      std::size_t s = slot_of(id);
      while (slots_[s] != kEmpty && slots_[s] != id) s = (s + 1) & mask_;
      slots_[s] = id;
    }
  }

  bool empty() const { return slots_.empty(); }

  bool contains(std::int32_t id) const {
    if (slots_.empty() || id < lo_ || id > hi_) return false;
    for (std::size_t s = slot_of(id);; s = (s + 1) & mask_) {
      if (slots_[s] == id) return true;
      if (slots_[s] == kEmpty) return false;
    }
  }

 private:
  static constexpr std::int64_t kEmpty = std::numeric_limits<std::int64_t>::min();

  // Multiplicative hashing: consecutive ids spread over the whole table.
  std::size_t slot_of(std::int32_t id) const {
    return std::size_t((std::uint64_t(std::uint32_t(id)) * 0x9E3779B97F4A7C15ull) >> shift_);
  }

  std::vector<std::int64_t> slots_;
  std::size_t mask_ = 0;
  int shift_ = 64;
  std::int32_t lo_ = 0, hi_ = 0;
};

// One identifier space (element ids, or property ids) while it is being
// numbered: its running maximum and the final ids of every family numbered
// so far, in precedence order.
class IdSpace {
 public:
  explicit IdSpace(std::int32_t& running_max) : max_(running_max) {}

  // Ids that are final as they stand (SOLID's, the generated RIGID and VOID
  // properties); later families are compared against them.
  void add_final(std::span<const std::int32_t> ids) { earlier_.emplace_back(ids); }

  // Makes a family's ids unique against each earlier family in turn, then
  // keeps them as the next earlier family.
  void renumber(std::span<std::int32_t> ids) {
    // An id above the maximum is in no earlier family, so it keeps its
    // number whatever happens; a generated id must step over it, or the
    // family would end up with two cards of one id.
    std::vector<std::int32_t> above;
    for (std::int32_t id : ids)
      if (id > max_) above.push_back(id);
    pending_ = IdSet(above);
    for (const IdSet& earlier : earlier_) renumber_against(ids, earlier);
    pending_ = IdSet();
    earlier_.emplace_back(ids);
  }

  // A new id for a taken one: the first id above the running maximum that
  // no family uses and no id of the family at hand still waits for. It
  // becomes the running maximum.
  std::int32_t generate() {
    std::int32_t id = id_after(max_);
    while (taken(id)) id = id_after(id);
    max_ = id;
    return id;
  }

 private:
  // One pass over the family's ids against one earlier family, in list
  // order: a taken id is replaced at once, a free one raises the maximum.
  // An id replaced in this pass is not looked up again in it.
  void renumber_against(std::span<std::int32_t> ids, const IdSet& earlier) {
    if (ids.empty()) return;
    if (earlier.empty()) {
      max_ = std::max(max_, *std::max_element(ids.begin(), ids.end()));
      return;
    }
    for (std::int32_t& id : ids) {
      if (earlier.contains(id))
        id = generate();
      else
        max_ = std::max(max_, id);
    }
  }

  bool taken(std::int32_t id) const {
    if (pending_.contains(id)) return true;
    return std::any_of(earlier_.begin(), earlier_.end(),
                       [id](const IdSet& s) { return s.contains(id); });
  }

  std::int32_t& max_;
  std::vector<IdSet> earlier_;
  IdSet pending_;
};

// Where a family's numbers come from and where its NASTRAN ids go.
struct FamilySource {
  RenumberedFamily* out;
  std::int32_t elem_count;
  const Column<std::int32_t>* elem_no;
  std::int32_t mat_count;
  const Column<std::int32_t>* mat_no;  // null: one generated property (RIGID, VOID)
};

// The families in precedence order: each is compared only with those
// before it.
std::array<FamilySource, 15> families_in_precedence(RenumberTable& t, const DeckModel& m,
                                                    std::int32_t mrigid, std::int32_t mmdlm) {
  return {{
      {&t.solid, m.nsolel, &m.solid_table.solid_no, m.msolid, &m.msolid_table.msolid_no},
      {&t.jointb, m.njonb, &m.jointb_table.jointb_no, m.mjontb, &m.mjontb_table.mjontb_no},
      {&t.jointa, m.njona, &m.jointa_table.jointa_no, m.mjonta, &m.mjonta_table.mjonta_no},
      {&t.beam, m.nbeael, &m.beam_table.beam_no, m.mbeam, &m.mbeam_table.mbeam_no},
      {&t.spring, m.nsprel, &m.spring_table.spring_no, m.msprg, &m.msprg_table.msprg_no},
      {&t.water, m.nwatel, &m.water_table.water_no, m.mwter, &m.mwter_table.mwter_no},
      {&t.waterb, m.nwsiel, &m.waterb_table.waterb_no, m.mwterb, &m.mwterb_table.mwterb_no},
      {&t.shell, m.nstsel, &m.shell_table.shell_no, m.mshell, &m.mshell_table.mshell_no},
      {&t.dashp, m.ndashp, &m.dashp_table.dashp_no, m.mdashp, &m.mdashp_table.mdashp_no},
      {&t.rigid, m.nrigel, &m.rigid_table.rigid_no, mrigid, nullptr},
      {&t.void_, m.mdlm, &m.void_table.void_no, mmdlm, nullptr},
      {&t.solid3d, m.nsolel3, &m.solid3d_table.solid3d_no, m.msolid3,
       &m.msolid3d_table.msolid3d_no},
      {&t.shell3d, m.nstsel3, &m.shell3d_table.shell3d_no, m.mshell3,
       &m.mshell3d_table.mshell3d_no},
      {&t.beam3d, m.nbeael3, &m.beam3d_table.beam3d_no, m.mbeam3, &m.mbeam3d_table.mbeam3d_no},
      {&t.spring2, m.nsprel2, &m.spring2_table.spring2_no, m.msprg2, &m.msprg2_table.msprg2_no},
  }};
}

// A list of `count` entries (none for a count of 0 or less) holding the
// deck's numbers. The deck's column has the count's length whenever its card
// was read; should it be shorter, the entries it cannot fill stay 0.
void copy_numbers(Column<std::int32_t>& list, std::int32_t count,
                  const Column<std::int32_t>& deck) {
  list.allocate(count);
  const std::int32_t n = std::min(list.size(), deck.size());
  std::copy_n(deck.storage().begin(), n, list.storage().begin());
}

std::int32_t largest_or_zero(const Column<std::int32_t>& list) {
  if (list.empty()) return 0;
  return *std::max_element(list.storage().begin(), list.storage().end());
}

// ---- the report -------------------------------------------------------------

// Number i of a list, 0 past its end (a list is never read beyond what it
// holds, whatever count a caller gives).
std::int32_t entry(const Column<std::int32_t>& list, std::int32_t i) {
  return i <= list.size() ? list(i) : 0;
}

// Writes the report's lines on the list file until one write fails; the
// lines after a failure are not attempted.
class ReportLines {
 public:
  void put(const io::Layout& layout, std::initializer_list<io::OutItem> items) {
    if (status_ == 0) status_ = io::write(kUnitList, layout, items);
  }
  int status() const { return status_; }

 private:
  int status_ = 0;
};

// Each number in 20 columns: 6 blanks, the number in 8, 6 blanks.
const io::Layout& row_four() {
  static const io::Layout l("(2X,4(6X,I8,6X))");
  return l;
}
const io::Layout& row_left_two() {
  static const io::Layout l("(2X,2(6X,I8,6X),40X)");
  return l;
}
const io::Layout& table_title() {
  static const io::Layout l("(/,2X,A2,A8,A)");
  return l;
}
const io::Layout& headings() {
  static const io::Layout l("(2X,4A20)");
  return l;
}

// Headings of 21 characters lose their last blank in the 20-column field.
constexpr const char* kMaterialDeckHeading = "MATERIAL NUM.(ZQ2D)  ";
constexpr const char* kMaterialNasHeading = "MATERIAL NUM.(NAS)   ";

void report_element_renumbering(ReportLines& out, const char* family, std::int32_t elem_count,
                                const Column<std::int32_t>& deck_elem,
                                const Column<std::int32_t>& nas_elem, std::int32_t mat_count,
                                const Column<std::int32_t>& deck_mat,
                                const Column<std::int32_t>& nas_mat) {
  static const io::Layout kMaterialOnly("(2X,40X,2(6X,I8,6X))");
  if (elem_count < 1) return;
  out.put(table_title(), {"* ", family, " ELEMENT RENUMBERING"});
  out.put(headings(), {"ELEMENT NUM.(ZQ2D)  ", "ELEMENT NUM.(NAS)   ", kMaterialDeckHeading,
                       kMaterialNasHeading});
  const std::int32_t rows = std::max(elem_count, mat_count);
  for (std::int32_t i = 1; i <= rows; ++i) {
    if (i <= elem_count && i <= mat_count)
      out.put(row_four(),
              {entry(deck_elem, i), entry(nas_elem, i), entry(deck_mat, i), entry(nas_mat, i)});
    else if (i <= elem_count)
      out.put(row_left_two(), {entry(deck_elem, i), entry(nas_elem, i)});
    else
      out.put(kMaterialOnly, {entry(deck_mat, i), entry(nas_mat, i)});
  }
}

// The side's layer records in the order the report lists them: first the
// records that became column elements, in the order of their elements (the
// list the rest of the export follows), then the records 1..layer_count
// that did not (type -100), in table order. Row i pairs record order[i-1]
// with column element i.
std::vector<std::int32_t> report_layer_order(std::int32_t layer_count,
                                             const Column<std::int32_t>& kept) {
  std::vector<std::int32_t> order(kept.storage().begin(), kept.storage().end());
  std::vector<bool> taken(static_cast<std::size_t>(std::max(layer_count, 0)) + 1, false);
  for (std::int32_t record : order)
    if (record >= 1 && record <= layer_count) taken[static_cast<std::size_t>(record)] = true;
  for (std::int32_t record = 1; record <= layer_count; ++record)
    if (!taken[static_cast<std::size_t>(record)]) order.push_back(record);
  return order;
}

void report_free_field_renumbering(ReportLines& out, const char* side, std::int32_t layer_count,
                                   std::int32_t column_count, const Column<std::int32_t>& kept,
                                   const Column<std::int32_t>& layer_no, std::int32_t elem_base,
                                   std::int32_t mat_count, const Column<std::int32_t>& mat_no,
                                   std::int32_t mat_base) {
  static const io::Layout kLayerAndMaterial("(2X,(6X,I8,6X),20X,2(6X,I8,6X))");
  static const io::Layout kLayerOnly("(2X,(6X,I8,6X),60X)");
  static const io::Layout kMaterialOnly("(2X,20X,2(6X,I8,6X))");
  if (column_count < 1) return;
  out.put(table_title(), {"* ", side, " FREE FIELD RENUMBERING"});
  out.put(headings(), {"LAYER   NUM.(ZQ2D)  ", "ELEMENT NUM.(NAS)   ", kMaterialDeckHeading,
                       kMaterialNasHeading});
  const std::vector<std::int32_t> order = report_layer_order(layer_count, kept);
  const auto layer_at = [&](std::int32_t i) {
    return i <= std::int32_t(order.size()) ? entry(layer_no, order[std::size_t(i - 1)]) : 0;
  };
  const std::int32_t rows = std::max(layer_count, mat_count);
  for (std::int32_t i = 1; i <= rows; ++i) {
    const bool layer = i <= layer_count, column = i <= column_count, material = i <= mat_count;
    const std::int32_t elem_id = elem_base + i, mat_id = mat_base + i;
    if (!layer)
      out.put(kMaterialOnly, {entry(mat_no, i), mat_id});
    else if (column && material)
      out.put(row_four(), {layer_at(i), elem_id, entry(mat_no, i), mat_id});
    else if (column)
      out.put(row_left_two(), {layer_at(i), elem_id});
    else if (material)
      out.put(kLayerAndMaterial, {layer_at(i), entry(mat_no, i), mat_id});
    else
      out.put(kLayerOnly, {layer_at(i)});
  }
}

}  // namespace

void renumber_for_nastran(std::int32_t& renum_max_elem, std::int32_t& renum_max_mat,
                          std::int32_t mrigid, std::int32_t mmdlm) {
  RenumberTable& table = renumber_table();
  table = RenumberTable{};
  std::int32_t max_elem = 0, max_mat = 0;
  IdSpace elements(max_elem), properties(max_mat);

  const std::array<FamilySource, 15> families =
      families_in_precedence(table, model(), mrigid, mmdlm);

  // SOLID keeps its numbers and only sets the maxima.
  const FamilySource& solid = families[0];
  if (solid.elem_count > 0 || solid.mat_count > 0) {
    solid.out->created = true;
    copy_numbers(solid.out->elem, solid.elem_count, *solid.elem_no);
    copy_numbers(solid.out->mat, solid.mat_count, *solid.mat_no);
    max_elem = largest_or_zero(solid.out->elem);
    max_mat = largest_or_zero(solid.out->mat);
  }
  elements.add_final(solid.out->elem.span());
  properties.add_final(solid.out->mat.span());

  for (std::size_t k = 1; k < families.size(); ++k) {
    const FamilySource& f = families[k];
    RenumberedFamily& out = *f.out;
    if (f.elem_count <= 0 && f.mat_count <= 0) {
      // No lists: later families find nothing here.
      elements.add_final({});
      continue;
    }
    out.created = true;
    copy_numbers(out.elem, f.elem_count, *f.elem_no);
    elements.renumber(out.elem.span());
    if (f.mat_no != nullptr) {
      copy_numbers(out.mat, f.mat_count, *f.mat_no);
      properties.renumber(out.mat.span());
    } else {
      // RIGID and VOID have no material records: their one property id is
      // generated above the maximum (which grows by one even when the
      // count asks for no entry), and later material families are compared
      // against it like against any other family's ids.
      out.mat.allocate(f.mat_count);
      std::fill(out.mat.storage().begin(), out.mat.storage().end(), properties.generate());
      properties.add_final(out.mat.span());
    }
  }

  table.renum_max_elem = renum_max_elem = max_elem;
  table.renum_max_mat = renum_max_mat = max_mat;
}

int write_renumbering_report(bool free_field_present, std::int32_t mrigid, std::int32_t mmdlm,
                             const FreeFieldColumn& c) {
  static const io::Layout kHeading("(/,1X,A)");
  static const io::Layout kNote("(/,2X,A)");
  const DeckModel& m = model();
  const RenumberTable& t = renumber_table();
  ReportLines out;

  out.put(kHeading, {"RENUMBERING"});
  if (m.nsolel > 0) out.put(kNote, {"* SOLID ELEMENTS ARE NOT RENUMBERED."});

  struct Listed {
    const char* text;
    std::int32_t elem_count;
    const Column<std::int32_t>& elem_no;
    const RenumberedFamily& ids;
    std::int32_t mat_count;
    const Column<std::int32_t>& mat_no;
  };
  const Listed listed[] = {
      {"JOINTB  ", m.njonb, m.jointb_table.jointb_no, t.jointb, m.mjontb, m.mjontb_table.mjontb_no},
      {"JOINTA  ", m.njona, m.jointa_table.jointa_no, t.jointa, m.mjonta, m.mjonta_table.mjonta_no},
      {"BEAM    ", m.nbeael, m.beam_table.beam_no, t.beam, m.mbeam, m.mbeam_table.mbeam_no},
      {"SPRING  ", m.nsprel, m.spring_table.spring_no, t.spring, m.msprg, m.msprg_table.msprg_no},
      {"WATER   ", m.nwatel, m.water_table.water_no, t.water, m.mwter, m.mwter_table.mwter_no},
      {"WATERB  ", m.nwsiel, m.waterb_table.waterb_no, t.waterb, m.mwterb,
       m.mwterb_table.mwterb_no},
      {"SHELL   ", m.nstsel, m.shell_table.shell_no, t.shell, m.mshell, m.mshell_table.mshell_no},
      {"DASHP   ", m.ndashp, m.dashp_table.dashp_no, t.dashp, m.mdashp, m.mdashp_table.mdashp_no},
      {"SOLID3D ", m.nsolel3, m.solid3d_table.solid3d_no, t.solid3d, m.msolid3,
       m.msolid3d_table.msolid3d_no},
      {"BEAM3D  ", m.nbeael3, m.beam3d_table.beam3d_no, t.beam3d, m.mbeam3,
       m.mbeam3d_table.mbeam3d_no},
      {"SHELL3D ", m.nstsel3, m.shell3d_table.shell3d_no, t.shell3d, m.mshell3,
       m.mshell3d_table.mshell3d_no},
      {"SPRING2 ", m.nsprel2, m.spring2_table.spring2_no, t.spring2, m.msprg2,
       m.msprg2_table.msprg2_no},
  };
  for (const Listed& f : listed)
    report_element_renumbering(out, f.text, f.elem_count, f.elem_no, f.ids.elem, f.mat_count,
                               f.mat_no, f.ids.mat);

  // RIGID and VOID show their generated property id in both material
  // columns: there is no deck number to show.
  if (m.nrigel > 0) {
    out.put(kNote, {"* RIGID ELEMENTS DON'T HAVE MATERIAL DATA IN ZQ2D."});
    report_element_renumbering(out, "RIGID   ", m.nrigel, m.rigid_table.rigid_no, t.rigid.elem,
                               mrigid, t.rigid.mat, t.rigid.mat);
  }
  if (m.mdlm > 0) {
    out.put(kNote, {"* VOID ELEMENTS DON'T HAVE MATERIAL DATA IN ZQ2D."});
    report_element_renumbering(out, "VOID    ", m.mdlm, m.void_table.void_no, t.void_.elem, mmdlm,
                               t.void_.mat, t.void_.mat);
  }

  // The layer elements and their properties are numbered above the
  // maxima, the right side after the left one.
  if (free_field_present) {
    report_free_field_renumbering(out, "LAYER1  ", m.ffctrl.layer1, c.ffcol_left_count,
                                  c.ffcol_left_layer, m.ffleft_table.ffleft_no, t.renum_max_elem,
                                  m.mfflmt, m.fflms_table.fflms_no, t.renum_max_mat);
    report_free_field_renumbering(out, "LAYER2  ", m.ffctrl.layer2, c.ffcol_right_count,
                                  c.ffcol_right_layer, m.ffright_table.ffright_no,
                                  t.renum_max_elem + c.ffcol_left_count, m.mffrmt,
                                  m.ffrms_table.ffrms_no, t.renum_max_mat + m.mfflmt);
  }
  return out.status();
}

}  // namespace rada
