// The material records of an old deck. Its one untyped material table gets a
// type per material from the first element that names it; each type is one
// block of the card stream (header with the count, then the item records):
// table materials first, then one generated material per element that
// carries its own values. Each element's material is kept per type for the
// element records.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "fixed_deck/families.hpp"
#include "fixed_deck/sections.hpp"
#include "io/file_control.hpp"
#include "services/messages.hpp"

namespace rada {

namespace {

using io::Layout;

enum class SpringForm { Constant, PerLength, Rotational };

// What one item record is made from.
struct Source {
  const std::array<double, 8>& x;  // the table row's values or the element's reals
  std::int32_t number;             // the material number written
  bool own;                        // the element's own values
  std::int32_t kind;               // the element's kind code (own) or the row's first one
  SpringForm spring = SpringForm::Constant;
  double length = 0.0;  // of a translational spring, for the per-length form
};

// The scratch file of a block, as the item functions write to it.
struct Scratch {
  int status = io::kOk;  // of the last write

  // Writes one item record; false, and nothing written, when a real is not
  // a finite number.
  bool operator()(std::initializer_list<io::OutItem> items) {
    if (!io::all_finite(items)) return false;
    status = io::write_binary(kUnitMaterialScratch, items);
    return true;
  }
};

std::int32_t kcons_flag(const Translation& t, const Source& s) {
  if (t.opt.k_cons == 0) return 0;
  if (t.opt.zq2djb == 0) return (s.own ? s.x[0] : s.x[5]) < 0.0 ? 1 : 0;
  // The entry of the property section that the kind code names; a kind
  // code that names no entry has no negative number.
  const std::int32_t p = s.kind;
  return p > 0 && std::size_t(p) <= t.property_numbers.size() &&
                 t.property_numbers[std::size_t(p - 1)] < 0
             ? 1
             : 0;
}

bool msolid_item(const Translation& t, const Source& s, Scratch& scratch) {
  const auto& x = s.x;
  const double g1 = t.ctl.scale(7) * x[2], g2 = t.ctl.scale(7) * x[3];
  const double nu = s.own ? std::fabs(x[0]) : x[0];
  return scratch(
      {s.number, nu, t.ctl.scale(2) * x[1], g1, g2, x[4], kcons_flag(t, s), g1, g2, x[4]});
}

bool mbeam_item(const Translation& t, const Source& s, Scratch& scratch) {
  const auto& x = s.x;
  return scratch(
      {s.number, x[0], t.ctl.scale(2) * x[1], t.ctl.scale(7) * x[3], x[4], x[5], x[6], x[7], x[7]});
}

bool msprg_item(const Translation& t, const Source& s, Scratch& scratch) {
  const auto& x = s.x;
  const ControlValues& c = t.ctl;
  if (s.spring == SpringForm::Rotational)
    return scratch({s.number, 0, 0.0, 0.0, 0.0, 0.0, c.scale(4) * x[2], 0.0, 0.0, 0.0, x[4]});
  const double weight = std::fabs(x[5]) * c.scale(2) * x[1];
  double col33 = c.scale(3) * x[2], col65 = c.scale(3) * x[3];
  if (s.spring == SpringForm::PerLength) {
    col33 = std::fabs(x[5]) * c.scale(6) * x[2] / s.length;
    col65 = std::fabs(x[5]) * c.scale(7) * x[3] / s.length;
  }
  const double col49 = t.opt.zq2dsh == 1 ? col65 : col33;
  const std::int32_t per_length = s.spring == SpringForm::PerLength ? 1 : 0;
  return scratch({s.number, per_length, weight, col33, col49, col65, 0.0, x[4], x[4], x[4], 0.0});
}

bool mwter_item(const Translation& t, const Source& s, Scratch& scratch) {
  return scratch({s.number, t.ctl.scale(2) * s.x[1], s.x[3]});
}

bool mwterb_item(const Translation& t, const Source& s, Scratch& scratch) {
  return scratch({s.number, t.ctl.scale(2) * s.x[1]});
}

bool mshell_item(const Translation& t, const Source& s, Scratch& scratch) {
  const auto& x = s.x;
  return scratch({s.number, x[0], t.ctl.scale(2) * x[1], t.ctl.scale(7) * x[3], x[4]});
}

bool mjonta_item(const Translation& t, const Source& s, Scratch& scratch) {
  const auto& x = s.x;
  const double s3 = t.ctl.scale(3);
  return scratch({s.number, s3 * x[2], s3 * x[2], x[4], s3 * x[3], s3 * x[3], x[5], s3 * x[2],
                  s3 * x[2], x[4]});
}

bool mjontb_item(const Translation& t, const Source& s, Scratch& scratch) {
  const auto& x = s.x;
  const double s7 = t.ctl.scale(7);
  return scratch({s.number, x[1], s7 * x[2], s7 * x[3], x[4], 0, x[0], x[0], x[5], s7 * x[2],
                  s7 * x[3], x[4]});
}

struct MaterialBlock {
  std::string_view keyword;
  bool (*takes_row)(std::int32_t use);  // a table row of this use code
  bool (*item)(const Translation&, const Source&, Scratch&);
  std::string_view missing;  // the text of a missing material
  bool ends_at_once;         // a missing material ends the translation at once
};

constexpr MaterialBlock kBlocks[kMaterialTypes] = {
    {"MSOLID  ", [](std::int32_t u) { return u % 100 == 1; }, msolid_item,
     "*** SOLID MATERIAL NO. [", true},
    {"MBEAM   ", [](std::int32_t u) { return u == 2; }, mbeam_item, "*** BEAM MATERIAL NO. [",
     true},
    {"MSPRG   ", [](std::int32_t u) { return u == 3 || u == 103; }, msprg_item,
     "*** SPRING MATERIAL NO. [", true},
    {"MWTER   ", [](std::int32_t u) { return u == 4; }, mwter_item, "*** WATER MATERIAL NO. [",
     true},
    {"MWTERB  ", [](std::int32_t u) { return u == 5; }, mwterb_item,
     "*** WATER SOLID BOUNDARY MATERIAL NO. [", false},
    {"MSHELL  ", [](std::int32_t u) { return u == 6; }, mshell_item, "*** SHELL MATERIAL NO. [",
     false},
    {"MJONTA  ", [](std::int32_t u) { return u == 11; }, mjonta_item, "*** JOINTA MATERIAL NO. [",
     false},
    {"MJONTB  ", [](std::int32_t u) { return u == 13; }, mjontb_item, "*** JOINTB MATERIAL NO. [",
     false},
};

// The use code a material gets from the kind code of the first element
// that names it.
std::int32_t use_code(std::int32_t kind) {
  if (kind >= 0) return 100 * kind + 1;
  switch (kind) {
    case -2:
      return 2;
    case -3:
      return 3;
    case -4:
      return 103;
    case -5:
    case -6:
      return 4;
    case -7:
      return 5;
    case -9:
      return 6;
    case -11:
    case -12:
      return 11;
    case -13:
    case -14:
      return 13;
    default:
      return 0;
  }
}

// The material number an element names: its real 1's magnitude without the
// fraction (beyond the integers, a number no material has).
std::int64_t named_number(double real1) {
  const double m = std::trunc(std::fabs(real1));
  return m < 9.0e18 ? std::int64_t(m) : std::numeric_limits<std::int64_t>::max();
}

void report_missing(std::string_view text, std::int64_t number) {
  static const Layout line("(A,I5,A)");
  report_message(1001, line, {text, number, "] NOT FOUND ***"});
}

// One block: the scratch file, a working copy of the deck's materials in
// the temporary directory, holds its items until their count is known. Every
// step on it that fails ends the translation, naming the deck.
class BlockWriter {
 public:
  BlockWriter(Translation& t, int type)
      : t_(t), block_(kBlocks[type]), list_(t.material_lists[std::size_t(type)]) {
    list_.clear();
  }
  ~BlockWriter() {
    // Closing deletes it: nothing it held is wanted any more.
    int st = 0;
    io::file_control("", kUnitMaterialScratch, 2, st);
  }

  // Opens the scratch file empty; false when the translation ends here.
  [[nodiscard]] bool open() {
    int st = 0;
    io::file_control("", kUnitMaterialScratch, 9, st);
    return t_.copy_step_done(st);
  }

  // Writes one item; false when the translation ends here.
  [[nodiscard]] bool item(const Source& s, std::int32_t element) {
    Scratch scratch;
    if (block_.item(t_, s, scratch)) {
      if (!t_.copy_step_done(scratch.status)) return false;
      ++count_;
      return true;
    }
    std::string what = s.own || element != 0 ? "ELEMENT [" + std::to_string(element) + "]"
                                             : "MATERIAL NO. [" + std::to_string(s.number) + "]";
    static const Layout line("(20X,10A)");
    t_.refuse(1001, line,
              {"*** ", block_.keyword.substr(0, block_.keyword.find(' ')), " VALUES OF ", what,
               " ARE NOT FINITE NUMBERS *** "});
    return false;
  }
  // The material of the next element of the type.
  void slot(std::int32_t material) { list_.push_back(material); }
  // A material that no record of the block has; false when the translation
  // ends here.
  bool missing(std::string_view text, std::int64_t number) {
    report_missing(text, number);
    if (block_.ends_at_once) {
      t_.ierr = 1001;
      return false;
    }
    t_.late_ierr = 1001;
    return true;
  }
  // The header, then the items copied from the scratch file; false when
  // the translation ends here.
  [[nodiscard]] bool finish() {
    if (!t_.put({block_.keyword, count_})) return false;
    // The rewind puts into the file what it still holds.
    if (!t_.copy_step_done(io::rewind(kUnitMaterialScratch))) return false;
    io::Connection* c = io::find_unit(kUnitMaterialScratch);
    std::string record;
    for (std::int32_t k = 0; k < count_; ++k) {
      // Each of the records was written: any failure to take one back,
      // the end of the file included, is a copy that cannot be read.
      if (const int st = c->read_binary_record(record); st != io::kOk) {
        t_.unreadable_copy(st);
        return false;
      }
      if (!t_.put({std::string_view(record)})) return false;
    }
    return true;
  }

 private:
  Translation& t_;
  const MaterialBlock& block_;
  std::vector<std::int32_t>& list_;
  std::int32_t count_ = 0;
};

// The length of a translational spring, between its node fields 1 and 3;
// false (reported) when either node is not in the node table.
bool spring_length(Translation& t, const OldElement& e, double& length) {
  const std::int64_t a = t.nodes.find(e.node[0]), b = t.nodes.find(e.node[2]);
  if (a < 0 || b < 0) {
    refuse_missing_node(t, a < 0 ? e.node[0] : e.node[2], "SPRING", e.no);
    return false;
  }
  const double dx = t.nodes.x[std::size_t(a)] - t.nodes.x[std::size_t(b)];
  const double dz = t.nodes.z[std::size_t(a)] - t.nodes.z[std::size_t(b)];
  length = std::sqrt(dx * dx + dz * dz);
  return true;
}

}  // namespace

void write_boundq3_record(Translation& t) {
  t.boundq3_flag = 0;
  if (t.ctl.element_count_sum <= 0) return;
  if (t.ctl.ff_layer_counts[0] > 0)
    for (const OldElement& e : t.elements)
      if (e.kind >= 0 && e.msbq3 > 0) {
        t.boundq3_flag = 1;
        break;
      }
  // A record that cannot be written leaves the translation's status set.
  if (!t.put(
          {"BOUNDQ3 ", t.boundq3_flag, t.ctl.masctrl_r2, t.ctl.masctrl_r1, std::string(64, ' ')}))
    return;
}

void write_material_blocks(Translation& t) {
  // The kind code of the first element naming each material number, and the
  // first table row of each number.
  std::unordered_map<std::int64_t, std::int32_t> first_kind;
  for (const OldElement& e : t.elements)
    if (std::fabs(e.real[0]) > 0.999) first_kind.try_emplace(named_number(e.real[0]), e.kind);
  std::unordered_map<std::int32_t, std::size_t> row_of;
  std::int32_t max_no = 0;
  std::vector<std::int32_t> use(t.materials.size(), 0);
  for (std::size_t i = 0; i < t.materials.size(); ++i) {
    const OldMaterial& m = t.materials[i];
    max_no = std::max(max_no, m.no);
    row_of.try_emplace(m.no, i);
    if (auto it = first_kind.find(m.no); it != first_kind.end()) use[i] = use_code(it->second);
  }

  for (int type = 0; type < kMaterialTypes; ++type) {
    const ElementFamily& family = family_of_material(type);
    if (family.count(t.ctl) <= 0) continue;
    const MaterialBlock& block = kBlocks[type];
    const bool springs = type == kSpringMaterial;
    BlockWriter w(t, type);
    if (!w.open()) return;

    std::unordered_set<std::int32_t> written;  // numbers of the table materials written
    for (std::size_t i = 0; i < t.materials.size(); ++i) {
      const OldMaterial& m = t.materials[i];
      if (!block.takes_row(use[i])) continue;
      Source s{m.value, m.no, false, use[i] / 100};
      if (springs) {
        if (use[i] == 3 && !(m.value[5] < 0.0)) continue;  // written per spring, by its length
        s.spring = use[i] == 103 ? SpringForm::Rotational : SpringForm::Constant;
      }
      if (!w.item(s, 0)) return;
      written.insert(m.no);
    }

    for (const OldElement& e : t.elements) {
      if (!family.holds(e.kind)) continue;
      const std::string_view missing =
          e.kind == -4 ? "*** SPRING(ROTATE) MATERIAL NO. [" : block.missing;
      if (std::fabs(e.real[0]) < 1.0) {
        const std::int32_t number = max_no + e.no;
        Source s{e.real, number, true, e.kind};
        if (springs) {
          s.spring = e.kind == -4          ? SpringForm::Rotational
                     : e.real[5] < kBelow8 ? SpringForm::Constant
                                           : SpringForm::PerLength;
          if (s.spring == SpringForm::PerLength && !spring_length(t, e, s.length)) return;
        }
        if (!w.item(s, e.no)) return;
        w.slot(number);
        continue;
      }
      const std::int64_t m = named_number(e.real[0]);
      if (springs && e.kind == -3) {
        // A translational spring on a material of zero or positive value 6
        // gets a material of its own, by its length.
        auto row = m <= std::numeric_limits<std::int32_t>::max() ? row_of.find(std::int32_t(m))
                                                                 : row_of.end();
        if (row != row_of.end() && !(t.materials[row->second].value[5] < 0.0)) {
          const std::int32_t number = max_no + e.no;
          Source s{t.materials[row->second].value, number, false, e.kind, SpringForm::PerLength};
          if (!spring_length(t, e, s.length) || !w.item(s, e.no)) return;
          w.slot(number);
          continue;
        }
      }
      if (m <= std::numeric_limits<std::int32_t>::max() && written.contains(std::int32_t(m))) {
        w.slot(std::int32_t(m));
      } else if (!w.missing(missing, m)) {
        return;
      }
    }
    if (!w.finish()) return;
  }
}

void warn_boundq3(const Translation& t) {
  if (t.boundq3_flag == 1) report_message(1005, "");
}

}  // namespace rada
