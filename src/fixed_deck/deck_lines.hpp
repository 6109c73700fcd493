// An old fixed-column deck held as its lines, with a cursor.
//
// The translation moves through the deck line by line, steps back over a
// line now and then and, for a free field shared by both sides, scans
// backwards; holding the lines makes each of these a move of the cursor.
// A line is seen as a card image of 128 columns: a shorter line is padded
// with blanks, a longer one is cut.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rada {

class OldDeckLines {
 public:
  static constexpr std::size_t kCardWidth = 128;

  // Takes every line of the text file connected to `unit`; the file is left
  // at its end. Returns the status of the failing read, or 0. Only the end
  // of the file ends the deck: a read the system refuses, or a line beyond
  // the longest record, is a failing read (read_refused() tells it from a
  // line that cannot be taken, and read_failure_place() where it failed).
  int load(int unit);

  // The next line as its first `width` columns (at most kCardWidth). At the
  // end of the deck the run ends at once with the diagnostic of a read
  // without a status, naming the deck's unit and file: there is no line to
  // give, and handing out blank lines would keep a skipping loop going for
  // ever.
  std::string_view next(std::size_t width = kCardWidth);
  // The next line, or false at the end of the deck (the cursor stays).
  bool try_next(std::string_view& card, std::size_t width = kCardWidth);
  // The card image last read, as its first `width` columns.
  std::string_view current(std::size_t width = kCardWidth) const {
    return std::string_view(card_).substr(0, width);
  }

  // Ends the run with the diagnostic of a failed read of the deck without a
  // status (`status` is the read's I/O status).
  [[noreturn]] void stop(int status) const;

  // Steps back over the line last read; nothing happens at the first line.
  void back() {
    if (cursor_ > 0) --cursor_;
  }
  std::size_t position() const { return cursor_; }  // lines read so far
  // Makes line `position` (from 0) the next one read.
  void seek(std::size_t position) { cursor_ = std::min(position, size()); }
  std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }

 private:
  std::string text_;                 // the lines one after the other, each cut to kCardWidth
  std::vector<std::size_t> starts_;  // line i is text_[starts_[i], starts_[i+1])
  std::size_t cursor_ = 0;
  std::string card_ = std::string(kCardWidth, ' ');
  int unit_ = 0;
  std::string name_;
};

}  // namespace rada
