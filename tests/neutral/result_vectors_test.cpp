// Gathering a kind's blocks from the header the road found, and merging
// their extremes into the vectors.
#include "neutral/result_vectors.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deck/deck_model.hpp"
#include "io/file_control.hpp"
#include "nastran_export/export_tables.hpp"
#include "neutral/multiplication_factors.hpp"
#include "neutral_file_fixture.hpp"
#include "neutral_text.hpp"
#include "result_files.hpp"
#include "services/dialogue_state.hpp"

namespace rada::neutral {
namespace {

using test::data_record;
using test::maxr_header;
using test::pairs;
using test::snap_header;

constexpr int kResultUnit = 18;

class KindBlocksTest : public test::NeutralFileTest {
 protected:
  void SetUp() override {
    NeutralFileTest::SetUp();
    test::fresh_run_state();
    dialogue().opt_keep_sign = 1;
    dialogue().opt_neutral_data_no = 1;
    model().ndpt = 1;
    // Columns of two layers on the left and one on the right, their
    // elements numbered 21, 22 and 31.
    FreeFieldColumn& f = free_field_column();
    f.ffcol_left_count = 2;
    f.ffcol_left_eid.storage() = {21, 22};
    f.ffcol_right_count = 1;
    f.ffcol_right_eid.storage() = {31};
  }

  const ResultFile& file_of(const std::string& bytes) {
    EXPECT_EQ(io::close_file(kResultUnit), 0);
    put("r.bin", bytes);
    int st = -1;
    io::file_control("r.bin", kResultUnit, 3, st);
    EXPECT_EQ(st, 0);
    file_.index(kResultUnit);
    return file_;
  }

  // The blocks gathered from the first header of `kind` (at `step`).
  KindBlocks gather(const std::string& bytes, ResultSource source, std::int32_t kind,
                    std::int32_t step = 0) {
    const ResultFile& f = file_of(bytes);
    const HeaderFormat& format = header_format(source);
    std::size_t h = 0;
    while (h < f.size()) {
      auto header = f.header(h, format.tag, format.bytes);
      if (header && header->kind == kind && (!format.by_step || header->step == step)) break;
      ++h;
    }
    KindBlocks blocks;
    gather_kind_blocks(f, reader_, source, *result_kind(kind), h, step, blocks);
    return blocks;
  }

  // The ids of a block, empty when it is absent.
  static std::vector<std::int32_t> ids(const ResultBlock& b) {
    return b.present ? b.ids : std::vector<std::int32_t>{};
  }

  ResultFile file_;
  ResultReader reader_;
};

// Water pressure blocks: a header and its record of the given ids.
std::string water(std::int32_t sub_type, std::vector<std::int32_t> entities) {
  return maxr_header(109, sub_type) +
         data_record(entities, pairs(std::vector<float>(entities.size(), 1.0f)));
}

TEST_F(KindBlocksTest, AKindGivesAtMostThreeBlocksFromItsFirstHeader) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::int32_t> main, left, right;
  } cases[] = {
      {"main, left, right", water(1, {1}) + water(4, {1}) + water(5, {1}), {1}, {21}, {31}},
      {"a fourth block is not taken",
       water(1, {1}) + water(4, {1}) + water(14, {2}) + water(5, {1}),
       {1},
       {22},
       {}},
      {"a block of no use counts",
       water(1, {1}) + water(3, {1}) + water(15, {1}) + water(4, {1}),
       {1},
       {},
       {31}},
      {"a later block of a sub-type replaces the earlier",
       water(1, {1}) + water(1, {2}),
       {2},
       {},
       {}},
      {"other kinds, short headers and other records are passed over",
       water(4, {2}) + maxr_header(110, 1) + data_record({9}, pairs({1, 1, 1})) +
           test::record("MAXR" + test::le32(109)) + test::record("JUNK") + water(1, {3}),
       {3},
       {22},
       {}},
      {"a record too short for a tag ends the search",
       water(1, {1}) + test::record("ab") + water(4, {1}),
       {1},
       {},
       {}},
      {"a header at the end of the file", water(1, {1}) + maxr_header(109, 5), {1}, {}, {}},
  };
  for (const Case& c : cases) {
    const KindBlocks b = gather(c.bytes, ResultSource::Maxima, 109);
    EXPECT_EQ(ids(b.main), c.main) << c.what;
    EXPECT_EQ(ids(b.left), c.left) << c.what;
    EXPECT_EQ(ids(b.right), c.right) << c.what;
  }
}

TEST_F(KindBlocksTest, ASnapshotKindGathersTheBlocksOfItsStep) {
  auto block = [](std::int32_t sub_type, std::int32_t step, std::int32_t entity) {
    return snap_header(109, sub_type, step, 0.5) + data_record({entity}, {1.0f});
  };
  const std::string bytes =
      block(1, 10, 1) + block(4, 20, 1) + block(5, 10, 1) + block(4, 10, 2) + block(1, 20, 7);
  KindBlocks b = gather(bytes, ResultSource::Snapshots, 109, 10);
  EXPECT_EQ(ids(b.main), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(ids(b.left), (std::vector<std::int32_t>{22}));
  EXPECT_EQ(ids(b.right), (std::vector<std::int32_t>{31}));
  b = gather(bytes, ResultSource::Snapshots, 109, 20);
  EXPECT_EQ(ids(b.main), (std::vector<std::int32_t>{7}));
  EXPECT_EQ(ids(b.left), (std::vector<std::int32_t>{21}));
  EXPECT_EQ(ids(b.right), (std::vector<std::int32_t>{}));
}

TEST_F(KindBlocksTest, ExtremesMergeInTheOrderOfTheBlocks) {
  // Water pressure (one component), lines and extremes of one vector.
  auto vector = [&](const std::string& bytes) {
    const ResultFile& f = file_of(bytes);
    return written([&](NeutralFile& out) {
      write_kind_vectors(out, f, reader_, ResultSource::Maxima, *result_kind(109), 0, 0, 1);
    });
  };
  auto expected = [](const std::string& extremes, const std::string& at, const std::string& lines) {
    return test::result_vector_header("1", "8001", "Water Pressure", extremes, "0,0,0,", at, "0") +
           lines + test::kVectorEnd;
  };
  auto block = [](std::int32_t sub_type, std::vector<std::int32_t> e, std::vector<float> v) {
    return maxr_header(109, sub_type) + data_record(e, pairs(v));
  };
  // Equal values: the main model's entity is named.
  EXPECT_EQ(vector(block(1, {4, 5}, {2, -1}) + block(4, {1, 2}, {-1, 2})),
            expected("-1.000000,2.000000,2.000000,", "5,4,4,8,",
                     "4,2.000000,\r\n5,-1.000000,\r\n21,-1.000000,\r\n22,2.000000,\r\n"));
  // Without a main block the left column gives the extremes, then the right
  // one takes those it holds strictly beyond them.
  EXPECT_EQ(vector(block(5, {1}, {3}) + block(4, {2, 1}, {-3, 1})),
            expected("-3.000000,3.000000,3.000000,", "22,31,4,8,",
                     "22,-3.000000,\r\n21,1.000000,\r\n31,3.000000,\r\n"));
  // A column that names nothing (layer 3 of a column of two) holds no
  // extreme and writes no line.
  EXPECT_EQ(vector(block(1, {4}, {1}) + block(4, {3}, {-9})),
            expected("1.000000,1.000000,1.000000,", "4,4,4,8,", "4,1.000000,\r\n"));
  // No block at all: the vector is written, empty.
  EXPECT_EQ(vector(maxr_header(109, 1)), expected(test::kZeroExtremes, "0,0,4,8,", ""));
}

TEST_F(KindBlocksTest, TheThreeDimensionalBlockOfTheMergedSolids) {
  // The lines and the extremes of the first vector (X normal stress) of
  // the plane solid stresses merged with the three-dimensional ones.
  auto first_vector = [&](const std::string& bytes, ResultSource source) {
    const ResultFile& f = file_of(bytes);
    const HeaderFormat& format = header_format(source);
    std::size_t h = 0;
    while (!f.header(h, format.tag, format.bytes) ||
           f.header(h, format.tag, format.bytes)->kind != 105)
      ++h;
    const std::string all = written([&](NeutralFile& out) {
      write_solid_vectors(out, f, reader_, source, *result_kind(105), *result_kind(121), h, 5, 1);
    });
    return all.substr(0, all.find("-1,0.,") + 8);
  };
  auto x_stress = [](const std::string& extremes, const std::string& at, const std::string& lines) {
    return test::result_vector_header("1", "60010", "Solid X Normal Stress", extremes, "0,0,0,", at,
                                      "0") +
           lines + test::kVectorEnd;
  };
  const std::string plane = maxr_header(105, 1) + data_record({1}, pairs(std::vector<float>(9, 2)));
  auto solid = [](std::int32_t sub_type, std::int32_t entity, float v) {
    return maxr_header(121, sub_type) + data_record({entity}, pairs(std::vector<float>(7, v)));
  };
  // Only the first header of the three-dimensional kind is used: one of a
  // column gives no block, and its zeros stay out of the extremes.
  EXPECT_EQ(first_vector(plane + solid(4, 1, 1) + solid(1, 7, 1), ResultSource::Maxima),
            x_stress("2.000000,2.000000,2.000000,", "1,1,4,8,", "1,2.000000,\r\n"));
  // A header whose count cannot be read gives no block; a record too
  // short for its first four bytes ends the search, as it ends every walk.
  EXPECT_EQ(first_vector(plane + maxr_header(121, 1) + test::record("ab") + solid(1, 7, -1),
                         ResultSource::Maxima),
            x_stress("2.000000,2.000000,2.000000,", "1,1,4,8,", "1,2.000000,\r\n"));
  EXPECT_EQ(
      first_vector(plane + solid(1, 7, -1), ResultSource::Maxima),
      x_stress("-1.000000,2.000000,2.000000,", "7,1,4,8,", "1,2.000000,\r\n7,-1.000000,\r\n"));
  // In the snapshot file every main-model header at the step counts, the
  // last one read stays; other steps are not looked at.
  auto snap_solid = [](std::int32_t step, std::int32_t entity, float v) {
    return snap_header(121, 1, step, 0.5) + data_record({entity}, std::vector<float>(10, v));
  };
  EXPECT_EQ(first_vector(snap_header(105, 1, 5, 0.5) + data_record({1}, std::vector<float>(12, 2)) +
                             snap_solid(5, 7, 3) + snap_solid(6, 8, 9) + snap_solid(5, 9, 1),
                         ResultSource::Snapshots),
            x_stress("1.000000,2.000000,2.000000,", "9,1,4,8,", "1,2.000000,\r\n9,1.000000,\r\n"));
}

}  // namespace
}  // namespace rada::neutral
