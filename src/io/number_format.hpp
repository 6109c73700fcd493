// Number forms of the fixed-column record engine: turning integers and reals
// into the characters of one field, and the characters of one input field
// back into numbers. Every writer of the system goes through these functions,
// so their output must be exact to the byte.
//
// Output functions append exactly the characters of one field to `out`
// (w characters, or the natural width for I0). A value that does not fit its
// field is written as w asterisks. Reals are rounded from their exact binary
// value to the digits shown, an exact tie going to the even digit; a finite
// value whose rounding would go past the largest finite double is rounded
// towards zero instead, so that every text reads back as a finite number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rada::io::fmt {

// Iw (min_digits < 0), Iw.m (min_digits = m) and I0 (width = 0): the decimal
// digits right-justified, a minus sign only for negative values.
void put_integer(std::string& out, std::int64_t value, int width, int min_digits = -1);

// Fw.d with scale factor k: the value times 10**k, rounded to d decimals.
void put_fixed(std::string& out, double value, int width, int decimals, int scale = 0);

// Ew.d (exp_digits = 0) and Ew.dEe (exp_digits = e) with scale factor k.
void put_exponent(std::string& out, double value, int width, int decimals, int exp_digits = 0,
                  int scale = 0);

// ESw.d and ESw.dEe: one non-zero digit before the point; the scale factor
// has no effect.
void put_scientific(std::string& out, double value, int width, int decimals, int exp_digits = 0);

// Gw.d (exp_digits = 0) and Gw.dEe of a real: fixed form for magnitudes from
// 0.1 up to 10**d after rounding to d significant digits, exponent form
// (with the scale factor) otherwise.
void put_general(std::string& out, double value, int width, int decimals, int exp_digits = 0,
                 int scale = 0);

// The exponent form that keeps the most significant digits of a real in w
// columns: a minus sign for negative values, the digits with the point
// among them or at either end, then the exponent as its sign and digits
// without a letter, as NASTRAN and Fortran input take it (1.2346+7,
// -1.235+6, 12.345+9, .99994-9). Where one digit before the point holds
// every digit the best layout keeps, short of the zeros that end them, that
// layout is taken (-9.99-10, not -.9990-9), with as many digits as it
// holds. Right-justified; w asterisks when no layout fits. For values whose
// fixed form does not fit: the exponent is always written.
void put_packed_exponent(std::string& out, double value, int width);

// The fields of free-form output: a 4-byte real as 1P,G15.7E2 and an 8-byte
// real as 1P,G24.15E3; an integer as I12.
void put_free_real4(std::string& out, float value);
void put_free_real8(std::string& out, double value);

// Input conversion of one field (the field's characters only; the caller has
// already cut the field out of the record and stopped it at a comma).
// Blanks anywhere are ignored and an all-blank field gives 0. Returns 0, or
// 64 when the field is not a number of the item's type (the value is then set
// to 0). `decimals` is d of the descriptor: a field without a decimal point
// has an implied one d digits from the right of its digits.
int parse_integer(std::string_view field, std::int32_t& value);
int parse_integer(std::string_view field, std::int64_t& value);
int parse_real(std::string_view field, int decimals, double& value);
int parse_real(std::string_view field, int decimals, float& value);

}  // namespace rada::io::fmt
