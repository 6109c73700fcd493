// The multiplication factors of the results: one factor per result family,
// F(1) to F(31), which the record readers of the maxima and snapshot files
// apply (result_kinds.hpp says which factor scales which component). The
// user gives them in a text file of 9 or 12 lines of 16-column real fields;
// a factor the file leaves blank or zero stays 1.0.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "neutral/neutral_format.hpp"

namespace rada::neutral {

constexpr int kFactorCount = 31;

// F(1)..F(31) at [1]..[31]; [0] is not used.
using MultiplicationFactors = std::array<double, kFactorCount + 1>;

// The factors of the run: all 1.0 until read_multiplication_factors sets
// them.
MultiplicationFactors& multiplication_factors();

// Sets every factor to 1.0 and then, unless the factors file `name` (blanks
// around it ignored) is missing (io::file_missing), opens it on its unit,
// reads it whole and closes it: the road reads it with the other inputs of
// the neutral files, before those are begun, so that a factors file that
// cannot be read begins no output made from it.
// Lines 1 to 9 must be there and hold numbers: a missing one ends the run
// with the diagnostic of an unchecked read. Lines 10 to 12 are optional,
// each one: the end of the file before any of them leaves the rest blank.
// Returns 0, also when the file is missing, or the status of a failure,
// reported with the message that names the file: an open that failed
// (15002; a factors file that was named and is there must not leave the
// factors at 1.0 unseen), a read that the system refused or a line longer
// than any record (15011), a close that failed (15003).
int read_multiplication_factors(std::string_view name);

// The name of the file the factors were read from, as given (without its
// trailing blanks); empty when every factor is 1.0 for want of a file.
const std::string& multiplication_factors_file();

// " MULTIPLICATION FACTORS" and one line per listed factor ("  NODE   /
// Acceleration : " and the factor as 1P,E12.5), then an empty line.
void list_multiplication_factors(NeutralFile& list);

}  // namespace rada::neutral
