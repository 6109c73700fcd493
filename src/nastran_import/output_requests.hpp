// The output-request cards that end the analysis deck of conversion 1:
// accelerations at every node and both free-field columns, stresses of five
// element families and of every free-field layer, each list with its runs
// of consecutive numbers compressed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "nastran_import/deck_lines.hpp"

namespace rada {

// The entry fields of a list's lines: a run of one entry gives the entry, a
// run of two or more consecutive entries its first entry negated and its
// last. A run whose negated first entry has no room in eight columns is
// given entry by entry.
std::vector<std::int64_t> compressed_entries(std::span<const std::int64_t> entries);

// ACCELE, STSOLD, STSHEL, STJONTA, STBEAM, STSPRG, FFACCL, FFACCR, FFSTRL,
// FFSTRR, each when the quantity that decides it is above 0.
void write_output_requests(DeckLines& out);

}  // namespace rada
