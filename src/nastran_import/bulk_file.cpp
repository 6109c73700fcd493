#include "nastran_import/bulk_file.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string>
#include <utility>

#include "io/blanks.hpp"
#include "io/units.hpp"

namespace rada {

namespace {

constexpr std::uint8_t kNoKey = 0xff;

// A card of the key table by its name; it has a key in each field width.
struct CardName {
  std::string_view name;
  BulkCard card;
  bool keeps_every_line = false;
};

// The cards the reader converts come first, so that their keys are found
// at once, then those it passes over although they change the model.
constexpr CardName kCardNames[] = {
    {"GRID", BulkCard::Grid},
    {"PSHELL", BulkCard::Pshell},
    {"PBEAM", BulkCard::Pbeam},
    {"PVISC", BulkCard::Pvisc},
    {"PBAR", BulkCard::Pbar},
    {"PSOLID", BulkCard::Psolid},
    {"MAT1", BulkCard::Mat1},
    {"CTRIA3", BulkCard::Ctria3},
    {"CQUAD4", BulkCard::Cquad4},
    {"CBEAM", BulkCard::Cbeam},
    {"CVISC", BulkCard::Cvisc},
    {"CBAR", BulkCard::Cbar},
    {"SPC1", BulkCard::Spc1, true},
    {"CHEXA", BulkCard::Chexa, true},
    // Plane elements of higher order or other formulations (CQUAD9 is not
    // MSC's, but gmsh writes its nine-node quadrilaterals so), and cracks.
    {"CTRIA6", BulkCard::OtherElement},
    {"CTRIAR", BulkCard::OtherElement},
    {"CQUAD8", BulkCard::OtherElement},
    {"CQUAD9", BulkCard::OtherElement},
    {"CQUADR", BulkCard::OtherElement},
    {"CQUAD", BulkCard::OtherElement},
    {"CSHEAR", BulkCard::OtherElement},
    {"CTRIAX", BulkCard::OtherElement},
    {"CTRIAX6", BulkCard::OtherElement},
    {"CQUADX", BulkCard::OtherElement},
    {"CQUADX4", BulkCard::OtherElement},
    {"CQUADX8", BulkCard::OtherElement},
    {"CTRAX3", BulkCard::OtherElement},
    {"CTRAX6", BulkCard::OtherElement},
    {"CPLSTN3", BulkCard::OtherElement},
    {"CPLSTN4", BulkCard::OtherElement},
    {"CPLSTN6", BulkCard::OtherElement},
    {"CPLSTN8", BulkCard::OtherElement},
    {"CPLSTS3", BulkCard::OtherElement},
    {"CPLSTS4", BulkCard::OtherElement},
    {"CPLSTS6", BulkCard::OtherElement},
    {"CPLSTS8", BulkCard::OtherElement},
    {"CCONEAX", BulkCard::OtherElement},
    {"CRAC2D", BulkCard::OtherElement},
    // Solids other than CHEXA, and cohesive and interface elements.
    {"CTETRA", BulkCard::OtherElement},
    {"CPENTA", BulkCard::OtherElement},
    {"CPYRAM", BulkCard::OtherElement},
    {"CRAC3D", BulkCard::OtherElement},
    {"CHEXCZ", BulkCard::OtherElement},
    {"CPENTCZ", BulkCard::OtherElement},
    {"CIFHEX", BulkCard::OtherElement},
    {"CIFPENT", BulkCard::OtherElement},
    {"CIFQUAD", BulkCard::OtherElement},
    {"CIFQDX", BulkCard::OtherElement},
    // Line elements other than CBEAM, CVISC and CBAR, and connectors.
    {"CBEAM3", BulkCard::OtherElement},
    {"CBEND", BulkCard::OtherElement},
    {"CROD", BulkCard::OtherElement},
    {"CONROD", BulkCard::OtherElement},
    {"CTUBE", BulkCard::OtherElement},
    {"CGAP", BulkCard::OtherElement},
    {"CBUSH", BulkCard::OtherElement},
    {"CBUSH1D", BulkCard::OtherElement},
    {"CBUSH2D", BulkCard::OtherElement},
    {"CFAST", BulkCard::OtherElement},
    {"CWELD", BulkCard::OtherElement},
    {"CSEAM", BulkCard::OtherElement},
    {"CINTC", BulkCard::OtherElement},
    // Scalar springs, dampers and masses, and the general element.
    {"CELAS1", BulkCard::OtherElement},
    {"CELAS2", BulkCard::OtherElement},
    {"CELAS3", BulkCard::OtherElement},
    {"CELAS4", BulkCard::OtherElement},
    {"CDAMP1", BulkCard::OtherElement},
    {"CDAMP2", BulkCard::OtherElement},
    {"CDAMP3", BulkCard::OtherElement},
    {"CDAMP4", BulkCard::OtherElement},
    {"CDAMP5", BulkCard::OtherElement},
    {"CMASS1", BulkCard::OtherElement},
    {"CMASS2", BulkCard::OtherElement},
    {"CMASS3", BulkCard::OtherElement},
    {"CMASS4", BulkCard::OtherElement},
    {"CONM1", BulkCard::OtherElement},
    {"CONM2", BulkCard::OtherElement},
    {"GENEL", BulkCard::OtherElement},
    // Fluid, acoustic and heat-transfer elements.
    {"CAABSF", BulkCard::OtherElement},
    {"CHACAB", BulkCard::OtherElement},
    {"CHACBR", BulkCard::OtherElement},
    {"CAXIF2", BulkCard::OtherElement},
    {"CAXIF3", BulkCard::OtherElement},
    {"CAXIF4", BulkCard::OtherElement},
    {"CFLUID2", BulkCard::OtherElement},
    {"CFLUID3", BulkCard::OtherElement},
    {"CFLUID4", BulkCard::OtherElement},
    {"CSLOT3", BulkCard::OtherElement},
    {"CSLOT4", BulkCard::OtherElement},
    {"CHBDYE", BulkCard::OtherElement},
    {"CHBDYG", BulkCard::OtherElement},
    {"CHBDYP", BulkCard::OtherElement},
    // Rigid elements.
    {"RBAR", BulkCard::OtherElement},
    {"RBAR1", BulkCard::OtherElement},
    {"RBE1", BulkCard::OtherElement},
    {"RBE2", BulkCard::OtherElement},
    {"RBE2GS", BulkCard::OtherElement},
    {"RBE3", BulkCard::OtherElement},
    {"RJOINT", BulkCard::OtherElement},
    {"RROD", BulkCard::OtherElement},
    {"RSPLINE", BulkCard::OtherElement},
    {"RSSCON", BulkCard::OtherElement},
    {"RTRPLT", BulkCard::OtherElement},
    {"RTRPLT1", BulkCard::OtherElement},
    // Constraints other than SPC1: their sets are not looked at.
    {"SPC", BulkCard::OtherConstraint},
    {"SPCADD", BulkCard::OtherConstraint},
    {"SPCD", BulkCard::OtherConstraint},
    {"MPC", BulkCard::OtherConstraint},
    {"MPCADD", BulkCard::OtherConstraint},
    {"SUPORT", BulkCard::OtherConstraint},
    {"SUPORT1", BulkCard::OtherConstraint},
};
static_assert(2 * std::size(kCardNames) < kNoKey, "a key's place must fit its byte");

// Columns 1-8 of a line, blank-padded, as one number to compare keys with.
std::uint64_t key_word(std::string_view line) {
  std::array<char, 8> c;
  c.fill(' ');
  std::memcpy(c.data(), line.data(), std::min<std::size_t>(line.size(), 8));
  std::uint64_t w;
  std::memcpy(&w, c.data(), 8);
  return w;
}

// The number of the cards the reader converts, first in the table.
constexpr std::size_t kConvertedNames = [] {
  std::size_t n = 0;
  while (n < std::size(kCardNames) && is_converted(kCardNames[n].card)) ++n;
  return n;
}();

// Every card of the table in small field, then in large field.
struct KeyTable {
  std::array<BulkKey, 2 * std::size(kCardNames)> key;
  std::array<std::uint64_t, 2 * std::size(kCardNames)> word;
  // The keys of the cards passed over by word, for a search: a line that is
  // no key of a converted card costs a few comparisons, not one per key.
  std::array<std::pair<std::uint64_t, std::uint8_t>, 2 * (std::size(kCardNames) - kConvertedNames)>
      passed_over;
  std::array<bool, 256> first{};  // the letters a key begins with
  KeyTable() {
    for (std::size_t n = 0; n < std::size(kCardNames); ++n) {
      const CardName& c = kCardNames[n];
      for (bool large : {false, true}) {
        BulkKey& k = key[2 * n + (large ? 1 : 0)];
        k.chars.fill(' ');
        std::memcpy(k.chars.data(), c.name.data(), c.name.size());
        if (large) k.chars[c.name.size()] = '*';
        k.card = c.card;
        k.large = large;
        k.keeps_every_line = c.keeps_every_line;
        word[2 * n + (large ? 1 : 0)] = key_word(k.text());
      }
      first[static_cast<unsigned char>(c.name[0])] = true;
    }
    for (std::size_t k = 2 * kConvertedNames; k < word.size(); ++k)
      passed_over[k - 2 * kConvertedNames] = {word[k], std::uint8_t(k)};
    std::sort(passed_over.begin(), passed_over.end());
  }
  std::uint8_t find(std::string_view line) const {
    // Continuation lines, comments and blank lines begin with no key letter.
    if (line.empty() || !first[static_cast<unsigned char>(line[0])]) return kNoKey;
    const std::uint64_t w = key_word(line);
    for (std::size_t k = 0; k < 2 * kConvertedNames; ++k)
      if (word[k] == w) return std::uint8_t(k);
    const auto it = std::lower_bound(passed_over.begin(), passed_over.end(),
                                     std::pair<std::uint64_t, std::uint8_t>(w, 0));
    return it != passed_over.end() && it->first == w ? it->second : kNoKey;
  }
  // Whether `name` (at most 8 characters), in upper case, is a key's name.
  bool names_a_card(std::string_view name) const {
    if (name.empty() || name.size() > 8) return false;
    std::array<char, 8> upper;
    upper.fill(' ');
    for (std::size_t i = 0; i < name.size(); ++i)
      upper[i] = char(std::toupper(static_cast<unsigned char>(name[i])));
    return find(std::string_view(upper.data(), upper.size())) != kNoKey;
  }
};

const KeyTable& key_table() {
  static const KeyTable kTable;
  return kTable;
}

}  // namespace

namespace {

// Whether the line's columns 2-8, not blank, repeat the mark `above`.
bool repeats_mark(std::string_view line, const ContinuationMark& above) {
  ContinuationMark own = continuation_mark({});
  if (line.size() > 1) line.copy(own.data(), own.size(), 1);
  return own != continuation_mark({}) && own == above;
}

// The word of the line that begins in columns 1-8 and names a card of the
// key table, in any case; none when a "=" follows it: "SPC = 1" and
// "MPC = 2" are case-control commands, which share their names with cards.
CardNamed card_in_first_field(std::string_view line) {
  const std::size_t begin = line.find_first_not_of(" \t");
  if (begin >= 8) return {};
  const std::size_t end = std::min(line.find_first_of(" \t,", begin), line.size());
  if (!key_table().names_a_card(line.substr(begin, end - begin))) return {};
  const std::size_t after = line.find_first_not_of(" \t", end);
  if (after != std::string_view::npos && line[after] == '=') return {};
  return {begin, end - begin};
}

}  // namespace

bool is_shifted_card(std::string_view line, const ContinuationMark& above) {
  return !line.empty() && line[0] == ' ' && !repeats_mark(line, above) &&
         bool(card_in_first_field(line));
}

LineRole line_role(std::string_view line, const ContinuationMark& above) {
  // A line of nothing but blanks and tabs is a comment to NASTRAN.
  if (io::is_blank(line) || is_comment_line(line)) return LineRole::PassedOver;
  switch (line[0]) {
    case '+':
    case '*':
    case ',':
      return LineRole::Continues;
    case ' ':
      return is_shifted_card(line, above) ? LineRole::Ends : LineRole::Continues;
    default:
      return LineRole::Ends;
  }
}

bool is_free_field_line(std::string_view line) {
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return false;
  const std::string_view head = io::trimmed_right(line.substr(0, comma));
  if (head.size() > 8) return false;
  const std::string_view name = io::trimmed_around(head);
  return name.empty() || name[0] == '+' || name[0] == '*' || key_table().names_a_card(name);
}

CardNamed misnamed_card(std::string_view line) {
  if (key_table().find(line) != kNoKey) return {};
  return card_in_first_field(line);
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

BulkFile::BulkFile(int unit)
    : unit_(unit), name_(io::unit_file_name(unit)), lines_(kMaxCardLines) {}

const BulkKey* BulkFile::key_of(std::string_view line) {
  const std::uint8_t k = key_table().find(line);
  return k == kNoKey ? nullptr : &key_table().key[k];
}

std::uint8_t BulkFile::key_index(const BulkKey* key) {
  return std::uint8_t(key - key_table().key.data());
}

const BulkKey* BulkFile::key_at(std::uint8_t index) { return &key_table().key[index]; }

std::int64_t BulkFile::found_count(BulkCard card) const {
  std::int64_t n = 0;
  for (std::uint8_t k : found_key_)
    if (key_table().key[k].card == card) ++n;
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
    const int st = io::read_text(fixed_field_line(card, std::size_t(l.offset)), l.layout, mine);
    if (st != io::kOk) return st;
  }
  return io::kOk;
}

}  // namespace rada
