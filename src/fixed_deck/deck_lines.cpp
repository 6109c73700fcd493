/*
 * Reads every line of a unit's text file into one string, each cut to the card width, with the
 * offset where each line begins, so the cursor can move forward, back or anywhere; next and
 * try_next copy the cursor's line into a blank-padded card image and advance.
 */
#include "fixed_deck/deck_lines.hpp"

#include <algorithm>

#include "io/record_io.hpp"
#include "io/units.hpp"

namespace rada {

int OldDeckLines::load(int unit) {
  unit_ = unit;
  name_ = io::unit_file_name(unit);
  text_.clear();
  // The leading 0 makes line i span starts_[i] to starts_[i+1].
  starts_.assign(1, 0);
  cursor_ = 0;
  io::Connection* c = io::find_unit(unit);
  if (c == nullptr) return io::note_failure(io::kFileNotFound, unit, name_);
  std::string line;
  for (;;) {
    int st = c->read_text_record(line);
    if (st == io::kEndOfFile) return io::kOk;
    if (st != io::kOk) return io::note_failure(st, unit, name_);
    text_.append(line, 0, std::min(line.size(), kCardWidth));
    starts_.push_back(text_.size());
  }
}

bool OldDeckLines::try_next(std::string_view& card, std::size_t width) {
  if (cursor_ >= size()) return false;
  const std::size_t from = starts_[cursor_], to = starts_[cursor_ + 1];
  std::copy(text_.begin() + std::ptrdiff_t(from), text_.begin() + std::ptrdiff_t(to),
            card_.begin());
  // A 10-column line leaves columns 11 to 128 blank.
  std::fill(card_.begin() + std::ptrdiff_t(to - from), card_.end(), ' ');
  ++cursor_;
  card = current(width);
  return true;
}

std::string_view OldDeckLines::next(std::size_t width) {
  std::string_view card;
  if (!try_next(card, width)) stop(io::kEndOfFileUnchecked);
  return card;
}

void OldDeckLines::stop(int status) const { io::stop_run(status, unit_, name_); }

}  // namespace rada
