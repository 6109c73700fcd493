// One NASTRAN id space out of the per-family deck numbers: the ids of the
// family-precedence rules (against hand-worked cases and against a plain
// transcription of the rules on random models), the two ways the rules alone
// would hand out one id twice, and the list-file report byte for byte.
#include "nastran_export/renumber.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "deck/deck_model.hpp"
#include "io/file_control.hpp"
#include "io/io_status.hpp"
#include "nastran_export/export_tables.hpp"
#include "services/unit_numbers.hpp"

namespace rada {
namespace {

using Ids = std::vector<std::int32_t>;

// The families in precedence order.
enum class F {
  Solid,
  Jointb,
  Jointa,
  Beam,
  Spring,
  Water,
  Waterb,
  Shell,
  Dashp,
  Rigid,
  Void,
  Solid3d,
  Shell3d,
  Beam3d,
  Spring2
};
constexpr int kFamilies = 15;

const char* name_of(F f) {
  static const char* const names[] = {"SOLID", "JOINTB",  "JOINTA",  "BEAM",   "SPRING",
                                      "WATER", "WATERB",  "SHELL",   "DASHP",  "RIGID",
                                      "VOID",  "SOLID3D", "SHELL3D", "BEAM3D", "SPRING2"};
  return names[int(f)];
}

bool has_material_cards(F f) { return f != F::Rigid && f != F::Void; }

// Where a family's deck numbers live in the model store and where its
// NASTRAN ids land. RIGID and VOID have no material table.
struct Slot {
  std::int32_t* elem_count;
  Column<std::int32_t>* elem_no;
  std::int32_t* mat_count;
  Column<std::int32_t>* mat_no;
  RenumberedFamily* out;
};

Slot slot(F f) {
  DeckModel& m = model();
  RenumberTable& t = renumber_table();
  switch (f) {
    case F::Solid:
      return {&m.nsolel, &m.solid_table.solid_no, &m.msolid, &m.msolid_table.msolid_no, &t.solid};
    case F::Jointb:
      return {&m.njonb, &m.jointb_table.jointb_no, &m.mjontb, &m.mjontb_table.mjontb_no, &t.jointb};
    case F::Jointa:
      return {&m.njona, &m.jointa_table.jointa_no, &m.mjonta, &m.mjonta_table.mjonta_no, &t.jointa};
    case F::Beam:
      return {&m.nbeael, &m.beam_table.beam_no, &m.mbeam, &m.mbeam_table.mbeam_no, &t.beam};
    case F::Spring:
      return {&m.nsprel, &m.spring_table.spring_no, &m.msprg, &m.msprg_table.msprg_no, &t.spring};
    case F::Water:
      return {&m.nwatel, &m.water_table.water_no, &m.mwter, &m.mwter_table.mwter_no, &t.water};
    case F::Waterb:
      return {&m.nwsiel, &m.waterb_table.waterb_no, &m.mwterb, &m.mwterb_table.mwterb_no,
              &t.waterb};
    case F::Shell:
      return {&m.nstsel, &m.shell_table.shell_no, &m.mshell, &m.mshell_table.mshell_no, &t.shell};
    case F::Dashp:
      return {&m.ndashp, &m.dashp_table.dashp_no, &m.mdashp, &m.mdashp_table.mdashp_no, &t.dashp};
    case F::Rigid:
      return {&m.nrigel, &m.rigid_table.rigid_no, nullptr, nullptr, &t.rigid};
    case F::Void:
      return {&m.mdlm, &m.void_table.void_no, nullptr, nullptr, &t.void_};
    case F::Solid3d:
      return {&m.nsolel3, &m.solid3d_table.solid3d_no, &m.msolid3, &m.msolid3d_table.msolid3d_no,
              &t.solid3d};
    case F::Shell3d:
      return {&m.nstsel3, &m.shell3d_table.shell3d_no, &m.mshell3, &m.mshell3d_table.mshell3d_no,
              &t.shell3d};
    case F::Beam3d:
      return {&m.nbeael3, &m.beam3d_table.beam3d_no, &m.mbeam3, &m.mbeam3d_table.mbeam3d_no,
              &t.beam3d};
    case F::Spring2:
      return {&m.nsprel2, &m.spring2_table.spring2_no, &m.msprg2, &m.msprg2_table.msprg2_no,
              &t.spring2};
  }
  return {};
}

void set_numbers(std::int32_t& count, Column<std::int32_t>& column, const Ids& ids) {
  count = std::int32_t(ids.size());
  column.allocate(count);
  std::copy(ids.begin(), ids.end(), column.storage().begin());
}

Ids range(std::int32_t first, std::int32_t last) {
  Ids ids(std::size_t(last - first + 1));
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

// One family of a deck: its element numbers and its material numbers (the
// latter ignored for RIGID and VOID).
struct Family {
  F f;
  Ids elem, mat;
};

void load(const std::vector<Family>& deck) {
  for (const Family& fam : deck) {
    Slot s = slot(fam.f);
    set_numbers(*s.elem_count, *s.elem_no, fam.elem);
    if (s.mat_count != nullptr) set_numbers(*s.mat_count, *s.mat_no, fam.mat);
  }
}

// The writer's rule: one generated property when the family has elements.
std::int32_t mrigid_of_model() { return model().nrigel != 0 ? 1 : 0; }
std::int32_t mmdlm_of_model() { return model().mdlm != 0 ? 1 : 0; }

class RenumberTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    fresh_model();
  }

  // An empty model store and an empty renumbering, for each case of a table.
  static void fresh_model() {
    static const DeckModel kFresh;
    model() = kFresh;
    renumber_table() = RenumberTable{};
  }

  // Renumbers the model as the writer does; returns the two maxima.
  std::pair<std::int32_t, std::int32_t> renumber() {
    std::int32_t max_elem = -99, max_mat = -99;
    renumber_for_nastran(max_elem, max_mat, mrigid_of_model(), mmdlm_of_model());
    EXPECT_EQ(renumber_table().renum_max_elem, max_elem);
    EXPECT_EQ(renumber_table().renum_max_mat, max_mat);
    return {max_elem, max_mat};
  }
};

// ---- ids of hand-worked models ----------------------------------------------

using RenumberIds = RenumberTest;

TEST_F(RenumberIds, HandWorkedModels) {
  struct Case {
    const char* what;
    std::vector<Family> deck;
    std::vector<Family> expected;  // every family not listed must stay uncreated
    std::int32_t max_elem, max_mat;
  };
  const Case cases[] = {
      {"empty model", {}, {}, 0, 0},
      {"SOLID keeps its numbers; BEAM 1-10 goes above them in deck order",
       {{F::Solid, range(1, 100), {}}, {F::Beam, range(1, 10), {}}},
       {{F::Solid, range(1, 100), {}}, {F::Beam, range(101, 110), {}}},
       110,
       0},
      {"a free number above the maximum stays and raises it; the next taken one goes above it",
       {{F::Solid, range(1, 100), {}}, {F::Beam, {5, 200}, {}}, {F::Shell, {3}, {}}},
       {{F::Solid, range(1, 100), {}}, {F::Beam, {101, 200}, {}}, {F::Shell, {201}, {}}},
       201,
       0},
      {"without SOLID the first family keeps its numbers and raises the maximum",
       {{F::Beam, {1, 2, 3}, {}}, {F::Shell, {1, 2, 3}, {}}},
       {{F::Beam, {1, 2, 3}, {}}, {F::Shell, {4, 5, 6}, {}}},
       6,
       0},
      {"materials without elements are renumbered all the same",
       {{F::Solid, {}, {1, 2}}, {F::Beam, {}, {1, 7}}},
       {{F::Solid, {}, {1, 2}}, {F::Beam, {}, {3, 7}}},
       0,
       7},
      {"more materials than elements",
       {{F::Solid, {1, 2}, {1, 2}}, {F::Spring, {2}, {2, 5, 1}}},
       {{F::Solid, {1, 2}, {1, 2}}, {F::Spring, {3}, {3, 5, 6}}},
       3,
       6},
      {"RIGID property above MSOLID 1-4; RIGID elements compared like any other",
       {{F::Solid, {1, 2}, range(1, 4)}, {F::Rigid, {1, 9}, {}}},
       {{F::Solid, {1, 2}, range(1, 4)}, {F::Rigid, {3, 9}, {5}}},
       9,
       5},
      {"RIGID then VOID properties; VOID elements compared with RIGID's",
       {{F::Solid, {1}, range(1, 4)}, {F::Rigid, {1}, {}}, {F::Void, {2}, {}}},
       {{F::Solid, {1}, range(1, 4)}, {F::Rigid, {2}, {5}}, {F::Void, {3}, {6}}},
       3,
       6},
      {"VOID without RIGID takes the next property id",
       {{F::Solid, {}, {1, 2}}, {F::Void, {4, 5}, {}}},
       {{F::Solid, {}, {1, 2}}, {F::Void, {4, 5}, {3}}},
       5,
       3},
      {"a three-dimensional family is compared with RIGID and VOID elements",
       {{F::Solid, {1}, {}}, {F::Rigid, {1}, {}}, {F::Void, {2}, {}}, {F::Solid3d, {3, 1}, {}}},
       {{F::Solid, {1}, {}}, {F::Rigid, {2}, {1}}, {F::Void, {3}, {2}}, {F::Solid3d, {5, 4}, {}}},
       5,
       2},
      {"deck duplicates with the number free both stay",
       {{F::Solid, {1, 2}, {}}, {F::Spring, {7, 7}, {}}},
       {{F::Solid, {1, 2}, {}}, {F::Spring, {7, 7}, {}}},
       7,
       0},
      {"deck duplicates with the number taken get two new numbers",
       {{F::Solid, range(1, 7), {}}, {F::Spring, {7, 7}, {}}},
       {{F::Solid, range(1, 7), {}}, {F::Spring, {8, 9}, {}}},
       9,
       0},
      // BEAM 5 is taken by SOLID (pass 1), BEAM 20 by JOINTB (pass 2): the
      // pass against the earlier family decides the order of the new ids.
      {"earlier families one after another, in precedence order",
       {{F::Solid, range(1, 10), {}}, {F::Jointb, {20}, {}}, {F::Beam, {20, 5}, {}}},
       {{F::Solid, range(1, 10), {}}, {F::Jointb, {20}, {}}, {F::Beam, {22, 21}, {}}},
       22,
       0},
      {"SOLID's largest id is the maximum also when it is negative",
       {{F::Solid, {-5, -3}, {}}, {F::Beam, {-3}, {}}},
       {{F::Solid, {-5, -3}, {}}, {F::Beam, {-2}, {}}},
       -2,
       0},
      // SHELL3D 3 passes SOLID (the maximum becomes 8), then meets SOLID3D's 3.
      {"three-dimensional materials against each other, the plane ones and SPRING2 last",
       {{F::Solid, {}, {1, 2}},
        {F::Solid3d, {}, {2}},
        {F::Shell3d, {}, {3, 8}},
        {F::Beam3d, {}, {8}},
        {F::Spring2, {1}, {9}}},
       {{F::Solid, {}, {1, 2}},
        {F::Solid3d, {}, {3}},
        {F::Shell3d, {}, {9, 8}},
        {F::Beam3d, {}, {10}},
        {F::Spring2, {1}, {11}}},
       1,
       11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_model();
    load(c.deck);
    auto [max_elem, max_mat] = renumber();
    EXPECT_EQ(max_elem, c.max_elem);
    EXPECT_EQ(max_mat, c.max_mat);
    for (int k = 0; k < kFamilies; ++k) {
      const F f = F(k);
      const RenumberedFamily& out = *slot(f).out;
      auto e = std::find_if(c.expected.begin(), c.expected.end(),
                            [f](const Family& x) { return x.f == f; });
      if (e == c.expected.end()) {
        EXPECT_FALSE(out.created) << name_of(f);
        continue;
      }
      EXPECT_TRUE(out.created) << name_of(f);
      EXPECT_EQ(out.elem.storage(), e->elem) << name_of(f);
      EXPECT_EQ(out.mat.storage(), e->mat) << name_of(f);
    }
  }
}

TEST_F(RenumberIds, CountsOfZeroOrLessCreateNoLists) {
  DeckModel& m = model();
  m.nsolel = -3;  // as the deck gave it; the columns stay empty
  m.msolid = -1;
  m.nbeael = 0;
  m.mbeam = -2;
  set_numbers(m.nstsel, m.shell_table.shell_no, {4, 5});
  // A negative RIGID count still means one generated property.
  m.nrigel = -1;
  std::int32_t max_elem = 0, max_mat = 0;
  renumber_for_nastran(max_elem, max_mat, 1, 0);
  const RenumberTable& t = renumber_table();
  EXPECT_FALSE(t.solid.created);
  EXPECT_FALSE(t.beam.created);
  EXPECT_TRUE(t.shell.created);
  EXPECT_EQ(t.shell.elem.storage(), (Ids{4, 5}));
  EXPECT_TRUE(t.shell.mat.empty());
  EXPECT_TRUE(t.rigid.created);
  EXPECT_TRUE(t.rigid.elem.empty());
  EXPECT_EQ(t.rigid.mat.storage(), (Ids{1}));
  EXPECT_EQ(max_elem, 5);
  EXPECT_EQ(max_mat, 1);
}

TEST_F(RenumberIds, EachRunStartsFromAnEmptyTable) {
  load({{F::Solid, {1}, {}}, {F::Beam, {1}, {}}});
  renumber();
  static const DeckModel kFresh;
  model() = kFresh;  // the table is left as the first run filled it
  load({{F::Shell, {1}, {}}});
  auto [max_elem, max_mat] = renumber();
  EXPECT_FALSE(renumber_table().solid.created);
  EXPECT_FALSE(renumber_table().beam.created);
  EXPECT_EQ(renumber_table().shell.elem.storage(), (Ids{1}));
  EXPECT_EQ(max_elem, 1);
  EXPECT_EQ(max_mat, 0);
}

// The rules alone would give two cards one id in these models; each id
// below is the first one above the maximum that is neither used nor still
// waiting in the family at hand.
TEST_F(RenumberIds, GeneratedIdsNeverRepeatAnIdInUse) {
  struct Case {
    const char* what;
    std::vector<Family> deck;
    std::vector<Family> expected;
    std::int32_t max_elem, max_mat;
  };
  const Case cases[] = {
      // Rules alone: 5 -> 101 while the deck's 101 stays 101.
      {"a generated id steps over a later id of the same family",
       {{F::Solid, range(1, 100), {}}, {F::Beam, {5, 101}, {}}},
       {{F::Solid, range(1, 100), {}}, {F::Beam, {102, 101}, {}}},
       102,
       0},
      {"over several waiting ids, a deck duplicate among them kept",
       {{F::Solid, range(1, 100), range(1, 3)}, {F::Beam, {5, 101, 102, 101, 6}, {1, 4}}},
       {{F::Solid, range(1, 100), range(1, 3)}, {F::Beam, {103, 101, 102, 101, 104}, {5, 4}}},
       104,
       5},
      // Rules alone: MSOLID3D 5 keeps 5, the id just generated for RIGID.
      {"a three-dimensional material number equal to the RIGID property id",
       {{F::Solid, {}, range(1, 4)}, {F::Rigid, {1}, {}}, {F::Solid3d, {}, {5, 2}}},
       {{F::Solid, {}, range(1, 4)}, {F::Rigid, {1}, {5}}, {F::Solid3d, {}, {7, 6}}},
       1,
       7},
      {"equal to the VOID property id, in a later three-dimensional family",
       {{F::Solid, {}, {1}}, {F::Rigid, {1}, {}}, {F::Void, {2}, {}}, {F::Beam3d, {}, {3, 4}}},
       {{F::Solid, {}, {1}}, {F::Rigid, {1}, {2}}, {F::Void, {2}, {3}}, {F::Beam3d, {}, {5, 4}}},
       2,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_model();
    load(c.deck);
    auto [max_elem, max_mat] = renumber();
    EXPECT_EQ(max_elem, c.max_elem);
    EXPECT_EQ(max_mat, c.max_mat);
    for (const Family& e : c.expected) {
      EXPECT_EQ(slot(e.f).out->elem.storage(), e.elem) << name_of(e.f);
      EXPECT_EQ(slot(e.f).out->mat.storage(), e.mat) << name_of(e.f);
    }
  }
}

// ---- random models against a transcription of the rules ---------------------

// The rules as written: a linear search of each earlier list, the RIGID and
// VOID properties generated and left out of the material comparisons.
struct Reference {
  std::vector<Ids> elem, mat;
  std::vector<bool> created;
  std::int32_t max_elem = 0, max_mat = 0;
};

void reference_against(Ids& current, const Ids& earlier, std::int32_t& running_max) {
  for (std::int32_t& id : current) {
    if (std::find(earlier.begin(), earlier.end(), id) != earlier.end()) {
      running_max += 1;
      id = running_max;
    } else {
      running_max = std::max(running_max, id);
    }
  }
}

Reference reference_renumbering(const std::vector<Ids>& deck_elem, const std::vector<Ids>& deck_mat,
                                std::int32_t mrigid, std::int32_t mmdlm) {
  Reference r;
  r.elem.resize(kFamilies);
  r.mat.resize(kFamilies);
  r.created.assign(kFamilies, false);
  for (int k = 0; k < kFamilies; ++k) {
    const F f = F(k);
    const std::int32_t mat_count = f == F::Rigid  ? mrigid
                                   : f == F::Void ? mmdlm
                                                  : std::int32_t(deck_mat[k].size());
    if (deck_elem[k].empty() && mat_count <= 0) continue;
    r.created[k] = true;
    r.elem[k] = deck_elem[k];
    if (k == 0) {
      r.mat[k] = deck_mat[k];
      if (!r.elem[k].empty()) r.max_elem = *std::max_element(r.elem[k].begin(), r.elem[k].end());
      if (!r.mat[k].empty()) r.max_mat = *std::max_element(r.mat[k].begin(), r.mat[k].end());
      continue;
    }
    for (int e = 0; e < k; ++e) reference_against(r.elem[k], r.elem[e], r.max_elem);
    if (has_material_cards(f)) {
      r.mat[k] = deck_mat[k];
      for (int e = 0; e < k; ++e)
        if (has_material_cards(F(e))) reference_against(r.mat[k], r.mat[e], r.max_mat);
    } else {
      r.mat[k].assign(std::size_t(std::max(mat_count, 0)), r.max_mat + 1);
      r.max_mat += 1;
    }
  }
  return r;
}

// Whether one id space is free of repeats: two entries may share an id only
// when both are of one family and both kept the deck number they share.
// Generated RIGID and VOID properties (no deck number) never may.
bool ids_unique(const std::vector<Ids>& deck, const std::vector<Ids>& result,
                const std::vector<bool>& generated) {
  struct Holder {
    int family;
    bool kept;
  };
  std::map<std::int32_t, std::vector<Holder>> by_id;
  for (std::size_t k = 0; k < result.size(); ++k)
    for (std::size_t i = 0; i < result[k].size(); ++i)
      by_id[result[k][i]].push_back(
          {int(k), !generated[k] && i < deck[k].size() && deck[k][i] == result[k][i]});
  for (const auto& [id, holders] : by_id) {
    if (holders.size() < 2) continue;
    for (const Holder& h : holders)
      if (h.family != holders[0].family || !h.kept) return false;
  }
  return true;
}

TEST_F(RenumberIds, RandomModelsMatchTheRulesWhereverTheyGiveUniqueIds) {
  std::mt19937 rng(20220204);
  int equal_checked = 0, invalid_seen = 0;
  for (int model_no = 0; model_no < 300; ++model_no) {
    fresh_model();
    // Small ranges give many taken numbers and many repeats; the last
    // models are large.
    const bool large = model_no >= 295;
    const int most = large ? 2000 : 1 + int(rng() % 40);
    const std::int32_t span = large ? 20000 : 1 + std::int32_t(rng() % 200);
    const std::int32_t low = rng() % 5 == 0 ? -span / 4 : 1;
    auto draw = [&](bool allowed) {
      Ids ids;
      if (!allowed || rng() % 4 == 0) return ids;
      ids.resize(rng() % (std::uint32_t(most) + 1));
      for (std::int32_t& id : ids) id = low + std::int32_t(rng() % std::uint32_t(span));
      return ids;
    };
    std::vector<Ids> deck_elem(kFamilies), deck_mat(kFamilies);
    std::vector<Family> deck;
    for (int k = 0; k < kFamilies; ++k) {
      deck_elem[k] = draw(true);
      deck_mat[k] = draw(has_material_cards(F(k)));
      deck.push_back({F(k), deck_elem[k], deck_mat[k]});
    }
    load(deck);
    const std::int32_t mrigid = mrigid_of_model(), mmdlm = mmdlm_of_model();
    auto [max_elem, max_mat] = renumber();
    const Reference ref = reference_renumbering(deck_elem, deck_mat, mrigid, mmdlm);

    std::vector<Ids> got_elem(kFamilies), got_mat(kFamilies);
    std::vector<bool> generated(kFamilies, false), none(kFamilies, false);
    for (int k = 0; k < kFamilies; ++k) {
      const RenumberedFamily& out = *slot(F(k)).out;
      ASSERT_EQ(out.created, bool(ref.created[k])) << model_no << " " << name_of(F(k));
      got_elem[k] = out.elem.storage();
      got_mat[k] = out.mat.storage();
      generated[k] = !has_material_cards(F(k));
    }
    // Every id within the maxima, and no id twice.
    for (int k = 0; k < kFamilies; ++k) {
      for (std::int32_t id : got_elem[k]) EXPECT_LE(id, max_elem);
      for (std::int32_t id : got_mat[k]) EXPECT_LE(id, max_mat);
    }
    EXPECT_TRUE(ids_unique(deck_elem, got_elem, none)) << "elements of model " << model_no;
    EXPECT_TRUE(ids_unique(deck_mat, got_mat, generated)) << "materials of model " << model_no;

    // Where the rules give unique ids, the very same ids.
    if (ids_unique(deck_elem, ref.elem, none)) {
      EXPECT_EQ(got_elem, ref.elem) << "elements of model " << model_no;
      EXPECT_EQ(max_elem, ref.max_elem) << model_no;
      ++equal_checked;
    } else {
      ++invalid_seen;
    }
    if (ids_unique(deck_mat, ref.mat, generated)) {
      EXPECT_EQ(got_mat, ref.mat) << "materials of model " << model_no;
      EXPECT_EQ(max_mat, ref.max_mat) << model_no;
      ++equal_checked;
    } else {
      ++invalid_seen;
    }
  }
  // Both kinds of model occurred, so both checks above were exercised.
  EXPECT_GT(equal_checked, 100);
  EXPECT_GT(invalid_seen, 10);
}

// A million elements: an index per family, no search per element. A
// search per element would take hours here.
TEST_F(RenumberIds, MillionElementModel) {
  load({{F::Solid, range(1, 500000), range(1, 1000)},
        {F::Beam, range(1, 400000), range(1, 1000)},
        {F::Shell, range(900001, 1000000), {}}});
  const auto start = std::chrono::steady_clock::now();
  auto [max_elem, max_mat] = renumber();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("renumber_seconds", std::to_string(seconds));
  EXPECT_EQ(renumber_table().beam.elem.storage(), range(500001, 900000));
  EXPECT_EQ(renumber_table().beam.mat.storage(), range(1001, 2000));
  EXPECT_EQ(renumber_table().shell.elem.storage(), range(900001, 1000000));
  EXPECT_EQ(max_elem, 1000000);
  EXPECT_EQ(max_mat, 2000);
}

// ---- the report ---------------------------------------------------------------

// A number as the report's rows show it: 6 blanks, the digits right-justified
// in 8 columns, 6 blanks.
std::string cell(const std::string& digits) {
  return std::string(6, ' ') + std::string(8 - digits.size(), ' ') + digits + std::string(6, ' ');
}
std::string blanks(std::size_t n) { return std::string(n, ' '); }
std::string line(const std::string& text) { return text + "\r\n"; }

// The four 20-column headings; the material ones are 21 characters long and
// lose their last blank.
const std::string kElementHeadings =
    line("  ELEMENT NUM.(ZQ2D)  ELEMENT NUM.(NAS)   MATERIAL NUM.(ZQ2D) MATERIAL NUM.(NAS)  ");
const std::string kLayerHeadings =
    line("  LAYER   NUM.(ZQ2D)  ELEMENT NUM.(NAS)   MATERIAL NUM.(ZQ2D) MATERIAL NUM.(NAS)  ");
const std::string kTitle = line("") + line(" RENUMBERING");
const std::string kSolidNote = line("") + line("  * SOLID ELEMENTS ARE NOT RENUMBERED.");
const std::string kRigidNote =
    line("") + line("  * RIGID ELEMENTS DON'T HAVE MATERIAL DATA IN ZQ2D.");
const std::string kVoidNote =
    line("") + line("  * VOID ELEMENTS DON'T HAVE MATERIAL DATA IN ZQ2D.");

// The free field as the node section leaves it: per side the layer records
// that became column elements, records 1..count unless listed.
struct FreeField {
  bool present = false;
  std::int32_t left_columns = 0, right_columns = 0;
  std::vector<std::int32_t> left_layers = {}, right_layers = {};

  FreeFieldColumn columns() const {
    FreeFieldColumn c;
    c.ffcol_left_count = left_columns;
    c.ffcol_right_count = right_columns;
    c.ffcol_left_layer.storage() = layers(left_columns, left_layers);
    c.ffcol_right_layer.storage() = layers(right_columns, right_layers);
    return c;
  }
  static std::vector<std::int32_t> layers(std::int32_t count,
                                          const std::vector<std::int32_t>& listed) {
    if (!listed.empty()) return listed;
    std::vector<std::int32_t> all;
    for (std::int32_t i = 1; i <= count; ++i) all.push_back(i);
    return all;
  }
};

class RenumberReport : public RenumberTest {
 protected:
  // Renumbers the model, writes the report on a fresh list file and
  // returns the file's bytes.
  std::string report(const FreeField& ff = {}) {
    renumber();
    int ierr = -1;
    io::file_control(kListFileName, kUnitList, 7, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(
        write_renumbering_report(ff.present, mrigid_of_model(), mmdlm_of_model(), ff.columns()), 0);
    io::file_control(kListFileName, kUnitList, 1, ierr);
    EXPECT_EQ(ierr, 0);
    return slurp(kListFileName);
  }
};

TEST_F(RenumberReport, EmptyModelGivesTheTitleAlone) { EXPECT_EQ(report(), kTitle); }

TEST_F(RenumberReport, BeamAboveHundredSolids) {
  load({{F::Solid, range(1, 100), {}}, {F::Beam, range(1, 10), {}}});
  std::string expected =
      kTitle + kSolidNote + line("") + line("  * BEAM     ELEMENT RENUMBERING") + kElementHeadings;
  const char* nas[] = {"101", "102", "103", "104", "105", "106", "107", "108", "109", "110"};
  const char* deck[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  for (int i = 0; i < 10; ++i) expected += line("  " + cell(deck[i]) + cell(nas[i]) + blanks(40));
  EXPECT_EQ(report(), expected);
}

TEST_F(RenumberReport, RigidAndVoidAloneEachGetTheirNoteAndTable) {
  struct Case {
    const char* what;
    std::vector<Family> deck;
    std::string expected;
  };
  const Case cases[] = {
      {"VOID without RIGID",
       {{F::Solid, {}, {1, 2}}, {F::Void, {1, 2}, {}}},
       kTitle + kVoidNote + line("") + line("  * VOID     ELEMENT RENUMBERING") + kElementHeadings +
           line("  " + cell("1") + cell("1") + cell("3") + cell("3")) +
           line("  " + cell("2") + cell("2") + blanks(40))},
      {"RIGID without VOID",
       {{F::Solid, {4}, {}}, {F::Rigid, {4}, {}}},
       kTitle + kSolidNote + kRigidNote + line("") + line("  * RIGID    ELEMENT RENUMBERING") +
           kElementHeadings + line("  " + cell("4") + cell("5") + cell("1") + cell("1"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_model();
    load(c.deck);
    EXPECT_EQ(report(), c.expected);
  }
}

// Every kind of row: the ids are those of the hand-worked renumbering
// below, the free-field ids lie above the maxima 21 (elements) and 15
// (properties), the right side after the left one.
TEST_F(RenumberReport, MixedModelWithFreeFieldByteForByte) {
  load({{F::Solid, {1, 2, 3}, {1, 2}},  // kept; maxima 3 and 2
        {F::Beam, {1, 2}, {1, 2, 9}},   // elements 4, 5; materials 3, 4, 9
        {F::Spring, {7, 8}, {5}},       // all free
        {F::Water, {}, {2}},            // material 10, no table
        {F::Rigid, {3}, {}},            // element 9, property 11
        {F::Void, {9}, {}},             // element 10 (9 is RIGID's), property 12
        {F::Solid3d, {4}, {1}},         // element 11 (4 is BEAM's), material 13
        {F::Shell3d, {20}, {13}},       // element 20, material 14 (13 is SOLID3D's)
        {F::Beam3d, {11}, {14}}});      // element 21, material 15
  DeckModel& m = model();
  m.ffctrl.layer1 = 3;
  m.ffleft_table.ffleft_no.allocate(3);
  m.ffleft_table.ffleft_no.storage() = {11, 12, 13};
  set_numbers(m.mfflmt, m.fflms_table.fflms_no, {31});
  m.ffctrl.layer2 = 2;
  m.ffright_table.ffright_no.allocate(2);
  m.ffright_table.ffright_no.storage() = {21, 22};
  set_numbers(m.mffrmt, m.ffrms_table.ffrms_no, {41, 42, 43});

  const std::string expected =
      kTitle + kSolidNote + line("") + line("  * BEAM     ELEMENT RENUMBERING") + kElementHeadings +
      line("  " + cell("1") + cell("4") + cell("1") + cell("3")) +
      line("  " + cell("2") + cell("5") + cell("2") + cell("4")) +
      line("  " + blanks(40) + cell("9") + cell("9")) + line("") +
      line("  * SPRING   ELEMENT RENUMBERING") + kElementHeadings +
      line("  " + cell("7") + cell("7") + cell("5") + cell("5")) +
      line("  " + cell("8") + cell("8") + blanks(40)) + line("") +
      line("  * SOLID3D  ELEMENT RENUMBERING") + kElementHeadings +
      line("  " + cell("4") + cell("11") + cell("1") + cell("13")) + line("") +
      line("  * BEAM3D   ELEMENT RENUMBERING") + kElementHeadings +
      line("  " + cell("11") + cell("21") + cell("14") + cell("15")) + line("") +
      line("  * SHELL3D  ELEMENT RENUMBERING") + kElementHeadings +
      line("  " + cell("20") + cell("20") + cell("13") + cell("14")) + kRigidNote + line("") +
      line("  * RIGID    ELEMENT RENUMBERING") + kElementHeadings +
      line("  " + cell("3") + cell("9") + cell("11") + cell("11")) + kVoidNote + line("") +
      line("  * VOID     ELEMENT RENUMBERING") + kElementHeadings +
      line("  " + cell("9") + cell("10") + cell("12") + cell("12")) +
      // Left: 3 layers, 2 column elements, 1 material.
      line("") + line("  * LAYER1   FREE FIELD RENUMBERING") + kLayerHeadings +
      line("  " + cell("11") + cell("22") + cell("31") + cell("16")) +
      line("  " + cell("12") + cell("23") + blanks(40)) + line("  " + cell("13") + blanks(60)) +
      // Right: 2 layers, 1 column element, 3 materials; bases 21 + 2 and 15 + 1.
      line("") + line("  * LAYER2   FREE FIELD RENUMBERING") + kLayerHeadings +
      line("  " + cell("21") + cell("24") + cell("41") + cell("17")) +
      line("  " + cell("22") + blanks(20) + cell("42") + cell("18")) +
      line("  " + blanks(20) + cell("43") + cell("19"));
  EXPECT_EQ(report({true, 2, 1}), expected);
  EXPECT_EQ(renumber_table().renum_max_elem, 21);
  EXPECT_EQ(renumber_table().renum_max_mat, 15);
}

TEST_F(RenumberReport, FreeFieldTablesOnlyForSidesWithColumnElements) {
  DeckModel& m = model();
  load({{F::Solid, {}, {1, 2}}});
  m.ffctrl.layer1 = 1;  // its one layer is no column element
  m.ffleft_table.ffleft_no.allocate(1);
  m.ffleft_table.ffleft_no.storage() = {1};
  set_numbers(m.mfflmt, m.fflms_table.fflms_no, {6});
  m.ffctrl.layer2 = 1;
  m.ffright_table.ffright_no.allocate(1);
  m.ffright_table.ffright_no.storage() = {2};
  set_numbers(m.mffrmt, m.ffrms_table.ffrms_no, {7});
  const std::string right_table = line("") + line("  * LAYER2   FREE FIELD RENUMBERING") +
                                  kLayerHeadings +
                                  line("  " + cell("2") + cell("1") + cell("7") + cell("4"));
  EXPECT_EQ(report({true, 0, 1}), kTitle + right_table);
  EXPECT_EQ(report({false, 1, 1}), kTitle);
}

// A base record (type -100) between two layers: each column element is
// reported beside the layer record it was made from, and the base record
// follows them without an element.
TEST_F(RenumberReport, FreeFieldRowsFollowTheLayersThatBecameColumnElements) {
  DeckModel& m = model();
  load({{F::Solid, {1}, {1}}});
  m.ffctrl.layer1 = 3;
  m.ffleft_table.ffleft_no.allocate(3);
  m.ffleft_table.ffleft_no.storage() = {11, 12, 13};
  set_numbers(m.mfflmt, m.fflms_table.fflms_no, {31, 32, 33});
  FreeField ff{true, 2, 0};
  ff.left_layers = {1, 3};
  EXPECT_EQ(report(ff), kTitle + kSolidNote + line("") +
                            line("  * LAYER1   FREE FIELD RENUMBERING") + kLayerHeadings +
                            line("  " + cell("11") + cell("2") + cell("31") + cell("2")) +
                            line("  " + cell("13") + cell("3") + cell("32") + cell("3")) +
                            line("  " + cell("12") + blanks(20) + cell("33") + cell("4")));
}

// The right side's material base is the maximum plus the left count as
// the deck gave it, here -2 (an FFLMS card with a negative count).
TEST_F(RenumberReport, RightMaterialBaseAddsTheLeftCountAsGiven) {
  DeckModel& m = model();
  load({{F::Solid, {}, {1, 2, 3, 4, 5}}});
  m.mfflmt = -2;
  m.ffctrl.layer2 = 1;
  m.ffright_table.ffright_no.allocate(1);
  m.ffright_table.ffright_no.storage() = {8};
  set_numbers(m.mffrmt, m.ffrms_table.ffrms_no, {9});
  EXPECT_EQ(report({true, 0, 1}), kTitle + line("") + line("  * LAYER2   FREE FIELD RENUMBERING") +
                                      kLayerHeadings +
                                      line("  " + cell("8") + cell("1") + cell("9") + cell("4")));
}

TEST_F(RenumberReport, WriteFailureIsReturnedAndEndsTheReport) {
  load({{F::Solid, {1}, {}}, {F::Beam, {1}, {}}});
  renumber();
  // The list file is not open: the first line cannot be written.
  EXPECT_EQ(write_renumbering_report(false, 0, 0, FreeFieldColumn{}), io::kOpenFailure);
}

}  // namespace
}  // namespace rada
