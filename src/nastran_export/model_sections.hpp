// The node and element sections of the bulk data.
#pragma once

#include <cstdint>

#include "nastran_export/bulk_format.hpp"
#include "nastran_export/property_cards.hpp"

namespace rada {

// The GRID cards of the plane nodes, of the three-dimensional nodes and of
// the generated free-field columns; fills export_node_table(),
// free_field_column() (all but its element lists) and base_line_table(),
// and empties and sizes outline_edge_table(). A model without plane nodes
// gets no columns, and a warning says so when it has free-field layers.
// Returns 0, or the status of a failed list-file write (already reported);
// a failure of the bulk data stays in `out`.
std::int32_t write_node_section(BulkWriter& out, const ExportContext& ctx);

// The element cards family by family, then, with a free field, the layer
// elements of the generated columns (the element lists of
// free_field_column()); the zone outlines of every family, and at the end
// the outline flags of the export's node list. A missing material is
// warned about on the console and in the list file and the element gets
// property 0. Returns as above.
std::int32_t write_element_section(BulkWriter& out, const ExportContext& ctx);

}  // namespace rada
