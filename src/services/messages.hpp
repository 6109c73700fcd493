// Numbered errors and warnings: the catalogue of message texts and the one
// reporter through which every subsystem announces them on the console.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "io/layout.hpp"
#include "io/record_io.hpp"

namespace rada {

enum class MessageKind : std::uint8_t {
  Error,    // "  **** ERROR NO."
  Warning,  // "  **** WARNING NO."
  Eerror,   // "  **** EEROR NO.": one entry carries this misspelt prefix
};

struct MessageEntry {
  std::int32_t number;
  MessageKind kind;
  std::string_view text;  // printed right after the 5-column number; may be empty
};

// Every entry, in the order of definition.
std::span<const MessageEntry> message_catalogue();

// The numbers the converter adds for failures of its own, printed in the
// catalogue's layout.
std::span<const MessageEntry> own_messages();

// The entry of `number` in the catalogue or among the converter's own
// numbers, or null when neither has it.
const MessageEntry* find_message(std::int32_t number);

// Prints the catalogue line of `number` (prefix, the number in five
// columns, the fixed text; "  **** ERROR NO.UNKNOWN" for a number without an
// entry), then the caller's line without its trailing blanks (at most its
// first 256 characters, and only when it is not all blank), each as one
// console record. Never fails and never stops the run.
void report_message(std::int32_t number, std::string_view text);

// A message's or a warning's line: `items` written through `layout` into a
// line of `width` columns, without its trailing blanks. What reaches past
// the width is cut, so that no line is lost for its length.
std::string compose_line(const io::Layout& layout, io::OutItems items, std::size_t width);
inline std::string compose_line(const io::Layout& layout, std::initializer_list<io::OutItem> items,
                                std::size_t width) {
  return compose_line(layout, io::OutItems(items.begin(), items.size()), width);
}

// Reports `number` with the caller's line composed from `items` through
// `layout` in a line of 256 columns (compose_line).
void report_message(std::int32_t number, const io::Layout& layout, io::OutItems items);
inline void report_message(std::int32_t number, const io::Layout& layout,
                           std::initializer_list<io::OutItem> items) {
  report_message(number, layout, io::OutItems(items.begin(), items.size()));
}

}  // namespace rada
