// The output vector catalogue: every entry checked against the rules its
// component ids follow, the titles against their form, and the lookup tables
// by result kind, by file column and by element kind against the catalogue.
#include "neutral/vector_catalogue.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace rada::neutral {
namespace {

// Title numbers outside the catalogue give an entry with id 0 (the last loop of the first test
// checks this), so a neighbour looked up past an end reads as 0.
std::int32_t id_of(int t) { return vector_entry(t).id; }

// The components an entry must carry, by the rule of its group of titles.
std::array<std::int32_t, 3> expected_components(int t) {
  // The first matching rule wins, so the leading word of the title sorts an entry into its group
  // before any number range is tried.
  const std::string_view title = vector_entry(t).title;
  // A Total entry points at the three titles after it: for t = 1 the expected components are the
  // ids of titles 2, 3 and 4.
  if (title.starts_with("Total ")) return {id_of(t + 1), id_of(t + 2), id_of(t + 3)};
  // An axis entry carries its own id in the slot of its axis and 0 in the other two.
  if (title.starts_with("X ")) return {id_of(t), 0, 0};
  if (title.starts_with("Y ")) return {0, id_of(t), 0};
  if (title.starts_with("Z ")) return {0, 0, id_of(t)};
  // Each block spans eight titles in two runs of four, and both runs expect the same pair. For t =
  // 65, first = 60 + 5 % 4 = 61, so the components are {id of 61, id of 65, 0}.
  for (int block : {60, 137}) {
    if (t >= block && t < block + 8) {
      const int first = block + (t - block) % 4;  // I end of the same quantity
      return {id_of(first), id_of(first + 4), 0};
    }
  }
  // These two runs of six take fixed ids rather than catalogue ids. t = 152 gives k = 1 and {3115,
  // 3121, 0}, the same as t = 146.
  if (t >= 145 && t <= 156) {
    const int k = (t - 145) % 6;
    return {3114 + k, 3120 + k, 0};
  }
  // Entries in the joint ranges repeat their own id in the first two slots.
  if ((t >= 68 && t <= 106) || (t >= 118 && t <= 128) || (t >= 131 && t <= 136))
    return {id_of(t), id_of(t), 0};
  // A title in no group expects no components at all.
  return {0, 0, 0};
}

// Walks titles 1 to kTitleCount once, checking each title's form and uniqueness and each entry's
// components. It then checks the ids shared across entries, a sample of exact rows, and the empty
// entry returned outside the range.
TEST(VectorCatalogue, EveryEntryFollowsTheRulesOfItsGroup) {
  std::set<std::string_view> titles;
  // Keeps every id, so the count after the loop can tell a shared id from a unique one.
  std::multiset<std::int32_t> ids;
  for (int t = 1; t <= kTitleCount; ++t) {
    const VectorEntry& e = vector_entry(t);
    SCOPED_TRACE(t);
    EXPECT_FALSE(e.title.empty());
    EXPECT_LE(e.title.size(), 79u);
    EXPECT_NE(e.title.front(), ' ');
    EXPECT_NE(e.title.back(), ' ');
    // insert reports false in its second member when the title was already present.
    EXPECT_TRUE(titles.insert(e.title).second) << e.title;
    EXPECT_GT(e.id, 0);
    ids.insert(e.id);
    EXPECT_EQ(e.components, expected_components(t)) << e.title;
    // The groups of the rules are told by their titles as well.
    const bool joint = e.title.find("Joint") != std::string_view::npos;
    // The title wording must single out exactly the ranges that expected_components treats as
    // joint. A title moved between ranges fails here even if its components happen to match.
    EXPECT_EQ(joint, (t >= 68 && t <= 106) || (t >= 118 && t <= 128) || (t >= 131 && t <= 136));
    EXPECT_EQ(e.title.starts_with("Beam3D "), t >= 145 && t <= 156) << e.title;
  }
  // The only shared ids: the plate strains and the shell resultant stresses.
  for (std::int32_t id : ids) EXPECT_EQ(ids.count(id), id >= 7601 && id <= 7603 ? 2u : 1u) << id;
  // Titles 110 to 112 and 157 to 159 must hold the same ids pairwise.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(id_of(110 + k), id_of(157 + k));

  // A few entries as they are to be written.
  struct Row {
    // The title number, the id it must carry and its title, compared byte for byte.
    int t;
    std::int32_t id;
    std::string_view title;
  } rows[] = {
      {1, 1, "Total Acceleration"},
      {22, 31, "Total Force"},
      {56, 60106, "Initial Poisson's Ratio"},
      {76, 9101, "Joint A Initial Shesr Stif.(SV)"},
      {105, 9610, "Joint B Damping Ratio(n)"},
      {133, 9121, "Equivalent linear material no. for Joint A (out-of-plane shear direction)"},
      {137, 4014, "Rigid Beam I Axial Force"},
      {163, 9620, "Spring2 Force"},
      {167, 3028, "Spring Ry Moment (KRY)"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(id_of(r.t), r.id) << r.t;
    EXPECT_EQ(vector_entry(r.t).title, r.title) << r.t;
  }
  // Both titles fall in the block at 137 with first = 137, so their components must be equal.
  EXPECT_EQ(vector_entry(137).components, vector_entry(141).components);
  // Zero, a negative number and 168, one past the last title listed above, all give the empty
  // entry.
  for (int t : {0, -1, 168}) {
    EXPECT_EQ(vector_entry(t).id, 0);
    EXPECT_EQ(vector_entry(t).title, "");
  }
}

// The title numbers of a kind's row up to its first 0; no title may follow
// that 0.
std::vector<int> row_of(int (*lookup)(int, int), int kind, int width) {
  // Lookups 5, 0, 7 give the row {5, 7} and one failure at column 3. A trailing run of zeros is
  // accepted.
  std::vector<int> row;
  bool ended = false;
  for (int c = 1; c <= width; ++c) {
    const int t = lookup(kind, c);
    if (t == 0) {
      ended = true;
      continue;
    }
    EXPECT_FALSE(ended) << "kind " << kind << " component " << c;
    EXPECT_LE(t, kTitleCount);
    row.push_back(t);
  }
  return row;
}

// For each result kind, the maxima and snapshot rows must be contiguous, and their lengths must
// follow values_per_kind apart from the listed exceptions.
TEST(VectorCatalogue, ResultKindRowsMatchTheirRecordWidths) {
  // Kinds whose rows must both be empty, whatever values_per_kind reports.
  const std::set<int> without_titles = {108, 117, 119, 120, 125, 126, 127, 128, 129, 130};
  for (int kind = kFirstResultKind; kind <= kLastResultKind; ++kind) {
    SCOPED_TRACE(kind);
    const std::vector<int> maxima = row_of(maxima_title, kind, kMaxMaximaTitles);
    const std::vector<int> snapshot = row_of(snapshot_title, kind, kMaxSnapshotTitles);
    // Integer halving: 8 values give 4 components.
    const int components = values_per_kind(kind) / 2;
    if (without_titles.contains(kind)) {
      EXPECT_TRUE(maxima.empty());
      EXPECT_TRUE(snapshot.empty());
      continue;
    }
    // A maxima record holds a value and a second real per component.
    if (kind == 122) {
      // Kind 122 has only a snapshot row, and that row's length takes the component count instead.
      EXPECT_TRUE(maxima.empty());
      EXPECT_EQ(int(snapshot.size()), components);
    } else {
      EXPECT_EQ(int(maxima.size()), components);
    }
    // Unless a case below names the kind, its snapshot row lists the same titles in the same order
    // as its maxima row.
    switch (kind) {
      case 104:
        EXPECT_TRUE(snapshot.empty());
        break;
      case 105:
        EXPECT_EQ(snapshot.size(), 12u);
        break;  // with the principal stresses
      case 121:
        EXPECT_EQ(snapshot.size(), 10u);
        break;
      case 122:
        break;
      default:
        EXPECT_EQ(snapshot, maxima);
    }
  }
  EXPECT_EQ(values_per_kind(108), 0);
  EXPECT_EQ(values_per_kind(117), 8);
  EXPECT_EQ(values_per_kind(125), 2);
  // The two rows of kind 105 differ in order as well as length: column 7 names title 35 in one and
  // 32 in the other.
  EXPECT_EQ(maxima_title(105, 7), 35);
  EXPECT_EQ(snapshot_title(105, 7), 32);
  EXPECT_EQ(maxima_title(106, 1), 63);
  EXPECT_EQ(snapshot_title(131, 7), 47);
  // Column 0, column 10 of kind 105, and kinds 100 and 132 name no title.
  for (auto [kind, c] : {std::pair{100, 1}, {132, 1}, {101, 0}, {105, 10}})
    EXPECT_EQ(maxima_title(kind, c), 0) << kind << " " << c;
  EXPECT_EQ(values_per_kind(100), 0);
  EXPECT_EQ(values_per_kind(132), 0);
  // The snapshot row of kind 105 ends after its twelfth column.
  EXPECT_EQ(snapshot_title(105, 12), 37);
  EXPECT_EQ(snapshot_title(105, 13), 0);
}

// second_end_title maps only the first three titles of each block's first run to the title four
// later. The fourth title of that run, the whole second run and titles outside the blocks give 0.
TEST(VectorCatalogue, SecondEndsPairForcesOfTheSameQuantity) {
  const std::pair<int, int> pairs[] = {{60, 64},   {61, 65},   {62, 66},
                                       {137, 141}, {138, 142}, {139, 143}};
  for (auto [first, second] : pairs) {
    EXPECT_EQ(second_end_title(first), second);
    EXPECT_EQ(vector_entry(first).components, vector_entry(second).components);
  }
  for (int t : {63, 67, 64, 140, 144, 141, 1, 145, 0}) EXPECT_EQ(second_end_title(t), 0) << t;
}

// Every title of `set` exactly once among the non-zero entries of `row`.
void expect_covers(const std::vector<int>& row, std::set<int> set) {
  for (int t : row) {
    if (t == 0) continue;
    EXPECT_EQ(set.erase(t), 1u) << t;
  }
  EXPECT_TRUE(set.empty());
}

std::set<int> range(std::initializer_list<std::pair<int, int>> spans) {
  std::set<int> s;
  for (auto [from, to] : spans)
    for (int t = from; t <= to; ++t) s.insert(t);
  return s;
}

TEST(VectorCatalogue, FileColumnsAndElementKindsNameTheirFamilysTitles) {
  std::vector<int> ff02, solid, joint_a, joint_b;
  for (int c = 1; c <= kResultColumns; ++c) {
    ff02.push_back(ff02_title(c));
    solid.push_back(elem06_title(ElementFamily::Solid, c));
    joint_a.push_back(elem06_title(ElementFamily::JointA, c));
    joint_b.push_back(elem06_title(ElementFamily::JointB, c));
  }
  const std::set<int> solid_titles = range({{50, 59}, {114, 117}});
  expect_covers(ff02, solid_titles);
  expect_covers(solid, solid_titles);
  expect_covers(joint_a, range({{76, 87}, {118, 123}}));
  expect_covers(joint_b, range({{96, 106}, {124, 128}}));
  EXPECT_EQ(ff02_title(1), 56);
  EXPECT_EQ(ff02_title(2), 0);
  EXPECT_EQ(elem06_title(ElementFamily::JointA, 10), 0);
  EXPECT_EQ(elem06_title(ElementFamily::JointB, 7), 105);
  for (int c : {0, 20}) {
    EXPECT_EQ(ff02_title(c), 0);
    EXPECT_EQ(elem06_title(ElementFamily::Solid, c), 0);
  }

  for (int kind = 1; kind <= kEqlinKinds; ++kind) EXPECT_EQ(eqlin_title(kind), 128 + kind);
  EXPECT_EQ(eqlin_title(0), 0);
  EXPECT_EQ(eqlin_title(9), 0);
  EXPECT_EQ(id_of(eqlin_title(1)), 60114);
  EXPECT_EQ(id_of(eqlin_title(8)), 9619);
}

}  // namespace
}  // namespace rada::neutral
