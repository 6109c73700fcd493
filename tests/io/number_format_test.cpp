// Number forms of the fixed-column record engine: every expected field below
// was worked out by hand from the field rules, digit by digit.

#include "io/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <random>
#include <cstdint>
#include <limits>
#include <string>

namespace fmt = rada::io::fmt;

namespace {

// Output functions append; a marker in front checks that they leave what is
// already in the string alone and add exactly the field.
constexpr const char* kMarker = "|";

// ---------------------------------------------------------------------------
// Integer output: Iw, Iw.m, I0.

struct IntegerOutputCase {
  std::int64_t value;
  int width;
  int min_digits;
  const char* expected;
};

constexpr IntegerOutputCase kIntegerOutput[] = {
    {123456, 5, -1, "*****"},
    {-12, 3, -1, "-12"},
    {-123, 3, -1, "***"},
    {-123, 4, -1, "-123"},
    {0, 8, -1, "       0"},
    {2147483647, 12, -1, "  2147483647"},
    {std::numeric_limits<std::int64_t>::min(), 20, -1, "-9223372036854775808"},
    {std::numeric_limits<std::int64_t>::min(), 19, -1, "*******************"},
    {42, 5, 5, "00042"},
    {-7, 6, 4, " -0007"},
    {-7, 4, 4, "****"},
    {123456, 5, 3, "*****"},
    {-42, 0, -1, "-42"},
    {0, 0, -1, "0"},
    {9876543210, 0, -1, "9876543210"},
};

TEST(NumberFormatOutput, IntegerFields) {
  for (const auto& c : kIntegerOutput) {
    std::string out = kMarker;
    fmt::put_integer(out, c.value, c.width, c.min_digits);
    EXPECT_EQ(out, std::string(kMarker) + c.expected)
        << "value " << c.value << " width " << c.width << " min digits " << c.min_digits;
  }
}

// ---------------------------------------------------------------------------
// Real output: F, E, ES, G with widths, decimals, exponent digits and scale.

enum class Form { Fixed, Exponent, Scientific, General };

struct RealOutputCase {
  const char* what;
  Form form;
  double value;
  int width;
  int decimals;
  int exp_digits;
  int scale;
  const char* expected;
};

std::string format(const RealOutputCase& c) {
  std::string out = kMarker;
  switch (c.form) {
    case Form::Fixed:
      fmt::put_fixed(out, c.value, c.width, c.decimals, c.scale);
      break;
    case Form::Exponent:
      fmt::put_exponent(out, c.value, c.width, c.decimals, c.exp_digits, c.scale);
      break;
    case Form::Scientific:
      fmt::put_scientific(out, c.value, c.width, c.decimals, c.exp_digits);
      break;
    case Form::General:
      fmt::put_general(out, c.value, c.width, c.decimals, c.exp_digits, c.scale);
      break;
  }
  return out;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const RealOutputCase kFixedOutput[] = {
    {"F16.8 of 123.456", Form::Fixed, 123.456, 16, 8, 0, 0, "    123.45600000"},
    {"F8.5 of -0.12345", Form::Fixed, -0.12345, 8, 5, 0, 0, "-0.12345"},
    {"F7.5 drops the 0 for the sign", Form::Fixed, -0.12345, 7, 5, 0, 0, "-.12345"},
    {"F6.5 too narrow", Form::Fixed, -0.12345, 6, 5, 0, 0, "******"},
    {"F3.1 positive gets its 0", Form::Fixed, 0.25, 3, 1, 0, 0, "0.2"},
    {"F2.1 no column for the 0", Form::Fixed, 0.25, 2, 1, 0, 0, ".2"},
    {"F4.1 tie to even down", Form::Fixed, 1.25, 4, 1, 0, 0, " 1.2"},
    {"F4.1 tie to even up", Form::Fixed, 1.75, 4, 1, 0, 0, " 1.8"},
    {"F16.0 tie 2.5", Form::Fixed, 2.5, 16, 0, 0, 0, "              2."},
    {"F16.0 tie 3.5", Form::Fixed, 3.5, 16, 0, 0, 0, "              4."},
    {"F4.1 of -0.04 has no minus", Form::Fixed, -0.04, 4, 1, 0, 0, " 0.0"},
    {"F6.2 of -0.004 has no minus", Form::Fixed, -0.004, 6, 2, 0, 0, "  0.00"},
    {"F5.1 of -0.0", Form::Fixed, -0.0, 5, 1, 0, 0, "  0.0"},
    {"F5.1 carry fills the field", Form::Fixed, 99.96, 5, 1, 0, 0, "100.0"},
    {"F4.1 carry overflows", Form::Fixed, 99.96, 4, 1, 0, 0, "****"},
    {"F10.3 of 1e300", Form::Fixed, 1e300, 10, 3, 0, 0, "**********"},
    {"F9.0 of -1234567", Form::Fixed, -1234567.0, 9, 0, 0, 0, "-1234567."},
    {"F8.0 of -1234567 too narrow", Form::Fixed, -1234567.0, 8, 0, 0, 0, "********"},
    {"1P,F8.2 of 1.5", Form::Fixed, 1.5, 8, 2, 0, 1, "   15.00"},
    {"2P,F8.2 of 1.5", Form::Fixed, 1.5, 8, 2, 0, 2, "  150.00"},
    // 0.15 is stored just below 0.15; multiplying by 10 in binary would give
    // exactly 1.5 and round to 2.
    {"1P,F3.0 of 0.15 from exact digits", Form::Fixed, 0.15, 3, 0, 0, 1, " 1."},
    {"-1P,F5.1 of 12.5 tie", Form::Fixed, 12.5, 5, 1, 0, -1, "  1.2"},
    {"-3P,F6.1 of 12345", Form::Fixed, 12345.0, 6, 1, 0, -3, "  12.3"},
    {"-3P,F6.1 of 12250 tie down", Form::Fixed, 12250.0, 6, 1, 0, -3, "  12.2"},
    {"-3P,F6.1 of 12350 tie up", Form::Fixed, 12350.0, 6, 1, 0, -3, "  12.4"},
    {"-3P,F6.1 of -99960 carry", Form::Fixed, -99960.0, 6, 1, 0, -3, "-100.0"},
    {"-2P,F4.0 of 49 rounds to 0", Form::Fixed, 49.0, 4, 0, 0, -2, "  0."},
    {"-2P,F4.0 of 50 tie to even 0", Form::Fixed, 50.0, 4, 0, 0, -2, "  0."},
    {"-2P,F4.0 of 150 tie to even 2", Form::Fixed, 150.0, 4, 0, 0, -2, "  2."},
};

TEST(NumberFormatOutput, FixedFields) {
  for (const auto& c : kFixedOutput) {
    EXPECT_EQ(format(c), std::string(kMarker) + c.expected) << c.what;
  }
}

const RealOutputCase kExponentOutput[] = {
    {"E16.8 of 123.456", Form::Exponent, 123.456, 16, 8, 0, 0, "  0.12345600E+03"},
    {"E16.8 of -123.456", Form::Exponent, -123.456, 16, 8, 0, 0, " -0.12345600E+03"},
    {"E16.8 of 0", Form::Exponent, 0.0, 16, 8, 0, 0, "  0.00000000E+00"},
    {"E10.3 of -0.0", Form::Exponent, -0.0, 10, 3, 0, 0, " 0.000E+00"},
    {"E15.8 of 123.456", Form::Exponent, 123.456, 15, 8, 0, 0, " 0.12345600E+03"},
    {"E14.8 exactly fits with the 0", Form::Exponent, 123.456, 14, 8, 0, 0, "0.12345600E+03"},
    {"E13.8 leaves out the 0", Form::Exponent, 123.456, 13, 8, 0, 0, ".12345600E+03"},
    {"E12.8 too narrow", Form::Exponent, 123.456, 12, 8, 0, 0, "************"},
    {"E9.2 tie to even", Form::Exponent, 0.125, 9, 2, 0, 0, " 0.12E+00"},
    {"E9.2 tie to even up", Form::Exponent, 0.375, 9, 2, 0, 0, " 0.38E+00"},
    {"E12.4 carry into the exponent", Form::Exponent, 9.99996, 12, 4, 0, 0, "  0.1000E+02"},
    {"E16.8 of 1e-120 drops the letter", Form::Exponent, 1.0e-120, 16, 8, 0, 0, "  0.10000000-119"},
    {"E10.3 exponent -99 keeps the letter", Form::Exponent, 1.0e-100, 10, 3, 0, 0, " 0.100E-99"},
    {"E10.3 exponent 100 drops it", Form::Exponent, 1.0e99, 10, 3, 0, 0, " 0.100+100"},
    {"1P,E12.5 of -0.000123", Form::Exponent, -0.000123, 12, 5, 0, 1, "-1.23000E-04"},
    {"1P,E12.5 of 123.456", Form::Exponent, 123.456, 12, 5, 0, 1, " 1.23456E+02"},
    {"1P,E8.1 of 123", Form::Exponent, 123.0, 8, 1, 0, 1, " 1.2E+02"},
    {"1P,E8.1 of -123", Form::Exponent, -123.0, 8, 1, 0, 1, "-1.2E+02"},
    {"1P,E8.1 of 1.2e100", Form::Exponent, 1.2e100, 8, 1, 0, 1, " 1.2+100"},
    {"1P,E7.1 of -123 too narrow", Form::Exponent, -123.0, 7, 1, 0, 1, "*******"},
    {"2P,E12.4 of 123.456", Form::Exponent, 123.456, 12, 4, 0, 2, "  12.346E+01"},
    {"-2P,E12.4 of 123.456", Form::Exponent, 123.456, 12, 4, 0, -2, "  0.0012E+05"},
    {"-4P,E12.4 has no digit layout", Form::Exponent, 123.456, 12, 4, 0, -4, "************"},
    {"6P,E12.4 has no digit layout", Form::Exponent, 123.456, 12, 4, 0, 6, "************"},
    {"E8.2E1 of 123", Form::Exponent, 123.0, 8, 2, 1, 0, " 0.12E+3"},
    {"E9.3E1 of 1e10 overflows", Form::Exponent, 1.0e10, 9, 3, 1, 0, "*********"},
    {"E10.3E3 of 1e10", Form::Exponent, 1.0e10, 10, 3, 3, 0, "0.100E+011"},
    {"E10.3E3 of 0", Form::Exponent, 0.0, 10, 3, 3, 0, "0.000E+000"},
    {"ES16.8 of 123.456", Form::Scientific, 123.456, 16, 8, 0, 0, "  1.23456000E+02"},
    {"ES16.8 of 0.5", Form::Scientific, 0.5, 16, 8, 0, 0, "  5.00000000E-01"},
    {"ES14.7 of 12.345", Form::Scientific, 12.345, 14, 7, 0, 0, " 1.2345000E+01"},
    {"ES9.2 of -0.0", Form::Scientific, -0.0, 9, 2, 0, 0, " 0.00E+00"},
    {"ES8.1 carry", Form::Scientific, 9.96, 8, 1, 0, 0, " 1.0E+01"},
    {"ES7.1 of -9.96 too narrow", Form::Scientific, -9.96, 7, 1, 0, 0, "*******"},
    {"ES11.3E3 of 1e-5", Form::Scientific, 1.0e-5, 11, 3, 3, 0, " 1.000E-005"},
    // Far more digits than columns: asterisks at once, no digits made.
    {"E12.99999999", Form::Exponent, 1.5, 12, 99999999, 0, 0, "************"},
    {"ES12.99999999", Form::Scientific, 1.5, 12, 99999999, 0, 0, "************"},
};

TEST(NumberFormatOutput, ExponentAndScientificFields) {
  for (const auto& c : kExponentOutput) {
    EXPECT_EQ(format(c), std::string(kMarker) + c.expected) << c.what;
  }
}

const RealOutputCase kGeneralOutput[] = {
    {"G13.6 of 0", Form::General, 0.0, 13, 6, 0, 0, "  0.00000    "},
    {"G13.6 of -0.0", Form::General, -0.0, 13, 6, 0, 0, "  0.00000    "},
    {"G13.6 of 1.0", Form::General, 1.0, 13, 6, 0, 0, "  1.00000    "},
    {"G13.6 of 123.456", Form::General, 123.456, 13, 6, 0, 0, "  123.456    "},
    {"G13.6 of -123.456", Form::General, -123.456, 13, 6, 0, 0, " -123.456    "},
    {"1P,G13.6 fixed form ignores the scale", Form::General, 123.456, 13, 6, 0, 1, "  123.456    "},
    {"G13.6 of 999999.4 stays fixed", Form::General, 999999.4, 13, 6, 0, 0, "  999999.    "},
    {"G13.6 of 999999.7 rounds up to 1e6", Form::General, 999999.7, 13, 6, 0, 0, " 0.100000E+07"},
    {"G13.6 of 9.9999996 gains an integer digit", Form::General, 9.9999996, 13, 6, 0, 0,
     "  10.0000    "},
    {"G13.6 of 0.09999996 rounds up to 0.1", Form::General, 0.09999996, 13, 6, 0, 0,
     " 0.100000    "},
    {"G13.6 of 0.09999994 stays below 0.1", Form::General, 0.09999994, 13, 6, 0, 0,
     " 0.999999E-01"},
    {"G13.6 of 1e7", Form::General, 1.0e7, 13, 6, 0, 0, " 0.100000E+08"},
    {"G13.6 of 0.05", Form::General, 0.05, 13, 6, 0, 0, " 0.500000E-01"},
    {"1P,G13.6 of 1e7 applies the scale", Form::General, 1.0e7, 13, 6, 0, 1, " 1.000000E+07"},
    {"G12.6E1 of 123.456", Form::General, 123.456, 12, 6, 1, 0, "  123.456   "},
    {"G12.4E3 of 1e-5", Form::General, 1.0e-5, 12, 4, 3, 0, " 0.1000E-004"},
    {"G20.10 of 1.5", Form::General, 1.5, 20, 10, 0, 0, "     1.500000000    "},
    {"G10.6 fixed part too narrow", Form::General, 123.456, 10, 6, 0, 0, "**********"},
    {"G12.99999999", Form::General, 1.5, 12, 99999999, 0, 0, "************"},
};

TEST(NumberFormatOutput, GeneralFields) {
  for (const auto& c : kGeneralOutput) {
    EXPECT_EQ(format(c), std::string(kMarker) + c.expected) << c.what;
  }
}

// Within its fixed range, Gw.d is Fw-n.d-k followed by n blanks (n = 4, or
// e + 2), k the digits before the point of the value rounded to d
// significant digits; the C library's rounding tells that range here.
TEST(NumberFormatOutput, GeneralFieldsInTheFixedRangeAreFixedFields) {
  std::mt19937_64 random(42);
  struct Spec {
    int width, decimals, exp_digits;
  } specs[] = {{15, 7, 2}, {24, 15, 3}, {13, 6, 0}, {10, 3, 0}, {8, 5, 1}, {12, 7, 0}, {13, 7, 0}};
  for (int round = 0; round < 100000; ++round) {
    const Spec& sp = specs[random() % std::size(specs)];
    const double magnitude = std::pow(10.0, double(random() % 12) - 3.0);
    double value = magnitude * (double(random() % 1000000) / 100000.0);
    if (random() % 2) value = -value;
    if (random() % 3 == 0) value = double(float(value));  // the free form's 4-byte reals
    if (value == 0.0) continue;
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.*e", sp.decimals - 1, std::fabs(value));
    const int exp10 = std::atoi(std::strchr(rounded, 'e') + 1);
    if (exp10 < -1 || exp10 >= sp.decimals) continue;  // the exponent form
    const int trailing = sp.exp_digits > 0 ? sp.exp_digits + 2 : 4;
    std::string expected;
    fmt::put_fixed(expected, value, sp.width - trailing, sp.decimals - (exp10 >= 0 ? exp10 + 1 : 0));
    if (expected.find('*') != std::string::npos)
      expected = std::string(std::size_t(sp.width), '*');
    else
      expected.append(std::size_t(trailing), ' ');
    std::string general;
    fmt::put_general(general, value, sp.width, sp.decimals, sp.exp_digits, 1);
    ASSERT_EQ(general, expected) << value << " G" << sp.width << "." << sp.decimals;
  }
}

// The digits of every exponent field are the value's, correctly rounded:
// the C library's %e gives the same digits and exponent. Values of every
// kind: 4-byte reals (the free form's), doubles, values next to powers of
// two and of ten, exact ties of the short forms.
TEST(NumberFormatOutput, ExponentFieldDigitsAreTheCorrectlyRoundedDigits) {
  std::mt19937_64 random(2026);
  auto sample = [&random](int round) -> double {
    switch (round % 5) {
      case 0: {  // any finite 4-byte real
        std::uint32_t bits = std::uint32_t(random());
        float f;
        std::memcpy(&f, &bits, 4);
        return std::isfinite(f) ? double(f) : 1.0;
      }
      case 1: {  // any finite double
        std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, 8);
        return std::isfinite(v) ? v : 1.0;
      }
      case 2:  // next to a power of two
        return std::nextafter(std::ldexp(1.0, int(random() % 400) - 200),
                              random() % 2 ? 0.0 : 1e300);
      case 3: {  // a power of ten, or next to one, as a 4-byte real or a double
        const double p = std::pow(10.0, double(random() % 70) - 35);
        switch (random() % 4) {
          case 0: return double(float(p));
          case 1: return double(std::nextafter(float(p), random() % 2 ? 0.0f : 1e30f));
          case 2: return p;
          default: return std::nextafter(p, random() % 2 ? 0.0 : 1e300);
        }
      }
      default:  // few digits, many of them ties when cut short
        return double(std::int64_t(random() % 2000001) - 1000000) *
               std::pow(10.0, double(random() % 30) - 15) / 2.0;
    }
  };
  for (int round = 0; round < 400000; ++round) {
    const double v = sample(round);
    if (v == 0.0) continue;
    const int d = 1 + int(random() % 19);
    std::string field;
    fmt::put_exponent(field, v, 60, d, 3, 1);  // 1P: d + 1 significant digits
    std::string digits;
    int exponent = 0;
    const std::size_t e = field.find('E');
    for (std::size_t k = 0; k < e; ++k)
      if (field[k] >= '0' && field[k] <= '9') digits.push_back(field[k]);
    exponent = std::atoi(field.c_str() + e + 1);
    char c[128];
    std::snprintf(c, sizeof c, "%.*e", d, std::fabs(v));
    std::string expected;
    const char* ce = std::strchr(c, 'e');
    for (const char* p = c; p != ce; ++p)
      if (*p != '.') expected.push_back(*p);
    // The field's exponent belongs to the form d.ddd, as %e's does.
    ASSERT_EQ(digits, expected) << v << " E60." << d;
    ASSERT_EQ(exponent, std::atoi(ce + 1)) << v << " E60." << d;
  }
}

// Next to the largest finite double (1.7976931348623157E+308): a rounding
// that would go past it goes towards zero instead, so that every text reads
// back as a finite number; roundings below it are as ever.
constexpr double kMax = std::numeric_limits<double>::max();
const RealOutputCase kLargestOutput[] = {
    {"1P,E8.1 of the largest double", Form::Exponent, kMax, 8, 1, 0, 1, " 1.7+308"},
    {"1P,E8.1 of its negative", Form::Exponent, -kMax, 8, 1, 0, 1, "-1.7+308"},
    {"1P,E8.1 of 1.76e308", Form::Exponent, 1.76e308, 8, 1, 0, 1, " 1.7+308"},
    {"1P,E8.1 of 1.74e308", Form::Exponent, 1.74e308, 8, 1, 0, 1, " 1.7+308"},
    {"1P,E8.1 of 1.66e308 rounds up below it", Form::Exponent, 1.66e308, 8, 1, 0, 1, " 1.7+308"},
    {"1P,E8.1 of 9.96e307 carries as ever", Form::Exponent, 9.96e307, 8, 1, 0, 1, " 1.0+308"},
    {"E10.3 of the largest double", Form::Exponent, kMax, 10, 3, 0, 0, " 0.179+309"},
    {"1P,E11.4 of the largest double", Form::Exponent, kMax, 11, 4, 0, 1, " 1.7976+308"},
    {"ES14.7 of the largest double rounds down anyway", Form::Scientific, kMax, 14, 7, 0, 0,
     " 1.7976931+308"},
    {"G10.3 of the largest double", Form::General, kMax, 10, 3, 0, 0, " 0.179+309"},
};

TEST(NumberFormatOutput, NeverRoundedPastTheLargestDouble) {
  for (const auto& c : kLargestOutput) {
    EXPECT_EQ(format(c), std::string(kMarker) + c.expected) << c.what;
  }
  std::string out;
  fmt::put_free_real8(out, kMax);
  EXPECT_EQ(out, "  1.797693134862315E+308");
  double back = 0.0;
  EXPECT_EQ(fmt::parse_real(out, 0, back), 0);
  EXPECT_EQ(back, 1.797693134862315E+308);
}

// The exponent form with the most digits in w columns: one digit before
// the point where that keeps as many digits as any layout, the point moved
// where that saves an exponent digit for one more significant digit.
struct PackedCase {
  double value;
  int width;
  const char* expected;
};

const PackedCase kPacked[] = {
    {12345678.0, 8, "1.2346+7"},
    {-1234567.0, 8, "-1.235+6"},
    {9999999.5, 8, "1.0000+7"},  // 9.9999995E6 carries into the next decade
    {99999999.0, 8, "1.0000+8"},
    {-2.5e7, 8, "-2.500+7"},
    {3.0e-12, 8, "3.000-12"},
    {9.99e-10, 8, "9.990-10"},
    {1.0e-100, 8, "1.00-100"},
    // Two or three digits, which any layout holds: one digit before the
    // point, though a moved point would hold one digit more.
    {1.5e10, 8, "1.500+10"},
    {-9.99e-10, 8, "-9.99-10"},
    // Five digits in place of four (or four in place of three): the point
    // moved right gives the exponent one digit less, moved left the same
    // for a negative exponent.
    {1.2345e10, 8, "12.345+9"},
    {-1.23456e10, 8, "-12.35+9"},
    {123456789012.0, 8, "123.46+9"},
    {9.9994e-10, 8, ".99994-9"},
    {-9.9876e-10, 8, "-.9988-9"},
    {1.2346e-100, 8, ".1235-99"},
    // Never past the largest double: 1.797693E308 would round to 1.80+308.
    {1.797693e308, 8, "1.79+308"},
    {kMax, 8, "1.79+308"},
    {-kMax, 8, "-1.7+308"},
    {std::numeric_limits<double>::denorm_min(), 8, "4.94-324"},
    // Other widths, right-justified; asterisks where no layout fits.
    {12345678.0, 12, "1.23456780+7"},
    {1.0, 4, "1.+0"},
    {-1.0, 4, "****"},
    {0.0, 8, "0.0000+0"},
    {kInf, 8, "Infinity"},
};

TEST(NumberFormatOutput, PackedExponentKeepsTheMostDigits) {
  for (const auto& c : kPacked) {
    std::string out = kMarker;
    fmt::put_packed_exponent(out, c.value, c.width);
    EXPECT_EQ(out, std::string(kMarker) + c.expected) << c.value << " in " << c.width;
  }
}

// Any finite double in 8 columns: the text holds 8 characters, reads back
// as a finite number within half a unit of its last digit (a whole unit
// where the largest double stopped the rounding), and keeps at least the
// digits of the layout with one digit before the point.
TEST(NumberFormatOutput, PackedExponentReadsBackWithinHalfItsLastDigit) {
  std::mt19937_64 random(32);
  for (int round = 0; round < 200000; ++round) {
    std::uint64_t bits = random();
    double v;
    std::memcpy(&v, &bits, 8);
    if (!std::isfinite(v) || v == 0.0 || std::fabs(v) < std::numeric_limits<double>::min())
      continue;
    std::string text;
    fmt::put_packed_exponent(text, v, 8);
    ASSERT_EQ(text.size(), 8u) << v;
    double back = 0.0;
    ASSERT_EQ(fmt::parse_real(text, 0, back), 0) << v << " " << text;
    ASSERT_TRUE(std::isfinite(back)) << v << " " << text;
    // The digits shown, those after the point, and the exponent.
    const std::size_t point = text.find('.');
    const std::size_t sign = text.find_first_of("+-", point);
    ASSERT_NE(point, std::string::npos) << text;
    ASSERT_NE(sign, std::string::npos) << text;
    int digits = 0;
    for (std::size_t k = 0; k < sign; ++k) digits += text[k] >= '0' && text[k] <= '9';
    const int after = int(sign - point - 1);
    const int exponent = std::atoi(text.c_str() + sign);
    const double unit = std::pow(10.0, double(exponent - after));
    const bool stopped = std::fabs(v) >= std::numeric_limits<double>::max() - 0.5 * unit;
    EXPECT_LE(std::fabs(back - v), (stopped ? 1.0 : 0.5) * unit * (1 + 1e-9)) << v << " " << text;
    // One digit before the point: 8 columns less the sign, the point and
    // the exponent's sign and digits.
    const int e10 = std::abs(int(std::floor(std::log10(std::fabs(v)))));
    const int plain = 8 - (v < 0 ? 1 : 0) - 2 - (e10 >= 100 ? 3 : e10 >= 10 ? 2 : 1);
    EXPECT_GE(digits, plain - 1) << v << " " << text;  // a carry may take the exponent a digit
  }
}

// Values without digits are written as words, asterisks when too narrow.
const RealOutputCase kNonFiniteOutput[] = {
    {"F10.3 of +inf", Form::Fixed, kInf, 10, 3, 0, 0, "  Infinity"},
    {"F5.1 of -inf", Form::Fixed, -kInf, 5, 1, 0, 0, " -Inf"},
    {"E3.1 of -inf", Form::Exponent, -kInf, 3, 1, 0, 0, "***"},
    {"G13.6 of NaN", Form::General, kNaN, 13, 6, 0, 0, "          NaN"},
    {"ES2.1 of NaN", Form::Scientific, kNaN, 2, 1, 0, 0, "**"},
};

TEST(NumberFormatOutput, NonFiniteValues) {
  for (const auto& c : kNonFiniteOutput) {
    EXPECT_EQ(format(c), std::string(kMarker) + c.expected) << c.what;
  }
}

// ---------------------------------------------------------------------------
// Free-form number fields.

struct Free4Case {
  float value;
  const char* expected;
};

const Free4Case kFree4[] = {
    {1.0f, "   1.000000    "},
    {123.456f, "   123.4560    "},
    {-2.5f, "  -2.500000    "},
    {0.1f, "  0.1000000    "},
    {9999999.0f, "   9999999.    "},
    {1.0e7f, "  1.0000000E+07"},
    {0.001f, "  1.0000000E-03"},
    {0.0f, "  0.0000000E+00"},
    {-0.0f, "  0.0000000E+00"},
    {std::numeric_limits<float>::max(), "  3.4028235E+38"},
    {std::numeric_limits<float>::denorm_min(), "  1.4012985E-45"},
};

TEST(NumberFormatOutput, FreeFormReal4) {
  for (const auto& c : kFree4) {
    std::string out = kMarker;
    fmt::put_free_real4(out, c.value);
    EXPECT_EQ(out, std::string(kMarker) + c.expected) << "value " << c.value;
  }
}

struct Free8Case {
  double value;
  const char* expected;
};

const Free8Case kFree8[] = {
    {1.0, "   1.00000000000000     "},
    {123.456, "   123.456000000000     "},
    {-0.5, " -0.500000000000000     "},
    {2.5, "   2.50000000000000     "},
    {0.1, "  0.100000000000000     "},
    {1.0 / 3.0, "  0.333333333333333     "},
    // The double just below 0.1 rounds to 0.1 at 15 digits: fixed form.
    {0.09999999999999999, "  0.100000000000000     "},
    {1.0e14, "   100000000000000.     "},
    {1.0e15, "  1.000000000000000E+015"},
    {1.0e20, "  1.000000000000000E+020"},
    {1.0e-5, "  1.000000000000000E-005"},
    {1.0e-300, "  1.000000000000000E-300"},
    {0.0, "  0.000000000000000E+000"},
    {-0.0, "  0.000000000000000E+000"},
};

TEST(NumberFormatOutput, FreeFormReal8) {
  for (const auto& c : kFree8) {
    std::string out = kMarker;
    fmt::put_free_real8(out, c.value);
    EXPECT_EQ(out, std::string(kMarker) + c.expected) << "value " << c.value;
  }
}

TEST(NumberFormatOutput, FreeFormFieldsFollowEachOther) {
  std::string out;
  fmt::put_free_real8(out, 0.0);
  fmt::put_free_real8(out, 2.5);
  out += "END";
  EXPECT_EQ(out, "  0.000000000000000E+000   2.50000000000000     END");
}

// ---------------------------------------------------------------------------
// Integer input.

struct IntegerInputCase {
  const char* field;
  int status;
  std::int64_t value;
};

const IntegerInputCase kInteger32Input[] = {
    {"   12   ", 0, 12},
    {"1 2", 0, 12},
    {"        ", 0, 0},
    {"", 0, 0},
    {"-42", 0, -42},
    {"+ 7", 0, 7},
    {" - 1 2", 0, -12},
    {"0000000000012", 0, 12},
    {"2147483647", 0, 2147483647},
    {"-2147483648", 0, -2147483648LL},
    {"2147483648", 64, 0},
    {"-2147483649", 64, 0},
    {"99999999999999999999999", 64, 0},
    {"1.0", 64, 0},
    {"12a", 64, 0},
    {"1\t2", 64, 0},
    {"1-2", 64, 0},
    {"--1", 64, 0},
    {"-", 64, 0},
    {"+  ", 64, 0},
};

TEST(NumberFormatInput, Integer32) {
  for (const auto& c : kInteger32Input) {
    std::int32_t value = 99;
    const int status = fmt::parse_integer(c.field, value);
    EXPECT_EQ(status, c.status) << "field '" << c.field << "'";
    EXPECT_EQ(value, c.value) << "field '" << c.field << "'";
  }
}

const IntegerInputCase kInteger64Input[] = {
    {"2147483648", 0, 2147483648LL},
    {"9223372036854775807", 0, std::numeric_limits<std::int64_t>::max()},
    {"-9223372036854775808", 0, std::numeric_limits<std::int64_t>::min()},
    {"9223372036854775808", 64, 0},
    {"-9223372036854775809", 64, 0},
    {" 3 ", 0, 3},
    {"3E2", 64, 0},
};

TEST(NumberFormatInput, Integer64) {
  for (const auto& c : kInteger64Input) {
    std::int64_t value = 99;
    const int status = fmt::parse_integer(c.field, value);
    EXPECT_EQ(status, c.status) << "field '" << c.field << "'";
    EXPECT_EQ(value, c.value) << "field '" << c.field << "'";
  }
}

// ---------------------------------------------------------------------------
// Real input.

struct RealInputCase {
  const char* field;
  int decimals;
  int status;
  double value;
};

const RealInputCase kDoubleInput[] = {
    {"2.5E2", 0, 0, 250.0},
    {"100", 0, 0, 100.0},
    {"12", 0, 0, 12.0},
    {"2.5D-1", 0, 0, 0.25},
    {"2.5d1", 0, 0, 25.0},
    {"2.5e+1", 0, 0, 25.0},
    {"2.5E 1", 0, 0, 25.0},
    {"1.5+3", 0, 0, 1500.0},
    {"1.5 +3", 0, 0, 1500.0},
    {"1.5-3", 0, 0, 0.0015},
    {" 1 2 . 5 ", 0, 0, 12.5},
    {"-  3.25", 0, 0, -3.25},
    {".5", 0, 0, 0.5},
    {"5.", 0, 0, 5.0},
    {"-.5", 0, 0, -0.5},
    {"0.1", 0, 0, 0.1},
    {"", 0, 0, 0.0},
    {"                ", 0, 0, 0.0},
    // The point implied d digits from the right of the mantissa digits.
    {"100", 16, 0, 1.0e-14},
    {"100.0", 16, 0, 100.0},
    {"125", 2, 0, 1.25},
    {"-125", 2, 0, -1.25},
    {"125E1", 2, 0, 12.5},
    {"5", 3, 0, 0.005},
    {"1.5", 3, 0, 1.5},
    // Nearest representable value, ties to even.
    {"9007199254740993", 0, 0, 9007199254740992.0},
    {"9007199254740993.0000001", 0, 0, 9007199254740994.0},
    {"1E-400", 0, 0, 0.0},
    {"1E400", 0, 64, 0.0},
    {"1.2.3", 0, 64, 0.0},
    {"1E", 0, 64, 0.0},
    {"1E+", 0, 64, 0.0},
    {"1.5+", 0, 64, 0.0},
    {"1.5E3.0", 0, 64, 0.0},
    {"1.5+E3", 0, 64, 0.0},
    {"1.5Q3", 0, 64, 0.0},
    {"E5", 0, 64, 0.0},
    {"+E1", 0, 64, 0.0},
    {".", 0, 64, 0.0},
    {"-", 0, 64, 0.0},
    {"abc", 0, 64, 0.0},
    {"1,5", 0, 64, 0.0},
    {"1\t", 0, 64, 0.0},
};

TEST(NumberFormatInput, Real8) {
  for (const auto& c : kDoubleInput) {
    double value = 99.0;
    const int status = fmt::parse_real(c.field, c.decimals, value);
    EXPECT_EQ(status, c.status) << "field '" << c.field << "' d=" << c.decimals;
    EXPECT_EQ(value, c.value) << "field '" << c.field << "' d=" << c.decimals;
  }
}

// Short decimal fields are converted by exact arithmetic, longer ones and
// wide exponents by the general conversion: both must give the correctly
// rounded double, which the C library's strtod gives independently.
TEST(NumberFormatInput, Real8AgreesWithTheCorrectlyRoundedValue) {
  std::mt19937_64 random(20261214);
  for (int round = 0; round < 200000; ++round) {
    const int digits = 1 + int(random() % 18);  // across the 15-digit boundary
    const int point = int(random() % std::uint64_t(digits + 1));
    std::string mantissa;
    for (int k = 0; k < digits; ++k) {
      if (k == point) mantissa.push_back('.');
      mantissa.push_back(char('0' + random() % 10));
    }
    if (point == digits) mantissa.push_back('.');
    const int exponent = int(random() % 61) - 30;  // across the exact powers 1e-22..1e22
    const std::string field = (random() % 2 ? "-" : "") + mantissa + "E" + std::to_string(exponent);
    double value = 0.0;
    ASSERT_EQ(fmt::parse_real(field, 0, value), 0) << field;
    ASSERT_EQ(value, std::strtod(field.c_str(), nullptr)) << field;
  }
}

struct Real4InputCase {
  const char* field;
  int decimals;
  int status;
  float value;
};

const Real4InputCase kFloatInput[] = {
    {"0.1", 0, 0, 0.1f},
    {"100", 7, 0, 1.0e-5f},
    {"  -2.5D0 ", 0, 0, -2.5f},
    {"", 7, 0, 0.0f},
    // Just above the midpoint between 1 and the next float; rounding through
    // double would land exactly on the midpoint and go down to 1.
    {"1.00000005960464477539062500001", 0, 0, 1.00000011920928955078125f},
    {"3.4028235E38", 0, 0, std::numeric_limits<float>::max()},
    {"1E39", 0, 64, 0.0f},
    {"1.0X", 0, 64, 0.0f},
};

TEST(NumberFormatInput, Real4) {
  for (const auto& c : kFloatInput) {
    float value = 99.0f;
    const int status = fmt::parse_real(c.field, c.decimals, value);
    EXPECT_EQ(status, c.status) << "field '" << c.field << "' d=" << c.decimals;
    EXPECT_EQ(value, c.value) << "field '" << c.field << "' d=" << c.decimals;
  }
}

}  // namespace
