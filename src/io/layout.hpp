// Record layouts: the parenthesised lists of field descriptors through which
// every text record of the system is written and read, for example
// "(A8,I8,16X,A56,I8)", "(2X,2(6X,I8,6X),40X)" or "(1P,3E16.8,0P)".
//
// A layout is parsed once into a flat program: a repeated descriptor or a
// parenthesised group becomes a loop between GroupBegin and GroupEnd. The
// record engine walks that program; callers on hot paths keep the parsed
// layout (a static Layout, or Layout::cached for texts built at run time).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rada::io {

enum class Op : std::uint8_t {
  Int,         // Iw, Iw.m, I0, I
  Fixed,       // Fw.d, F
  Exp,         // Ew.d, Ew.dEe, E
  Sci,         // ESw.d, ESw.dEe
  General,     // Gw.d, Gw.dEe, G
  Text,        // Aw, A
  Literal,     // 'text' or "text"
  Skip,        // nX, X, TRn
  Slash,       // /
  Scale,       // kP
  GroupBegin,  // r( ... or a repeat count before a descriptor
  GroupEnd,
};

struct Instr {
  Op op;
  bool has_width = false;  // false for the widthless I, F, E, G and A
  int width = 0;
  int decimals = -1;       // -1: not given
  int exp_digits = 0;      // e of Ew.dEe; 0: not given
  int min_digits = -1;     // m of Iw.m; -1: not given
  int count = 0;           // X/TR columns, P factor, group repeat count
  int jump = 0;            // GroupBegin: index of its GroupEnd; GroupEnd: index of its GroupBegin
  std::uint32_t lit_offset = 0, lit_length = 0;  // Literal: characters in Layout::literals

  bool is_data() const {
    return op == Op::Int || op == Op::Fixed || op == Op::Exp || op == Op::Sci ||
           op == Op::General || op == Op::Text;
  }
};

class Layout {
 public:
  // Parses the layout text. A text that is not a valid layout gives a layout
  // whose ok() is false; using it in an operation fails with kLayoutError.
  explicit Layout(std::string_view text);

  // The parsed layout for a text built at run time, parsed once per distinct
  // text and kept for the rest of the run.
  static const Layout& cached(std::string_view text);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& text() const { return text_; }
  const std::vector<Instr>& program() const { return program_; }
  std::string_view literal(const Instr& in) const {
    return std::string_view(literals_).substr(in.lit_offset, in.lit_length);
  }
  // Where processing goes back to when the final parenthesis is reached and
  // items remain: the last top-level parenthesised group, or the start.
  std::size_t reversion_point() const { return reversion_; }
  bool has_data_descriptor() const { return has_data_; }
  // How many items one record holds under this layout when a read or
  // write takes no more: up to this many items stay within one record
  // (0 when the layout itself ends records with '/').
  std::int64_t one_record_items() const { return one_record_items_; }

 private:
  std::string text_;
  std::vector<Instr> program_;
  std::string literals_;
  std::size_t reversion_ = 0;
  bool has_data_ = false;
  std::int64_t one_record_items_ = 0;
  std::string error_;

  friend class LayoutParser;
};

}  // namespace rada::io
