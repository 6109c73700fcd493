// Warnings of the result conversion: each is an empty line and a line
// "  * WARNING ! ...", written to the console and then to the list file.
#pragma once

#include <cstdint>
#include <string_view>

namespace rada::neutral {

// `text` begins with "WARNING ! ".
void warn_result(std::string_view text);

// A data record of a result file whose count the record cannot hold, or
// whose read failed: its block is left out.
void warn_unreadable_record(std::string_view file, std::int32_t kind, std::int32_t sub_type,
                            std::int32_t step, bool with_step);

}  // namespace rada::neutral
