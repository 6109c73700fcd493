// The console warnings of the NASTRAN import: an empty line, then two
// blanks, "* " and the text, which begins "WARNING ! ". They go to the
// console only.
#pragma once

#include <string_view>

namespace rada {

void import_warning(std::string_view text);

}  // namespace rada
