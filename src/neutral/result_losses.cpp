/*
 * Keeps the one loss at the lowest record of each result file in kResultFiles and turns it into a
 * single warning at the end. forget_result_losses() opens a run. Readers then call
 * note_result_loss() or account_for_needed_read() as they meet losses, and say_result_losses()
 * speaks last, folding in any cut the record engine saw. A unit that is not listed or not
 * connected is never noted or said.
 */
#include "neutral/result_losses.hpp"

#include <array>
#include <optional>
#include <string>

#include "io/record_io.hpp"
#include "io/units.hpp"
#include "neutral/result_warnings.hpp"
#include "services/messages.hpp"
#include "services/road_services.hpp"

namespace rada::neutral {

namespace {

constexpr std::size_t kFiles = std::size(kResultFiles);

// This is a function-local static with one slot per listed file, in list order; an empty slot
// means no loss has been noted.
std::array<std::optional<LostRecord>, kFiles>& noted() {
  static std::array<std::optional<LostRecord>, kFiles> losses;
  return losses;
}

// This is a linear search over the list, giving none for a unit not in it.
std::optional<std::size_t> file_of(int unit) {
  for (std::size_t k = 0; k < kFiles; ++k)
    if (kResultFiles[k].unit == unit) return k;
  return std::nullopt;
}

// The warning of a loss of the file `name`. (A file's name has up to 512
// characters.)
std::string loss_line(const LostRecord& l, std::string_view name) {
  // 1024 leaves room for a 512-character name beside the fixed text and numbers.
  constexpr std::size_t kWidth = 1024;
  switch (l.loss) {
    case Loss::Cut: {
      static const io::Layout k(
          "('WARNING ! ',A,' IS CUT SHORT OR DAMAGED AT RECORD ',I0,"
          "'. THAT RECORD AND ALL AFTER IT ARE LEFT OUT.')");
      return compose_line(k, {name, l.record}, kWidth);
    }
    case Loss::Empty: {
      static const io::Layout k("('WARNING ! ',A,' HOLDS NO RECORD. NOTHING OF IT IS CONVERTED.')");
      return compose_line(k, {name}, kWidth);
    }
    case Loss::EndsEarly: {
      static const io::Layout k(
          "('WARNING ! ',A,' ENDS BEFORE RECORD ',I0,', WHERE MORE MUST FOLLOW. "
          "WHAT IS MISSING IS LEFT OUT.')");
      return compose_line(k, {name, l.record}, kWidth);
    }
    case Loss::TooShort: {
      static const io::Layout k(
          "('WARNING ! RECORD ',I0,' OF ',A,' IS TOO SHORT FOR WHAT IT MUST HOLD. "
          "WHAT DEPENDS ON IT IS LEFT OUT.')");
      return compose_line(k, {l.record, name}, kWidth);
    }
    case Loss::DataRecordMissing: {
      static const io::Layout k(
          "('WARNING ! DATA RECORD ',I0,' OF ',A,' IS MISSING: THE FILE ENDS AFTER ITS HEADER. "
          "ITS ENTITIES ARE LEFT OUT.')");
      return compose_line(k, {l.record, name}, kWidth);
    }
    case Loss::DataUnreadable: {
      static const io::Layout k(
          "('WARNING ! DATA RECORD ',I0,' OF KIND ',I0,', SUB-TYPE ',I0,A,' IN ',A,"
          "' CANNOT BE READ. ITS ENTITIES ARE LEFT OUT.')");
      // The step part is composed on its own and passed as an empty string when with_step is
      // false, so the line then names no step.
      static const io::Layout kStep("(', STEP ',I0)");
      return compose_line(k,
                          {l.record, l.kind, l.sub_type,
                           l.with_step ? compose_line(kStep, {l.step}, 20) : "", name},
                          kWidth);
    }
    case Loss::ElementBlockShort: {
      static const io::Layout k(
          "('WARNING ! ELEMENT BLOCK OF KIND ',I0,' IN ',A,' ENDS AFTER ',I0,' OF ',I0,"
          "' ELEMENTS: RECORD ',I0,' IS TOO SHORT FOR ITS ITEMS. THE OTHERS ARE LEFT OUT.')");
      return compose_line(k, {l.kind, name, l.taken, l.count, l.record}, kWidth);
    }
  }
  // This is reached only for a value outside the enumerators, and gives an empty line.
  return {};
}

}  // namespace

void forget_result_losses() { noted().fill(std::nullopt); }

void note_result_loss(int unit, const LostRecord& lost) {
  const std::optional<std::size_t> k = file_of(unit);
  if (!k || !io::is_connected(unit)) return;
  std::optional<LostRecord>& first = noted()[*k];
  // Only a strictly lower record replaces the slot. For example, losses noted at 9 and then 4 keep
  // 4, and a later one at 4 leaves the first at 4 in place.
  if (!first || lost.record < first->record) first = lost;
}

std::int32_t account_for_needed_read(int unit, int status, LostRecord if_too_short) {
  if (status == io::kOk) return 0;
  // A nonzero value means the read was refused and is already reported; it is passed back so the
  // run ends.
  if (const std::int32_t refused = report_if_refused(unit, status); refused != 0) return refused;
  const std::int64_t record = io::record_number(unit);
  // A record cut short by the end of the file, or with its framing broken,
  // is the record engine's to tell.
  if (record <= 0 || io::cut_record(unit) == record) return 0;
  // For example, the end of the file at record 1 notes Empty, and at record 7 notes EndsEarly; any
  // other status uses the caller's if_too_short, with its record set below.
  LostRecord lost = status != io::kEndOfFile ? if_too_short
                    : record == 1            ? LostRecord{Loss::Empty}
                                             : LostRecord{Loss::EndsEarly};
  lost.record = record;
  note_result_loss(unit, lost);
  return 0;
}

void say_result_losses() {
  for (std::size_t k = 0; k < kFiles; ++k) {
    const int unit = kResultFiles[k].unit;
    if (!io::is_connected(unit)) continue;
    std::optional<LostRecord> first = noted()[k];
    // Where the file is cut, nothing from there on was taken: a loss noted
    // at that record is the cut itself.
    if (const std::int64_t cut = io::cut_record(unit); cut > 0 && (!first || cut <= first->record))
      first = LostRecord{Loss::Cut, cut};
    if (first) warn_result(loss_line(*first, io::unit_file_name(unit)));
  }
}

}  // namespace rada::neutral
