#include "driver/units.hpp"

// The console dialogue and the conversion roads are not built yet; the
// program ends at once, as a run with nothing chosen would.
int main() {
  rada::io::close_all_units();
  return 0;
}
