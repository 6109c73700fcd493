#include "io/record_io.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "io/number_format.hpp"

namespace rada::io {

// ---- items ------------------------------------------------------------------

std::int64_t OutItem::int_at(std::size_t k) const {
  if (array_ == nullptr) return v_.i;
  return type_ == ItemType::Int4 ? static_cast<const std::int32_t*>(array_)[k]
                                 : static_cast<const std::int64_t*>(array_)[k];
}
double OutItem::real_at(std::size_t k) const {
  if (type_ == ItemType::Real4) return real4_at(k);
  return array_ == nullptr ? v_.d : static_cast<const double*>(array_)[k];
}
float OutItem::real4_at(std::size_t k) const {
  return array_ == nullptr ? v_.f : static_cast<const float*>(array_)[k];
}
std::string_view OutItem::text_at(std::size_t k) const {
  return array_ == nullptr ? text_ : std::string_view(static_cast<const std::string*>(array_)[k]);
}

bool all_finite(OutItems items) {
  for (const OutItem& it : items)
    if (it.type() == ItemType::Real8 || it.type() == ItemType::Real4)
      for (std::size_t k = 0; k < it.count(); ++k)
        if (!std::isfinite(it.real_at(k))) return false;
  return true;
}

namespace {

// ---- the last failure, for the diagnostic of require() ------------------

struct FailureContext {
  int unit = 0;
  std::string file;
};
// Each thread keeps its own: records may be formatted and read on several.
FailureContext& last_failure() {
  thread_local FailureContext f;
  return f;
}

int note(int status, int unit) {
  if (status != kOk) {
    last_failure().unit = unit;
    last_failure().file = unit_file_name(unit);
  }
  return status;
}

// ---- waiting for the console ---------------------------------------------

// Whether `error`, that of a failed read or write of the console, says only
// that it would have blocked: its parent left the descriptor non-blocking.
bool would_block(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

// Waits until the descriptor `fd` reports one of `events`; false when it
// never will (the wait itself fails, or the descriptor reports only
// something else, as an output whose reader has gone does).
bool wait_for(int fd, short events) {
  pollfd p{fd, events, 0};
  int n;
  do n = ::poll(&p, 1, -1);
  while (n < 0 && errno == EINTR);
  return n == 1 && (p.revents & events) != 0;
}

// ---- the console's output ------------------------------------------------

// Standard output, written by whole blocks of records: when many have
// gathered, at once on a terminal, before the console is read (a question
// must be on the screen before its answer) and at the end of the run. A
// block the system refuses is dropped, and the write fails with 38.
class ConsoleOutput {
 public:
  ~ConsoleOutput() { (void)flush(); }  // whatever a run left unsaid, unchecked

  int write(std::string_view record) {
    pending_.append(record);
    pending_.append(kRecordEnd);
    if (terminal() || pending_.size() >= kBlock) return flush();
    return kOk;
  }

  int flush() {
    std::size_t done = 0;
    while (done < pending_.size()) {
      const ssize_t n = ::write(STDOUT_FILENO, pending_.data() + done, pending_.size() - done);
      if (n > 0) {
        done += std::size_t(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      // A standard output its parent left non-blocking takes the rest once
      // its reader has made room: no refusal, only a wait.
      if (n < 0 && would_block(errno) && wait_for(STDOUT_FILENO, POLLOUT)) continue;
      pending_.clear();
      return kWriteError;
    }
    pending_.clear();
    return kOk;
  }

 private:
  static constexpr std::size_t kBlock = std::size_t(1) << 16;

  // A user at a terminal sees each line as it is written.
  bool terminal() {
    if (terminal_ < 0) terminal_ = ::isatty(STDOUT_FILENO) ? 1 : 0;
    return terminal_ == 1;
  }
  std::string pending_;
  int terminal_ = -1;
};

ConsoleOutput& console_output() {
  static ConsoleOutput out;
  return out;
}

// Walks the elements of a list of items in order (an array stands for its
// elements).
template <class Item>
class Cursor {
 public:
  explicit Cursor(std::span<const Item> items) : items_(items) {
    for (const Item& it : items) total_ += it.count();
    skip_empty();
  }
  std::size_t total() const { return total_; }
  const Item& item() const { return items_[i_]; }
  std::size_t index() const { return k_; }
  void advance() {
    ++k_;
    skip_empty();
  }

 private:
  void skip_empty() {
    while (i_ < items_.size() && k_ >= items_[i_].count()) ++i_, k_ = 0;
  }
  std::span<const Item> items_;
  std::size_t total_ = 0, i_ = 0, k_ = 0;
};

// The repeat counts of the groups a layout is inside. Layouts nest a few
// levels at most: those stay in place, deeper ones spill to the heap.
class RepeatStack {
 public:
  void push_back(int n) {
    if (size_ < kInPlace) in_place_[size_] = n;
    else spill_.push_back(n);
    ++size_;
  }
  int& back() { return size_ <= kInPlace ? in_place_[size_ - 1] : spill_.back(); }
  void pop_back() {
    if (size_ > kInPlace) spill_.pop_back();
    --size_;
  }
  void clear() {
    size_ = 0;
    spill_.clear();
  }

 private:
  static constexpr std::size_t kInPlace = 16;
  int in_place_[kInPlace];
  std::size_t size_ = 0;
  std::vector<int> spill_;
};

// Runs a layout over `total` items: the handler is called for every data
// descriptor that takes an item, for every control descriptor, for the start
// of a new record by reversion, and once at the end.
template <class Handler>
int walk_layout(const Layout& layout, std::size_t total, Handler& h) {
  if (!layout.ok()) return kLayoutError;
  const std::vector<Instr>& prog = layout.program();
  RepeatStack repeats;
  std::size_t pc = 0, done = 0, done_at_reversion = 0;
  bool reverted = false;
  int scale = 0;  // every operation starts with scale factor 0
  for (;;) {
    if (pc == prog.size()) {
      if (done == total) return h.finish();
      // Items remain: a new record, and back to the last top-level group.
      if (!layout.has_data_descriptor() || (reverted && done == done_at_reversion))
        return kLayoutError;  // the layout could never take them
      if (int st = h.next_record(); st != kOk) return st;
      reverted = true;
      done_at_reversion = done;
      pc = layout.reversion_point();
      repeats.clear();
      continue;
    }
    const Instr& in = prog[pc];
    switch (in.op) {
      case Op::GroupBegin:
        repeats.push_back(in.count);
        ++pc;
        break;
      case Op::GroupEnd:
        if (--repeats.back() > 0) {
          pc = std::size_t(in.jump) + 1;
        } else {
          repeats.pop_back();
          ++pc;
        }
        break;
      case Op::Scale:
        scale = in.count;
        ++pc;
        break;
      case Op::Literal:
      case Op::Skip:
      case Op::Slash:
        if (int st = h.control(layout, in); st != kOk) return st;
        ++pc;
        break;
      default:
        if (done == total) return h.finish();  // items ran out at a data descriptor
        if (int st = h.data(in, scale); st != kOk) return st;
        ++done;
        ++pc;
        break;
    }
  }
}

// Widthless descriptors take their width from the item: I12 (I23 for an
// 8-byte integer); F, E and G 25.16 with E2 for an 8-byte real, 15.7 for a
// 4-byte one; A the item's length.
struct Field {
  int w, d, e;
};
Field real_field(const Instr& in, ItemType t) {
  if (in.has_width) return {in.width, std::max(in.decimals, 0), in.exp_digits};
  return t == ItemType::Real8 ? Field{25, 16, 2} : Field{15, 7, 2};
}
int int_width(const Instr& in, ItemType t) {
  if (in.has_width) return in.width;
  return t == ItemType::Int8 ? 23 : 12;
}
bool is_int(ItemType t) { return t == ItemType::Int4 || t == ItemType::Int8; }
bool is_real(ItemType t) { return t == ItemType::Real4 || t == ItemType::Real8; }

// ---- layout output ----------------------------------------------------------

class OutputHandler {
 public:
  using Emit = int (*)(void* ctx, std::string_view record);
  OutputHandler(OutItems items, Emit emit, void* ctx) : cur_(items), emit_(emit), ctx_(ctx) {
    rec_.clear();
  }
  std::size_t total() const { return cur_.total(); }

  int data(const Instr& in, int scale) {
    const OutItem& it = cur_.item();
    std::size_t k = cur_.index();
    ItemType t = it.type();
    Op op = in.op;
    if (op == Op::General) op = is_int(t) ? Op::Int : t == ItemType::Text ? Op::Text : Op::General;
    switch (op) {
      case Op::Int:
        if (!is_int(t)) return kTypeMismatch;
        fmt::put_integer(rec_, it.int_at(k), int_width(in, t), in.min_digits);
        break;
      case Op::Text: {
        if (t != ItemType::Text) return kTypeMismatch;
        std::string_view s = it.text_at(k);
        std::size_t w = in.has_width ? std::size_t(in.width) : s.size();
        if (w >= s.size()) {
          rec_.append(w - s.size(), ' ');
          rec_.append(s);
        } else {
          rec_.append(s.substr(0, w));
        }
        break;
      }
      default: {
        if (!is_real(t)) return kTypeMismatch;
        Field f = real_field(in, t);
        double v = it.real_at(k);
        if (op == Op::Fixed) fmt::put_fixed(rec_, v, f.w, f.d, scale);
        else if (op == Op::Exp) fmt::put_exponent(rec_, v, f.w, f.d, f.e, scale);
        else if (op == Op::Sci) fmt::put_scientific(rec_, v, f.w, f.d, f.e);
        else fmt::put_general(rec_, v, f.w, f.d, f.e, scale);
        break;
      }
    }
    cur_.advance();
    return kOk;
  }

  int control(const Layout& layout, const Instr& in) {
    switch (in.op) {
      case Op::Literal: rec_.append(layout.literal(in)); return kOk;
      case Op::Skip: rec_.append(std::size_t(in.count), ' '); return kOk;
      default: return next_record();  // '/'
    }
  }
  int next_record() {
    int st = emit_(ctx_, rec_);
    rec_.clear();
    return st;
  }
  int finish() { return next_record(); }

 private:
  Cursor<OutItem> cur_;
  Emit emit_;
  void* ctx_;
  // One record buffer reused by every write: no allocation per record.
  static inline thread_local std::string rec_;
};

int emit_to_unit(void* ctx, std::string_view record) {
  int unit = *static_cast<int*>(ctx);
  if (unit == kConsoleOut) return console_output().write(record);
  Connection* c = find_unit(unit);
  if (c == nullptr) return kOpenFailure;
  if (c->form() != Form::Text) return kWriteError;
  return c->write_record(record);
}

struct BufferTarget {
  std::string* buffer;
  bool written = false;
};
int emit_to_buffer(void* ctx, std::string_view record) {
  auto* t = static_cast<BufferTarget*>(ctx);
  std::string& b = *t->buffer;
  if (t->written) return kRecordOverflow;  // a text variable is exactly one record
  t->written = true;
  std::size_t n = std::min(record.size(), b.size());
  std::memcpy(b.data(), record.data(), n);
  std::fill(b.begin() + std::ptrdiff_t(n), b.end(), ' ');
  return record.size() > b.size() ? kRecordOverflow : kOk;
}

// ---- layout input -----------------------------------------------------------

Refusal& console_refusal() {
  static Refusal why = Refusal::None;
  return why;
}

// Where input records come from: a unit, or a text buffer that is one record.
class RecordSource {
 public:
  explicit RecordSource(int unit) : unit_(unit) {}
  explicit RecordSource(std::string_view buffer) : unit_(kInternalUnit), buffer_(buffer) {}
  int unit() const { return unit_; }

  int next(std::string& record) {
    if (unit_ == kInternalUnit) {
      if (used_) return kEndOfFile;
      used_ = true;
      record.assign(buffer_);
      return kOk;
    }
    if (unit_ == kConsoleIn) return read_console(record);
    Connection* c = find_unit(unit_);
    if (c == nullptr) return kFileNotFound;
    if (c->form() != Form::Text) return kReadError;
    return c->read_text_record(record);
  }

 private:
  static int read_console(std::string& record) {
    // The question must be on the screen before the answer is read. It was
    // written without a status: a console that refuses it ends the run.
    require(flush(kConsoleOut));
    record.clear();
    console_refusal() = Refusal::None;
    int ch;
    bool too_long = false;
    while ((ch = next_console_char()) != EOF && ch != '\n') {
      if (too_long) continue;  // passed over up to its line feed
      if (record.size() == kMaxTextRecord) {  // no answer is that long
        record.clear();
        too_long = true;
        continue;
      }
      record.push_back(char(ch));
    }
    if (too_long) {
      console_refusal() = Refusal::LongLine;
      return kReadError;
    }
    if (ch == EOF && std::ferror(stdin)) {
      std::clearerr(stdin);
      record.clear();
      console_refusal() = Refusal::System;
      return kReadError;
    }
    if (ch == EOF && record.empty()) {
      std::clearerr(stdin);
      return kEndOfFile;
    }
    if (ch == '\n' && !record.empty() && record.back() == '\r') record.pop_back();
    return kOk;
  }
  // The next character of standard input. One its parent left non-blocking
  // has none yet while the answer is on its way: that is no refusal, only a
  // wait (the end of its writer is seen as the end of the input).
  static int next_console_char() {
    for (;;) {
      const int ch = std::getchar();
      if (ch != EOF || !std::ferror(stdin) || !would_block(errno) ||
          !wait_for(STDIN_FILENO, POLLIN | POLLHUP))
        return ch;
      std::clearerr(stdin);
    }
  }
  int unit_;
  std::string_view buffer_;
  bool used_ = false;
};

class InputHandler {
 public:
  InputHandler(InItems items, RecordSource& src) : cur_(items), src_(src) {}
  std::size_t total() const { return cur_.total(); }
  int start() { return next_record(); }

  int data(const Instr& in, int /*scale: no effect on input*/) {
    const InItem& it = cur_.item();
    std::size_t k = cur_.index();
    ItemType t = it.type();
    Op op = in.op;
    if (op == Op::General) op = is_int(t) ? Op::Int : t == ItemType::Text ? Op::Text : Op::General;
    int st = kOk;
    switch (op) {
      case Op::Int: {
        if (!is_int(t)) return kTypeMismatch;
        if (in.has_width && in.width == 0) {  // I0 takes no column and gives 0
          set_int(it, k, 0);
          break;
        }
        std::string_view f = numeric_field(std::size_t(int_width(in, t)));
        if (t == ItemType::Int4) st = fmt::parse_integer(f, it.int4(k));
        else st = fmt::parse_integer(f, it.int8(k));
        break;
      }
      case Op::Text: {
        if (t != ItemType::Text) return kTypeMismatch;
        std::span<char> s = it.text(k);
        std::size_t len = s.size();
        std::size_t w = in.has_width ? std::size_t(in.width) : len;
        std::string_view f = take(w);
        // A field wider than the item keeps its rightmost characters; a
        // narrower one is filled with blanks. Columns past the end of a
        // short record are blanks.
        const std::size_t from = w >= len ? w - len : 0;
        const std::size_t have = f.size() > from ? std::min(f.size() - from, len) : 0;
        if (have > 0) std::memcpy(s.data(), f.data() + from, have);
        std::memset(s.data() + have, ' ', len - have);
        break;
      }
      default: {
        if (!is_real(t)) return kTypeMismatch;
        Field fl = real_field(in, t);
        std::string_view f = numeric_field(std::size_t(fl.w));
        if (t == ItemType::Real8) st = fmt::parse_real(f, fl.d, it.real8(k));
        else st = fmt::parse_real(f, fl.d, it.real4(k));
        break;
      }
    }
    if (st != kOk) return st;
    cur_.advance();
    return kOk;
  }

  int control(const Layout& layout, const Instr& in) {
    switch (in.op) {
      case Op::Literal: take(layout.literal(in).size()); return kOk;
      case Op::Skip: take(std::size_t(in.count)); return kOk;
      default: return next_record();
    }
  }
  int next_record() {
    pos_ = 0;
    return src_.next(rec_);
  }
  int finish() { return kOk; }

 private:
  static void set_int(const InItem& it, std::size_t k, std::int64_t v) {
    if (it.type() == ItemType::Int4) it.int4(k) = std::int32_t(v);
    else it.int8(k) = v;
  }
  // The next w columns; columns past the end of a short record read as
  // blanks, so the view simply ends early.
  std::string_view take(std::size_t w) {
    std::size_t from = std::min(pos_, rec_.size());
    std::size_t n = std::min(w, rec_.size() - from);
    pos_ += w;
    return std::string_view(rec_).substr(from, n);
  }
  // A numeric field ends early at a comma, which is consumed.
  std::string_view numeric_field(std::size_t w) {
    std::size_t from = std::min(pos_, rec_.size());
    std::string_view f = std::string_view(rec_).substr(from, std::min(w, rec_.size() - from));
    std::size_t comma = f.find(',');
    if (comma != std::string_view::npos) {
      pos_ = from + comma + 1;
      return f.substr(0, comma);
    }
    pos_ += w;
    return f;
  }

  Cursor<InItem> cur_;
  RecordSource& src_;
  // One record buffer reused by every read: no allocation per record.
  static inline thread_local std::string rec_;
  std::size_t pos_ = 0;
};

int layout_read(RecordSource& src, const Layout& layout, InItems items) {
  if (!layout.ok()) return kLayoutError;
  InputHandler h(items, src);
  if (int st = h.start(); st != kOk) return st;
  return walk_layout(layout, h.total(), h);
}

// ---- free-form output -------------------------------------------------------

// The field of one item in free form: I12, 1P,G15.7E2, 1P,G24.15E3, or the
// text as it stands.
std::string_view free_field(const OutItem& it, std::size_t k, std::string& scratch) {
  scratch.clear();
  switch (it.type()) {
    case ItemType::Int4: fmt::put_integer(scratch, it.int_at(k), 12); break;
    case ItemType::Int8: fmt::put_integer(scratch, it.int_at(k), 23); break;
    case ItemType::Real4: fmt::put_free_real4(scratch, it.real4_at(k)); break;
    case ItemType::Real8: fmt::put_free_real8(scratch, it.real_at(k)); break;
    case ItemType::Text: return it.text_at(k);
  }
  return scratch;
}

constexpr std::size_t kFreeRecordLength = 80;

int free_write_records(OutItems items, int (*emit)(void*, std::string_view), void* ctx) {
  Cursor<OutItem> cur(items);
  thread_local std::string rec, field;  // reused: no allocation per record
  rec.clear();
  if (cur.total() == 0) return emit(ctx, rec);
  bool last_number = false;
  for (std::size_t n = 0; n < cur.total(); ++n, cur.advance()) {
    const OutItem& it = cur.item();
    std::string_view f = free_field(it, cur.index(), field);
    if (it.type() != ItemType::Text) {
      if (!rec.empty() && rec.size() + f.size() > kFreeRecordLength) {
        if (int st = emit(ctx, rec); st != kOk) return st;
        rec.clear();
      }
      rec.append(f);
      last_number = true;
      continue;
    }
    if (!rec.empty()) {
      std::size_t sep = last_number ? 1 : 0;  // a text after a number gets one blank
      if (rec.size() + sep + f.size() <= kFreeRecordLength) {
        rec.append(sep, ' ');
        rec.append(f);
        last_number = false;
        continue;
      }
      if (int st = emit(ctx, rec); st != kOk) return st;
    }
    // A new record begins with a blank; a text longer than a whole record
    // goes on over as many records as it needs.
    for (;;) {
      std::size_t part = std::min(f.size(), kFreeRecordLength - 1);
      rec.assign(1, ' ');
      rec.append(f.substr(0, part));
      f.remove_prefix(part);
      if (f.empty()) break;
      if (int st = emit(ctx, rec); st != kOk) return st;
    }
    last_number = false;
  }
  return emit(ctx, rec);
}

// ---- free-form input --------------------------------------------------------

class FreeReader {
 public:
  explicit FreeReader(RecordSource& src) : src_(src) {}

  enum class Kind { Value, Null, Slash };
  struct Token {
    explicit Token(Kind k = Kind::Null) : kind(k) {}
    Kind kind;
    bool quoted = false;
    std::string text;
  };

  int next(Token& t) {
    if (repeat_left_ > 0) {
      --repeat_left_;
      t = repeat_;
      return kOk;
    }
    for (;;) {
      if (!have_ || pos_ >= rec_.size()) {
        // The end of a record is a blank.
        if (int st = src_.next(rec_); st != kOk) return st;
        have_ = true;
        pos_ = 0;
        continue;
      }
      char c = rec_[pos_];
      if (c == ' ' || c == '\t') {
        ++pos_;
        continue;
      }
      if (c == ',') {
        ++pos_;
        if (comma_open_) {  // nothing since the last comma: a null value
          t = Token(Kind::Null);
          return kOk;
        }
        comma_open_ = true;
        continue;
      }
      if (c == '/') {
        t = Token(Kind::Slash);
        return kOk;
      }
      comma_open_ = false;
      return value(t);
    }
  }

 private:
  static bool separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }

  int value(Token& t) {
    // r*value or r* (r null values)
    std::size_t p = pos_;
    long repeat = 0;
    while (p < rec_.size() && rec_[p] >= '0' && rec_[p] <= '9') repeat = std::min(repeat * 10 + (rec_[p++] - '0'), 100000000L);
    bool repeated = p > pos_ && p < rec_.size() && rec_[p] == '*';
    if (repeated) {
      if (repeat == 0) return kListSyntaxError;
      pos_ = p + 1;
      if (pos_ >= rec_.size() || separator(rec_[pos_])) {
        t = Token(Kind::Null);
      } else if (int st = plain_or_quoted(t); st != kOk) {
        return st;
      }
      repeat_ = t;
      repeat_left_ = repeat - 1;
      return kOk;
    }
    return plain_or_quoted(t);
  }

  int plain_or_quoted(Token& t) {
    t = Token(Kind::Value);
    char q = rec_[pos_];
    if (q == '\'' || q == '"') {
      t.quoted = true;
      ++pos_;
      for (;;) {
        if (pos_ >= rec_.size()) {  // the text goes on in the next record
          if (int st = src_.next(rec_); st != kOk) return st == kEndOfFile ? kListSyntaxError : st;
          pos_ = 0;
          continue;
        }
        char c = rec_[pos_++];
        if (c == q) {
          if (pos_ < rec_.size() && rec_[pos_] == q) {
            t.text.push_back(q);
            ++pos_;
            continue;
          }
          break;
        }
        t.text.push_back(c);
      }
      if (pos_ < rec_.size() && !separator(rec_[pos_])) return kListSyntaxError;
      return kOk;
    }
    std::size_t start = pos_;
    while (pos_ < rec_.size() && !separator(rec_[pos_])) ++pos_;
    t.text.assign(rec_, start, pos_ - start);
    return kOk;
  }

  RecordSource& src_;
  std::string rec_;
  std::size_t pos_ = 0;
  bool have_ = false;
  bool comma_open_ = true;  // a comma first in the read is a null value
  Token repeat_;
  long repeat_left_ = 0;
};

int store_free_value(const InItem& it, std::size_t k, const FreeReader::Token& t) {
  switch (it.type()) {
    case ItemType::Text: {
      std::span<char> s = it.text(k);
      for (std::size_t j = 0; j < s.size(); ++j) s[j] = j < t.text.size() ? t.text[j] : ' ';
      return kOk;
    }
    case ItemType::Int4:
    case ItemType::Int8: {
      // Only an optionally signed integer: no point, exponent or letter.
      bool ok = !t.quoted && !t.text.empty();
      for (std::size_t i = 0; ok && i < t.text.size(); ++i) {
        char c = t.text[i];
        ok = (c >= '0' && c <= '9') || (i == 0 && (c == '+' || c == '-') && t.text.size() > 1);
      }
      if (!ok) {
        if (it.type() == ItemType::Int4) it.int4(k) = 0;
        else it.int8(k) = 0;
        return kInputConversion;
      }
      return it.type() == ItemType::Int4 ? fmt::parse_integer(t.text, it.int4(k))
                                         : fmt::parse_integer(t.text, it.int8(k));
    }
    case ItemType::Real4:
      if (t.quoted) return it.real4(k) = 0, kInputConversion;
      return fmt::parse_real(t.text, 0, it.real4(k));
    case ItemType::Real8:
      if (t.quoted) return it.real8(k) = 0, kInputConversion;
      return fmt::parse_real(t.text, 0, it.real8(k));
  }
  return kOk;
}

int free_read(RecordSource& src, InItems items) {
  Cursor<InItem> cur(items);
  if (cur.total() == 0) {  // a read without items skips one record
    std::string skipped;
    return src.next(skipped);
  }
  FreeReader reader(src);
  FreeReader::Token t;
  for (std::size_t n = 0; n < cur.total(); ++n, cur.advance()) {
    if (int st = reader.next(t); st != kOk) return st;
    if (t.kind == FreeReader::Kind::Slash) return kOk;  // the rest keep their values
    if (t.kind == FreeReader::Kind::Null) continue;
    if (int st = store_free_value(cur.item(), cur.index(), t); st != kOk) return st;
  }
  return kOk;
}

// ---- binary records ---------------------------------------------------------

std::size_t element_size(const InItem& it, std::size_t k) {
  switch (it.type()) {
    case ItemType::Int4:
    case ItemType::Real4: return 4;
    case ItemType::Int8:
    case ItemType::Real8: return 8;
    case ItemType::Text: return it.text(k).size();
  }
  return 0;
}

void* element_ptr(const InItem& it, std::size_t k) {
  switch (it.type()) {
    case ItemType::Int4: return &it.int4(k);
    case ItemType::Int8: return &it.int8(k);
    case ItemType::Real4: return &it.real4(k);
    case ItemType::Real8: return &it.real8(k);
    case ItemType::Text: return it.text(k).data();  // the characters themselves
  }
  return nullptr;
}

void append_number(std::string& out, const void* p, std::size_t n, bool swap) {
  std::size_t at = out.size();
  out.append(static_cast<const char*>(p), n);
  if (swap) std::reverse(out.begin() + std::ptrdiff_t(at), out.end());
}

}  // namespace

// ---- public operations --------------------------------------------------------

// "(A)" with one text: the record is the text itself. Most lines of the
// large files are written so; they skip the walk through the layout.
static bool is_whole_text_record(const Layout& layout, OutItems items) {
  const std::vector<Instr>& prog = layout.program();
  return prog.size() == 1 && prog[0].op == Op::Text && !prog[0].has_width && items.size() == 1 &&
         items[0].type() == ItemType::Text && items[0].count() == 1;
}

static int emit_to_block(void* ctx, std::string_view record) {
  append_record(*static_cast<std::string*>(ctx), record);
  return kOk;
}

int append_records(std::string& block, const Layout& layout, OutItems items) {
  if (!layout.ok()) return note(kLayoutError, kInternalUnit);
  if (is_whole_text_record(layout, items)) return emit_to_block(&block, items[0].text_at(0));
  OutputHandler h(items, emit_to_block, &block);
  return note(walk_layout(layout, h.total(), h), kInternalUnit);
}

int write(int unit, const Layout& layout, OutItems items) {
  if (!layout.ok()) return note(kLayoutError, unit);
  if (unit != kConsoleOut && find_unit(unit) == nullptr) return note(kOpenFailure, unit);
  if (is_whole_text_record(layout, items))
    return note(emit_to_unit(&unit, items[0].text_at(0)), unit);
  OutputHandler h(items, emit_to_unit, &unit);
  return note(walk_layout(layout, h.total(), h), unit);
}

int write_text_records(int unit, std::string_view records) {
  Connection* c = find_unit(unit);
  if (c == nullptr) return note(kOpenFailure, unit);
  return note(c->write_text_records(records), unit);
}

int read(int unit, const Layout& layout, InItems items) {
  RecordSource src(unit);
  return note(layout_read(src, layout, items), unit);
}

int write_text(std::string& buffer, const Layout& layout, OutItems items) {
  BufferTarget target{&buffer};
  OutputHandler h(items, emit_to_buffer, &target);
  return note(walk_layout(layout, h.total(), h), kInternalUnit);
}

int read_text(std::string_view buffer, const Layout& layout, InItems items) {
  RecordSource src(buffer);
  return note(layout_read(src, layout, items), kInternalUnit);
}

int write_free(int unit, OutItems items) {
  if (unit != kConsoleOut && find_unit(unit) == nullptr) return note(kOpenFailure, unit);
  return note(free_write_records(items, emit_to_unit, &unit), unit);
}

int read_free(int unit, InItems items) {
  RecordSource src(unit);
  return note(free_read(src, items), unit);
}

int write_free_text(std::string& buffer, OutItems items) {
  // Into a buffer the fields follow one another without separators.
  Cursor<OutItem> cur(items);
  thread_local std::string line, field;  // reused: no allocation per record
  line.clear();
  for (std::size_t n = 0; n < cur.total(); ++n, cur.advance())
    line.append(free_field(cur.item(), cur.index(), field));
  BufferTarget target{&buffer};
  return note(emit_to_buffer(&target, line), kInternalUnit);
}

int read_free_text(std::string_view buffer, InItems items) {
  RecordSource src(buffer);
  return note(free_read(src, items), kInternalUnit);
}

int write_binary(int unit, OutItems items) {
  Connection* c = find_unit(unit);
  if (c == nullptr) return note(kOpenFailure, unit);
  if (c->form() != Form::Binary) return note(kWriteError, unit);
  bool swap = c->endian() == Endian::Big;
  thread_local std::string rec;
  rec.clear();
  Cursor<OutItem> cur(items);
  for (std::size_t n = 0; n < cur.total(); ++n, cur.advance()) {
    const OutItem& it = cur.item();
    std::size_t k = cur.index();
    switch (it.type()) {
      case ItemType::Int4: {
        std::int32_t v = std::int32_t(it.int_at(k));
        append_number(rec, &v, 4, swap);
        break;
      }
      case ItemType::Int8: {
        std::int64_t v = it.int_at(k);
        append_number(rec, &v, 8, swap);
        break;
      }
      case ItemType::Real4: {
        float v = it.real4_at(k);
        append_number(rec, &v, 4, swap);
        break;
      }
      case ItemType::Real8: {
        double v = it.real_at(k);
        append_number(rec, &v, 8, swap);
        break;
      }
      case ItemType::Text: rec.append(it.text_at(k)); break;
    }
  }
  return note(c->write_record(rec), unit);
}

int read_binary(int unit, InItems items) {
  Connection* c = find_unit(unit);
  if (c == nullptr) return note(kFileNotFound, unit);
  if (c->form() != Form::Binary) return note(kReadError, unit);
  thread_local std::string rec;
  if (int st = c->read_binary_record(rec); st != kOk) return note(st, unit);
  bool swap = c->endian() == Endian::Big;
  Cursor<InItem> cur(items);
  std::size_t at = 0;
  for (std::size_t n = 0; n < cur.total(); ++n, cur.advance()) {
    const InItem& it = cur.item();
    std::size_t k = cur.index();
    std::size_t size = element_size(it, k);
    char* dst = static_cast<char*>(element_ptr(it, k));
    if (rec.size() - at < size) {
      // The item that does not fit gets the record's remaining bytes at its
      // start and keeps its old bytes after them.
      std::memcpy(dst, rec.data() + at, rec.size() - at);
      return note(kTooMuchData, unit);
    }
    std::memcpy(dst, rec.data() + at, size);
    if (swap && it.type() != ItemType::Text) std::reverse(dst, dst + size);
    at += size;
  }
  return kOk;
}

int skim_binary(int unit, std::size_t head_bytes, std::string& head, std::int32_t& length) {
  Connection* c = find_unit(unit);
  if (c == nullptr) return note(kFileNotFound, unit);
  if (c->form() != Form::Binary) return note(kReadError, unit);
  return note(c->read_binary_record(head, head_bytes, length), unit);
}

int tell(int unit, std::int64_t& offset) {
  Connection* c = find_unit(unit);
  if (c == nullptr) return note(kFileNotFound, unit);
  offset = std::int64_t(c->tell());
  return kOk;
}

int seek(int unit, std::int64_t offset, std::int64_t records_before) {
  Connection* c = find_unit(unit);
  if (c == nullptr) return note(kFileNotFound, unit);
  return note(c->seek(off_t(offset), records_before), unit);
}

Refusal read_refusal(int unit) {
  if (unit == kConsoleIn) return console_refusal();
  const Connection* c = find_unit(unit);
  return c == nullptr ? Refusal::None : c->refusal();
}

int check_readable(int unit) {
  Connection* c = find_unit(unit);
  if (c == nullptr) return note(kFileNotFound, unit);
  return note(c->check_readable(), unit);
}

std::int64_t record_number(int unit) {
  const Connection* c = find_unit(unit);
  return c == nullptr ? 0 : c->record_number();
}

std::int64_t cut_record(int unit) {
  const Connection* c = find_unit(unit);
  return c == nullptr ? 0 : c->cut_record();
}

int flush(int unit) {
  if (unit == kConsoleOut) return note(console_output().flush(), unit);
  Connection* c = find_unit(unit);
  return c == nullptr ? kOk : note(c->flush(), unit);
}

int backspace(int unit) {
  if (unit == kConsoleOut || unit == kConsoleIn) return note(kBackspaceError, unit);
  Connection* c = find_unit(unit);
  if (c == nullptr) return kOk;
  return note(c->backspace(), unit);
}

int rewind(int unit) {
  if (unit == kConsoleOut || unit == kConsoleIn) return note(kRewindError, unit);
  Connection* c = find_unit(unit);
  if (c == nullptr) return kOk;
  return note(c->rewind(), unit);
}

int note_failure(int status, int unit, std::string_view file) {
  if (status != kOk) {
    last_failure().unit = unit;
    last_failure().file = std::string(file);
  }
  return status;
}

void require(int status) {
  if (status == kOk) return;
  stop_run(status == kEndOfFile ? kEndOfFileUnchecked : status, last_failure().unit,
           last_failure().file);
}

namespace {
StopHook& stop_hook() {
  static StopHook hook = nullptr;
  return hook;
}
}  // namespace

StopHook set_stop_hook(StopHook hook) { return std::exchange(stop_hook(), hook); }

void end_run(int status, std::optional<Diagnostic> diagnostic) {
  // What the console was told comes first, before any diagnostic. A run
  // without a diagnostic of its own fails here when the console refuses
  // its last lines; one with a diagnostic tells that instead (the console
  // may be what refused it).
  if (const int console = console_output().flush(); console != kOk && !diagnostic) {
    status = console;
    diagnostic = Diagnostic{kConsoleOut, "stdout"};
  }
  if (diagnostic) {
    std::string line = "rada_ra2ri6_vor: severe (" + std::to_string(status) +
                       "): " + io_message(status, diagnostic->unit, diagnostic->file);
    line.append(kRecordEnd);
    // Nothing is left to tell a failure of this line to.
    (void)std::fwrite(line.data(), 1, line.size(), stderr);
    (void)std::fflush(stderr);
  }
  close_all_units(status == 0 ? RunEnd::Succeeded : RunEnd::Failed);
  if (StopHook hook = stop_hook()) hook(status);
  std::exit(status);
}

void stop_run(int status, int unit, std::string_view file) {
  end_run(status, Diagnostic{unit, file});
}

}  // namespace rada::io
