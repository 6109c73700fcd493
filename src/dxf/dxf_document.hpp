// The DXF drawing file: group-code and value lines written through the
// record engine, the running handle number, and the parts of the frame that
// do not depend on the model's contents (header, section lines, objects and
// end of file). Two dialects: 2010 (handles, subclass lines, every section)
// and R12 (no handles, only the LAYER table and the entities).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "io/record_io.hpp"

namespace rada::dxf {

enum class Dialect { R12 = 0, R2010 = 1 };

// The hexadecimal digits of `value` right-justified in 16 characters,
// upper case, blanks before the highest non-zero digit (0 gives 16 blanks).
// Meant for values from 0 upwards.
std::string int_to_hex_text(std::int32_t value);
// The handle text of `value`: its hexadecimal digits without blanks.
std::string handle_text(std::int32_t value);

// The handle of layer "0"; every later counted handle is one more than the
// one before.
constexpr std::int32_t kFirstCountedHandle = 110;

class DxfDocument {
 public:
  DxfDocument(int unit, Dialect dialect);
  // A document that writes nothing: it takes its handles and checks its
  // values as a written one does, so that the drawing's last handle (which
  // its header gives first) and whether it can be finished at all are known
  // before its file is begun.
  static DxfDocument counter(Dialect dialect);

  Dialect dialect() const { return dialect_; }
  bool r12() const { return dialect_ == Dialect::R12; }
  bool counting() const { return counting_; }

  // Each text on a line of its own.
  void lines(std::initializer_list<std::string_view> texts);
  void lines(std::span<const std::string> texts);
  void lines(std::span<const std::string_view> texts);
  // One or more lines through `layout`.
  void put(const io::Layout& layout, std::initializer_list<io::OutItem> items);
  // A point as three code lines (" 10", " 20", " 30" for `first_code` 10)
  // each followed by its coordinate in scientific form in 14 columns.
  void point(int first_code, double x, double y, double z);
  // A real in the general form of 20 columns with 10 significant digits, as
  // the rulers, symbols, dimensions and legend write their computed numbers.
  std::string general(double value);

  // False once a computed value that is not a finite number was to be
  // written (no reader takes Infinity or NaN as a number): nothing more is
  // written, and the drawing is to be given up.
  bool ok() const { return refused_entity_.empty() && !pending_; }
  // The kind of the entity that was to hold it ("TEXT", "LINE", ...).
  std::string_view refused_entity() const {
    return !refused_entity_.empty() ? std::string_view(refused_entity_) : entity_kind();
  }

  // Sets the counter to the handle of layer "0" and returns its text.
  std::string first_handle();
  // Adds one to the counter and returns the new handle's text (no text
  // while counting).
  std::string next_handle();
  std::int32_t handle_counter() const { return handle_counter_; }

 private:
  // The kind of the entity being written; "?" before the first.
  std::string_view entity_kind() const {
    return entity_.empty() ? std::string_view("?") : std::string_view(entity_);
  }
  // Keeps the kind of the entity whose first lines `texts` are.
  template <class Text>
  void note_entity(std::span<const Text> texts);
  void refuse();
  template <class Text>
  void write_lines(std::span<const Text> texts);
  // True when every real of `items` is finite and nothing was refused
  // before; otherwise the drawing stops.
  bool writable(io::OutItems items);

  int unit_;
  Dialect dialect_;
  bool counting_ = false;
  std::int32_t handle_counter_ = kFirstCountedHandle;
  std::string entity_;          // the kind of the entity being written
  std::string refused_entity_;  // the entity whose value was not finite
  // A text of general() that was not finite: it belongs to the entity of
  // the next lines written (which may begin it).
  bool pending_ = false;
  // The records of the lines being written, kept between calls so that
  // writing a line allocates nothing.
  std::string block_;
};

// The HEADER section. The 2010 dialect's $HANDSEED is `element_count` x 16
// + 1000, or the handle after `last_handle`, the last one the drawing
// takes, where that is larger: a CAD program gives its new objects handles
// from the seed on.
void write_header(DxfDocument& doc, std::int32_t element_count, std::int32_t last_handle);

// The ENTITIES section's opening lines and, after the entities, its end and
// (2010) the OBJECTS section and the end of the file.
void open_entities(DxfDocument& doc);
void close_drawing(DxfDocument& doc);

}  // namespace rada::dxf
