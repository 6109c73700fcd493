/*
 * Each accessor returns the run's single instance of one export table, a function-local static
 * created on its first call and shared by every caller afterwards.
 */
#include "nastran_export/export_tables.hpp"

namespace rada {

RenumberTable& renumber_table() {
  static RenumberTable table;
  return table;
}

ExportNodeTable& export_node_table() {
  static ExportNodeTable table;
  return table;
}

FreeFieldColumn& free_field_column() {
  static FreeFieldColumn columns;
  return columns;
}

BaseLineTable& base_line_table() {
  static BaseLineTable table;
  return table;
}

OutlineEdgeTable& outline_edge_table() {
  static OutlineEdgeTable table;
  return table;
}

}  // namespace rada
