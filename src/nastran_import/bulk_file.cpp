#include "nastran_import/bulk_file.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string>

#include "io/units.hpp"

namespace rada {

namespace {

constexpr std::uint8_t kNoKey = 0xff;

constexpr BulkKey kKeys[] = {
    {"GRID    ", BulkCard::Grid, false},       {"GRID*   ", BulkCard::Grid, true},
    {"PSHELL  ", BulkCard::Pshell, false},     {"PSHELL* ", BulkCard::Pshell, true},
    {"PBEAM   ", BulkCard::Pbeam, false},      {"PBEAM*  ", BulkCard::Pbeam, true},
    {"PVISC   ", BulkCard::Pvisc, false},      {"PVISC*  ", BulkCard::Pvisc, true},
    {"PBAR    ", BulkCard::Pbar, false},       {"PBAR*   ", BulkCard::Pbar, true},
    {"PSOLID  ", BulkCard::Psolid, false},     {"PSOLID* ", BulkCard::Psolid, true},
    {"MAT1    ", BulkCard::Mat1, false},       {"MAT1*   ", BulkCard::Mat1, true},
    {"CTRIA3  ", BulkCard::Ctria3, false},     {"CTRIA3* ", BulkCard::Ctria3, true},
    {"CQUAD4  ", BulkCard::Cquad4, false},     {"CQUAD4* ", BulkCard::Cquad4, true},
    {"CBEAM   ", BulkCard::Cbeam, false},      {"CBEAM*  ", BulkCard::Cbeam, true},
    {"CVISC   ", BulkCard::Cvisc, false},      {"CVISC*  ", BulkCard::Cvisc, true},
    {"CBAR    ", BulkCard::Cbar, false},       {"CBAR*   ", BulkCard::Cbar, true},
    {"SPC1    ", BulkCard::Spc1, false, true}, {"SPC1*   ", BulkCard::Spc1, true, true},
    {"CHEXA   ", BulkCard::Chexa, false},      {"CHEXA*  ", BulkCard::Chexa, true},
};

// The element connection cards of bulk data that the reader does not
// convert, in either field width: higher-order and other plane elements,
// solids other than CHEXA, rods, scalar springs, dampers and masses, and
// the connectors. CQUAD9 is not MSC's, but gmsh writes its nine-node
// quadrilaterals so.
constexpr std::string_view kUnconvertedElements[] = {
    "CTRIA6",  "CTRIAR",  "CQUAD8",  "CQUAD9",  "CQUADR",  "CQUAD",   "CSHEAR",  "CTRIAX",
    "CTRIAX6", "CQUADX",  "CQUADX4", "CQUADX8", "CTRAX3",  "CTRAX6",  "CPLSTN3", "CPLSTN4",
    "CPLSTN6", "CPLSTN8", "CPLSTS3", "CPLSTS4", "CPLSTS6", "CPLSTS8", "CTETRA",  "CPENTA",
    "CPYRAM",  "CROD",    "CONROD",  "CTUBE",   "CBEND",   "CELAS1",  "CELAS2",  "CELAS3",
    "CELAS4",  "CDAMP1",  "CDAMP2",  "CDAMP3",  "CDAMP4",  "CDAMP5",  "CMASS1",  "CMASS2",
    "CMASS3",  "CMASS4",  "CONM1",   "CONM2",   "CGAP",    "CBUSH",   "CBUSH1D", "CBUSH2D",
    "CFAST",   "CWELD",   "CSEAM",
};

// Columns 1-8 of a line, blank-padded, as one number to compare keys with.
std::uint64_t key_word(std::string_view line) {
  std::array<char, 8> c;
  c.fill(' ');
  std::memcpy(c.data(), line.data(), std::min<std::size_t>(line.size(), 8));
  std::uint64_t w;
  std::memcpy(&w, c.data(), 8);
  return w;
}

struct KeyWords {
  std::array<std::uint64_t, std::size(kKeys)> word;
  std::array<bool, 256> first{};  // the letters a key begins with
  KeyWords() {
    for (std::size_t k = 0; k < std::size(kKeys); ++k) {
      word[k] = key_word(kKeys[k].text);
      first[static_cast<unsigned char>(kKeys[k].text[0])] = true;
    }
  }
  std::uint8_t find(std::string_view line) const {
    // Continuation lines, comments and blank lines begin with no key letter.
    if (line.empty() || !first[static_cast<unsigned char>(line[0])]) return kNoKey;
    const std::uint64_t w = key_word(line);
    for (std::size_t k = 0; k < word.size(); ++k)
      if (word[k] == w) return std::uint8_t(k);
    return kNoKey;
  }
};

// The keys of the unconverted element cards, small field then large field.
struct UnconvertedKeys {
  std::array<std::uint64_t, 2 * std::size(kUnconvertedElements)> word;
  UnconvertedKeys() {
    for (std::size_t k = 0; k < std::size(kUnconvertedElements); ++k) {
      const std::string name(kUnconvertedElements[k]);
      word[2 * k] = key_word(name);
      word[2 * k + 1] = key_word(name + "*");
    }
  }
};

}  // namespace

bool is_continuation_line(std::string_view line) {
  return line.empty() || line[0] == '+' || line[0] == '*' || line[0] == ' ';
}

std::string_view unconverted_element_key(std::string_view line) {
  static const UnconvertedKeys kWords;
  // Every element connection card begins with C.
  if (line.empty() || line[0] != 'C') return {};
  const std::uint64_t w = key_word(line);
  for (std::uint64_t k : kWords.word)
    if (k == w) {
      std::string_view name = line.substr(0, std::min<std::size_t>(line.size(), 8));
      while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
      return name;
    }
  return {};
}

bool is_include_line(std::string_view line) {
  constexpr std::string_view kInclude = "INCLUDE";
  if (line.size() < kInclude.size()) return false;
  for (std::size_t i = 0; i < kInclude.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(line[i])) != kInclude[i]) return false;
  // The file name follows after blanks, or at once in quotes.
  return line.size() == kInclude.size() || line[kInclude.size()] == ' ' ||
         line[kInclude.size()] == '\'';
}

bool is_free_field_card(std::string_view line) {
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return false;
  std::string_view name = line.substr(0, comma);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  if (name.empty() || name.size() > 8) return false;
  for (const BulkKey& k : kKeys) {
    std::string_view t = k.text;
    while (t.back() == ' ') t.remove_suffix(1);
    if (t == name) return true;
  }
  return false;
}

BulkFile::BulkFile(int unit)
    : unit_(unit), name_(io::unit_file_name(unit)), lines_(kMaxCardLines) {}

const BulkKey* BulkFile::key_of(std::string_view line) {
  static const KeyWords kWords;
  const std::uint8_t k = kWords.find(line);
  return k == kNoKey ? nullptr : &kKeys[k];
}

std::uint8_t BulkFile::key_index(const BulkKey* key) { return std::uint8_t(key - kKeys); }

const BulkKey* BulkFile::key_at(std::uint8_t index) { return &kKeys[index]; }

std::int64_t BulkFile::found_count(BulkCard card) const {
  std::int64_t n = 0;
  for (std::uint8_t k : found_key_)
    if (kKeys[k].card == card) ++n;
  return n;
}

io::Connection* BulkFile::rewind() const {
  io::Connection* c = io::find_unit(unit_);
  if (c != nullptr && c->rewind() != io::kOk) return nullptr;
  return c;
}

int BulkFile::read(const BulkCardLines& card, const CardRead& spec,
                   std::span<const io::InItem> items, bool& short_card) const {
  const std::vector<LineRead>& lines = card.key->large ? spec.large : spec.small;
  std::size_t next = 0;
  for (const LineRead& l : lines) {
    const std::span<const io::InItem> mine = items.subspan(next, std::size_t(l.items));
    next += std::size_t(l.items);
    if (std::size_t(l.offset) >= card.lines.size()) {
      if (l.items > 0) short_card = true;
      continue;
    }
    const int st = io::read_text(card.lines[std::size_t(l.offset)], l.layout, mine);
    if (st == io::kOk) continue;
    if (l.unchecked) io::require(io::note_failure(st, unit_, name_));
    return st;
  }
  return io::kOk;
}

}  // namespace rada
