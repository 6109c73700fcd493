/*
 * Formats NASTRAN bulk-data cards in large or small field and writes them through BulkWriter.
 * card() refuses non-finite reals, then builds each line in buf_ from the width's name table and
 * put_field, and passes it to line(). line() writes to the unit or appends to a capturing writer's
 * block. fail() keeps only the first failure, after which line() writes nothing.
 */
#include "nastran_export/bulk_format.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "io/number_format.hpp"
#include "io/record_io.hpp"
#include "services/helpers.hpp"
#include "services/messages.hpp"

namespace rada {

namespace {

// Large field uses 16-column fields and names ending in '*'. The table is indexed by CardName
// value, so index 25 is the continuation marker and unused indices stay empty.
constexpr BulkWidth kLarge{
    true,
    16,
    {"", "GRID*   ", "PSHELL* ", "PBEAM*  ", "PVISC*  ", "PBAR*   ", "PSOLID* ", "",         "",
     "", "",         "CTRIA3* ", "CQUAD4* ", "CBEAM*  ", "CVISC*  ", "CBAR*   ", "CHEXA*  ", "",
     "", "",         "",         "MAT1*   ", "",         "",         "",         "*       "},
};

// Small field is the same table with 8-column fields and '+' continuations.
constexpr BulkWidth kSmall{
    false,
    8,
    {"", "GRID    ", "PSHELL  ", "PBEAM   ", "PVISC   ", "PBAR    ", "PSOLID  ", "",         "",
     "", "",         "CTRIA3  ", "CQUAD4  ", "CBEAM   ", "CVISC   ", "CBAR    ", "CHEXA   ", "",
     "", "",         "",         "MAT1    ", "",         "",         "",         "+       "},
};

const io::Layout kWholeLine("(A)");

}  // namespace

const BulkWidth& large_field() { return kLarge; }
const BulkWidth& small_field() { return kSmall; }

void BulkWriter::fail(std::int32_t status) {
  // Only the first nonzero status sticks; a later one, or a 0 from a successful write, is ignored.
  if (status_ == 0) status_ = status;
}

void BulkWriter::put_field(std::string& out, const Field& f, CardName card) {
  const int w = width_.field;
  switch (f.kind) {
    case Field::Kind::Int: {
      std::size_t before = out.size();
      io::fmt::put_integer(out, f.i, w);
      // A value can be refused even when it fits: 5000000000 prints in 16 columns but exceeds
      // INT32_MAX.
      const bool beyond_32_bits = f.i < INT32_MIN || f.i > INT32_MAX;
      // A leading '*' means the value overflowed w columns. Only the first refusal is reported; a
      // capturing writer declines instead, so the reporting writer redoes the item.
      if ((out[before] == '*' || beyond_32_bits) && ok()) {
        if (capturing()) {
          decline();
          break;
        }
        // Asterisks would make the card unreadable: the export stops instead.
        static const io::Layout line("(20X,A,I0,A,A,A)");
        report_message(kFieldOverflow, line,
                       {"*** IDENTIFIER ", f.i, " DOES NOT FIT ITS FIELD  CARD[", width_.name(card),
                        "] *** "});
        fail(kFieldOverflow);
      }
      break;
    }
    case Field::Kind::Real:
      // The final argument 1 is the 1P scale factor: 16 columns with 8 digits, or 8 columns with
      // 1.
      if (width_.large)
        io::fmt::put_exponent(out, f.r, 16, 8, 0, 1);
      else
        io::fmt::put_exponent(out, f.r, 8, 1, 0, 1);
      break;
    case Field::Kind::PlainReal:
      if (width_.large)
        io::fmt::put_exponent(out, f.r, 16, 8, 0, 0);
      else
        io::fmt::put_exponent(out, f.r, 8, 1, 0, 1);
      break;
    case Field::Kind::Coordinate:
      if (width_.large)
        io::fmt::put_exponent(out, f.r, 16, 8, 0, 1);
      else
        put_small_field_real(out, f.r);
      break;
    case Field::Kind::Text:
      // The text is right-justified and cut to w columns: "AB" in small field becomes six blanks
      // followed by AB.
      out.append(std::size_t(w) > f.t.size() ? std::size_t(w) - f.t.size() : 0, ' ');
      out.append(f.t.substr(0, std::size_t(w)));
      break;
    case Field::Kind::Blank:
      out.append(std::size_t(w), ' ');
      break;
  }
}

// The first infinity or NaN among the real-kind fields refuses the whole card before any line of
// it is built.
bool BulkWriter::reals_finite(CardName name, std::span<const Field> fields) {
  for (const Field& f : fields) {
    const bool real = f.kind == Field::Kind::Real || f.kind == Field::Kind::PlainReal ||
                      f.kind == Field::Kind::Coordinate;
    if (!real || std::isfinite(f.r)) continue;
    if (capturing()) {
      decline();
      return false;
    }
    // An infinity or a NaN has no text that a reader takes as a number:
    // the export stops before the card, naming it by its identifier.
    static const io::Layout with_id("(20X,A,A,A,I0,A)");
    static const io::Layout without_id("(20X,A,A,A)");
    if (!fields.empty() && fields[0].kind == Field::Kind::Int)
      report_message(kValueNotFinite, with_id,
                     {"*** A VALUE OF CARD[", width_.name(name), "] ID ", fields[0].i,
                      " IS NOT A FINITE NUMBER *** "});
    else
      report_message(kValueNotFinite, without_id,
                     {"*** A VALUE OF CARD[", width_.name(name), "] IS NOT A FINITE NUMBER *** "});
    fail(kValueNotFinite);
    return false;
  }
  return true;
}

void BulkWriter::card(CardName name, const CardShape& shape, std::span<const Field> fields) {
  if (!ok() || !reals_finite(name, fields)) return;
  // CHEXA's shape {{4,4,4},{8,4}} spreads its 12 fields over three lines of four in large field (8
  // + 4×16 = 72 columns), or over a line of eight and a line of four in small field (8 + 8×8 =
  // 72).
  const std::initializer_list<int>& lines = width_.large ? shape.large : shape.small;
  std::size_t next = 0;
  bool first = true;
  for (int count : lines) {
    buf_.assign(width_.name(first ? name : CardName::Continuation));
    // Fields are taken in order across lines; if they run out, a line carries only its name.
    for (int k = 0; k < count && next < fields.size(); ++k) put_field(buf_, fields[next++], name);
    line(buf_);
    first = false;
  }
}

void BulkWriter::line(std::string_view text) {
  if (!ok()) return;  // after a failure nothing more is written
  // Capturing writers append to their block; others write to unit_.
  fail(capturing() ? io::append_records(*block_, kWholeLine, {text})
                   : io::write(unit_, kWholeLine, {text}));
}

namespace kind_text {
const std::string_view kPlaneStrain =
    "\x95\xbd\x96\xca\x82\xd0\x82\xb8\x82\xdd\x20\xcc\xdf\xdb\xca\xdf\xc3\xa8";
const std::string_view kBeam = "\xcb\xde\xb0\xd1\x20\xcc\xdf\xdb\xca\xdf\xc3\xa8";
const std::string_view kSpringDamper =
    "\xbd\xcc\xdf\xd8\xdd\xb8\xde\x2f\xc0\xde\xdd\xca\xdf\x20\xcc\xdf\xdb\xca\xdf\xc3\xa8";
const std::string_view kPlate = "\xcc\xdf\xda\xb0\xc4\x20\xcc\xdf\xdb\xca\xdf\xc3\xa8";
const std::string_view kBar = "\xca\xde\xb0\x20\xcc\xdf\xdb\xca\xdf\xc3\xa8";
const std::string_view kMembrane = "\xd2\xdd\xcc\xde\xda\xdd\x20\xcc\xdf\xdb\xca\xdf\xc3\xa8";
const std::string_view kSolid = "\xbf\xd8\xaf\xc4\xde\x20\xcc\xdf\xdb\xca\xdf\xc3\xa8";
const std::string_view kIsotropic = "\x93\x99\x95\xfb\x90\xab\x20\xcf\xc3\xd8\xb1\xd9";
}  // namespace kind_text

// Width 0 gives each integer its shortest form: id 12 and number 3 yield the prefix, "12", the
// text, then "3".
std::string femap_comment(std::string_view prefix, std::int64_t id, std::string_view text,
                          bool has_number, std::int64_t number) {
  std::string line(prefix);
  io::fmt::put_integer(line, id, 0);
  line.append(text);
  if (has_number) io::fmt::put_integer(line, number, 0);
  return line;
}

void put_small_field_real(std::string& out, double value) {
  const std::size_t at = out.size();
  // Every blank taken out of what was appended: the forms put blanks only
  // before and after the number.
  auto squeezed = [&out, at] {
    out.erase(std::remove(out.begin() + std::ptrdiff_t(at), out.end(), ' '), out.end());
    return std::string_view(out).substr(at);
  };
  const double a = std::fabs(value);
  const bool negative = value < 0.0;
  // Magnitudes below 0.1, zero included, take the exponent form; 0.1 up to 1 take the fixed form;
  // larger ones take the general form. Each positive form is one column wider and one digit longer
  // than the negative one.
  if (a < 0.1) {
    if (negative)
      io::fmt::put_exponent(out, value, 8, 2, 1, 1);
    else
      io::fmt::put_exponent(out, value, 9, 3, 1, 1);
  } else if (a < 1.0) {
    io::fmt::put_fixed(out, value, negative ? 8 : 9, negative ? 5 : 6);
  } else {
    if (negative)
      io::fmt::put_general(out, value, 12, 6, 1);
    else
      io::fmt::put_general(out, value, 13, 7, 1);
  }
  std::string_view text = squeezed();
  // Falls back when the squeezed text exceeds eight characters, holds asterisks, or, at magnitude
  // 1 or more, the general form switched to an exponent.
  if (text.size() > 8 || text.find('*') != std::string_view::npos ||
      (a >= 1.0 && text.find('E') != std::string_view::npos)) {
    // Beyond what those forms hold: the exponent form that keeps the most
    // digits in eight columns, never rounded past the largest double.
    out.resize(at);
    io::fmt::put_packed_exponent(out, value, 8);
    (void)squeezed();
  }
  // The result is left-justified: blanks pad it to exactly eight columns, and anything past the
  // eighth is cut.
  out.resize(at + 8, ' ');
}

}  // namespace rada
