// The shared helpers: list look-up, extreme scan, blank squeezing, the
// sine/cosine table and the exchange sort.
#include "services/helpers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"

namespace rada {
namespace {

// ---- find_index and FirstIndex ----------------------------------------------

struct FindCase {
  std::vector<std::int32_t> list;
  std::int32_t count;
  std::int32_t value;
  std::int32_t expected;
};

const std::vector<FindCase> kFindCases = {
    {{5, 7, 5}, 3, 5, 1},  // the first of two equal elements
    {{5, 7, 5}, 3, 7, 2},
    {{5, 7, 5}, 3, 9, -1},  // absent
    {{5, 7, 5}, 0, 5, 0},   // an empty list answers 0 for any value
    {{5, 7, 5}, 0, 9, 0},
    {{5, 7, 5}, -4, 7, 0},  // so does a negative count
    {{}, 0, 0, 0},
    {{1, 2, 3}, 2, 3, -1},  // only the first `count` elements are searched
    {{1, 2, 3}, 2, 2, 2},
    {{-3, 0, -3, 8}, 4, -3, 1},
    {{-3, 0, -3, 8}, 4, 0, 2},
    {{-3, 0, -3, 8}, 4, 8, 4},  // the last element
    {{4}, 5, 4, 1},             // a count beyond the list reads only what is there
    {{4}, 5, 9, -1},
};

TEST(FindIndex, TableOfCases) {
  for (const FindCase& c : kFindCases) {
    std::int32_t position = 12345;
    find_index(c.value, c.count, c.list, position);
    EXPECT_EQ(position, c.expected) << "value " << c.value << ", count " << c.count;
  }
}

TEST(FirstIndex, TableOfCases) {
  for (const FindCase& c : kFindCases) {
    FirstIndex index(c.count, c.list);
    EXPECT_EQ(index.find(c.value), c.expected) << "value " << c.value << ", count " << c.count;
  }
  EXPECT_EQ(FirstIndex().find(3), 0);  // built from nothing: an empty list
}

TEST(FirstIndex, AnswersAsFindIndexOnRandomListsWithDuplicates) {
  std::mt19937 rng(20240611);
  for (int round = 0; round < 300; ++round) {
    const int size = std::uniform_int_distribution<int>(0, 120)(rng);
    // A narrow value range forces many duplicates; a wide one many absences.
    const int range = std::uniform_int_distribution<int>(1, 60)(rng);
    std::vector<std::int32_t> list(static_cast<std::size_t>(size));
    for (auto& v : list) v = std::uniform_int_distribution<int>(-range, range)(rng);
    const std::int32_t count = std::uniform_int_distribution<int>(-2, size)(rng);
    FirstIndex index(count, list);
    for (std::int32_t value = -range - 3; value <= range + 3; ++value) {
      std::int32_t position = 0;
      find_index(value, count, list, position);
      ASSERT_EQ(index.find(value), position)
          << "round " << round << ", value " << value << ", count " << count;
    }
  }
}

// ---- min_max_scan --------------------------------------------------------------

struct ScanCase {
  std::vector<double> values;
  std::int32_t count;
  std::int32_t pos_min, pos_max, pos_mag;
  double min, max, mag;
};

TEST(MinMaxScan, TableOfCases) {
  const std::vector<ScanCase> cases = {
      // The first element of magnitude 7 keeps the magnitude; the later 7
      // only becomes the maximum.
      {{3, -7, 7, -7}, 4, 2, 3, 2, -7, 7, 7},
      {{-5, 4, 6}, 3, 1, 3, 3, -5, 6, 6},
      {{-5, 4, 3}, 3, 1, 2, 1, -5, 4, 5},  // the magnitude of a negative first element
      {{-8, 9, -2}, 3, 1, 2, 2, -8, 9, 9},
      {{-2}, 1, 1, 1, 1, -2, -2, 2},                 // one element: all from it, magnitude positive
      {{1.5, 1.5, 1.5}, 3, 1, 1, 1, 1.5, 1.5, 1.5},  // ties never move a position
      {{0, -0.5, 0.5, -0.5, 0.25}, 5, 2, 3, 2, -0.5, 0.5, 0.5},
      {{2, -3, 3, -9}, 2, 2, 1, 2, -3, 2, 3},  // only `count` elements are scanned
      {{4, 1}, 0, 0, 0, 0, 0, 0, 0},           // nothing to scan: positions name no element
      {{4, 1}, -1, 0, 0, 0, 0, 0, 0},
      {{}, 3, 0, 0, 0, 0, 0, 0},
  };
  for (const ScanCase& c : cases) {
    std::int32_t pmin = -9, pmax = -9, pmag = -9;
    double vmin = -99.0, vmax = -99.0, vmag = -99.0;
    min_max_scan(c.count, c.values, pmin, pmax, pmag, vmin, vmax, vmag);
    const std::string where = "case with count " + std::to_string(c.count) + ", first value " +
                              (c.values.empty() ? "none" : std::to_string(c.values[0]));
    EXPECT_EQ(pmin, c.pos_min) << where;
    EXPECT_EQ(pmax, c.pos_max) << where;
    EXPECT_EQ(pmag, c.pos_mag) << where;
    EXPECT_EQ(vmin, c.min) << where;
    EXPECT_EQ(vmax, c.max) << where;
    EXPECT_EQ(vmag, c.mag) << where;
  }
}

// ---- squeeze_blanks --------------------------------------------------------------

// The removal walk taken literally, one blank at a time, positions 1-based:
// the reference the one-pass version must agree with.
std::string squeeze_by_walk(std::string t) {
  auto at = [&](std::size_t j) -> char& { return t[j - 1]; };
  std::size_t n = t.size();
  while (n > 0 && at(n) == ' ') --n;
  std::size_t j = 1;
  while (j <= n) {
    while (j <= n && at(j) == ' ') {
      for (std::size_t k = j; k < n; ++k) at(k) = at(k + 1);
      at(n) = ' ';
      --n;
    }
    if (j == 128) break;
    ++j;
  }
  return t;
}

struct SqueezeCase {
  std::string text;
  std::string expected;
};

TEST(SqueezeBlanks, TableOfCases) {
  const std::string a64(64, 'a'), b64(64, 'b'), a127(127, 'a'), x128(128, 'x');
  const std::vector<SqueezeCase> cases = {
      {"X Y  Z", "XYZ   "},
      {"", ""},
      {"     ", "     "},          // only blanks: nothing changes
      {"ABCDEF", "ABCDEF"},        // no blanks: nothing changes
      {"  AB  C  ", "ABC      "},  // leading and inner blanks; the length stays
      {" A", "A "},
      {"A B   ", "AB    "},
      {"A B", "AB "},  // a short declared length
      // Blanks only after the 128th non-blank character stay where they are.
      {x128 + " X Y   ", x128 + " X Y   "},
      // Blanks before the 128th non-blank go, those after it stay.
      {" " + a64 + " " + b64 + " c d  ", a64 + b64 + " c d    "},
      // The 128th non-blank character is 'b'; "c d" after it keeps its blank.
      {a127 + "  bc d", a127 + "bc d  "},
  };
  for (const SqueezeCase& c : cases) {
    std::string text = c.text;
    std::int32_t status = 77;
    squeeze_blanks(text, status);
    EXPECT_EQ(text, c.expected) << "text \"" << c.text << "\"";
    EXPECT_EQ(status, 0);
  }
}

TEST(SqueezeBlanks, AgreesWithTheBlankByBlankWalkOnRandomTexts) {
  std::mt19937 rng(7001);
  for (int round = 0; round < 2000; ++round) {
    const int length = std::uniform_int_distribution<int>(0, 300)(rng);
    const double blank_share = std::uniform_real_distribution<double>(0.0, 0.9)(rng);
    std::bernoulli_distribution blank(blank_share);
    std::string text(static_cast<std::size_t>(length), ' ');
    for (char& ch : text)
      if (!blank(rng)) ch = static_cast<char>('A' + std::uniform_int_distribution<int>(0, 25)(rng));
    std::string squeezed = text;
    std::int32_t status = -1;
    squeeze_blanks(squeezed, status);
    ASSERT_EQ(squeezed, squeeze_by_walk(text)) << "text \"" << text << "\"";
    ASSERT_EQ(status, 0);
  }
}

// ---- trig_table ---------------------------------------------------------------------

struct TrigCase {
  std::string kind;
  std::int32_t count;
  std::vector<double> expected;
};

TEST(TrigTable, SinesAndCosinesOverOneTurn) {
  const double h = std::sqrt(3.0) / 2.0;
  const std::vector<TrigCase> cases = {
      {"SINE", 4, {0.0, 1.0, 0.0, -1.0}},
      {"COSI", 4, {1.0, 0.0, -1.0, 0.0}},
      {"SINE", 3, {0.0, h, -h}},
      {"COSI", 3, {1.0, -0.5, -0.5}},
      {"SINE", 1, {0.0}},
      {"COSI", 1, {1.0}},
      {"SINE    ", 6, {0.0, h, h, 0.0, -h, -h}},  // a longer kind is read by its first four
  };
  for (const TrigCase& c : cases) {
    std::vector<double> table(c.expected.size(), 42.0);
    trig_table(table, c.count, c.kind);
    for (std::size_t i = 0; i < table.size(); ++i)
      EXPECT_NEAR(table[i], c.expected[i], 1e-15)
          << c.kind << " " << c.count << " element " << i + 1;
  }
}

TEST(TrigTable, TheCountIsRoundedToAFourByteRealBeforeTheDivision) {
  // 2^24 + 1 is not a 4-byte real; it rounds to 2^24, so the step is a turn
  // over 2^24, not over 2^24 + 1 (the two sines differ in their 8th digit).
  const double step = 6.283185307179586 / 16777216.0;
  for (const char* kind : {"SINE", "COSI"}) {
    std::vector<double> table(3, 42.0);
    trig_table(table, 16777217, kind);
    const bool sine = std::string(kind) == "SINE";
    for (int i = 0; i < 3; ++i)
      EXPECT_DOUBLE_EQ(table[i], sine ? std::sin(i * step) : std::cos(i * step))
          << kind << " " << i;
  }
}

TEST(TrigTable, NoCountWritesNothing) {
  for (std::int32_t count : {0, -1}) {
    for (const char* kind : {"SINE", "COSI"}) {
      std::vector<double> table(3, 42.0);
      trig_table(table, count, kind);
      EXPECT_EQ(table, std::vector<double>(3, 42.0)) << kind << " " << count;
    }
  }
}

class TrigTableExit : public test::ScratchDirTest {};

TEST_F(TrigTableExit, AnyOtherKindEndsTheRunQuietlyWithStatusZero) {
  // The child of each death test is forked here, so it shares the scratch
  // directory and the files it leaves can be read afterwards.
  const std::vector<std::pair<std::string, std::int32_t>> kinds = {
      {"TANG", 4}, {"sine", 4}, {"SIN", 4}, {"COS ", 4}, {"", 2}, {"XXXX", 0}};
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const auto& [kind, count] = kinds[k];
    const std::string kept = "kept_" + std::to_string(k) + ".txt";
    EXPECT_EXIT(
        {
          std::freopen("child_stdout.txt", "w", stdout);
          int ierr = 0;
          io::file_control(kept, 21, 7, ierr);
          (void)io::write(21, io::Layout("(A)"), {"written before"});
          std::vector<double> table(4, 0.0);
          trig_table(table, count, kind);
          std::fputs("returned\n", stderr);
        },
        ::testing::ExitedWithCode(0), "^$")
        << "kind \"" << kind << "\"";
    EXPECT_EQ(slurp("child_stdout.txt"), "") << "kind \"" << kind << "\"";      // no message
    EXPECT_EQ(slurp(kept), "written before\r\n") << "kind \"" << kind << "\"";  // units closed
  }
}

// ---- sort_with_tags -----------------------------------------------------------------

struct SortCase {
  std::int32_t count, order;
  std::vector<double> keys;
  std::vector<std::int32_t> tags;
  std::vector<double> sorted_keys;
  std::vector<std::int32_t> sorted_tags;
};

TEST(SortWithTags, TableOfCases) {
  const std::vector<SortCase> cases = {
      {3, 2, {3, 1, 2}, {10, 20, 30}, {1, 2, 3}, {20, 30, 10}},
      {3, 3, {3, 1, 2}, {10, 20, 30}, {3, 1, 2}, {10, 20, 30}},  // unknown order
      {3, 0, {3, 1, 2}, {10, 20, 30}, {3, 1, 2}, {10, 20, 30}},
      // Not stable: the two 2s change places through the exchange with the 1.
      {3, 2, {2, 2, 1}, {10, 20, 30}, {1, 2, 2}, {30, 20, 10}},
      // Equal keys are never exchanged with each other directly.
      {3, 2, {5, 5, 5}, {10, 20, 30}, {5, 5, 5}, {10, 20, 30}},
      {2, 1, {5, 5}, {10, 20}, {5, 5}, {10, 20}},
      {3, 1, {3, 1, 2}, {10, 20, 30}, {3, 2, 1}, {10, 30, 20}},
      {3, 1, {1, 2, 2}, {10, 20, 30}, {2, 2, 1}, {20, 30, 10}},
      {2, 2, {3, 2, 1}, {10, 20, 30}, {2, 3, 1}, {20, 10, 30}},  // only `count` elements
      {0, 2, {3, 2, 1}, {10, 20, 30}, {3, 2, 1}, {10, 20, 30}},
      {-1, 1, {1, 2}, {10, 20}, {1, 2}, {10, 20}},
      {4, 2, {-1.5, 4, -7, 0}, {1, 2, 3, 4}, {-7, -1.5, 0, 4}, {3, 1, 4, 2}},
  };
  for (const SortCase& c : cases) {
    std::vector<double> keys = c.keys;
    std::vector<std::int32_t> tags = c.tags;
    sort_with_tags(c.count, c.order, keys, tags);
    EXPECT_EQ(keys, c.sorted_keys) << "count " << c.count << ", order " << c.order;
    EXPECT_EQ(tags, c.sorted_tags) << "count " << c.count << ", order " << c.order;
  }
}

TEST(SortWithTags, TagsTravelWithTheirKeysOnRandomData) {
  std::mt19937 rng(4242);
  for (int round = 0; round < 100; ++round) {
    const int n = std::uniform_int_distribution<int>(0, 40)(rng);
    const std::int32_t order = 1 + round % 2;
    std::vector<double> keys(static_cast<std::size_t>(n));
    std::vector<std::int32_t> tags(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      keys[i] = std::uniform_int_distribution<int>(-5, 5)(rng);
      tags[i] = i;
    }
    const std::vector<double> original = keys;
    sort_with_tags(n, order, keys, tags);
    for (int i = 0; i + 1 < n; ++i)
      ASSERT_TRUE(order == 2 ? keys[i] <= keys[i + 1] : keys[i] >= keys[i + 1]) << round;
    std::vector<bool> seen(static_cast<std::size_t>(n), false);
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(keys[i], original[tags[i]]) << round;  // each tag still names its key
      ASSERT_FALSE(seen[tags[i]]) << round;
      seen[tags[i]] = true;
    }
  }
}

}  // namespace
}  // namespace rada
