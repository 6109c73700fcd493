// The allocation report, "<base name>_alcinf.txt" on unit 98: a record of
// the card readers' allocations, switched on by the first element of the
// card reader's alcinf_switch. Nothing in the conversions calls it; it is
// kept with its exact behaviour.
#pragma once

#include <cstdint>
#include <string_view>

namespace rada {

// Each routine does nothing but set `status` to 0 while the switch is 0.
// Failures are reported as numbered messages and returned in `status`; they
// never stop the run.

// kind 1 opens the report file for writing; any other kind closes it, keeping
// the file.
void alcinf_file(std::int32_t kind, std::int32_t& status);

// Writes the record naming the routine (a 128-character line), then the
// allocation line with the size in bytes, then an empty line.
void alcinf_allocate(std::string_view routine, std::string_view array, std::int32_t size,
                     std::int32_t& status);

// Writes the deallocation line, then an empty line.
void alcinf_deallocate(std::string_view routine, std::string_view array, std::int32_t& status);

}  // namespace rada
