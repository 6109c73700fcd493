/*
 * Writes the DXF file's lines through the record engine and keeps the running handle. Each line
 * group beginning with "  0" records its entity kind, so a non-finite value can be charged to the
 * entity that was to hold it; after the first refusal nothing more is written. A counting document
 * runs the same calls and handle increments without output, so the last handle and any refusal are
 * known before the real file starts. The free functions write the header, the ENTITIES opening,
 * and the OBJECTS section with the end of file.
 */
#include "dxf/dxf_document.hpp"

#include <algorithm>
#include <cmath>

#include "io/blanks.hpp"

namespace rada::dxf {

using io::Layout;

std::string int_to_hex_text(std::int32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(16, ' ');
  auto v = std::uint32_t(value);
  // Digits fill from the right, one per four bits: 110 gives "6E" after fourteen blanks. A
  // negative value is read as unsigned and gives eight digits.
  for (std::size_t pos = 16; v != 0 && pos > 0; v >>= 4) text[--pos] = kDigits[v & 0xF];
  return text;
}

std::string handle_text(std::int32_t value) {
  return std::string(io::trimmed_around(int_to_hex_text(value)));
}

DxfDocument::DxfDocument(int unit, Dialect dialect) : unit_(unit), dialect_(dialect) {}

DxfDocument DxfDocument::counter(Dialect dialect) {
  DxfDocument doc(0, dialect);
  doc.counting_ = true;
  return doc;
}

void DxfDocument::lines(std::initializer_list<std::string_view> texts) {
  lines(std::span<const std::string_view>(texts.begin(), texts.size()));
}

template <class Text>
void DxfDocument::note_entity(std::span<const Text> texts) {
  // The kind is updated before the pending check, so a non-finite text from general() is charged
  // to the entity these lines begin or continue.
  if (texts.size() >= 2 && texts[0] == "  0") entity_.assign(texts[1]);
  // Only the first refusal is kept.
  if (pending_ && refused_entity_.empty()) refuse();
  pending_ = false;
}

void DxfDocument::refuse() { refused_entity_ = entity_kind(); }

template <class Text>
void DxfDocument::write_lines(std::span<const Text> texts) {
  note_entity(texts);
  // A counting document still notes entities and refusals; it only skips output.
  if (!ok() || counting_) return;
  // Each text is a record as it stands.
  block_.clear();
  for (std::string_view text : texts) io::append_record(block_, text);
  io::require(io::write_text_records(unit_, block_));
}

void DxfDocument::lines(std::span<const std::string_view> texts) { write_lines(texts); }

void DxfDocument::lines(std::span<const std::string> texts) { write_lines(texts); }

void DxfDocument::put(const Layout& layout, std::initializer_list<io::OutItem> items) {
  if (!writable(io::OutItems(items.begin(), items.size())) || counting_) return;
  io::require(io::write(unit_, layout, items));
}

bool DxfDocument::writable(io::OutItems items) {
  // An empty span leaves the entity kind as it is and only settles a pending refusal.
  note_entity(std::span<const std::string_view>());
  if (!ok()) return false;
  if (io::all_finite(items)) return true;
  refuse();
  return false;
}

std::string DxfDocument::general(double value) {
  static const Layout kForm("(G20.10)");
  std::string text(20, ' ');
  // The blanks are still returned so the caller's line group stays whole; the refusal takes effect
  // at the next write.
  if (!std::isfinite(value)) {
    pending_ = true;
    return text;
  }
  if (counting_) return text;
  io::require(io::write_text(text, kForm, {value}));
  return text;
}

void DxfDocument::point(int first_code, double x, double y, double z) {
  // The number form of every drawn coordinate: one digit before the point
  // and seven after, in 14 columns.
  static const std::string kNumberForm = "ES14.7";
  // One layout per slot (code 10, code 11, any other code), built from the first code using the
  // slot and reused after.
  static const Layout* forms[3] = {};
  const int which = first_code == 10 ? 0 : first_code == 11 ? 1 : 2;
  if (forms[which] == nullptr) {
    const std::string a = std::to_string(first_code), b = std::to_string(first_code + 10),
                      c = std::to_string(first_code + 20);
    // For code 10: a blank and "10" on one record, the x on the next, then 20 and y, then 30 and
    // z.
    forms[which] = &Layout::cached("(X,'" + a + "'/" + kNumberForm + "/X,'" + b + "'/" +
                                   kNumberForm + "/X,'" + c + "'/" + kNumberForm + ")");
  }
  const io::OutItem items[] = {x, y, z};
  if (!writable(items) || counting_) return;
  io::require(io::write(unit_, *forms[which], {x, y, z}));
}

std::string DxfDocument::first_handle() {
  handle_counter_ = kFirstCountedHandle;
  return counting_ ? std::string() : handle_text(handle_counter_);
}

std::string DxfDocument::next_handle() {
  ++handle_counter_;
  return counting_ ? std::string() : handle_text(handle_counter_);
}

void write_header(DxfDocument& doc, std::int32_t element_count, std::int32_t last_handle) {
  if (doc.r12()) {
    doc.lines(
        {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  0", "ENDSEC"});
    return;
  }
  // 50 elements give 1800; with a last handle of 2000 the seed is 2001 instead.
  const std::int32_t seed = std::max(element_count * 16 + 1000, last_handle + 1);
  doc.lines({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1024", "  9",
             "$HANDSEED", "  5", handle_text(seed), "  0", "ENDSEC"});
}

void open_entities(DxfDocument& doc) {
  if (doc.r12())
    // In R12 each entity closes with the "  0" that stands before the next.
    doc.lines({"  0", "SECTION", "  2", "ENTITIES", "  0"});
  else
    doc.lines({"  0", "SECTION", "  2", "ENTITIES"});
}

void close_drawing(DxfDocument& doc) {
  if (doc.r12()) {
    // The "  0" before ENDSEC was already written as the last entity's close.
    doc.lines({"ENDSEC", "  0", "EOF", ""});
    return;
  }
  doc.lines({"  0", "ENDSEC"});
  // The named object dictionary with its group dictionary (whose handle is
  // given before it is written), a further dictionary, and the dictionary
  // with default whose default is the placeholder every layer points to.
  const std::string group = doc.next_handle();
  const std::string further = doc.next_handle();
  const std::string with_default = doc.next_handle();
  doc.lines({"  0", "SECTION",
             "  2", "OBJECTS",
             "  0", "DICTIONARY",
             "  5", "D",
             "100", "AcDbDictionary",
             "  3", "ACAD_GROUP",
             "350", group,
             "  0", "DICTIONARY",
             "  5", group,
             "100", "AcDbDictionary",
             "  0", "DICTIONARY",
             "  5", further,
             "100", "AcDbDictionary",
             "  0", "ACDBDICTIONARYWDFLT",
             "  5", with_default,
             "100", "AcDbDictionary",
             "  3", "Normal",
             "350", "F",
             "100", "AcDbDictionaryWithDefault",
             "  0", "ACDBPLACEHOLDER",
             "  5", "F",
             "  0", "ENDSEC",
             "  0", "EOF",
             ""});
}

}  // namespace rada::dxf
