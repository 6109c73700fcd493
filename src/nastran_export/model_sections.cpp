#include "nastran_export/model_sections.hpp"

#include "driver/unavailable.hpp"
#include "nastran_export/export_tables.hpp"

namespace rada {

// Not built yet: the export stops here and says so.
std::int32_t write_node_section(BulkWriter&, const ExportContext&) {
  return report_step_unavailable("write_node_section");
}

std::int32_t write_element_section(BulkWriter&, const ExportContext&) {
  return report_step_unavailable("write_element_section");
}

}  // namespace rada

namespace rada {

FreeFieldColumn& free_field_column() {
  static FreeFieldColumn columns;
  return columns;
}

}  // namespace rada
