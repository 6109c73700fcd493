// The drawing's own node and element tables, read back from the NASTRAN
// file that the drawing road has just written. Only the cards a plane
// drawing needs are read (GRID and the plane and two-node element cards, in
// either field width); every other line is skipped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace rada::dxf {

// One entry per GRID card, in file order (positions from 0).
struct DrawingNodeTable {
  std::vector<std::int32_t> drawing_node_id;
  // X1, X2, X3 as read; the export then exchanges X2 and X3 so that the
  // drawing's second coordinate is the model's vertical one.
  std::vector<double> drawing_node_x1, drawing_node_x2, drawing_node_x3;
  std::int32_t count() const { return std::int32_t(drawing_node_id.size()); }
};

// One entry per element card, in file order. G3 = 0 marks a two-node
// element, G4 = 0 (with G3 not 0) a triangle.
struct DrawingElementTable {
  std::vector<std::int32_t> drawing_elem_id, drawing_elem_material;
  std::vector<std::int32_t> drawing_elem_g1, drawing_elem_g2, drawing_elem_g3, drawing_elem_g4;
  std::int32_t count() const { return std::int32_t(drawing_elem_id.size()); }
  std::int32_t corner(std::int32_t e, int k) const {  // k = 0..3
    const std::vector<std::int32_t>* g[] = {&drawing_elem_g1, &drawing_elem_g2, &drawing_elem_g3,
                                            &drawing_elem_g4};
    return (*g[k])[std::size_t(e)];
  }
};

// Why the reading stopped early; the abort names the offending card by the
// card before it.
enum class InputError { None, Read, NodeNumber, ElementNumber, MaterialNumber };

// A file of the drawing whose read failed because the file itself could
// not be read, and where: the line (0 when not known), and whether that
// line is longer than any record.
struct UnreadableFile {
  std::string name;
  std::string place;  // where in it, as read_failure_place() gives it
};

// What the last failed read of `unit` (the file `name`) tells of it.
UnreadableFile unreadable_file(int unit, std::string_view name);

struct DrawingInput {
  DrawingNodeTable nodes;
  DrawingElementTable elements;
  // Material numbers used by two-node element cards: such materials are
  // drawn as lines rather than zones.
  std::unordered_set<std::int32_t> line_materials;

  InputError error = InputError::None;
  std::string input_line = std::string(120, ' ');  // the line being read
  UnreadableFile unreadable;                       // after a read error
  // The identifier of the GRID (element) card before the offending one;
  // meaningful only when `previous_count` > 0.
  std::int32_t previous_id = 0;
  std::int32_t previous_count = 0;

  bool line_material(std::int32_t m) const { return line_materials.count(m) != 0; }
};

// Reads every line of the text file connected to `unit` (`name` is what a
// diagnostic calls it) into `input`. The first read failure, identifier
// error or material error stops the reading and is left in `input.error`
// (with, for a read failure, where the file could not be read).
// A card field that is not a number, or a large-field card cut off by the
// end of the file, ends the run with the diagnostic of an unchecked read.
void read_drawing_input(int unit, std::string_view name, DrawingInput& input);

// Every row of the node table by identifier, in table order: built once,
// then each look-up is constant time.
class NodeIndex {
 public:
  explicit NodeIndex(const DrawingNodeTable& nodes);
  // The first row holding `id`, or -1.
  std::int32_t first(std::int32_t id) const;
  // The next row after `row` holding the same identifier, or -1.
  std::int32_t next(std::int32_t row) const { return next_[std::size_t(row)]; }

 private:
  std::unordered_map<std::int32_t, std::int32_t> first_;
  std::vector<std::int32_t> next_;
};

}  // namespace rada::dxf
