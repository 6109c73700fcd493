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

// A result file that a read of `unit` found cut short by its end, or with
// its framing broken: what stands from there on cannot be read and is left
// out, which is said once for the file, naming it and the record. Returns
// whether the file was found so.
bool warn_if_cut(int unit);

// A result file on `unit` that ends after a header: its data record, which
// would be record `record`, is missing.
void warn_missing_data_record(int unit, std::int64_t record);

}  // namespace rada::neutral
