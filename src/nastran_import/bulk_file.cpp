#include "nastran_import/bulk_file.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "io/units.hpp"

namespace rada {

namespace {

constexpr std::uint8_t kNoKey = 0xff;

constexpr BulkKey kKeys[] = {
    {"GRID    ", BulkCard::Grid, false},   {"GRID*   ", BulkCard::Grid, true},
    {"PSHELL  ", BulkCard::Pshell, false}, {"PSHELL* ", BulkCard::Pshell, true},
    {"PBEAM   ", BulkCard::Pbeam, false},  {"PBEAM*  ", BulkCard::Pbeam, true},
    {"PVISC   ", BulkCard::Pvisc, false},  {"PVISC*  ", BulkCard::Pvisc, true},
    {"PBAR    ", BulkCard::Pbar, false},   {"PBAR*   ", BulkCard::Pbar, true},
    {"PSOLID  ", BulkCard::Psolid, false}, {"PSOLID* ", BulkCard::Psolid, true},
    {"MAT1    ", BulkCard::Mat1, false},   {"MAT1*   ", BulkCard::Mat1, true},
    {"CTRIA3  ", BulkCard::Ctria3, false}, {"CTRIA3* ", BulkCard::Ctria3, true},
    {"CQUAD4  ", BulkCard::Cquad4, false}, {"CQUAD4* ", BulkCard::Cquad4, true},
    {"CBEAM   ", BulkCard::Cbeam, false},  {"CBEAM*  ", BulkCard::Cbeam, true},
    {"CVISC   ", BulkCard::Cvisc, false},  {"CVISC*  ", BulkCard::Cvisc, true},
    {"CBAR    ", BulkCard::Cbar, false},   {"CBAR*   ", BulkCard::Cbar, true},
    {"SPC1    ", BulkCard::Spc1, false},   {"SPC1*   ", BulkCard::Spc1, true},
    {"CHEXA   ", BulkCard::Chexa, false},  {"CHEXA*  ", BulkCard::Chexa, true},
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

}  // namespace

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
