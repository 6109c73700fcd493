// The tables the NASTRAN export leaves behind for the neutral-file
// conversion: plain data, read after the export has run.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "deck/deck_model.hpp"

namespace rada {

// The NASTRAN identifiers of one element family: the element id of the i-th
// element of the family's deck table, and the property id of the i-th
// record of its material table (both indexed from 1). `created` is false
// when the family has neither elements nor materials.
struct RenumberedFamily {
  bool created = false;
  Column<std::int32_t> elem;
  Column<std::int32_t> mat;
};

struct RenumberTable {
  RenumberedFamily solid, jointb, jointa, beam, spring, water, waterb, shell, dashp, rigid, void_,
      solid3d, shell3d, beam3d, spring2;
  std::int32_t renum_max_elem = 0;  // the largest element id given out
  std::int32_t renum_max_mat = 0;   // the largest property id given out
};

// The one table of the run, filled by the export.
RenumberTable& renumber_table();

// Every node of the exported plane model: the deck's plane nodes in deck
// order, then the nodes generated for the free-field columns.
struct ExportNodeTable {
  // Generated nodes: two per column layer plus two column bottoms per side
  // that has layers; entries for which no node was generated stay 0.
  std::int32_t gennode_count = 0;
  Column<double> gennode_x, gennode_z;
  // The number after which the generated nodes are numbered: the largest
  // plane or three-dimensional node number (0 when nothing was generated).
  std::int32_t gennode_base = 0;
  // The plane nodes, then the generated ones (0 where none was generated).
  // After the element section an entry is positive when its node lies on a
  // material-zone outline and negative otherwise.
  std::int32_t allnode_count = 0;
  Column<std::int32_t> allnode_no;
};

ExportNodeTable& export_node_table();

// The generated free-field columns beside the model. Per side: one column
// element per layer record that is a layer (type other than -100); its four
// corners run top, bottom on the outer-left (smaller x) node line, then
// bottom, top on the other one.
struct FreeFieldColumn {
  std::int32_t ffcol_left_count = 0;  // left layers that became column elements
  // The layer record (position in the FFLEFT table) of each column element;
  // the elements, their nodes, materials and warnings all follow this list.
  Column<std::int32_t> ffcol_left_layer;
  Column<std::int32_t> ffcol_left_eid;
  Column<std::int32_t> ffcol_left_n1, ffcol_left_n2, ffcol_left_n3, ffcol_left_n4;
  // The node line next to the model, kept only when the side has a
  // transmitting boundary: its x, and the z of the top of each column layer
  // followed by the column's bottom (count + 1 entries).
  double ffcol_left_x = 0.0;
  Column<double> ffcol_left_zlev;

  std::int32_t ffcol_right_count = 0;  // right layers that became column elements
  Column<std::int32_t> ffcol_right_layer;
  Column<std::int32_t> ffcol_right_eid;
  Column<std::int32_t> ffcol_right_n1, ffcol_right_n2, ffcol_right_n3, ffcol_right_n4;
  double ffcol_right_x = 0.0;
  Column<double> ffcol_right_zlev;
};

FreeFieldColumn& free_field_column();

// Drawing positions of the base boundary nodes.
struct BaseLineTable {
  // x of each node of the base list, in list order; 0 for a number that no
  // plane node has.
  Column<double> baseline_x;
  // z of the first base node less a twentieth of the model size; 0 when
  // that node is not a plane node.
  double baseline_z = 0.0;
};

BaseLineTable& base_line_table();

// The two end nodes of each edge: (1, j) and (2, j), j from 1.
class EdgeEnds {
 public:
  std::int32_t size() const { return first_.size(); }
  // Room for `edges` edges; what is stored stays, new places hold 0.
  void resize(std::int32_t edges) {
    first_.storage().resize(edges > 0 ? std::size_t(edges) : 0, 0);
    second_.storage().resize(edges > 0 ? std::size_t(edges) : 0, 0);
  }
  std::int32_t& operator()(int end, std::int32_t j) { return end == 1 ? first_(j) : second_(j); }
  std::int32_t operator()(int end, std::int32_t j) const {
    return end == 1 ? first_(j) : second_(j);
  }
  // The nodes at one end of every edge, edge 1 first.
  std::span<const std::int32_t> ends(int end) const {
    return end == 1 ? first_.span() : second_.span();
  }

 private:
  Column<std::int32_t> first_, second_;
};

// The edges of every material zone (one family, one material), zone after
// zone in the order the element section collects them. Edge j is an outline
// edge when outline_seq(j) is +j, an edge shared inside its zone when it is
// -j.
struct OutlineEdgeTable {
  std::int32_t outline_capacity = 0;  // elements that can feed the table, plus 2
  std::int32_t outline_count = 0;     // edges stored
  // Edges 1..outline_main_count belong to the plane model's own families;
  // the three-dimensional shells and beams and the free-field columns
  // follow.
  std::int32_t outline_main_count = 0;
  Column<std::int32_t> outline_seq;  // 4 x capacity entries, 0 after the last edge
  EdgeEnds outline_nodes;            // the two end nodes of each edge
};

OutlineEdgeTable& outline_edge_table();

}  // namespace rada
