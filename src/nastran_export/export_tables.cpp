#include "nastran_export/export_tables.hpp"

namespace rada {

RenumberTable& renumber_table() {
  static RenumberTable table;
  return table;
}

}  // namespace rada
