// The record reader of the maxima and snapshot files: totals, signs,
// factors by family, the ids of the main model and of the free-field
// columns, the extremes, and the records it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "deck/deck_model.hpp"
#include "io/file_control.hpp"
#include "nastran_export/export_tables.hpp"
#include "neutral/multiplication_factors.hpp"
#include "neutral/result_blocks.hpp"
#include "neutral_file_fixture.hpp"
#include "result_files.hpp"
#include "services/dialogue_state.hpp"

namespace rada::neutral {
namespace {

using test::data_record;
using test::entities;
using test::maxr_header;
using test::motion;
using test::pairs;

constexpr int kUnit = 18;
constexpr auto Maxima = ResultSource::Maxima;
constexpr auto Snapshots = ResultSource::Snapshots;

template <class T>
Column<T> column(std::vector<T> v) {
  Column<T> c;
  c.storage() = std::move(v);
  return c;
}

class ResultReading : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    test::fresh_run_state();
    model().ndpt = 2;  // a deck was read
    // The left column: elements 5 and 6 over nodes 8 9 10 (first line) and
    // 11 12 13 (second); the right one: element 7 over 14 15 and 16 17.
    FreeFieldColumn& f = free_field_column();
    f.ffcol_left_count = 2;
    f.ffcol_left_eid = column<std::int32_t>({5, 6});
    f.ffcol_left_n1 = column<std::int32_t>({8, 9});
    f.ffcol_left_n2 = column<std::int32_t>({9, 10});
    f.ffcol_left_n3 = column<std::int32_t>({12, 13});
    f.ffcol_left_n4 = column<std::int32_t>({11, 12});
    f.ffcol_right_count = 1;
    f.ffcol_right_eid = column<std::int32_t>({7});
    f.ffcol_right_n1 = column<std::int32_t>({14});
    f.ffcol_right_n2 = column<std::int32_t>({15});
    f.ffcol_right_n3 = column<std::int32_t>({17});
    f.ffcol_right_n4 = column<std::int32_t>({16});
  }

  // Reads the data record `bytes` (a kind's block of `sub_type`).
  ResultReader::Outcome read(const std::string& bytes, ResultSource source, std::int32_t kind,
                             std::int32_t sub_type, ResultBlock& block) {
    EXPECT_EQ(io::close_file(kUnit), 0);
    put("r.bin", bytes);
    int st = -1;
    io::file_control("r.bin", kUnit, 3, st);
    EXPECT_EQ(st, 0);
    ResultFile file;
    file.index(kUnit);
    return reader_.read(file, 0, source, *result_kind(kind), sub_type, block);
  }
  ResultBlock taken(const std::string& bytes, ResultSource source, std::int32_t kind,
                    std::int32_t sub_type) {
    ResultBlock b;
    EXPECT_EQ(read(bytes, source, kind, sub_type, b), ResultReader::Outcome::Taken);
    EXPECT_TRUE(b.present);
    return b;
  }

  // Component c (from 0) of every entity.
  static std::vector<float> component(const ResultBlock& b, int c) {
    std::vector<float> v;
    for (std::size_t i = 0; i < b.count(); ++i) v.push_back(b.value(i, c));
    return v;
  }

  ResultReader reader_;
};

TEST_F(ResultReading, NodeMotionsGetTheirTotalAndTheMaximaLoseTheirSigns) {
  ResultBlock b = taken(data_record({4}, motion(3, -4, 0)), Maxima, 101, kMainModel);
  EXPECT_EQ(b.components, 7);
  EXPECT_EQ(b.values, (std::vector<float>{3, 4, 0, 0, 0, 0, 5}));
  dialogue().opt_keep_sign = 1;
  b = taken(data_record({4}, motion(3, -4, 0)), Maxima, 101, kMainModel);
  EXPECT_EQ(b.values, (std::vector<float>{3, -4, 0, 0, 0, 0, 5}));
  // A snapshot stores one real per component and keeps its sign; its
  // total is formed all the same. Node forces leave theirs at 0 there.
  b = taken(data_record({4}, {3, -4, 0, 1, 2, 3}), Snapshots, 102, kMainModel);
  EXPECT_EQ(b.values, (std::vector<float>{3, -4, 0, 1, 2, 3, 5}));
  b = taken(data_record({4}, {3, -4, 0}), Snapshots, 104, kMainModel);
  EXPECT_EQ(b.values, (std::vector<float>{3, -4, 0, 0}));
  // A total is scaled with its components: a negative factor gives a
  // negative total.
  multiplication_factors()[2] = -1.0;
  b = taken(data_record({4}, {3, -4, 0, 0, 0, 0}), Snapshots, 102, kMainModel);
  EXPECT_EQ(b.values, (std::vector<float>{-3, 4, -0.0f, -0.0f, -0.0f, -0.0f, -5}));
}

TEST_F(ResultReading, EachFactorScalesTheFamilyItsListLineNames) {
  // Factor k set to 2 alone; every stored value 1 (node motions: X 3, Y 4
  // and a total of 5). The mask tells which components come out doubled.
  struct Case {
    ResultSource source;
    std::int32_t kind;
    int factor;
    std::string doubled;
  } cases[] = {
      {Maxima, 101, 1, "1100001"},
      {Snapshots, 101, 1, "1100001"},
      {Maxima, 103, 3, "1100001"},
      {Maxima, 104, 4, "1101"},
      {Snapshots, 104, 4, "1100"},
      {Maxima, 105, 5, "111111111"},
      {Snapshots, 105, 5, "111111111111"},
      {Maxima, 105, 13, "000000000"},
      {Maxima, 113, 13, "111111111"},
      {Maxima, 106, 7, "11000"},
      {Maxima, 106, 8, "00111"},
      {Snapshots, 106, 8, "00111"},
      {Maxima, 107, 26, "1110"},
      {Maxima, 107, 27, "0001"},
      {Maxima, 109, 9, "1"},
      {Maxima, 110, 10, "111"},
      {Maxima, 114, 14, "111"},
      {Maxima, 111, 11, "1111"},
      {Maxima, 115, 15, "1111"},
      {Maxima, 112, 12, "1111"},
      {Maxima, 116, 16, "1111"},
      // The rigid beams take the rigid factors, moments first.
      {Maxima, 118, 18, "11000"},
      {Maxima, 118, 17, "00111"},
      {Snapshots, 118, 17, "00111"},
      {Maxima, 118, 7, "00000"},
      {Maxima, 118, 8, "00000"},
      // The three-dimensional families take their own lines' factors.
      {Maxima, 121, 20, "1111111"},
      {Maxima, 121, 21, "0000000"},
      {Snapshots, 121, 20, "1111111111"},
      {Maxima, 131, 21, "1111111"},
      {Snapshots, 131, 21, "1111111"},
      {Maxima, 122, 22, "111111000000"},
      {Snapshots, 122, 23, "000000111111"},
      {Maxima, 122, 8, "000000000000"},
      {Maxima, 123, 24, "111000"},
      {Snapshots, 123, 25, "000111"},
      {Maxima, 123, 7, "000000"},
      // No line of the file names the second springs.
      {Maxima, 124, 26, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " F(" << c.factor << ")");
    multiplication_factors().fill(1.0);
    multiplication_factors()[std::size_t(c.factor)] = 2.0;
    const ResultKind& row = *result_kind(c.kind);
    const int nc = component_count(row, c.source);
    ASSERT_EQ(std::size_t(nc), c.doubled.size());
    const bool node = row.column_ids == ColumnIds::Levels;
    std::vector<float> stored(std::size_t(stored_reals(row, c.source)), 1.0f);
    std::vector<float> plain(std::size_t(nc), 1.0f);
    if (node) {
      // X 3, Y 4, Z 0 and their total 5 (node forces in the snapshot file
      // leave it 0).
      const std::size_t step = c.source == Maxima ? 2 : 1;
      for (float& v : stored) v = 0.0f;
      stored[0] = 3.0f, stored[step] = 4.0f;
      plain.assign(std::size_t(nc), 0.0f);
      plain[0] = 3.0f, plain[1] = 4.0f;
      if (is_motion(row, c.source)) plain[std::size_t(nc - 1)] = 5.0f;
    }
    const ResultBlock b = taken(data_record({1}, stored), c.source, c.kind, kMainModel);
    for (int k = 0; k < nc; ++k) {
      const bool scaled = c.doubled[std::size_t(k)] == '1';
      EXPECT_EQ(b.value(0, k), scaled ? 2.0f * plain[std::size_t(k)] : plain[std::size_t(k)])
          << "component " << k + 1;
    }
  }
}

TEST_F(ResultReading, AFactorIsAppliedInEightBytesAndRoundedBack) {
  multiplication_factors()[9] = 0.3;
  const ResultBlock b = taken(data_record({1}, pairs({3.0f})), Maxima, 109, kMainModel);
  EXPECT_EQ(b.value(0, 0), 0.899999976f);  // 0.9 rounded from 0.8999999999999999
  EXPECT_NE(b.value(0, 0), 3.0f * 0.3f);
}

TEST_F(ResultReading, IdsOfTheMainModelBecomeTheExportsIds) {
  DeckModel& m = model();
  m.nbeael = 2;
  m.beam_table.beam_no = column<std::int32_t>({5, 9});
  renumber_table().beam.elem = column<std::int32_t>({6, 9});
  m.nsolel3 = 1;
  m.solid3d_table.solid3d_no = column<std::int32_t>({1});
  renumber_table().solid3d.elem = column<std::int32_t>({40});
  m.nstsel3 = 2;
  m.shell3d_table.shell3d_no = column<std::int32_t>({3, 1});
  renumber_table().shell3d.elem = column<std::int32_t>({41, 42});
  struct Case {
    ResultSource source;
    std::int32_t kind, sub_type;
    std::vector<std::int32_t> in, out;
  } cases[] = {
      {Maxima, 106, kMainModel, {9, 5, 7}, {9, 6, 7}},  // 7 is no beam of the deck: kept
      {Snapshots, 106, kMainModel, {5}, {6}},
      // The three-dimensional kinds are translated in both files.
      {Maxima, 121, kMainModel, {1, 2}, {40, 2}},
      {Snapshots, 131, kMainModel, {1}, {40}},
      {Snapshots, 123, kMainModel, {1, 3}, {42, 41}},
      {Maxima, 110, kMainModel, {5, 9}, {5, 9}},  // a family without elements keeps them all
      {Maxima, 101, kMainModel, {5, 9}, {5, 9}},  // nodes keep their numbers
      {Maxima, 106, 2, {5}, {5}},                 // a sub-type of no use
      {Maxima, 106, kLeftColumn, {5}, {5}},       // a column has no beams to count
  };
  for (const Case& c : cases) {
    const ResultKind& row = *result_kind(c.kind);
    const std::vector<float> stored(c.in.size() * std::size_t(stored_reals(row, c.source)), 1.0f);
    EXPECT_EQ(taken(data_record(c.in, stored), c.source, c.kind, c.sub_type).ids, c.out) << c.kind;
  }
}

TEST_F(ResultReading, ColumnEntitiesBecomeColumnElementsAndNodes) {
  struct Case {
    const char* what;
    ResultSource source;
    std::int32_t kind, sub_type;
    std::vector<std::int32_t> in, out;
    bool offsets = false;
  } cases[] = {
      // A node record of the maxima file holds the levels of one line; the
      // second line gets the same levels. Level 3 is the bottom.
      {"left levels",
       Maxima,
       101,
       kLeftColumn,
       {1, 2, 3, 4, 0},
       {8, 9, 10, -1, -1, 11, 12, 13, -1, -1}},
      {"right levels", Maxima, 104, kRightColumn, {2, 1}, {15, 14, 17, 16}},
      {"snapshot half record", Snapshots, 103, kRightColumn, {1, 2}, {14, 15, 16, 17}},
      // Node forces of the snapshot file store both lines.
      {"snapshot forces", Snapshots, 104, kLeftColumn, {1, 3, 1, 3}, {8, 10, 11, 13}},
      {"left layers", Maxima, 105, kLeftColumn, {2, 1, 3, 0}, {6, 5, -1, -1}},
      {"right layers", Snapshots, 109, kRightColumn, {1, 2}, {7, -1}},
      // Answer 4: counted within the column and offset by side and line;
      // the maxima file's numbers whatever they are, the snapshot file's
      // only above 0.
      {"offset left levels",
       Maxima,
       102,
       kLeftColumn,
       {1, 3, 0, -4},
       {100001, 100003, 100000, 99996, 110001, 110003, 110000, 109996},
       true},
      {"offset right levels",
       Snapshots,
       101,
       kRightColumn,
       {2, -1},
       {120002, -1, 130002, -1},
       true},
      {"offset layers", Maxima, 113, kRightColumn, {4, 0, -7}, {110004, 110000, 109993}, true},
      {"offset left layers", Snapshots, 105, kLeftColumn, {4, 0, -7}, {100004, -1, -1}, true},
  };
  for (const Case& c : cases) {
    dialogue().opt_ff_id_offset = c.offsets ? 100000 : 0;
    dialogue().opt_ff_column_offset = c.offsets ? 10000 : 0;
    const ResultKind& row = *result_kind(c.kind);
    const std::vector<float> stored(c.in.size() * std::size_t(stored_reals(row, c.source)), 1.0f);
    EXPECT_EQ(taken(data_record(c.in, stored), c.source, c.kind, c.sub_type).ids, c.out) << c.what;
  }
}

TEST_F(ResultReading, ASideWithoutAGeneratedColumnNamesNothing) {
  free_field_column().ffcol_left_count = 0;
  for (std::int32_t kind : {101, 105}) {
    const ResultKind& row = *result_kind(kind);
    const std::vector<float> stored(2 * std::size_t(stored_reals(row, Maxima)), 1.0f);
    ResultBlock b = taken(data_record({1, 2}, stored), Maxima, kind, kLeftColumn);
    for (std::int32_t id : b.ids) EXPECT_EQ(id, kNoEntity) << kind;
    for (const ComponentExtremes& x : b.extremes) EXPECT_FALSE(x.found) << kind;
  }
}

TEST_F(ResultReading, ExtremesNameTheFirstEntityThatHoldsThem) {
  dialogue().opt_keep_sign = 1;
  // Water pressure of the left layers 9 (no such layer), 1, 2, 1 (again).
  ResultBlock b =
      taken(data_record({9, 1, 2, 1}, pairs({-20, -3, 5, 5})), Maxima, 109, kLeftColumn);
  ASSERT_EQ(b.extremes.size(), 1u);
  const ComponentExtremes& x = b.extremes[0];
  EXPECT_TRUE(x.found);
  EXPECT_EQ(x.smallest, -3.0f);  // -20 belongs to an entity without id
  EXPECT_EQ(x.id_smallest, 5);
  EXPECT_EQ(x.largest, 5.0f);
  EXPECT_EQ(x.id_largest, 6);  // layer 2, before the second layer 1
  EXPECT_EQ(x.magnitude, 5.0f);
  EXPECT_EQ(x.id_magnitude, 6);
  // Equal values: the first.
  b = taken(data_record({3, 4}, pairs({-2, 2})), Maxima, 109, kMainModel);
  EXPECT_EQ(b.extremes[0].id_magnitude, 3);
  EXPECT_EQ(b.extremes[0].magnitude, 2.0f);
  // Without a deck there is nothing to hold an extreme.
  model().ndpt = 0;
  b = taken(data_record({3, 4}, pairs({-2, 2})), Maxima, 109, kMainModel);
  EXPECT_FALSE(b.extremes[0].found);
  EXPECT_EQ(b.ids, (std::vector<std::int32_t>{3, 4}));
}

TEST_F(ResultReading, RecordsThatCannotHoldTheirCountAreRefused) {
  using O = ResultReader::Outcome;
  struct Case {
    const char* what;
    std::string bytes;
    O outcome;
  } cases[] = {
      {"negative count", data_record({}, {}, -1), O::Unreadable},
      {"count beyond the record", data_record({1, 2}, pairs({1, 2}), 3), O::Unreadable},
      {"huge count", data_record({1}, pairs({1}), 0x7fffffff), O::Unreadable},
      {"reals missing", data_record({1}, {1.0f}), O::Unreadable},
      {"no count", test::record("ab"), O::NoCount},
      {"no record", "", O::NoCount},
  };
  for (const Case& c : cases) {
    ResultBlock b;
    b.present = true;
    EXPECT_EQ(read(c.bytes, Maxima, 109, kMainModel, b), c.outcome) << c.what;
    EXPECT_FALSE(b.present) << c.what;
  }
  // No entities at all is a block, without extremes.
  const ResultBlock b = taken(data_record({}, {}), Maxima, 109, kMainModel);
  EXPECT_EQ(b.count(), 0u);
  EXPECT_FALSE(b.extremes[0].found);
}

}  // namespace
}  // namespace rada::neutral
