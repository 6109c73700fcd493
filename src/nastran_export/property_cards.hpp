// The property and material sections of the bulk data: one property card and
// (but for springs and dashpots) one MAT1 card per material record of every
// family, each after its comment line.
#pragma once

#include <cstdint>

#include "nastran_export/bulk_format.hpp"

namespace rada {

// What the two sections need besides the model store and the renumbering.
struct ExportContext {
  std::int32_t mrigid = 0;  // generated RIGID properties (0 or 1)
  std::int32_t mmdlm = 0;   // generated VOID properties (0 or 1)
  bool free_field = false;  // whether the free field is written
  bool joints_as_beams = false;
};

void write_property_cards(BulkWriter& out, const ExportContext& ctx);
void write_material_cards(BulkWriter& out, const ExportContext& ctx);

}  // namespace rada
