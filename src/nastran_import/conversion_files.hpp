// The files of conversion 1 besides the NASTRAN input: the name of the
// analysis deck it writes.
#pragma once

#include <cstdint>
#include <string>

namespace rada {

// The trimmed base name with ".inp", or ".tmp" when `opt_tmp_deck` is not 0.
std::string deck_file_name(std::int32_t opt_tmp_deck);

}  // namespace rada
