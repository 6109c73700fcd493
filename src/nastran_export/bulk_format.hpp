// The layout of the NASTRAN bulk data the export writes: the two field
// widths as one table, the number forms of each width, the card lines built
// field by field, the comment lines with their Shift-JIS kind texts, and one
// writer that keeps the first failure of the file.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/record_io.hpp"
#include "services/parallel.hpp"

namespace rada {

enum class CardName : int {
  Grid = 1,
  Pshell = 2,
  Pbeam = 3,
  Pvisc = 4,
  Pbar = 5,
  Psolid = 6,
  Ctria3 = 11,
  Cquad4 = 12,
  Cbeam = 13,
  Cvisc = 14,
  Cbar = 15,
  Chexa = 16,
  Mat1 = 21,
  Continuation = 25,
};

// What differs between the two field widths.
struct BulkWidth {
  bool large;
  int field;                               // 16 or 8 columns
  std::array<std::string_view, 26> names;  // card-name table, entries 1..25
  std::string_view name(CardName c) const { return names[std::size_t(c)]; }
};

const BulkWidth& large_field();
const BulkWidth& small_field();

// One value of a card field.
struct Field {
  enum class Kind : std::uint8_t { Int, Real, PlainReal, Coordinate, Text, Blank };
  Kind kind;
  std::int64_t i = 0;
  double r = 0.0;
  std::string_view t;
  static Field integer(std::int64_t v) { return {Kind::Int, v, 0.0, {}}; }
  // A real in the width's usual form: 1P,E16.8 or 1P,E8.1.
  static Field real(double v) { return {Kind::Real, 0, v, {}}; }
  // PBEAM X/XB and PBAR I12: E16.8 without the scale factor in large field,
  // 1P,E8.1 in small field.
  static Field plain_real(double v) { return {Kind::PlainReal, 0, v, {}}; }
  // A GRID coordinate: 1P,E16.8 in large field, the left-justified text of
  // put_small_field_real in small field.
  static Field coordinate(double v) { return {Kind::Coordinate, 0, v, {}}; }
  static Field text(std::string_view v) { return {Kind::Text, 0, 0.0, v}; }
  static Field blank() { return {Kind::Blank, 0, 0.0, {}}; }
};

// The number of fields on each line of a card, per width.
struct CardShape {
  std::initializer_list<int> large;
  std::initializer_list<int> small;
};

// The statuses of cards the writer refuses, reported and returned by the
// export.
constexpr std::int32_t kFieldOverflow = 4200;   // an identifier that does not fit its field
constexpr std::int32_t kValueNotFinite = 4201;  // a real that is an infinity or a NaN

// Appends lines to the NASTRAN file and keeps the first failure: a write
// that failed, or a refused card (reported naming it): an integer that
// does not fit its field or a 32-bit identifier (its line is not written),
// or a real that is not a finite number (no line of the card is written).
class BulkWriter {
 public:
  BulkWriter(int unit, const BulkWidth& width) : unit_(unit), width_(width) {}
  // A writer that keeps its lines in `block`, each ending with CR LF, and
  // never reports anything: where a writer would report (a field that does
  // not fit), or its caller would (decline()), it only stops.
  BulkWriter(const BulkWidth& width, std::string& block)
      : unit_(-1), width_(width), block_(&block) {}
  const BulkWidth& width() const { return width_; }
  std::int32_t status() const { return status_; }
  bool ok() const { return status_ == 0; }
  // The failure is a refused card, already reported; any other is a write
  // that failed, which the caller reports.
  bool refused() const { return status_ == kFieldOverflow || status_ == kValueNotFinite; }
  bool capturing() const { return block_ != nullptr; }
  // Stops a capturing writer: what comes next has to be reported.
  void decline() { fail(kDeclined); }

  // Items 1..n in order, each written by `write_item(writer, i)`, which
  // returns 0 to go on, or a status that ends the loop and is returned.
  // Large runs of items are formatted in blocks on several threads by
  // capturing writers and written in order; a block in which an item
  // declined is written again here, item by item, with whatever it
  // reports. The file, the messages and the status are those of the plain
  // loop.
  template <class WriteItem>
  int each_item(std::int32_t n, WriteItem&& write_item);

  // A card: its name, then its fields spread over lines of the counts the
  // shape gives for this width, continuation lines after the first.
  void card(CardName name, const CardShape& shape, std::span<const Field> fields);
  void card(CardName name, const CardShape& shape, std::initializer_list<Field> fields) {
    card(name, shape, std::span<const Field>(fields.begin(), fields.size()));
  }
  // One line as it stands.
  void line(std::string_view text);

 private:
  void put_field(std::string& out, const Field& f, CardName card);
  bool reals_finite(CardName name, std::span<const Field> fields);
  void fail(std::int32_t status);

  static constexpr std::int32_t kDeclined = -2;

  int unit_;
  const BulkWidth& width_;
  std::string* block_ = nullptr;  // a capturing writer's lines
  std::int32_t status_ = 0;
  std::string buf_;
};

template <class WriteItem>
int BulkWriter::each_item(std::int32_t n, WriteItem&& write_item) {
  if (capturing()) {
    for (std::int32_t i = 1; i <= n && ok(); ++i)
      if (int st = write_item(*this, i); st != 0) return st;
    return 0;
  }
  return in_ordered_blocks(
      *this, n, [this](std::string& block) { return BulkWriter(width_, block); }, write_item,
      [](BulkWriter& w, const std::string& block) {
        w.fail(io::write_text_records(w.unit_, block));
      });
}

// The kind texts of the comment lines, as code page 932 bytes.
namespace kind_text {
extern const std::string_view kPlaneStrain;
extern const std::string_view kBeam;
extern const std::string_view kSpringDamper;
extern const std::string_view kPlate;
extern const std::string_view kBar;
extern const std::string_view kMembrane;
extern const std::string_view kSolid;
extern const std::string_view kIsotropic;
}  // namespace kind_text

// "$ Femap Property " / "$ Femap Material " lines: the prefix, the
// identifier in its shortest form, the text, and the deck number when there
// is one (`number` < 0 on a card without one is not possible: pass
// `has_number` false).
std::string femap_comment(std::string_view prefix, std::int64_t id, std::string_view text,
                          bool has_number, std::int64_t number);

// The ruler line that opens every bulk-data file.
constexpr std::string_view kRulerLine =
    "$--1---#---2---#---3---#---4---#---5---#---6---#---7---#---8---#---9---#--10---#";

// One coordinate as the 8-character text of a small-field real, appended
// to `out`.
void put_small_field_real(std::string& out, double value);

}  // namespace rada
