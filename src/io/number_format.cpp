// Number forms of the fixed-column record engine.
//
// All decimal digits come from std::to_chars with an explicit precision, which
// rounds the exact binary value correctly (exact ties to the even digit) and
// never depends on the locale. Scale factors are applied by moving the decimal
// point on the digit string, never by multiplying in binary, so no second
// rounding creeps in. Input goes through std::from_chars on a normalised text
// ("[-]digits e exponent") parsed straight into the item's own type.
//
// Work buffers live on the stack; only absurdly wide fields (precisions of
// hundreds of digits) fall back to a heap buffer.

#include "io/number_format.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

namespace rada::io::fmt {

namespace {

// Scratch space for digit strings: a stack array for every realistic field,
// a heap string only when a caller asks for an extreme precision.
class Scratch {
 public:
  char* get(std::size_t size) {
    if (size <= stack_.size()) return stack_.data();
    heap_.resize(size);
    return heap_.data();
  }

 private:
  std::array<char, 1024> stack_;
  std::string heap_;
};

// The largest double has 309 integer digits; add room for a point and slack.
constexpr std::size_t kMaxIntegerDigits = 309;

void put_stars(std::string& out, int width) {
  if (width > 0) out.append(static_cast<std::size_t>(width), '*');
}

void put_blanks(std::string& out, int count) {
  if (count > 0) out.append(static_cast<std::size_t>(count), ' ');
}

// Infinities and NaN have no digit form. They are written as words,
// right-justified: "Infinity"/"-Infinity" when the field is wide enough,
// otherwise "Inf"/"-Inf", and "NaN"; a field too narrow even for the short
// word is asterisks. Returns false for finite values (nothing written).
bool put_non_finite(std::string& out, double value, int width) {
  if (std::isfinite(value)) return false;
  std::string_view word;
  if (std::isnan(value)) {
    word = "NaN";
  } else if (value < 0) {
    word = width >= 9 ? std::string_view("-Infinity") : std::string_view("-Inf");
  } else {
    word = width >= 8 ? std::string_view("Infinity") : std::string_view("Inf");
  }
  if (static_cast<int>(word.size()) > width) {
    put_stars(out, width);
  } else {
    put_blanks(out, width - static_cast<int>(word.size()));
    out.append(word);
  }
  return true;
}

// 10**k as a double (within a unit in its last place), from a table made
// once: every field with a real asks for one.
double power_of_ten_value(int k) {
  constexpr int kLow = -350, kHigh = 350;
  static const std::array<double, kHigh - kLow + 1> table = [] {
    std::array<double, kHigh - kLow + 1> t{};
    for (int e = kLow; e <= kHigh; ++e) t[std::size_t(e - kLow)] = std::pow(10.0, double(e));
    return t;
  }();
  if (k < kLow || k > kHigh) return std::pow(10.0, double(k));
  return table[std::size_t(k - kLow)];
}

// rounded_digits by the general conversion.
int exact_digits(double magnitude, int sig, char* digits) {
  Scratch scratch;
  const std::size_t size = static_cast<std::size_t>(sig) + 16;
  char* const exact = scratch.get(size);
  const auto r = std::to_chars(exact, exact + size, magnitude, std::chars_format::scientific, sig - 1);
  const char* x = std::find(exact, r.ptr, 'e');
  const char* xb = x + 1;
  if (*xb == '+') ++xb;
  int exp10 = 0;
  std::from_chars(xb, r.ptr, exp10);
  digits[0] = exact[0];
  if (sig > 1) std::copy(static_cast<const char*>(exact) + 2, x, digits + 1);
  return exp10;
}

// The first `sig` significant digits of `magnitude` (finite and above
// zero), correctly rounded from its exact binary value with ties to the
// even digit, written to `digits` without a point; returns the decimal
// exponent of the first digit. The result is that of std::to_chars with the
// scientific form and sig - 1 decimals, which costs several hundred steps
// for every field; it is found here from the shortest decimal form that
// reads back as the value (as a 4-byte real when the value is one), which
// costs a fraction of that, wherever that form decides the rounding:
//  - a shortest form of n > sig digits rounds like the value, unless its
//    dropped part is exactly one 5 (a tie in the short form that the exact
//    value may not be): a midpoint of the sig-digit grid between the value
//    and the short form would itself be a shorter, or a closer, form;
//  - a shortest form of n <= sig digits is a point of the grid, and is the
//    rounding of the value when the value lies within half a grid step of
//    it (the finer step below it, when it is a power of ten), which a bound
//    on the distance between them (half a unit in the last place of the
//    value) shows in all but a few cases.
// Where neither decides, the exact conversion is made (rounded_digits).
// rounded_digits from the shortest form of the value as a 4-byte real
// (`single`, when it is one) or as a double: true when that form decides
// the digits, which are then in `digits` and their exponent in `exp10`.
bool digits_from_shortest(double magnitude, bool single, std::size_t wanted, char* digits,
                          int& exp10) {
  char shortest[40];
  const auto res = single ? std::to_chars(shortest, shortest + sizeof shortest, float(magnitude),
                                          std::chars_format::scientific)
                          : std::to_chars(shortest, shortest + sizeof shortest, magnitude,
                                          std::chars_format::scientific);
  const char* e = std::find(shortest, res.ptr, 'e');
  const char* exp_begin = e + 1;
  if (*exp_begin == '+') ++exp_begin;
  std::from_chars(exp_begin, res.ptr, exp10);
  // The digits of the short form, its point dropped.
  char s[40];
  std::size_t n = 0;
  for (const char* p = shortest; p != e; ++p)
    if (*p != '.') s[n++] = *p;

  if (n <= wanted) {
    // Half a unit in the last place of the value against half a step of the
    // grid, with room for the rounding of these two figures.
    int binary_exponent = 0;
    std::frexp(magnitude, &binary_exponent);
    const double half_ulp = std::ldexp(1.0, binary_exponent - (single ? 24 : 53) - 1);
    // Below a power of ten the grid is ten times finer, and the value may
    // lie there while its short form is the power itself.
    const bool power_of_ten = n == 1 && s[0] == '1';
    const int step_exponent = exp10 - int(wanted) + 1 - (power_of_ten ? 1 : 0);
    const double half_step = 0.5 * power_of_ten_value(step_exponent);
    const double smallest_normal = single ? double(std::numeric_limits<float>::min())
                                          : std::numeric_limits<double>::min();
    if (magnitude < smallest_normal || half_ulp >= half_step * (1.0 - 1e-9)) return false;
    std::copy(s, s + n, digits);
    std::fill(digits + n, digits + wanted, '0');
    return true;
  }
  if (n == wanted + 1 && s[wanted] == '5') return false;  // a tie of the short form
  std::copy(s, s + wanted, digits);
  if (s[wanted] >= '5') {  // more than half
    std::size_t k = wanted;
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k > 0) {
      ++digits[k - 1];
    } else {
      digits[0] = '1';  // 99..9 became 100..0
      ++exp10;
    }
  }
  return true;
}

int rounded_digits(double magnitude, int sig, char* digits) {
  // Beyond the 17 digits that tell every double apart the digits are exact
  // decimal expansions: the general conversion makes them.
  if (sig < 1 || sig > 17) return exact_digits(magnitude, std::max(sig, 1), digits);
  const std::size_t wanted = static_cast<std::size_t>(sig);
  int exp10 = 0;
  // A 4-byte real's short form is shorter still, but its wider rounding
  // interval decides less often; the double's form serves where it does not.
  if (double(float(magnitude)) == magnitude &&
      digits_from_shortest(magnitude, true, wanted, digits, exp10))
    return exp10;
  if (digits_from_shortest(magnitude, false, wanted, digits, exp10)) return exp10;
  return exact_digits(magnitude, sig, digits);
}

// The decimal digits of the largest finite double, an integer of 309
// digits.
constexpr int kLargestDoubleExponent = 308;
const char* largest_double_digits() {
  static const auto digits = [] {
    std::array<char, 400> d{};
    std::to_chars(d.data(), d.data() + d.size(), std::numeric_limits<double>::max(),
                  std::chars_format::fixed, 0);
    return d;
  }();
  return digits.data();
}

// The digits of every number form: those of rounded_digits, except that a
// finite value is never rounded up past the largest finite double, as no
// reader could take such a text back. A value whose rounding would go past
// it takes its digits rounded towards zero, which are then those of the
// largest double itself.
int significant_digits(double magnitude, int sig, char* digits) {
  const int exp10 = rounded_digits(magnitude, sig, digits);
  if (exp10 < kLargestDoubleExponent) return exp10;
  // Past its 309 digits the largest double's expansion is all zeros, and
  // so are those of every value up to it: they round exactly.
  const std::size_t n = std::size_t(std::max(sig, 1));
  if (n <= std::size_t(kLargestDoubleExponent + 1) &&
      std::memcmp(digits, largest_double_digits(), n) > 0)
    std::memcpy(digits, largest_double_digits(), n);
  return exp10;
}

// Writes round(magnitude * 10**power) as a string of decimal digits (possibly
// with leading zeros, at least one digit) into scratch space and returns it.
// `magnitude` is finite and not negative.
std::string_view scaled_integer_digits(double magnitude, int power, Scratch& scratch) {
  if (power >= 0) {
    const std::size_t size = kMaxIntegerDigits + 8 + static_cast<std::size_t>(power);
    char* buf = scratch.get(size);
    const auto res = std::to_chars(buf, buf + size, magnitude, std::chars_format::fixed, power);
    // Drop the decimal point: the digits then stand for the scaled integer.
    char* end = res.ptr;
    if (power > 0) {
      char* point = end - power - 1;
      std::copy(point + 1, end, point);
      --end;
    }
    return {buf, static_cast<std::size_t>(end - buf)};
  }

  // Rounding to a position left of the units digit. Values below 1 round to
  // zero (half a unit there is at least 5). For values of 1 or more, 52
  // decimals show the binary value exactly, so the tie rule can be applied
  // on exact digits.
  const std::size_t drop = static_cast<std::size_t>(-static_cast<long long>(power));
  if (magnitude < 1.0) return "0";
  constexpr int kExactDecimals = 52;
  const std::size_t size = kMaxIntegerDigits + 8 + kExactDecimals;
  char* buf = scratch.get(size);
  const auto res =
      std::to_chars(buf + 1, buf + size, magnitude, std::chars_format::fixed, kExactDecimals);
  char* const digits = buf + 1;  // buf[0] is room for a carry digit
  const char* point = std::find(digits, res.ptr, '.');
  const std::size_t int_len = static_cast<std::size_t>(point - digits);
  if (drop > int_len) return "0";  // below half a unit of the rounding position

  const std::size_t keep = int_len - drop;
  const char first_dropped = digits[keep];
  bool rest_non_zero = false;
  for (const char* p = digits + keep + 1; p != res.ptr; ++p) {
    if (*p != '0' && *p != '.') {
      rest_non_zero = true;
      break;
    }
  }
  const char last_kept = keep > 0 ? digits[keep - 1] : '0';
  const bool round_up = first_dropped > '5' ||
                        (first_dropped == '5' && (rest_non_zero || (last_kept - '0') % 2 == 1));
  if (keep == 0) return round_up ? "1" : "0";
  char* begin = digits;
  if (round_up) {
    std::size_t i = keep;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i > 0) {
      ++digits[i - 1];
    } else {
      *--begin = '1';
    }
  }
  return {begin, static_cast<std::size_t>(digits + keep - begin)};
}

// Fw.d with scale factor k. Appends exactly `width` characters and returns
// true, or appends nothing and returns false when the value does not fit.
bool fixed_field(std::string& out, double value, int width, int decimals, int scale) {
  if (width <= 0 || decimals < 0 || decimals + 1 > width) return false;
  Scratch scratch;
  const std::string_view digits =
      scaled_integer_digits(std::fabs(value), decimals + scale, scratch);

  const std::size_t d = static_cast<std::size_t>(decimals);
  std::string_view int_part =
      digits.size() > d ? digits.substr(0, digits.size() - d) : std::string_view();
  const std::string_view frac_part = digits.size() > d ? digits.substr(digits.size() - d) : digits;
  const std::size_t frac_pad = d - frac_part.size();  // zeros left of a short fraction
  while (!int_part.empty() && int_part.front() == '0') int_part.remove_prefix(1);

  const bool zero = int_part.empty() && frac_part.find_first_not_of('0') == std::string_view::npos;
  const bool minus = std::signbit(value) && !zero;

  const std::size_t needed = (minus ? 1 : 0) + int_part.size() + 1 + d;
  if (needed > static_cast<std::size_t>(width)) return false;
  // A zero integer part gets its 0 only when a column is left for it.
  const bool lead_zero = int_part.empty() && needed < static_cast<std::size_t>(width);
  const std::size_t used = needed + (lead_zero ? 1 : 0);

  put_blanks(out, width - static_cast<int>(used));
  if (minus) out.push_back('-');
  if (lead_zero) out.push_back('0');
  out.append(int_part);
  out.push_back('.');
  out.append(frac_pad, '0');
  out.append(frac_part);
  return true;
}

// Ew.d / Ew.dEe (exp_digits = 0 for the plain form) with scale factor k.
// Always appends exactly `width` characters.
void exponent_field(std::string& out, double value, int width, int decimals, int exp_digits,
                    int scale) {
  if (width <= 0) return;
  if (put_non_finite(out, value, width)) return;

  // Digit layout for the scale factor: `sig` significant digits, `before`
  // of them left of the point, `zeros` zeros between the point and them.
  int sig = 0;
  int before = 0;
  int zeros = 0;
  if (scale <= 0 && scale > -decimals) {
    sig = decimals + scale;
    zeros = -scale;
  } else if (scale > 0 && scale < decimals + 2) {
    sig = decimals + 1;
    before = scale;
  } else {
    put_stars(out, width);  // no digit layout exists for this k and d
    return;
  }

  // The digits and the point alone would not fit: no need to make them.
  if (zeros + sig + 1 > width) {
    put_stars(out, width);
    return;
  }
  const bool zero = value == 0.0;
  const bool minus = std::signbit(value) && !zero;

  Scratch scratch;
  const std::size_t size = static_cast<std::size_t>(sig) + 16;
  char* buf = scratch.get(size);
  int exponent = 0;
  // Significant digits, the point removed.
  std::string_view digits;
  if (zero) {
    std::fill(buf, buf + sig, '0');
    digits = {buf, static_cast<std::size_t>(sig)};
  } else {
    const int exp10 = significant_digits(std::fabs(value), sig, buf);
    digits = {buf, static_cast<std::size_t>(sig)};
    // exp10 belongs to the form d.ddd; the field's form has `before`
    // digits left of the point (0 for 0.ddd, shifted further by zeros).
    exponent = exp10 + 1 - scale;
  }

  // Exponent part: E, sign, digits; past 99 without e the letter gives
  // way to the sign (1.2+100).
  const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  std::array<char, 12> mag_text{};
  const auto mag_res = std::to_chars(mag_text.data(), mag_text.data() + mag_text.size(), magnitude);
  const int mag_len = static_cast<int>(mag_res.ptr - mag_text.data());
  int shown_digits = 0;
  bool letter = true;
  if (exp_digits > 0) {
    if (mag_len > exp_digits) {
      put_stars(out, width);
      return;
    }
    shown_digits = exp_digits;
  } else if (magnitude <= 99) {
    shown_digits = 2;
  } else if (magnitude <= 999) {
    shown_digits = 3;
    letter = false;
  } else {
    put_stars(out, width);
    return;
  }
  const std::size_t exp_len = (letter ? 1u : 0u) + 1u + static_cast<std::size_t>(shown_digits);

  const std::size_t needed = (minus ? 1 : 0) + static_cast<std::size_t>(before) + 1 +
                             static_cast<std::size_t>(zeros + sig - before) + exp_len;
  if (needed > static_cast<std::size_t>(width)) {
    put_stars(out, width);
    return;
  }
  const bool lead_zero = before == 0 && needed < static_cast<std::size_t>(width);
  const std::size_t used = needed + (lead_zero ? 1 : 0);

  put_blanks(out, width - static_cast<int>(used));
  if (minus) out.push_back('-');
  if (lead_zero) out.push_back('0');
  out.append(digits.substr(0, static_cast<std::size_t>(before)));
  out.push_back('.');
  out.append(static_cast<std::size_t>(zeros), '0');
  out.append(digits.substr(static_cast<std::size_t>(before)));
  if (letter) out.push_back('E');
  out.push_back(exponent < 0 ? '-' : '+');
  out.append(static_cast<std::size_t>(shown_digits - mag_len), '0');
  out.append(mag_text.data(), static_cast<std::size_t>(mag_len));
}

template <class Int>
int parse_integer_impl(std::string_view field, Int& value) {
  using Unsigned = std::make_unsigned_t<Int>;
  value = 0;
  std::size_t i = 0;
  const std::size_t n = field.size();
  while (i < n && field[i] == ' ') ++i;
  if (i == n) return 0;  // all blank

  bool negative = false;
  if (field[i] == '+' || field[i] == '-') {
    negative = field[i] == '-';
    ++i;
  }
  const Unsigned limit = negative ? static_cast<Unsigned>(std::numeric_limits<Int>::max()) + 1u
                                  : static_cast<Unsigned>(std::numeric_limits<Int>::max());
  // magnitude * 10 + digit > limit, without a division per digit.
  const Unsigned limit_tens = limit / 10u;
  const Unsigned limit_units = limit % 10u;
  Unsigned magnitude = 0;
  bool any_digit = false;
  for (; i < n; ++i) {
    const char c = field[i];
    if (c == ' ') continue;
    if (c < '0' || c > '9') return 64;
    const auto digit = static_cast<Unsigned>(c - '0');
    if (magnitude > limit_tens || (magnitude == limit_tens && digit > limit_units))
      return 64;  // outside the item's range
    magnitude = static_cast<Unsigned>(magnitude * 10u + digit);
    any_digit = true;
  }
  if (!any_digit) return 64;  // a sign alone
  value = negative ? static_cast<Int>(Unsigned{0} - magnitude) : static_cast<Int>(magnitude);
  return 0;
}

template <class Real>
int parse_real_impl(std::string_view field, int decimals, Real& value) {
  value = 0;
  std::size_t i = 0;
  const std::size_t n = field.size();
  while (i < n && field[i] == ' ') ++i;
  if (i == n) return 0;  // all blank

  // Normalised text: optional '-', significant digits, 'e', exponent.
  Scratch scratch;
  const std::size_t size = n + 32;
  char* const text = scratch.get(size);
  char* p = text;

  bool negative = false;
  if (field[i] == '+' || field[i] == '-') {
    negative = field[i] == '-';
    ++i;
  }
  if (negative) *p++ = '-';
  char* const digits_begin = p;

  bool any_digit = false;
  bool point = false;
  long long fraction_digits = 0;
  for (; i < n; ++i) {
    const char c = field[i];
    if (c == ' ') continue;
    if (c >= '0' && c <= '9') {
      any_digit = true;
      if (point) ++fraction_digits;
      if (c == '0' && p == digits_begin) continue;  // leading zeros carry no value
      *p++ = c;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any_digit) return 64;
  // Without a point the point is implied `decimals` digits from the right.
  if (!point) fraction_digits = decimals;

  constexpr long long kExponentCap = 1'000'000'000LL;  // far beyond any representable value
  long long exponent = 0;
  if (i < n) {
    const char c = field[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      ++i;
      while (i < n && field[i] == ' ') ++i;
    } else if (c != '+' && c != '-') {
      return 64;
    }
    bool exp_negative = false;
    if (i < n && (field[i] == '+' || field[i] == '-')) {
      exp_negative = field[i] == '-';
      ++i;
    }
    bool exp_digit = false;
    for (; i < n; ++i) {
      const char e = field[i];
      if (e == ' ') continue;
      if (e < '0' || e > '9') return 64;
      exp_digit = true;
      exponent = std::min(exponent * 10 + (e - '0'), kExponentCap);
    }
    if (!exp_digit) return 64;
    if (exp_negative) exponent = -exponent;
  }

  const std::size_t significant = static_cast<std::size_t>(p - digits_begin);
  if (significant == 0) {
    value = negative ? -Real(0) : Real(0);
    return 0;
  }
  const long long exp10 = exponent - fraction_digits;
  if constexpr (std::is_same_v<Real, double>) {
    // Up to 15 digits are an exact integer in a double, and so is every
    // power of ten up to 1e22: one multiplication or division of the two
    // is then correctly rounded, as the general conversion below would be.
    static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (significant <= 15 && exp10 >= -22 && exp10 <= 22) {
      std::int64_t whole = 0;
      for (const char* d = digits_begin; d != p; ++d) whole = whole * 10 + (*d - '0');
      double v = static_cast<double>(whole);
      v = exp10 < 0 ? v / kExactPowers[-exp10] : v * kExactPowers[exp10];
      value = negative ? -v : v;
      return 0;
    }
  }
  *p++ = 'e';
  p = std::to_chars(p, text + size, exp10).ptr;

  Real parsed{};
  const auto res = std::from_chars(text, p, parsed, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Decimal exponent of the leading digit decides: too large for the
    // type is not a number of it; too small rounds to zero.
    if (static_cast<long long>(significant) - 1 + exp10 >= 0) return 64;
    value = negative ? -Real(0) : Real(0);
    return 0;
  }
  if (res.ec != std::errc() || res.ptr != p) return 64;
  value = parsed;
  return 0;
}

}  // namespace

void put_integer(std::string& out, std::int64_t value, int width, int min_digits) {
  if (width < 0) return;
  const bool negative = value < 0;
  std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                     : static_cast<std::uint64_t>(value);
  // The digits, written backwards from the end of a small buffer.
  char digits[24];
  char* const digits_end = digits + sizeof digits;
  char* p = digits_end;
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  const int digit_count = static_cast<int>(digits_end - p);
  const int zeros = min_digits > digit_count ? min_digits - digit_count : 0;
  const int used = (negative ? 1 : 0) + zeros + digit_count;
  if (width > 0 && used > width) {
    put_stars(out, width);
    return;
  }
  // I0 takes exactly the sign and the digits; Iw right-justifies them.
  const std::size_t field = width == 0 ? static_cast<std::size_t>(used)
                                       : static_cast<std::size_t>(width);
  const std::size_t at = out.size();
  out.resize(at + field, ' ');
  char* f = out.data() + at + (field - static_cast<std::size_t>(used));
  if (negative) *f++ = '-';
  std::fill(f, f + zeros, '0');
  std::copy(p, digits_end, f + zeros);
}

void put_fixed(std::string& out, double value, int width, int decimals, int scale) {
  if (width <= 0) return;
  if (put_non_finite(out, value, width)) return;
  if (!fixed_field(out, value, width, decimals, scale)) put_stars(out, width);
}

void put_exponent(std::string& out, double value, int width, int decimals, int exp_digits,
                  int scale) {
  exponent_field(out, value, width, decimals, exp_digits, scale);
}

void put_scientific(std::string& out, double value, int width, int decimals, int exp_digits) {
  // One digit before the point and d after is exactly the 1P exponent form.
  exponent_field(out, value, width, decimals, exp_digits, 1);
}

void put_general(std::string& out, double value, int width, int decimals, int exp_digits,
                 int scale) {
  if (width <= 0) return;
  if (put_non_finite(out, value, width)) return;
  // No significant digit to classify by; or more of them than the field
  // holds in either form, with the point.
  if (decimals < 1 || decimals + 1 > width) {
    put_stars(out, width);
    return;
  }
  const int trailing = exp_digits > 0 ? exp_digits + 2 : 4;

  int shown_decimals = 0;
  if (value == 0.0) {
    shown_decimals = decimals - 1;
  } else {
    // Classify by the magnitude rounded to d significant digits.
    Scratch scratch;
    const std::size_t size = static_cast<std::size_t>(decimals) + 16;
    char* buf = scratch.get(size);
    const int exp10 = significant_digits(std::fabs(value), decimals, buf);
    if (exp10 < -1 || exp10 >= decimals) {
      exponent_field(out, value, width, decimals, exp_digits, scale);
      return;
    }
    const int int_digits = exp10 >= 0 ? exp10 + 1 : 0;
    shown_decimals = decimals - int_digits;
    // The d significant digits just found are the digits of the fixed form
    // too: it rounds at the same decimal place. Lay them out directly.
    const std::size_t d = static_cast<std::size_t>(decimals);
    const bool minus = std::signbit(value);
    const std::size_t needed = (minus ? 1 : 0) + static_cast<std::size_t>(int_digits) + 1 +
                               static_cast<std::size_t>(shown_decimals);
    const int fixed_width = width - trailing;
    if (fixed_width <= 0 || needed > static_cast<std::size_t>(fixed_width)) {
      put_stars(out, width);
      return;
    }
    const bool lead_zero = int_digits == 0 && needed < static_cast<std::size_t>(fixed_width);
    const std::size_t used = needed + (lead_zero ? 1 : 0);
    // The whole field at once: blanks, sign, digits around the point, the
    // blanks that stand for the exponent.
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(width), ' ');
    char* f = out.data() + at + (static_cast<std::size_t>(fixed_width) - used);
    if (minus) *f++ = '-';
    if (lead_zero) *f++ = '0';
    for (std::size_t k = 0; k < static_cast<std::size_t>(int_digits); ++k) *f++ = buf[k];
    *f++ = '.';
    for (std::size_t k = static_cast<std::size_t>(int_digits); k < d; ++k) *f++ = buf[k];
    return;
  }
  // Fixed form: the scale factor does not apply.
  if (fixed_field(out, value, width - trailing, shown_decimals, 0)) {
    put_blanks(out, trailing);
  } else {
    put_stars(out, width);
  }
}

void put_packed_exponent(std::string& out, double value, int width) {
  if (width <= 0) return;
  if (put_non_finite(out, value, width)) return;
  const bool zero = value == 0.0;
  const bool minus = std::signbit(value) && !zero;
  const double magnitude = std::fabs(value);
  // Beside the digits: the sign, the point, the exponent's sign and at
  // least one exponent digit. More than 17 digits tell no double apart.
  constexpr int kMostDigits = 17;
  const int room = width - (minus ? 1 : 0) - 3;
  if (room < 1) {
    put_stars(out, width);
    return;
  }
  const int most = std::min(kMostDigits, room);
  auto exponent_length = [](int e) {
    const unsigned m = static_cast<unsigned>(e < 0 ? -e : e);
    return m < 10 ? 1 : m < 100 ? 2 : 3;
  };
  // The value's digits rounded to k significant digits, and the exponent
  // of the first one (which a carry may raise).
  char digits[kMostDigits];
  auto round_to = [&](int k) {
    if (zero) {
      std::fill(digits, digits + k, '0');
      return 0;
    }
    return significant_digits(magnitude, k, digits);
  };
  // For each count p of digits before the point (0 to the digits there
  // are), the most digits that fit: the exponent is the first digit's less
  // p - 1.
  std::array<int, kMostDigits + 1> fitting{};
  for (int k = most; k >= 1; --k) {
    const int exp10 = round_to(k);
    for (int p = 0; p <= k; ++p)
      if (fitting[std::size_t(p)] == 0 && exponent_length(exp10 - p + 1) <= room + 1 - k)
        fitting[std::size_t(p)] = k;
  }
  const int best = *std::max_element(fitting.begin(), fitting.end());
  if (best == 0) {
    put_stars(out, width);
    return;
  }
  // The digits the best layout keeps, without the zeros that end them:
  // one digit before the point holds them too, unless it holds fewer.
  round_to(best);
  int kept = best;
  while (kept > 1 && digits[kept - 1] == '0') --kept;
  int p = 1;
  if (fitting[1] < kept) {
    // Else the best layout nearest to one digit before the point.
    p = -1;
    for (int q = 0; q <= kMostDigits; ++q)
      if (fitting[std::size_t(q)] == best && (p < 0 || std::abs(q - 1) < std::abs(p - 1))) p = q;
  }
  const int k = fitting[std::size_t(p)];
  const int exp10 = round_to(k);
  const int exponent = exp10 - p + 1;
  const unsigned e = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  std::array<char, 12> e_text{};
  const auto e_end = std::to_chars(e_text.data(), e_text.data() + e_text.size(), e).ptr;
  const int used = (minus ? 1 : 0) + k + 2 + static_cast<int>(e_end - e_text.data());
  put_blanks(out, width - used);
  if (minus) out.push_back('-');
  out.append(digits, static_cast<std::size_t>(p));
  out.push_back('.');
  out.append(digits + p, static_cast<std::size_t>(k - p));
  out.push_back(exponent < 0 ? '-' : '+');
  out.append(e_text.data(), e_end);
}

void put_free_real4(std::string& out, float value) {
  // Zero takes the exponent form here, unlike G editing of zero.
  if (value == 0.0f) {
    exponent_field(out, 0.0, 15, 7, 2, 1);
  } else {
    put_general(out, static_cast<double>(value), 15, 7, 2, 1);
  }
}

void put_free_real8(std::string& out, double value) {
  if (value == 0.0) {
    exponent_field(out, 0.0, 24, 15, 3, 1);
  } else {
    put_general(out, value, 24, 15, 3, 1);
  }
}

int parse_integer(std::string_view field, std::int32_t& value) {
  return parse_integer_impl(field, value);
}

int parse_integer(std::string_view field, std::int64_t& value) {
  return parse_integer_impl(field, value);
}

int parse_real(std::string_view field, int decimals, double& value) {
  return parse_real_impl(field, decimals, value);
}

int parse_real(std::string_view field, int decimals, float& value) {
  return parse_real_impl(field, decimals, value);
}

}  // namespace rada::io::fmt
