// One block of a result kind (the main model, or one free-field column) as
// the record reader makes it from a data record of the maxima or the
// snapshot file: the entity ids written to the neutral file, one value per
// component and entity, and per component the extremes with the ids of the
// entities that hold them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "neutral/result_extremes.hpp"
#include "neutral/result_file.hpp"
#include "neutral/result_kinds.hpp"
#include "services/helpers.hpp"

namespace rada::neutral {

// An entity without a counterpart in the neutral file: its lines are left
// out and it holds no extreme.
constexpr std::int32_t kNoEntity = -1;

// Sub-types of a block: the main model and the left and right free-field
// columns (14 and 15 stand for 4 and 5).
constexpr std::int32_t kMainModel = 1;
constexpr std::int32_t kLeftColumn = 4;
constexpr std::int32_t kRightColumn = 5;
std::int32_t block_sub_type(std::int32_t sub_type);

using ComponentExtremes = Extremes<float>;

// The status of a run that met a free-field entity whose answer-4 id does
// not fit in 4 bytes: no such id is written, wrapped or cut.
constexpr int kIdBeyondRange = 6201;

// The answer-4 id of a free-field entity: `id` as read plus `offset`,
// added in 8 bytes. A sum beyond the 4-byte range is reported as message
// 6201 naming `file`, the id as read and the offset, and gives none.
std::optional<std::int32_t> offset_id(std::int32_t id, std::int64_t offset, std::string_view file);

struct ResultBlock {
  bool present = false;
  int components = 0;
  std::vector<std::int32_t> ids;
  std::vector<float> values;  // entity after entity, `components` values each
  std::vector<ComponentExtremes> extremes;

  std::size_t count() const { return ids.size(); }
  float value(std::size_t i, int c) const {
    return values[i * std::size_t(components) + std::size_t(c)];
  }
};

// Reads data records into blocks: the entities' values completed (totals of
// node motions), made absolute for the unsigned maxima, scaled by the
// multiplication factors; the ids translated to those of the NASTRAN model
// (or offset, for answer 4); and the extremes found, unless the run has no
// deck model or the block's column was not generated. Holds the look-ups of
// the deck numbers, built once per family when first needed.
class ResultReader {
 public:
  enum class Outcome {
    Taken,       // the block holds the record
    NoCount,     // the record does not exist or is too short for its count
    Unreadable,  // the count is impossible for the record, or its content cannot be read
    Failed,      // the run ends (status()): the system refused the read, or an
                 // answer-4 id does not fit; reported already
  };

  // Reads data record r of `file` (a block of `row` in `source` with the
  // mapped `sub_type`) into `block`, replacing what it held. On any outcome
  // but Taken the block is left absent.
  Outcome read(const ResultFile& file, std::size_t r, ResultSource source, const ResultKind& row,
               std::int32_t sub_type, ResultBlock& block);

  // After Outcome::Failed: the status that ends the run (the refused read's,
  // or kIdBeyondRange).
  std::int32_t status() const { return status_; }

 private:
  bool translate(const ResultKind& row, ResultSource source, std::int32_t sub_type,
                 std::size_t first_line, std::string_view file, ResultBlock& block);
  std::int32_t nastran_id(IdFamily family, std::int32_t number);

  std::int32_t status_ = 0;

  std::array<std::optional<FirstIndex>, kIdFamilies> numbers_;
  std::vector<std::int32_t> second_;  // the integers of the record not used
  std::vector<float> stored_;
};

}  // namespace rada::neutral
