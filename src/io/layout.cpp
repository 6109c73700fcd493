/*
 * Parses layout text into the flat instruction program that Layout holds, then sizes one pass of
 * it. LayoutParser walks the text with one cursor and writes straight into the Layout's private
 * fields, keeping only the first error with its column. The constructor drops the program on any
 * error, notes whether there are data descriptors, and refuses passes too costly to run.
 * Layout::cached keeps one parsed Layout per distinct text for the rest of the run.
 */
#include "io/layout.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <unordered_map>

namespace rada::io {

// Recursive descent: every emit appends to l_.program_, so an instruction's index is its position
// there, which the group jumps rely on.
class LayoutParser {
 public:
  LayoutParser(Layout& layout, std::string_view text) : l_(layout), s_(text) {}

  void run() {
    skip_blanks();
    if (!eat('(')) return fail("layout must begin with '('");
    parse_list(/*top_level=*/true);
    if (!l_.error_.empty()) return;
    skip_blanks();
    if (!eat(')')) return fail("missing ')'");
    skip_blanks();
    if (p_ != s_.size()) return fail("text after the final ')'");
  }

 private:
  Layout& l_;
  std::string_view s_;
  std::size_t p_ = 0;

  // Only the first failure is recorded; its column is 1-based.
  void fail(const char* why) {
    if (l_.error_.empty()) l_.error_ = std::string(why) + " at column " + std::to_string(p_ + 1);
  }
  void skip_blanks() {
    while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t')) ++p_;
  }
  bool at_end() { skip_blanks(); return p_ >= s_.size(); }
  // Skips blanks and upper-cases the character, so descriptor letters may be either case; '\0'
  // means the text is used up.
  char peek() { skip_blanks(); return p_ < s_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(s_[p_]))) : '\0'; }
  bool eat(char c) {
    if (peek() == c) { ++p_; return true; }
    return false;
  }
  bool digit_next() { skip_blanks(); return p_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p_])); }
  // An unsigned decimal number; -1 when none stands here.
  int number() {
    if (!digit_next()) return -1;
    long v = 0;
    // Blanks inside a number are skipped, so "1 6" reads as 16; the cap keeps the value well
    // inside int.
    while (p_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[p_])) || s_[p_] == ' ')) {
      if (s_[p_] != ' ') {
        v = v * 10 + (s_[p_] - '0');
        if (v > 100000000) { fail("number too large"); return -1; }
      }
      ++p_;
    }
    return static_cast<int>(v);
  }

  std::size_t emit(Instr in) {
    l_.program_.push_back(in);
    return l_.program_.size() - 1;
  }
  std::size_t begin_group(int repeat) {
    Instr g{Op::GroupBegin};
    g.count = repeat;
    return emit(g);
  }
  // The GroupBegin's jump is patched only now, once the index of its GroupEnd is known.
  void end_group(std::size_t begin) {
    Instr g{Op::GroupEnd};
    g.jump = static_cast<int>(begin);
    std::size_t end = emit(g);
    l_.program_[begin].jump = static_cast<int>(end);
  }

  void parse_list(bool top_level) {
    // Commas separate items; like the usual layout dialects we also accept
    // them left out around '/' and after kP (1PE16.8, A/I5).
    while (l_.error_.empty()) {
      char c = peek();
      // A ')' is left for the caller to eat, so both run and the group branch of parse_item check
      // it.
      if (c == ')' || c == '\0') return;
      if (c == ',') {
        ++p_;
        continue;
      }
      parse_item(top_level);
    }
  }

  void parse_item(bool top_level) {
    char c = peek();
    if (c == '/') {
      ++p_;
      emit(Instr{Op::Slash});
      return;
    }
    if (c == '\'' || c == '"') return parse_literal();
    int sign = 1;
    if (c == '-' || c == '+') {
      sign = (c == '-') ? -1 : 1;
      ++p_;
      if (!digit_next()) return fail("sign without a scale factor");
    }
    // -1 when no count stands before the item.
    int repeat = number();
    if (!l_.error_.empty()) return;
    c = peek();
    if (c == 'P') {
      ++p_;
      if (repeat < 0) return fail("P needs a scale factor");
      Instr in{Op::Scale};
      // A sign is only taken before P, so "-2P" gives a Scale of -2.
      in.count = sign * repeat;
      emit(in);
      return;  // a descriptor may follow directly (1PE16.8)
    }
    if (sign < 0) return fail("negative repeat count");
    if (repeat == 0) return fail("repeat count of zero");
    if (c == 'X') {
      ++p_;
      Instr in{Op::Skip};
      // A plain X skips one column.
      in.count = repeat < 0 ? 1 : repeat;
      emit(in);
      return;
    }
    if (c == '(') {
      ++p_;
      std::size_t begin = begin_group(repeat < 0 ? 1 : repeat);
      // Each top-level group overwrites the reversion point, so the last one wins; nested groups
      // never set it.
      if (top_level) l_.reversion_ = begin;
      parse_list(false);
      if (!l_.error_.empty()) return;
      if (!eat(')')) return fail("missing ')'");
      end_group(begin);
      return;
    }
    if (c == '\'' || c == '"') {
      if (repeat >= 0) return fail("repeat count before a literal");
      return parse_literal();
    }
    Instr in{};
    if (!parse_descriptor(in)) return;
    // "3E16.8" becomes GroupBegin(3), Exp, GroupEnd; a count of 1, or none, emits the descriptor
    // bare.
    if (repeat > 1) {
      std::size_t begin = begin_group(repeat);
      emit(in);
      end_group(begin);
    } else {
      emit(in);
    }
  }

  void parse_literal() {
    // Blanks inside a literal are kept, since nothing here calls peek. A doubled quote stands for
    // one, so 'it''s' gives it's.
    char quote = s_[p_++];
    std::string text;
    for (;;) {
      if (p_ >= s_.size()) return fail("unterminated literal");
      char ch = s_[p_++];
      if (ch == quote) {
        if (p_ < s_.size() && s_[p_] == quote) {
          text.push_back(quote);
          ++p_;
          continue;
        }
        break;
      }
      text.push_back(ch);
    }
    Instr in{Op::Literal};
    // The text goes onto the shared literals_ string; the instruction keeps only its offset and
    // length.
    in.lit_offset = static_cast<std::uint32_t>(l_.literals_.size());
    in.lit_length = static_cast<std::uint32_t>(text.size());
    l_.literals_ += text;
    emit(in);
  }

  // w, w.d and w.dEe after a descriptor letter.
  bool parse_width(Instr& in, bool allow_decimals, bool allow_exp, bool allow_min) {
    int w = number();
    // A width of 0 needs no ".d", so F0 passes while F8 fails with "'.d' expected". Iw.m stores m
    // as min_digits, and A8.2 is refused.
    if (w < 0) return true;  // widthless
    in.has_width = true;
    in.width = w;
    if (peek() == '.') {
      ++p_;
      int d = number();
      if (d < 0) { fail("digits expected after '.'"); return false; }
      if (allow_decimals) in.decimals = d;
      else if (allow_min) in.min_digits = d;
      else { fail("'.' not allowed here"); return false; }
      if (allow_exp && peek() == 'E') {
        ++p_;
        int e = number();
        if (e <= 0) { fail("exponent digits expected"); return false; }
        in.exp_digits = e;
      }
    } else if (allow_decimals && w != 0) {
      fail("'.d' expected");
      return false;
    }
    return true;
  }

  bool parse_descriptor(Instr& in) {
    char c = peek();
    // peek has skipped the blanks, so the cursor stands on the letter; the default case steps back
    // so the error column points at it.
    ++p_;
    switch (c) {
      case 'I':
        in.op = Op::Int;
        return parse_width(in, false, false, true);
      case 'F':
        in.op = Op::Fixed;
        return parse_width(in, true, false, false);
      case 'E':
        if (peek() == 'S') {
          ++p_;
          in.op = Op::Sci;
        } else {
          in.op = Op::Exp;
        }
        return parse_width(in, true, true, false);
      case 'G':
        in.op = Op::General;
        return parse_width(in, true, true, false);
      case 'A':
        in.op = Op::Text;
        return parse_width(in, false, false, false);
      case 'T':
        if (peek() == 'R') {
          ++p_;
          // TR0 is accepted and gives a Skip of zero columns.
          int n = number();
          if (n < 0) { fail("TR needs a count"); return false; }
          in.op = Op::Skip;
          in.count = n;
          return true;
        }
        fail("unsupported descriptor T");
        return false;
      default:
        --p_;
        fail("unknown descriptor");
        return false;
    }
  }
};

// Clearing the program on error leaves the engine nothing to walk.
Layout::Layout(std::string_view text) : text_(text) {
  LayoutParser(*this, text).run();
  if (!error_.empty()) {
    program_.clear();
    return;
  }
  for (const Instr& in : program_) has_data_ = has_data_ || in.is_data();
  // The items one pass through the layout takes, groups repeated; none
  // when the pass ends a record on its way ('/'). A pass of more steps
  // than any record could use is refused: nested repeat counts could
  // otherwise keep one record busy for ever.
  constexpr std::int64_t kMostSteps = std::int64_t{1} << 20;
  // A stack of the repeat products of the enclosing groups, clamped at kMostSteps + 1 so nested
  // products cannot overflow. For "(2X,2(6X,I8,6X),40X)" the steps are 1, 2, 2, 2, 2, 2 and 1,
  // making 12 in all. The items come to 2, from I8 counted twice.
  std::vector<std::int64_t> repeat{1};
  std::int64_t items = 0, steps = 0;
  bool slash = false;
  for (const Instr& in : program_) {
    if (in.op == Op::GroupBegin)
      repeat.push_back(std::min(repeat.back() * std::max(in.count, 1), kMostSteps + 1));
    // Both group markers count at the inner product: GroupEnd adds its step before its level is
    // popped.
    steps += repeat.back();
    if (steps > kMostSteps) {
      error_ = "repeat counts beyond " + std::to_string(kMostSteps) + " steps a pass";
      program_.clear();
      has_data_ = false;
      return;
    }
    if (in.op == Op::GroupEnd && repeat.size() > 1) repeat.pop_back();
    slash = slash || in.op == Op::Slash;
    // Items after a '/' are not counted, though any '/' makes the result 0 anyway.
    if (in.is_data() && !slash) items += repeat.back();
  }
  one_record_items_ = slash ? 0 : items;
}

const Layout& Layout::cached(std::string_view text) {
  // unique_ptr keeps each Layout at a fixed address while the map grows, so returned references
  // stay valid.
  static std::unordered_map<std::string, std::unique_ptr<Layout>> cache;
  // The key is the exact text, so a change of spacing or case parses again. A text that fails is
  // cached too, with ok() false.
  std::string key(text);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, std::make_unique<Layout>(text)).first;
  return *it->second;
}

}  // namespace rada::io
