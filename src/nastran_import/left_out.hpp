// What conversion 1 leaves out of the model, or takes only in part, kind by
// kind: counted as the reader meets it, and said once for each kind when the
// whole file has been read (a conversion that stops converts nothing), with
// how many there are and the first in the file: its card, its identifier
// and its line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "deck/deck_model.hpp"
#include "nastran_import/bulk_file.hpp"
#include "nastran_import/material_merge.hpp"

namespace rada {

// The kinds, in the order they are said.
enum class LeftOut : std::uint8_t {
  IncludeLines,
  MisnamedCards,
  OtherElements,
  OtherConstraints,
  GridConstraints,
  GridDisplacementSystems,
  PropertiesWithoutMat1,
  PlatesWithoutKind,
  ElementsWithoutProperty,
  ChexaMidSideGrids,
};

class LeftOutRecord {
 public:
  // A line of the file: an INCLUDE statement, or a line that names a card
  // otherwise than as its key (where `misnamed_card` finds the name).
  void include_line(std::string_view line, std::int64_t number);
  void misnamed_line(std::string_view line, CardNamed name, std::int64_t number);
  // A card of a kind the reader passes over (an element or a constraint).
  void passed_over_card(const BulkCardLines& card);
  // A card of `kind` named with a value of its own in brackets: a GRID
  // with its PS or CD as written ("GRID 4 (PS 123456)"), a CTRIA3 or CQUAD4
  // whose PID gives it no element kind, a CBEAM, CVISC or CHEXA whose PID
  // names no property of its family ("CQUAD4 3 (PID 0)").
  void card_with(LeftOut kind, const BulkCardLines& card, std::int64_t id, std::string_view what,
                 std::string_view value);
  void card_with(LeftOut kind, const BulkCardLines& card, std::int64_t id, std::string_view what,
                 std::int32_t value);
  // A CHEXA with grids beyond its eight corners.
  void chexa_with_mid_side_grids(const BulkCardLines& card, std::int32_t eid);
  // The property rows that no MAT1 reached after the merge.
  void properties_without_mat1(const PropertyFamilies& families, const DeckModel& m);

  // Says every kind met, on the console and for the list file.
  void say() const;

 private:
  // One kind: how many, and the first in the file with its line.
  struct PassedOver {
    std::int64_t count = 0;
    std::int64_t line = 0;
    std::string first;
  };
  // Counts one more of `kind` on `line`; true when it is the first, whose
  // text is wanted.
  bool one_more(LeftOut kind, std::int64_t line);

  std::array<PassedOver, std::size_t(LeftOut::ChexaMidSideGrids) + 1> kinds_;
};

}  // namespace rada
