/*
 * Writes the entries of the Femap neutral files through NeutralFile. Each record goes either to
 * the file's unit or, for a capturing file, onto the end of its kept block string. The first
 * failing status is kept, and every later write is skipped. Each entry writer that carries reals
 * first passes them through writable, which reports the entry and stops the file when one is not
 * finite; the reals then go out as squeezed lines. The three run files are function-local statics,
 * one per unit, made on first use. write_vector_header must come before its write_vector_value
 * calls, because it records the set and title that name a failing entity.
 */
#include "neutral/neutral_format.hpp"

#include <vector>

#include "io/blanks.hpp"
#include "services/helpers.hpp"
#include "services/messages.hpp"
#include "services/unit_numbers.hpp"

namespace rada::neutral {

namespace {

using io::Layout;

// The "   -1" and "   <number>" lines of a block: three blanks, then the integer at its own width.
const Layout kBlockLine("(3X,I0)");
const Layout kText("(A)");
const Layout kEmpty("()");

// Whether `values` can be written; when one is an infinity or a NaN the
// file stops, and the entry is reported with `layout` and `names` (after
// 20 blanks, ending with the text that says why), unless the file only
// captures lines.
bool writable(NeutralFile& out, io::OutItems values, const Layout& layout,
              std::initializer_list<io::OutItem> names) {
  // A file that already failed reports nothing more, and the false return also stops the caller
  // before its entry's first record.
  if (!out.ok()) return false;
  if (io::all_finite(values)) return true;
  if (!out.capturing()) report_message(kNeutralValueNotFinite, layout, names);
  // Since ok() held above, this sets the status to exactly kNeutralValueNotFinite, which
  // reported() then recognises as already told.
  out.fail(kNeutralValueNotFinite);
  return false;
}

// An entity line whose value is not finite, named by its vector.
bool vector_value_writable(NeutralFile& out, std::int32_t entity, io::OutItems values) {
  static const Layout kVector(
      "(20X,'*** A VALUE OF VECTOR[',A,'] SET ',I0,' ENTITY ',I0,' IS NOT A FINITE NUMBER *** ')");
  return writable(out, values, kVector, {out.vector_title(), out.vector_set(), entity});
}

}  // namespace

int squeeze_items(io::OutItems items, std::string& line) {
  // The free-form write fills a fixed 128-blank text; on failure the caller gets an empty line, so
  // a stale squeeze is never written.
  line.assign(kLineLength, ' ');
  if (int st = io::write_free_text(line, items); st != 0) {
    line.clear();
    return st;
  }
  // Squeezing gathers the first 128 characters that are not blanks; a line
  // holds no more than that, so every blank goes, and none trails.
  static_assert(kLineLength <= 128);
  // Compaction is in place: kept never passes i, so each non-blank moves left only. For example, "
  // 1.5  , 2" becomes "1.5,2".
  const std::size_t end = io::trimmed_right(line).size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < end; ++i)
    if (line[i] != ' ') line[kept++] = line[i];
  line.resize(kept);
  return 0;
}

std::string_view title_text(std::string_view title) {
  return io::trimmed_right(title.substr(0, kTitleLength));
}

void NeutralFile::begin_block(std::int32_t number) {
  // For example, begin_block(413) writes "   -1" and then "   413".
  record(kBlockLine, {std::int32_t{-1}});
  record(kBlockLine, {number});
}

void NeutralFile::end_block() { record(kBlockLine, {std::int32_t{-1}}); }

void NeutralFile::line(std::string_view text) { record(kText, {text}); }

void NeutralFile::record(const io::Layout& layout, io::OutItems items) {
  if (!ok()) return;
  // Either path's status goes through take, so only the first failure of the file is kept.
  take(block_ != nullptr ? io::append_records(*block_, layout, items)
                         : io::write(unit_, layout, items));
}

void NeutralFile::squeezed(io::OutItems items) {
  if (!ok()) return;
  // A line that would not fit writes nothing; its free-form status becomes the file's status.
  if (int st = squeeze_items(items, squeeze_buffer_); st != 0) {
    take(st);
    return;
  }
  line(squeeze_buffer_);
}

void NeutralFile::flush() {
  // A capturing file has no unit to flush. An unconnected unit is kept as an open failure, so a
  // file that was never opened shows as failed here.
  if (!ok() || block_ != nullptr) return;
  take(io::is_connected(unit_) ? io::flush(unit_) : io::kOpenFailure);
}

NeutralFile& result_neutral_file() {
  static NeutralFile file(kUnitOutput);
  return file;
}

NeutralFile& geometry_neutral_file() {
  static NeutralFile file(kUnitGeometry);
  return file;
}

NeutralFile& list_file() {
  static NeutralFile file(kUnitList);
  return file;
}

void write_header_block(NeutralFile& out) {
  static const Layout kVersion("(F4.1)");
  static const Layout kVersionRecord("(A,A1)");
  out.begin_block(100);
  out.record(kEmpty, {});
  std::string version(10, ' ');
  std::int32_t status = 0;
  (void)io::write_text(version, kVersion, {10.0});  // F4.1 always fits in 10 characters
  // 10.0 written as F4.1 gives "10.0"; squeezing and trimming leave the record "10.0,".
  squeeze_blanks(version, status);
  out.record(kVersionRecord, {io::trimmed_right(version), ","});
  out.end_block();
}

void write_layer(NeutralFile& out, std::int32_t id, std::int32_t colour, std::string_view name) {
  static const Layout kLayer("(I0,A1,I0,A1)");
  out.record(kLayer, {id, ",", colour, ","});
  out.line(io::trimmed_right(name));
}

void write_output_set(NeutralFile& out, std::int32_t id, std::string_view title, double value) {
  static const Layout kId("(I0,A1)");
  static const Layout kKinds("(I1,A1,I1,A1)");
  static const Layout kValue("(E15.8)");
  static const Layout kValueRecord("(A,A1)");
  static const Layout kLast("(3X,I0,A1)");
  static const Layout kNotFinite(
      "(20X,'*** A VALUE OF OUTPUT SET ',I0,' IS NOT A FINITE NUMBER *** ')");
  const io::OutItem values[] = {value};
  // The check comes before the id record, so a non-finite value leaves no partial entry in the
  // file.
  if (!writable(out, values, kNotFinite, {id})) return;
  out.record(kId, {id, ","});
  out.line(title_text(title));
  out.record(kKinds, {std::int32_t{1}, ",", std::int32_t{3}, ","});
  std::string text(16, ' ');
  std::int32_t status = 0;
  (void)io::write_text(text, kValue, {value});  // E15.8 always fits in 16 characters
  squeeze_blanks(text, status);
  out.record(kValueRecord, {io::trimmed_right(text), ","});
  out.record(kLast, {std::int32_t{1}, ","});
  out.record(kEmpty, {});
}

void write_point(NeutralFile& out, std::int64_t id, std::int32_t layer, std::int32_t colour,
                 std::optional<PointXZ> at) {
  static const Layout kPoint("(I0,A,I0,A1,I0,A)");
  static const Layout kNotFinite("(20X,'*** A VALUE OF POINT ',I0,' IS NOT A FINITE NUMBER *** ')");
  if (at) {
    const io::OutItem values[] = {at->x, at->z};
    if (!writable(out, values, kNotFinite, {id})) return;
  }
  // Layer comes before colour here. For example, id 5 on layer 3 in colour 124 gives
  // "5,0,0,0,3,124,0.,0,0,0,".
  out.record(kPoint, {id, ",0,0,0,", layer, ",", colour, ",0.,0,0,0,"});
  if (at)
    out.squeezed({at->x, ",", "0.", ",", at->z, ","});
  else
    out.line("0.,0.,0.,");
}

void write_curve(NeutralFile& out, std::int64_t id, std::int32_t colour, std::int32_t layer,
                 std::int64_t p1, std::int64_t p2) {
  static const Layout kFirst("(I0,A1,I0,A,I0,A)");
  static const Layout kEnds("(I0,A,I0,A)");
  // write_curve takes colour before layer, the reverse of write_point, and writes them in that
  // order.
  out.record(kFirst, {id, ",", colour, ",0,", layer, ",0,0.,0,0,0,0,0,"});
  out.line("0,0,0,");
  out.line("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
  out.line("0.,0.,0.,");
  out.line("0.,0.,0.,0.,0.,0.,");
  out.record(kEnds, {p1, ",", p2, ",0,0,0,"});
}

void write_vector_header(NeutralFile& out, const VectorHeader& h) {
  static const Layout kIds("(3(I0,A1))");
  static const Layout kTen("(10(I0,A1))");
  static const Layout kZeroRecord("(A2)");
  const std::int32_t zero = 0;
  // Recorded before the finiteness check, so a failing header or entity line names this vector's
  // title and set.
  out.set_vector(h.set_id, title_text(h.title));
  // An extreme that is not finite belongs to the entity at the smallest or
  // the largest value.
  const io::OutItem extremes[] = {h.smallest, h.largest, h.largest_magnitude};
  if (!vector_value_writable(
          out, io::all_finite({h.smallest}) ? h.entity_at_largest : h.entity_at_smallest, extremes))
    return;
  out.record(kIds, {h.set_id, ",", h.vector_id, ",", std::int32_t{1}, ","});
  out.line(title_text(h.title));
  out.squeezed({h.smallest, ",", h.largest, ",", h.largest_magnitude, ","});
  // Ten component ids, the vector's three first, each followed by a comma;
  // then ten zeros the same way.
  std::vector<io::OutItem> ids, zeros;
  for (int k = 0; k < 10; ++k) {
    // For example, components {1,2,3} give the record "1,2,3,0,0,0,0,0,0,0,".
    ids.emplace_back(k < 3 ? h.components[std::size_t(k)] : zero);
    ids.emplace_back(",");
    zeros.emplace_back(zero);
    zeros.emplace_back(",");
  }
  out.record(kTen, ids);
  out.record(kTen, zeros);
  if (h.empty_sixth_record)
    out.record(kEmpty, {});
  else
    out.record(kZeroRecord, {"0,"});
  out.squeezed(
      {h.entity_at_smallest, ",", h.entity_at_largest, ",", h.category, ",", h.entity_type, ","});
  out.record(kIds, {zero, ",", h.code, ",", std::int32_t{1}, ","});
}

void write_vector_value(NeutralFile& out, std::int32_t entity, const io::OutItem& value) {
  // The single value is viewed as a one-element span, so the same finiteness check and message
  // serve it.
  if (!vector_value_writable(out, entity, {&value, 1})) return;
  out.squeezed({entity, ",", value, ","});
}

void write_vector_end(NeutralFile& out) { out.line("-1,0.,"); }

}  // namespace rada::neutral
