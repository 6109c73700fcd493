#include "nastran_import/left_out.hpp"

#include <algorithm>
#include <charconv>

#include "io/blanks.hpp"
#include "io/record_io.hpp"
#include "nastran_import/import_warnings.hpp"
#include "services/messages.hpp"

namespace rada {

namespace {

// The warning of each kind, in the order they are said; the count and the
// first follow the text.
struct LeftOutWarning {
  LeftOut kind;
  std::string_view text;
};

constexpr LeftOutWarning kWarnings[] = {
    {LeftOut::IncludeLines,
     "WARNING ! INCLUDE LINES ARE PASSED OVER: NOTHING OF THE FILES THEY NAME IS READ."},
    {LeftOut::MisnamedCards,
     "WARNING ! LINES NAMING A CARD IN LOWER CASE, WITH TABS OR OUT OF ITS COLUMNS ARE PASSED "
     "OVER."},
    {LeftOut::OtherElements,
     "WARNING ! ELEMENT CARDS OF KINDS THIS PROGRAM DOES NOT CONVERT ARE PASSED OVER."},
    {LeftOut::OtherConstraints,
     "WARNING ! CONSTRAINT CARDS OTHER THAN SPC1 ARE PASSED OVER: NO BOUNDARY CODE COMES FROM "
     "THEM."},
    {LeftOut::GridConstraints,
     "WARNING ! PERMANENT CONSTRAINTS (PS) OF GRID CARDS ARE PASSED OVER: NO BOUNDARY CODE COMES "
     "FROM THEM."},
    {LeftOut::GridDisplacementSystems,
     "WARNING ! DISPLACEMENT COORDINATE SYSTEMS (CD) OF GRID CARDS ARE PASSED OVER: SPC1 "
     "COMPONENTS ARE TAKEN IN THE BASIC SYSTEM."},
    {LeftOut::PropertiesWithoutMat1,
     "WARNING ! PROPERTIES WHOSE MATERIAL IS NO MAT1 OF THE FILE KEEP ZERO MATERIAL VALUES."},
    {LeftOut::PlatesWithoutKind,
     "WARNING ! CTRIA3/CQUAD4 CARDS WHOSE PID IS NO PSHELL OF THE FILE (OR A PSHELL WITH MID2 "
     "BELOW -1) ARE NOT CONVERTED."},
    {LeftOut::ElementsWithoutProperty,
     "WARNING ! CBEAM/CVISC/CHEXA CARDS WHOSE PID IS NO PBEAM/PVISC/PSOLID OF THE FILE ARE "
     "CONVERTED WITH A MATERIAL NUMBER THE DECK DOES NOT DEFINE."},
    {LeftOut::ChexaMidSideGrids,
     "WARNING ! CHEXA CARDS WITH MID-SIDE GRIDS ARE TAKEN AT THEIR EIGHT CORNER GRIDS."},
};

// A card as a warning names it: its name without the "*" of large field,
// then its identifier as it stands, when it has one ("CQUAD8 5").
std::string card_with_id(std::string_view name, std::string_view id) {
  while (!name.empty() && (name.back() == ' ' || name.back() == '*')) name.remove_suffix(1);
  std::string text(name);
  if (!id.empty()) text.append(" ").append(id);
  return text;
}

// The identifier of a card of the key table: its first data field.
std::string_view card_id(const BulkCardLines& card) {
  std::string_view id;
  each_field(card, [&](int, std::string_view text) {
    id = io::trimmed_around(text);
    return false;
  });
  return id;
}

}  // namespace

bool LeftOutRecord::one_more(LeftOut kind, std::int64_t line) {
  PassedOver& p = kinds_[std::size_t(kind)];
  if (p.count++ > 0) return false;
  p.line = line;
  return true;
}

void LeftOutRecord::card_with(LeftOut kind, const BulkCardLines& card, std::int64_t id,
                              std::string_view what, std::string_view value) {
  static const io::Layout kFirst("(A,' ',I0,' (',A,' ',A,')')");
  if (one_more(kind, card.line))
    kinds_[std::size_t(kind)].first =
        compose_line(kFirst, {card_with_id(card.key->text(), ""), id, what, value}, 64);
}

void LeftOutRecord::include_line(std::string_view line, std::int64_t number) {
  if (one_more(LeftOut::IncludeLines, number))
    kinds_[std::size_t(LeftOut::IncludeLines)].first =
        io::trimmed_around(line.substr(0, std::min<std::size_t>(line.size(), 72)));
}

void LeftOutRecord::misnamed_line(std::string_view line, CardNamed name, std::int64_t number) {
  if (!one_more(LeftOut::MisnamedCards, number)) return;
  // The identifier is the word after the name, whether blanks or a tab
  // stand between them, and no wider than a field of large field.
  std::string_view rest = line.substr(name.offset + name.length);
  rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
  const std::string_view id = rest.substr(0, rest.find_first_of(" \t"));
  kinds_[std::size_t(LeftOut::MisnamedCards)].first =
      card_with_id(name.in(line), id.substr(0, std::min<std::size_t>(id.size(), 16)));
}

void LeftOutRecord::passed_over_card(const BulkCardLines& card) {
  const LeftOut kind = card.key->card == BulkCard::OtherConstraint ? LeftOut::OtherConstraints
                                                                   : LeftOut::OtherElements;
  if (one_more(kind, card.line))
    kinds_[std::size_t(kind)].first = card_with_id(card.key->text(), card_id(card));
}

void LeftOutRecord::card_with(LeftOut kind, const BulkCardLines& card, std::int64_t id,
                              std::string_view what, std::int32_t value) {
  char digits[12];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  card_with(kind, card, id, what, std::string_view(digits, std::size_t(end - digits)));
}

void LeftOutRecord::chexa_with_mid_side_grids(const BulkCardLines& card, std::int32_t eid) {
  if (one_more(LeftOut::ChexaMidSideGrids, card.line))
    kinds_[std::size_t(LeftOut::ChexaMidSideGrids)].first =
        card_with_id(card.key->text(), std::to_string(eid));
}

void LeftOutRecord::properties_without_mat1(const PropertyFamilies& families, const DeckModel& m) {
  PassedOver& without = kinds_[std::size_t(LeftOut::PropertiesWithoutMat1)];
  PropertyFamily first_family = PropertyFamily::Solid;
  std::size_t first_row = 0;
  for (PropertyFamily f : kPropertyFamilies) {
    if (!property_family(f).names_a_material) continue;
    const PropertyRows& rows = families[f];
    for (std::size_t r = 0; r < rows.reached.size(); ++r) {
      if (rows.reached[r]) continue;
      if (without.count++ == 0 || rows.line[r] < without.line) {
        first_family = f;
        first_row = r;
        without.line = rows.line[r];
      }
    }
  }
  if (without.count == 0) return;
  static const io::Layout kFirst("(A,' ',I0,' (MID ',I0,')')");
  without.first = compose_line(kFirst,
                               {property_family(first_family).card,
                                property_numbers(m, first_family)(std::int32_t(first_row + 1)),
                                families[first_family].mid[first_row]},
                               64);
}

void LeftOutRecord::say() const {
  static const io::Layout kText("(A,' COUNT: ',I0,'. FIRST: ',A,' ON LINE ',I0,'.')");
  for (const LeftOutWarning& w : kWarnings)
    if (const PassedOver& p = kinds_[std::size_t(w.kind)]; p.count > 0)
      import_warning(compose_line(kText, {w.text, p.count, p.first, p.line}, 256));
}

}  // namespace rada
