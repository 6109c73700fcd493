#include "nastran_import/deck_lines.hpp"

#include <cmath>

#include "io/units.hpp"
#include "services/dialogue_state.hpp"
#include "services/messages.hpp"
#include "services/road_services.hpp"

namespace rada {

namespace {

// Longer than the longest deck line (96 columns).
constexpr std::size_t kLineRoom = 128;

// Lays `items` out in `text` and tells whether every value fits its field:
// no asterisks, and no real that is not a number.
bool fits(const io::Layout& layout, io::OutItems items, std::string& text) {
  text.assign(kLineRoom, ' ');
  if (io::write_text(text, layout, items) != io::kOk) return false;
  // Every deck line ends with a value, so the blanks after it are only the
  // rest of the room.
  text.resize(trimmed(text).size());
  for (const io::OutItem& it : items)
    if (it.type() == io::ItemType::Real8 || it.type() == io::ItemType::Real4)
      for (std::size_t k = 0; k < it.count(); ++k)
        if (!std::isfinite(it.real_at(k))) return false;
  return text.find('*') == std::string::npos;
}

}  // namespace

void DeckLines::line(const io::Layout& layout, io::OutItems items, std::string_view card,
                     std::int32_t item) {
  if (!ok()) return;
  if (!fits(layout, items, text_)) {
    if (block_ != nullptr) {  // the message belongs to the writer of the deck
      status_ = kDeclined;
      return;
    }
    static const io::Layout kText(
        "(20X,'*** A VALUE OF CARD[',A,'] ITEM ',I0,"
        "' DOES NOT FIT ITS FIELD *** ')");
    static const io::Layout kTextNoItem(
        "(20X,'*** A VALUE OF CARD[',A,'] DOES NOT FIT ITS FIELD *** ')");
    std::string message(256, ' ');
    if (item > 0)
      (void)io::write_text(message, kText, {card, item});
    else
      (void)io::write_text(message, kTextNoItem, {card});
    report_message(kDeckFieldOverflow, message);
    status_ = kDeckFieldOverflow;
    return;
  }
  static const io::Layout kWhole("(A)");
  if (block_ != nullptr) {
    status_ = io::append_records(*block_, kWhole, {text_});
    return;
  }
  if (const int st = io::write(unit_, kWhole, {text_}); st != io::kOk) {
    report_file_error(kWriteFailureMessage, deck_name_, st);
    status_ = st;
  }
}

void DeckLines::write_block(const std::string& block) {
  if (const int st = io::write_text_records(unit_, block); st != io::kOk) {
    report_file_error(kWriteFailureMessage, deck_name_, st);
    status_ = st;
  }
}

void DeckLines::finish() {
  if (!ok()) return;
  const int st = io::is_connected(unit_) ? io::flush(unit_) : io::kWriteError;
  if (st != io::kOk) {
    report_file_error(kWriteFailureMessage, deck_name_, st);
    status_ = st;
  }
}

}  // namespace rada
