// The node and element sections of the bulk data.
#pragma once

#include <cstdint>

#include "nastran_export/bulk_format.hpp"
#include "nastran_export/property_cards.hpp"

namespace rada {

// The GRID cards of the model, of the three-dimensional nodes and of the
// generated free-field columns, with the node list of the export; returns 0
// or the status that ends the export.
std::int32_t write_node_section(BulkWriter& out, const ExportContext& ctx);

// The element cards family by family, then the free-field layer elements,
// with the material-zone outlines; returns 0 or the status that ends the
// export.
std::int32_t write_element_section(BulkWriter& out, const ExportContext& ctx);

}  // namespace rada
