#include "nastran_import/deck_lines.hpp"

#include "io/blanks.hpp"
#include "io/units.hpp"
#include "services/messages.hpp"
#include "services/road_services.hpp"

namespace rada {

namespace {

// Longer than the longest deck line (96 columns).
constexpr std::size_t kLineRoom = 128;

// Lays `items` out in `text`: the line as the deck gets it, or why it
// cannot.
enum class Fit { Fits, TooWide, NotFinite };

Fit lay_out(const io::Layout& layout, io::OutItems items, std::string& text) {
  // An infinity or a NaN would be written as a word no reader takes.
  if (!io::all_finite(items)) return Fit::NotFinite;
  text.assign(kLineRoom, ' ');
  if (io::write_text(text, layout, items) != io::kOk) return Fit::TooWide;
  // Every deck line ends with a value, so the blanks after it are only the
  // rest of the room.
  text.resize(io::trimmed_right(text).size());
  return text.find('*') == std::string::npos ? Fit::Fits : Fit::TooWide;
}

}  // namespace

void DeckLines::line(const io::Layout& layout, io::OutItems items, std::string_view card,
                     std::int32_t item) {
  if (!ok()) return;
  if (const Fit fit = lay_out(layout, items, text_); fit != Fit::Fits) {
    if (block_ != nullptr) {  // the message belongs to the writer of the deck
      status_ = kDeclined;
      return;
    }
    static const io::Layout kText("(20X,'*** A VALUE OF CARD[',A,'] ITEM ',I0,A)");
    static const io::Layout kTextNoItem("(20X,'*** A VALUE OF CARD[',A,']',A)");
    const bool too_wide = fit == Fit::TooWide;
    const std::string_view why =
        too_wide ? " DOES NOT FIT ITS FIELD *** " : " IS NOT A FINITE NUMBER *** ";
    status_ = too_wide ? kDeckFieldOverflow : kDeckValueNotFinite;
    if (item > 0)
      report_message(status_, kText, {card, item, why});
    else
      report_message(status_, kTextNoItem, {card, why});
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
