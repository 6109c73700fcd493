// Warnings of the result conversion: each is an empty line and a line
// "  * WARNING ! ...", written to the console and then to the list file.
#pragma once

#include <string_view>

namespace rada::neutral {

// `text` begins with "WARNING ! ".
void warn_result(std::string_view text);

}  // namespace rada::neutral
