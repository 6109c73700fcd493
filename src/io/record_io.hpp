// The record engine: every text and binary record of the system is written
// and read through these operations, on a unit (see units.hpp) or on an
// internal text buffer that serves as one record.
//
// Every operation returns its I/O status: 0 success, -1 end of file, or a
// positive error number (io_status.hpp). A caller that does not handle
// failures itself passes the status to require(), which ends the run with a
// diagnostic when the operation failed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/io_status.hpp"
#include "io/layout.hpp"
#include "io/units.hpp"

namespace rada::io {

enum class ItemType : std::uint8_t { Int4, Int8, Real4, Real8, Text };

// A value to write: a scalar held by value, or an array standing for its
// elements in order. Texts are written with their full length, trailing
// blanks included.
class OutItem {
 public:
  OutItem(std::int32_t v) : type_(ItemType::Int4) { v_.i = v; }
  OutItem(std::int64_t v) : type_(ItemType::Int8) { v_.i = v; }
  OutItem(float v) : type_(ItemType::Real4) { v_.f = v; }
  OutItem(double v) : type_(ItemType::Real8) { v_.d = v; }
  OutItem(std::string_view v) : type_(ItemType::Text) { text_ = v; }
  OutItem(const char* v) : OutItem(std::string_view(v)) {}
  OutItem(const std::string& v) : OutItem(std::string_view(v)) {}
  OutItem(std::span<const std::int32_t> a) : type_(ItemType::Int4), array_(a.data()), count_(a.size()) {}
  OutItem(std::span<const float> a) : type_(ItemType::Real4), array_(a.data()), count_(a.size()) {}
  OutItem(std::span<const double> a) : type_(ItemType::Real8), array_(a.data()), count_(a.size()) {}
  OutItem(std::span<const std::string> a) : type_(ItemType::Text), array_(a.data()), count_(a.size()) {}
  OutItem(const std::vector<std::int32_t>& a) : OutItem(std::span<const std::int32_t>(a)) {}
  OutItem(const std::vector<float>& a) : OutItem(std::span<const float>(a)) {}
  OutItem(const std::vector<double>& a) : OutItem(std::span<const double>(a)) {}
  OutItem(const std::vector<std::string>& a) : OutItem(std::span<const std::string>(a)) {}

  ItemType type() const { return type_; }
  std::size_t count() const { return count_; }
  std::int64_t int_at(std::size_t k) const;
  double real_at(std::size_t k) const;
  float real4_at(std::size_t k) const;
  std::string_view text_at(std::size_t k) const;

 private:
  ItemType type_;
  union {
    std::int64_t i;
    float f;
    double d;
  } v_{};
  std::string_view text_;
  const void* array_ = nullptr;  // null: the scalar above
  std::size_t count_ = 1;
};

// A variable to read into: a scalar or an array. A text is a fixed-length
// field: its current size is its length, and a read keeps that size.
class InItem {
 public:
  InItem(std::int32_t& v) : type_(ItemType::Int4), p_(&v) {}
  InItem(std::int64_t& v) : type_(ItemType::Int8), p_(&v) {}
  InItem(float& v) : type_(ItemType::Real4), p_(&v) {}
  InItem(double& v) : type_(ItemType::Real8), p_(&v) {}
  InItem(std::string& v) : type_(ItemType::Text), p_(&v) {}
  // A single character read as a text of length 1.
  InItem(char& v) : type_(ItemType::Text), p_(&v), single_chars_(true) {}
  InItem(std::span<char> a)
      : type_(ItemType::Text), p_(a.data()), count_(a.size()), single_chars_(true) {}
  InItem(std::span<std::int32_t> a) : type_(ItemType::Int4), p_(a.data()), count_(a.size()) {}
  InItem(std::span<float> a) : type_(ItemType::Real4), p_(a.data()), count_(a.size()) {}
  InItem(std::span<double> a) : type_(ItemType::Real8), p_(a.data()), count_(a.size()) {}
  InItem(std::span<std::string> a) : type_(ItemType::Text), p_(a.data()), count_(a.size()) {}
  InItem(std::vector<std::int32_t>& a) : InItem(std::span<std::int32_t>(a)) {}
  InItem(std::vector<float>& a) : InItem(std::span<float>(a)) {}
  InItem(std::vector<double>& a) : InItem(std::span<double>(a)) {}
  InItem(std::vector<std::string>& a) : InItem(std::span<std::string>(a)) {}

  ItemType type() const { return type_; }
  std::size_t count() const { return count_; }
  std::int32_t& int4(std::size_t k) const { return static_cast<std::int32_t*>(p_)[k]; }
  std::int64_t& int8(std::size_t k) const { return static_cast<std::int64_t*>(p_)[k]; }
  float& real4(std::size_t k) const { return static_cast<float*>(p_)[k]; }
  double& real8(std::size_t k) const { return static_cast<double*>(p_)[k]; }
  // The characters of text element k: a whole string, or one character.
  std::span<char> text(std::size_t k) const {
    if (single_chars_) return {static_cast<char*>(p_) + k, 1};
    std::string& s = static_cast<std::string*>(p_)[k];
    return {s.data(), s.size()};
  }

 private:
  ItemType type_;
  void* p_;
  std::size_t count_ = 1;
  bool single_chars_ = false;
};

using OutItems = std::span<const OutItem>;
using InItems = std::span<const InItem>;

// Whether every real among `items` is a finite number: an infinity or a NaN
// has no text that a reader takes back, so writers that must not leave one
// behind ask before they write.
bool all_finite(OutItems items);
inline bool all_finite(std::initializer_list<OutItem> items) {
  return all_finite(OutItems(items.begin(), items.size()));
}

// ---- layout (fixed-column) operations ------------------------------------

[[nodiscard]] int write(int unit, const Layout& layout, OutItems items);
[[nodiscard]] int read(int unit, const Layout& layout, InItems items);
// Into / out of an internal text buffer: the buffer's size is its record
// length; a write fills the rest with blanks and fails with 66 beyond it.
[[nodiscard]] int write_text(std::string& buffer, const Layout& layout, OutItems items);
[[nodiscard]] int read_text(std::string_view buffer, const Layout& layout, InItems items);

// ---- free-form operations -------------------------------------------------

[[nodiscard]] int write_free(int unit, OutItems items);
[[nodiscard]] int read_free(int unit, InItems items);
[[nodiscard]] int write_free_text(std::string& buffer, OutItems items);
[[nodiscard]] int read_free_text(std::string_view buffer, InItems items);

// Text records formatted elsewhere (each ending with CR LF, as the engine
// ends every text record), written as they stand.
[[nodiscard]] int write_text_records(int unit, std::string_view records);
// The records `write` would write, appended to `block` as a text file holds
// them (each followed by CR LF), for write_text_records to write later.
[[nodiscard]] int append_records(std::string& block, const Layout& layout, OutItems items);
// `text` appended to `block` as one record of a text file, as it stands.
inline void append_record(std::string& block, std::string_view text) {
  block.append(text).append(kRecordEnd);
}

// ---- binary records -------------------------------------------------------

[[nodiscard]] int write_binary(int unit, OutItems items);
[[nodiscard]] int read_binary(int unit, InItems items);
// Passes over the next binary record, keeping its byte count in `length`
// and at most `head_bytes` of its first bytes in `head`: for indexing the
// records of a large file without reading all of it.
[[nodiscard]] int skim_binary(int unit, std::size_t head_bytes, std::string& head,
                              std::int32_t& length);

// Puts into the file what `unit` still holds in its write-behind buffer, so
// that a write the file refuses is known before the file is called written;
// for the console, what it holds goes to standard output. A unit without a
// file has nothing to put.
[[nodiscard]] int flush(int unit);

// ---- positioning ----------------------------------------------------------

[[nodiscard]] int backspace(int unit);
[[nodiscard]] int rewind(int unit);
// The record boundary at which the next read of `unit` starts, and a return
// to such a boundary: a record found once can be read again without
// reading the file up to it.
// `records_before` is the number of records before that boundary, for
// record_number() (-1: not known).
[[nodiscard]] int tell(int unit, std::int64_t& offset);
[[nodiscard]] int seek(int unit, std::int64_t offset, std::int64_t records_before = -1);

// ---- what a failed read tells ---------------------------------------------

// Why the last read of `unit` failed when the file itself could not be read
// (the system refused the read, or a text line is longer than any record);
// Refusal::None after a read that succeeded, found the end of the file, or
// failed on what the record holds. The end of a file is the only end: a
// reader that meets a refusal ends the run, whatever rule it has for
// records it cannot take. Standard input counts as a unit here.
Refusal read_refusal(int unit);
// Whether the file on `unit` can be read by records at all
// (Connection::check_readable): kOk, or the refusal its first read would
// meet, which read_refusal then tells.
[[nodiscard]] int check_readable(int unit);
// The number, from 1, of the record the last read of `unit` took or failed
// at (its line, for a text file); 0 when not known.
std::int64_t record_number(int unit);
// The binary record of `unit` at which a read found the file cut short or
// its framing broken (Connection::cut_record); 0 when none has.
std::int64_t cut_record(int unit);

// Convenience forms taking brace lists: write(7, L, {a, b, c}).
[[nodiscard]] inline int write(int unit, const Layout& l, std::initializer_list<OutItem> items) {
  return write(unit, l, OutItems(items.begin(), items.size()));
}
[[nodiscard]] inline int append_records(std::string& b, const Layout& l,
                                        std::initializer_list<OutItem> items) {
  return append_records(b, l, OutItems(items.begin(), items.size()));
}
[[nodiscard]] inline int read(int unit, const Layout& l, std::initializer_list<InItem> items) {
  return read(unit, l, InItems(items.begin(), items.size()));
}
[[nodiscard]] inline int write_text(std::string& b, const Layout& l, std::initializer_list<OutItem> items) {
  return write_text(b, l, OutItems(items.begin(), items.size()));
}
[[nodiscard]] inline int read_text(std::string_view b, const Layout& l, std::initializer_list<InItem> items) {
  return read_text(b, l, InItems(items.begin(), items.size()));
}
[[nodiscard]] inline int write_free(int unit, std::initializer_list<OutItem> items) {
  return write_free(unit, OutItems(items.begin(), items.size()));
}
[[nodiscard]] inline int read_free(int unit, std::initializer_list<InItem> items) {
  return read_free(unit, InItems(items.begin(), items.size()));
}
[[nodiscard]] inline int write_free_text(std::string& b, std::initializer_list<OutItem> items) {
  return write_free_text(b, OutItems(items.begin(), items.size()));
}
[[nodiscard]] inline int read_free_text(std::string_view b, std::initializer_list<InItem> items) {
  return read_free_text(b, InItems(items.begin(), items.size()));
}
[[nodiscard]] inline int write_binary(int unit, std::initializer_list<OutItem> items) {
  return write_binary(unit, OutItems(items.begin(), items.size()));
}
[[nodiscard]] inline int read_binary(int unit, std::initializer_list<InItem> items) {
  return read_binary(unit, InItems(items.begin(), items.size()));
}

// ---- failures without a status ---------------------------------------------

// For an operation whose failure the caller does not handle: when `status`
// is not 0, ends the run with the diagnostic of the last failing operation
// (see stop_run). An end of file stops the run with 24.
void require(int status);

// Records a failure of an operation outside the engine (an open) so that
// require() names its unit and file.
int note_failure(int status, int unit, std::string_view file);

// ---- the end of the run ---------------------------------------------------

// What a failure without a status names in its diagnostic.
struct Diagnostic {
  int unit;
  std::string_view file;
};

// The one end of every run, however it ended: `status` is its exit status
// (0 for a run that succeeded). What the console still holds goes out
// first; a console that refuses it makes the run end with 38 and the
// console's diagnostic, unless the run has a diagnostic of its own, which
// goes to standard error as one line giving the severity, the error
// number and its message with the unit and file. Then every connected
// unit is closed (scratch files removed), and a run that did not succeed
// removes the empty files it made (close_all_units).
[[noreturn]] void end_run(int status, std::optional<Diagnostic> diagnostic = std::nullopt);

// Ends the run at once on a failure without a status: end_run with
// `status` and the diagnostic naming `unit` and `file`.
[[noreturn]] void stop_run(int status, int unit, std::string_view file);

// A host that runs many inputs in one process (the fuzzing harness) cannot
// let one of them end the process. When a hook is set, end_run calls it
// with the exit status after the diagnostic and the closing of the units,
// in place of exiting; a hook that returns leaves the exit to end_run.
// The converter sets none. Returns the hook set before.
using StopHook = void (*)(int status);
StopHook set_stop_hook(StopHook hook);

}  // namespace rada::io
