#include "nastran_import/import_warnings.hpp"

#include <string>
#include <vector>

#include "io/record_io.hpp"

namespace rada {

namespace {

const io::Layout& warning_line() {
  static const io::Layout kLine("(/,2X,'* ',A)");
  return kLine;
}

// The list file is written only after the model has been read and its
// boundaries derived, so what the reader finds waits here until then.
std::vector<std::string>& kept() {
  static std::vector<std::string> k;
  return k;
}

}  // namespace

void import_console_warning(std::string_view text) {
  io::require(io::write(io::kConsoleOut, warning_line(), {text}));
}

void import_warning(std::string_view text) {
  import_console_warning(text);
  kept().emplace_back(text);
}

void forget_import_warnings() { kept().clear(); }

int write_import_warnings(int unit) {
  for (const std::string& text : kept())
    if (const int st = io::write(unit, warning_line(), {std::string_view(text)}); st != 0)
      return st;
  return 0;
}

}  // namespace rada
