// Old fixed-column decks built card by card, translated in this process,
// and the records the translation wrote, one string of bytes per record.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../support/binary_bytes.hpp"
#include "../support/scratch_dir.hpp"
#include "fixed_deck/translation.hpp"
#include "fixed_deck/translator.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "io/units.hpp"
#include "services/unit_numbers.hpp"

namespace rada::test {

// One card: each text placed from its 1-based column, blanks elsewhere.
inline std::string card(std::initializer_list<std::pair<int, std::string>> fields) {
  std::string line;
  for (const auto& [column, text] : fields) {
    std::size_t from = std::size_t(column - 1);
    if (line.size() < from + text.size()) line.resize(from + text.size(), ' ');
    line.replace(from, text.size(), text);
  }
  return line + "\n";
}

// Record bodies: 4-byte integers, 8-byte reals, texts as they stand.
inline std::string ints(std::initializer_list<std::int32_t> values) {
  std::string s;
  for (std::int32_t v : values) s += le32(v);
  return s;
}
inline std::string reals(std::initializer_list<double> values) {
  std::string s;
  for (double v : values) s += f64(v);
  return s;
}
inline std::string pad(const std::string& text, std::size_t length) {
  std::string s = text;
  s.resize(length, ' ');
  return s;
}

// The catalogue line of 1001, 1002 and 1004.
inline std::string convert_error(int number) {
  return "  **** ERROR NO. " + std::to_string(number) + "  **** CONVERT READ ERROR!!!  ****\r\n";
}
// A card as a message repeats it: without its trailing blanks.
inline std::string echo(const std::string& text) {
  return text.substr(0, text.find_last_not_of(" \n") + 1) + "\r\n";
}

// An old deck of no option line whose cards are all blank but the CONTROL,
// MODE and TYPE cards (unit code 1, gravity 9.8): a model of nothing. A test
// replaces the cards it is about. Every text holds whole lines.
struct OldDeck {
  std::string options;
  std::string control = "CONTROL\n";
  std::string mode = "    1\n";
  std::string type = card({{1, "SFRC"}, {7, "OLD DECK"}, {61, "    1"}, {66, "       9.8"}});
  std::string counts = "\n";
  std::string bound = "\n";
  std::string masctrl = "\n";
  std::string ffctrl = "\n\n";
  std::string inpwv = "\n\n";
  std::string frqctrl = "\n";
  std::string propctrl = "\n";
  std::string opctrl = "\n";
  std::string request_counts = "\n\n";  // and the OPCTRL value card when asked for
  std::string lists;
  std::string property_values = "\n";
  std::string opctrl_reals;
  std::string requests;
  std::string materials;   // heading card and material cards
  std::string elements;    // heading card, element cards, VOID cards
  std::string properties;  // the passed-over section and the property section
  std::string nodes;       // heading card and node cards
  std::string after_elements = "MOTION\n\nFREEFIELD\n";

  std::string text() const {
    return options + control + mode + type + counts + bound + masctrl + ffctrl + inpwv + frqctrl +
           propctrl + opctrl + request_counts + lists + property_values + opctrl_reals + requests +
           materials + elements + properties + nodes + after_elements;
  }
};

// A field of `width` columns holding `text` right-aligned.
inline std::string right(const std::string& text, std::size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}
// The counts card from its sixteen fields.
inline std::string counts_card(const std::vector<std::int32_t>& fields) {
  std::string line;
  for (std::int32_t v : fields) line += right(std::to_string(v), 5);
  return line + "\n";
}
// A material card of the plain layout: number and form in columns 1-5, then
// up to seven values of ten columns and one of five.
inline std::string material_card(const std::string& head,
                                 std::initializer_list<std::string> values) {
  std::string line = head;
  std::size_t k = 0;
  for (const std::string& v : values) line += right(v, ++k < 8 ? 10 : 5);
  return line + "\n";
}
// An element card of layout 0: number, four nodes, MSBQ3, kind code, reals.
inline std::string element_card(int no, std::array<int, 4> nodes, int kind,
                                std::initializer_list<std::string> reals, int msbq3 = 0) {
  std::string line = right(std::to_string(no), 5);
  for (int n : nodes) line += right(std::to_string(n), 5);
  line += right(msbq3 ? std::to_string(msbq3) : "", 2) + right(std::to_string(kind), 3);
  std::size_t k = 0;
  for (const std::string& v : reals) line += right(v, ++k < 5 ? 10 : 7);
  return line + "\n";
}
// A node card of the plain layout.
inline std::string node_card(int no, const std::string& x, const std::string& z, int code = 0,
                             const std::string& mass = "", int generate = 0) {
  return right(std::to_string(no), 5) + right(x, 10) + right(z, 10) +
         right(std::to_string(code), 5) + right(mass, 10) +
         right(generate ? std::to_string(generate) : "", 5) + "\n";
}

class OldDeckTest : public ScratchDirTest {
 protected:
  // Translates `deck` (written as old.txt) and returns what it printed.
  std::string translate(const std::string& deck, std::int32_t& ierr) {
    put("old.txt", deck);
    ierr = 0;
    std::string name = pad("old.txt", 256);
    std::string none(80, ' ');
    return console_of([&] { translate_control_deck(name, none, none, ierr); });
  }
  std::string translate(const OldDeck& deck, std::int32_t& ierr) {
    return translate(deck.text(), ierr);
  }

  // Opens the files of a translation over `deck` and loads its lines into
  // `t`, for running a section by itself.
  void prepare(Translation& t, const std::string& deck) {
    put("old.txt", deck);
    int st = 0;
    io::file_control("old.txt", kUnitOldDeck, 6, st);
    ASSERT_EQ(st, 0);
    ASSERT_EQ(t.deck.load(kUnitOldDeck), 0);
    io::file_control("", kUnitCardStream, 9, st);
    ASSERT_EQ(st, 0);
    io::file_control("", kUnitOldRequests, 9, st);
    ASSERT_EQ(st, 0);
  }

  // Translates `deck`, expects `console` to be what it prints, and returns
  // the records of the card stream; the status is left in `last_ierr`.
  std::vector<std::string> translated(const OldDeck& deck, const std::string& console = "") {
    std::int32_t ierr = 0;
    EXPECT_EQ(translate(deck, ierr), console);
    last_ierr = ierr;
    std::vector<std::string> r = stream();
    io::close_all_units();
    return r;
  }
  std::int32_t last_ierr = 0;

  // The records on `unit` from its start, each without its framing.
  static std::vector<std::string> records(int unit) {
    std::vector<std::string> out;
    io::Connection* c = io::find_unit(unit);
    if (c == nullptr) return out;
    (void)c->rewind();
    std::string body;
    while (c->read_binary_record(body) == io::kOk) out.push_back(body);
    return out;
  }
  static std::vector<std::string> stream() { return records(kUnitCardStream); }

  // The record that begins with `keyword`, or "" when there is none.
  static std::string record_of(const std::vector<std::string>& records,
                               const std::string& keyword) {
    for (const std::string& r : records)
      if (r.compare(0, keyword.size(), keyword) == 0) return r;
    return "";
  }
  // The `n` records after the one that begins with `keyword`.
  static std::vector<std::string> after(const std::vector<std::string>& records,
                                        const std::string& keyword, std::size_t n) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i].compare(0, keyword.size(), keyword) != 0) continue;
      std::vector<std::string> out;
      for (std::size_t k = i + 1; k < records.size() && out.size() < n; ++k)
        out.push_back(records[k]);
      return out;
    }
    return {};
  }
};

}  // namespace rada::test
