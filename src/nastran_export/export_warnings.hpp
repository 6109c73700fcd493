// Warnings of the export: each goes to the console and then to the list
// file, an empty line before it.
#pragma once

#include <cstdint>
#include <string_view>

namespace rada {

// "  * WARNING ! MATERIAL NO. " mat, `where` (" IN SOLID ELEMENT NO. " and
// the like), number, " IN ZQ2D INPUT DATA DOES NOT EXIST. IT IS SET TO 0."
// Returns 0, or the status of a failed list-file write (already reported).
int warn_missing_material(std::int32_t material, std::string_view where, std::int32_t number);

// "  * " and `text`, which starts with "WARNING ! ". Returns as above.
int warn_export(std::string_view text);

}  // namespace rada
