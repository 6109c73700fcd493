#include "deck/card_protocol.hpp"

#include <new>
#include <string>

#include "deck/card_file_copier.hpp"
#include "io/blanks.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "io/units.hpp"
#include "services/messages.hpp"
#include "services/parallel.hpp"
#include "services/road_services.hpp"

namespace rada {

namespace {

using io::InItem;
using io::Layout;

const Layout kHeaderLine("(A8,I8,16X,A56,I8)");
const Layout kCountlessHeaderLine("(A8,24X,A56,I8)");
const Layout kFileHeaderLine("(A8,I8)");
const Layout kKey("(A8)");
const Layout kFirstColumn("(A1)");

InItem item_of(const ColumnRef& c, std::int32_t i) {
  switch (c.kind) {
    case ColumnKind::Int:
      return InItem((*static_cast<Column<std::int32_t>*>(c.column))(i));
    case ColumnKind::Real:
      return InItem((*static_cast<Column<double>*>(c.column))(i));
    case ColumnKind::Char:
      break;
  }
  return InItem((*static_cast<Column<char>*>(c.column))(i));
}

void allocate_column(const ColumnRef& c, std::int32_t rows) {
  switch (c.kind) {
    case ColumnKind::Int:
      static_cast<Column<std::int32_t>*>(c.column)->allocate(rows);
      break;
    case ColumnKind::Real:
      static_cast<Column<double>*>(c.column)->allocate(rows);
      break;
    case ColumnKind::Char:
      static_cast<Column<char>*>(c.column)->allocate(rows);
      break;
  }
}

std::int32_t column_size(const ColumnRef& c) {
  switch (c.kind) {
    case ColumnKind::Int:
      return static_cast<Column<std::int32_t>*>(c.column)->size();
    case ColumnKind::Real:
      return static_cast<Column<double>*>(c.column)->size();
    case ColumnKind::Char:
      break;
  }
  return static_cast<Column<char>*>(c.column)->size();
}

// Column `to` at row i gets column `from`'s value, or 0 when `from` is -1.
void set_default(std::span<const ColumnRef> cols, int to, int from, std::int32_t i) {
  const ColumnRef& c = cols[std::size_t(to)];
  switch (c.kind) {
    case ColumnKind::Int: {
      auto& dst = (*static_cast<Column<std::int32_t>*>(c.column))(i);
      dst = from < 0 ? 0 : (*static_cast<Column<std::int32_t>*>(cols[std::size_t(from)].column))(i);
      break;
    }
    case ColumnKind::Real: {
      auto& dst = (*static_cast<Column<double>*>(c.column))(i);
      dst = from < 0 ? 0.0 : (*static_cast<Column<double>*>(cols[std::size_t(from)].column))(i);
      break;
    }
    case ColumnKind::Char:
      (*static_cast<Column<char>*>(c.column))(i) = ' ';
      break;
  }
}

// Creates the card's columns for `count` items. No more rows are created
// than the rest of the file can hold (every item takes at least one line,
// or one record of at least eight bytes): a count beyond that is bound to
// fail at the end of the file, and must not make the run allocate what the
// file could never fill. Returns false (reported as 3001) when the memory
// is not there.
bool allocate_table(const CountedCardSpec& card, std::span<const ColumnRef> cols,
                    std::int32_t count, int unit, bool binary, std::string_view key) {
  std::int64_t rows = count > 0 ? count : 0;
  std::int64_t left = io::remaining_bytes(unit);
  if (left >= 0) rows = std::min<std::int64_t>(rows, binary ? left / 8 + 1 : left + 1);
  try {
    for (const ColumnRef& c : cols) allocate_column(c, std::int32_t(rows));
    if (card.allocate_more != nullptr) card.allocate_more(model(), std::int32_t(rows));
  } catch (const std::bad_alloc&) {
    for (const ColumnRef& c : cols) allocate_column(c, 0);
    if (card.allocate_more != nullptr) card.allocate_more(model(), 0);
    report_allocation_error(key);
    return false;
  }
  return true;
}

bool next_line_is_card_header(int unit, ReadTally& tally) {
  std::string key(8, ' ');
  const int st = read_card_key(unit, kTextLines, key);
  if (tally.stopped_by_look(st)) return false;
  (void)io::backspace(unit);
  return st == io::kOk && is_accepted_keyword(key);
}

// Items 1..n of one line each, until a line cannot be read from the file
// (at its end the caller's own loop meets the end again; a line the file
// refuses stops the card): the lines of a block are read here in turn,
// parsed on several threads into their rows, and their statuses taken in
// order, each item followed by `after_item`. What the columns and the tally
// hold afterwards is what reading the items one by one gives. Returns the
// first item not read.
template <class AfterItem>
std::int32_t read_one_line_items(const Layout& layout, std::span<const ColumnRef> cols, int first,
                                 int fields, std::int32_t n, int unit, ReadTally& tally,
                                 AfterItem&& after_item) {
  constexpr std::int32_t kBlock = 16384;
  const unsigned threads = worker_count();
  io::Connection* file = io::find_unit(unit);
  if (threads < 2 || n < 2 * kBlock || file == nullptr || file->form() != io::Form::Text ||
      !file->can_read())
    return 1;
  std::vector<std::string> lines(kBlock);
  std::vector<int> status(kBlock);
  std::int32_t i = 1;
  while (i <= n) {
    std::int32_t got = 0;
    const std::int32_t want = std::min<std::int32_t>(kBlock, n - i + 1);
    int read_status = io::kOk;
    while (got < want && (read_status = file->read_text_record(lines[std::size_t(got)])) == io::kOk)
      ++got;
    run_jobs(threads, [&](unsigned t) {
      std::vector<InItem> items;
      items.reserve(std::size_t(fields));
      // A run of lines per thread, so that no two threads write statuses
      // on one cache line at a time.
      const std::int32_t from = std::int32_t(std::int64_t(got) * t / threads);
      const std::int32_t to = std::int32_t(std::int64_t(got) * (t + 1) / threads);
      for (std::int32_t k = from; k < to; ++k) {
        items.clear();
        for (int c = first; c < first + fields; ++c)
          items.push_back(item_of(cols[std::size_t(c)], i + k));
        status[std::size_t(k)] = io::read_text(lines[std::size_t(k)], layout, items);
      }
    });
    for (std::int32_t k = 0; k < got; ++k, ++i) {
      tally.add_parsed(status[std::size_t(k)]);
      after_item(i);
    }
    if (got < want) {
      // The line after them could not be read. Nothing has been read since,
      // so the unit still tells whether the file refused it; the end of the
      // file is left to the caller's loop.
      if (read_status != io::kEndOfFile) tally.add(read_status);
      break;
    }
  }
  return i;
}

// Reads the items of the card, item i into row i of the columns.
void read_items(const CountedCardSpec& card, std::span<const ColumnRef> cols, std::int32_t count,
                bool binary, int unit, ReadTally& tally) {
  DeckModel& m = model();
  std::int32_t rows = cols.empty() ? 0 : column_size(cols[0]);
  std::vector<InItem> items;
  items.reserve(cols.size());
  std::vector<const Layout*> layouts;
  for (const ItemLineSpec& l : card.lines) layouts.push_back(&Layout::cached(l.layout));
  const Layout* plus = card.plus ? &Layout::cached(card.plus->layout) : nullptr;

  auto read_fields = [&](const Layout* layout, int first, int n, std::int32_t i) {
    items.clear();
    for (int c = first; c < first + n; ++c) items.push_back(item_of(cols[std::size_t(c)], i));
    return binary ? io::read_binary(unit, items) : io::read(unit, *layout, items);
  };

  std::int32_t i = 1;
  // Items of one line each, read through a layout that keeps them within
  // that line: large runs of them are parsed on several threads.
  const bool one_line_items = !binary && card.read_item == nullptr && plus == nullptr &&
                              card.lines.size() == 1 && card.lines[0].count >= 0 &&
                              card.lines[0].count <= layouts[0]->one_record_items();
  if (one_line_items)
    i = read_one_line_items(*layouts[0], cols, card.lines[0].first, card.lines[0].count,
                            std::min(count, rows), unit, tally,
                            [&](std::int32_t row) {
                              if (card.after_item != nullptr) card.after_item(m, row, true);
                            });
  for (; i <= count && i <= rows && !tally.at_end(); ++i) {
    if (card.read_item != nullptr) {
      card.read_item(m, unit, binary, i, tally);
    } else if (binary) {
      tally.add(read_fields(nullptr, 0, int(cols.size()), i));
    } else {
      for (std::size_t l = 0; l < card.lines.size(); ++l) {
        // A further line of an item whose first columns hold a card keyword
        // is the next card's header, not part of this item: it is left
        // where it is, and the item counts as a failed read.
        if (l > 0 && next_line_is_card_header(unit, tally)) {
          tally.fail();
          break;
        }
        if (tally.refused() != 0) break;
        tally.add(read_fields(layouts[l], card.lines[l].first, card.lines[l].count, i));
      }
      if (plus != nullptr && tally.refused() == 0) {
        // An optional '+' line: look at its first column, then read it
        // again whole, or leave it to whatever reads next.
        char first = ' ';
        int st = io::read(unit, kFirstColumn, {first});
        if (tally.stopped_by_look(st)) break;
        (void)io::backspace(unit);
        if (st == io::kOk && first == '+') {
          tally.add(read_fields(plus, card.plus->first, card.plus->count, i));
        } else {
          for (int c = 0; c < card.plus->count; ++c)
            set_default(cols, card.plus->first + c, card.plus->default_from[std::size_t(c)], i);
        }
      }
    }
    if (card.after_item != nullptr) card.after_item(m, i, !binary);
  }
  if (i <= count) tally.fail();  // items the file could not hold
}

// Reads the card's count and items; the header has been read.
void read_table(const CountedCardSpec& card, std::int32_t count, bool binary, int unit,
                ReadTally& tally, std::int32_t& ierr) {
  DeckModel& m = model();
  card.count(m) = count;
  std::vector<ColumnRef> cols = card.columns(m);
  if (!allocate_table(card, cols, count, unit, binary, m.reader.current_card_key)) {
    ierr = 3001;
    return;
  }
  read_items(card, cols, count, binary, unit, tally);
}

void read_external_card(const CountedCardSpec& card, std::int32_t& card_echo, std::int32_t& ierr) {
  CardReaderState& rs = model().reader;
  std::string_view name = io::trimmed_right(rs.external_card_file_name);
  bool binary = rs.external_card_file_binary == 1;
  int st = 0;
  if (binary) {
    io::file_control(name, kUnitExternalCards, 3, st);
    if (st != 0) {
      ierr = 2024;
      report_cant_open_card_file(name, card.keyword, card.cant_open_closing);
      return;
    }
  } else {
    copy_card_file(rs.external_card_file_name, kUnitExternalSource, kUnitExternalCards, ierr);
    if (ierr != 0) return;
    if (st = io::rewind(kUnitExternalCards); st != io::kOk) {
      ierr = st;
      report_working_copy_failure(CopyStep::Write, name, st);
    }
  }
  if (ierr == 0) {
    st = find_card_key(kUnitExternalCards, rs.current_card_key, binary);
    if (st == io::kOk) {
      (void)io::backspace(kUnitExternalCards);  // the record reader reads the header again
      read_counted_data(card, binary ? 1 : 0, kUnitExternalCards, card_echo, ierr);
    } else if (!refused_card_read(kUnitExternalCards, st, ierr)) {
      ierr = 2025;
      report_card_not_in_file(rs.current_card_key, name);
    }
  }
  // A binary card file is the user's and stays; a scratch copy goes.
  io::file_control(name, kUnitExternalCards, binary ? 1 : 2, st);
  if (st != io::kOk && ierr == 0) {
    ierr = st;
    if (binary)
      report_file_error(kCloseFailureMessage, name, st);
    else
      report_working_copy_failure(CopyStep::Write, name, st);
  }
}

}  // namespace

int read_card_key(int unit, bool binary, std::string& key) {
  return binary ? io::read_binary(unit, {key}) : io::read(unit, kKey, {key});
}

int find_card_key(int unit, std::string_view key, bool binary) {
  std::string line_key(8, ' ');
  for (;;) {
    int st;
    do st = read_card_key(unit, binary, line_key);
    while (!binary && read_refused_long_line(unit, st));
    if (st != io::kOk) return st;
    if (line_key == key) return io::kOk;
  }
}

void ReadTally::add(int status) {
  if (status == io::kOk || refused_ != 0) return;
  failed_ = true;
  if (status == io::kEndOfFile) {
    at_end_ = true;
    return;
  }
  (void)stopped_by_look(status);
}

void ReadTally::add_parsed(int status) {
  if (status != io::kOk) failed_ = true;
}

bool ReadTally::stopped_by_look(int status) {
  if (refused_ == 0 && refused_card_read(unit_, status, refused_)) failed_ = at_end_ = true;
  return refused_ != 0;
}

bool refused_card_read(int unit, int status, std::int32_t& ierr) {
  if (!read_refused(unit, status)) return false;
  const CardReaderState& rs = model().reader;
  const bool external = unit == kUnitExternalCards;
  const std::string_view name = external ? io::trimmed_right(rs.external_card_file_name)
                                         : io::trimmed_right(rs.deck_file_name);
  const bool from_copy =
      external ? rs.external_card_file_binary != 1 : rs.deck_cards_from_copy != 0;
  if (from_copy)
    report_working_copy_failure(CopyStep::Read, name, status);
  else
    report_read_failure(unit, name, status);
  ierr = status;
  return true;
}

void finish_card(const ReadTally& tally, std::int32_t& ierr) {
  if (tally.refused() != 0) {
    ierr = tally.refused();
    return;
  }
  if (!tally.failed() || ierr == 3001) return;
  ierr = 2700;
  report_read_error(model().reader.current_card_key);
}

bool count_card_once(int slot, std::int32_t& ierr) {
  CardReaderState& rs = model().reader;
  if (rs.mode_number == 1 && rs.card_read_count[std::size_t(slot)] > 0) {
    ierr = 2710;
    return false;
  }
  ++rs.card_read_count[std::size_t(slot)];
  return true;
}

void read_counted_card(const CountedCardSpec& card, std::int32_t& deck_binary, int unit,
                       std::int32_t& card_echo, std::int32_t& ierr) {
  if (!count_card_once(card.slot, ierr)) return;
  CardReaderState& rs = model().reader;
  ReadTally tally(unit);
  const bool counted = card.header_has_count;
  std::int32_t count = counted ? 0 : card.count(model());
  // A header that fails to read must not leave the previous card's name
  // or file behind for this one.
  rs.current_card_key = card.keyword;
  if (deck_binary != 0) {
    tally.add(counted ? io::read_binary(unit, {rs.current_card_key, count})
                      : io::read_binary(unit, {rs.current_card_key}));
    if (!tally.failed()) read_table(card, count, true, unit, tally, ierr);
  } else {
    rs.external_card_file_name.assign(56, ' ');
    rs.external_card_file_binary = 0;
    std::int32_t form = 0;
    tally.add(counted ? io::read(unit, kHeaderLine,
                                 {rs.current_card_key, count, rs.external_card_file_name, form})
                      : io::read(unit, kCountlessHeaderLine,
                                 {rs.current_card_key, rs.external_card_file_name, form}));
    if (!tally.failed()) {
      rs.external_card_file_binary = form == 1 ? 1 : 0;
      // Counted cards are inline when they give a count; the free-field
      // layers when they name no file and have layers to read.
      bool inline_items =
          counted ? count != 0
                  : (io::trimmed_right(rs.external_card_file_name).empty() && count != 0);
      if (inline_items)
        read_table(card, count, false, unit, tally, ierr);
      else
        read_external_card(card, card_echo, ierr);
    }
  }
  finish_card(tally, ierr);
}

void read_counted_data(const CountedCardSpec& card, std::int32_t form, int unit,
                       std::int32_t& /*card_echo*/, std::int32_t& ierr) {
  CardReaderState& rs = model().reader;
  ReadTally tally(unit);
  bool binary = form != 0;
  std::int32_t count = 0;
  if (card.header_has_count) {
    tally.add(binary ? io::read_binary(unit, {rs.current_card_key, count})
                     : io::read(unit, kFileHeaderLine, {rs.current_card_key, count}));
  } else {
    count = card.count(model());
    tally.add(read_card_key(unit, binary, rs.current_card_key));
  }
  if (!tally.failed()) read_table(card, count, binary, unit, tally, ierr);
  finish_card(tally, ierr);
}

void report_allocation_error(std::string_view key) {
  static const Layout line("(20X,A,A,A)");
  report_message(3001, line, {"*** ALLOCATION FAILED!!!  CARD[", key, "] *** "});
}

void report_read_error(std::string_view key) {
  static const Layout line("(20X,A24,A,A6)");
  report_message(2700, line, {"*** READ ERROR!!!  CARD[", key, "] *** "});
}

void report_card_repetition(std::string_view key) {
  static const Layout line("(20X,A35,A,A6)");
  report_message(2710, line, {"*** CARD REPETITION ERROR!!!  CARD[", key, "] *** "});
}

void report_cant_open_card_file(std::string_view file, std::string_view keyword,
                                std::string_view closing) {
  static const Layout line("(20X,A17,A,A)");
  std::string derived = " ) at Card[" + std::string(keyword) + "] *** ";
  report_message(
      2024, line,
      {"*** Can't Open ( ", io::trimmed_around(file), closing.empty() ? derived : closing});
}

void report_card_not_in_file(std::string_view key, std::string_view file) {
  static const Layout line("(20X,A14,A,A21,A,A7)");
  report_message(2025, line,
                 {"*** The Card[ ", io::trimmed_right(key), " ] is Not Found in ( ",
                  io::trimmed_around(file), " ) *** "});
}

}  // namespace rada
