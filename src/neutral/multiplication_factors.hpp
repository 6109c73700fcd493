// The multiplication factors of the results: one factor per result family,
// F(1) to F(31), which the record readers of the maxima and snapshot files
// apply (result_kinds.hpp says which factor scales which component). The
// user gives them in a text file of 9 or 12 lines of 16-column real fields;
// a factor the file leaves blank or zero stays 1.0.
#pragma once

#include <array>
#include <string_view>

#include "neutral/neutral_format.hpp"

namespace rada::neutral {

constexpr int kFactorCount = 31;

// F(1)..F(31) at [1]..[31]; [0] is not used.
using MultiplicationFactors = std::array<double, kFactorCount + 1>;

// The factors of the run: all 1.0 until read_multiplication_factors sets
// them.
MultiplicationFactors& multiplication_factors();

// Opens the factors file `name` (blanks around it ignored) on its unit,
// unless it is missing (io::file_missing). Returns 0, also when it is
// missing, or the status of an open that failed, reported as message 15002
// naming the file: a factors file that was named and is there must not
// leave the factors at 1.0 unseen. The road opens it with the other inputs
// of the neutral files, before those are begun.
int open_multiplication_factors(std::string_view name);

// Sets every factor to 1.0 and then reads the factors file that
// open_multiplication_factors left on its unit, if any, and closes it.
// Lines 1 to 9 must be there and hold numbers: a missing one ends the run
// with the diagnostic of an unchecked read. Lines 10 to 12 are optional,
// each one: the end of the file before any of them leaves the rest blank.
// Returns 0, or the status of a read that the system refused (or of a line
// longer than any record), which is reported as message 15011 naming the
// file and the line, and ends the conversion.
int read_multiplication_factors();

// " MULTIPLICATION FACTORS" and one line per listed factor ("  NODE   /
// Acceleration : " and the factor as 1P,E12.5), then an empty line.
void list_multiplication_factors(NeutralFile& list);

}  // namespace rada::neutral
