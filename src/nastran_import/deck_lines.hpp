// The lines of the analysis deck that conversion 1 writes, each laid out by
// the record engine and checked before it is written: a value that does not
// fit its field or is not a finite number, or a write that fails, ends the
// deck with a failing status instead of leaving asterisks, a word such as
// Infinity or a short deck behind a success.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "io/layout.hpp"
#include "io/record_io.hpp"
#include "services/parallel.hpp"

namespace rada {

// The messages of a deck value too wide for its field, and of one that is
// an infinity or a NaN.
constexpr std::int32_t kDeckFieldOverflow = 5200;
constexpr std::int32_t kDeckValueNotFinite = 5201;

class DeckLines {
 public:
  DeckLines(int unit, std::string deck_name) : unit_(unit), deck_name_(std::move(deck_name)) {}
  // Lines kept in `block`, each ending with CR LF, instead of written; a
  // value that cannot be written stops these lines without a message.
  explicit DeckLines(std::string& block) : unit_(-1), block_(&block) {}

  bool ok() const { return status_ == 0; }
  std::int32_t status() const { return status_; }

  // Items 1..n in order, the lines of item i written by `item(lines, i)`;
  // large runs are laid out in blocks on several threads. The deck and the
  // messages are those of writing the items one by one.
  template <class Item>
  void each_item(std::int32_t n, Item&& item);

  // Writes one line of the card `card` (its keyword), item `item` (0 for a
  // line that belongs to no item). After a failure nothing more is written.
  void line(const io::Layout& layout, io::OutItems items, std::string_view card, std::int32_t item);
  void line(const io::Layout& layout, std::initializer_list<io::OutItem> items,
            std::string_view card, std::int32_t item = 0) {
    line(layout, io::OutItems(items.begin(), items.size()), card, item);
  }

  // Puts every line written so far into the file, so that a write the
  // file refuses is known before the deck is called written.
  void finish();

 private:
  // Lines laid out elsewhere, each ending with CR LF, written as they stand.
  void write_block(const std::string& block);

 private:
  static constexpr std::int32_t kDeclined = -2;

  int unit_;
  std::string deck_name_;
  std::string* block_ = nullptr;  // the kept lines of a capturing writer
  std::int32_t status_ = 0;
  std::string text_;
};

template <class Item>
void DeckLines::each_item(std::int32_t n, Item&& item) {
  each_in_ordered_blocks(
      *this, n, item, [](DeckLines& lines, const std::string& block) { lines.write_block(block); });
}

}  // namespace rada
