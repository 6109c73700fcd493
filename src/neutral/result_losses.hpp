// What a result file could not give: a record that a reader needed, because
// what it had read said that more must follow (the file's own counts, a
// header before its data record, the deck's free-field sides), and could
// not take (the file ends, cleanly or inside a record; its framing breaks;
// the record is too short for its items). The readers note each loss where
// they meet it and go on as their rules say; once they are all done, the
// road says for each result file its first loss, in one warning line that
// names the file and the record. A file taken whole gets no line.
#pragma once

#include <cstdint>

namespace rada::neutral {

// Each loss, with the fields of LostRecord its line uses beside `record`.
enum class Loss : std::uint8_t {
  Cut,                // the file is cut short, or its framing broken, at the record
  Empty,              // the file holds no record at all (record 1)
  EndsEarly,          // the file ends cleanly before the record
  TooShort,           // the record is framed rightly but too short for its items
  DataRecordMissing,  // a maxima or snapshot file ends after a header
  DataUnreadable,     // a data record whose count it cannot hold, or whose items cannot
                      // be read: `kind`, `sub_type`, and `step` where `with_step`
  ElementBlockShort,  // an element block ends on a record too short for its items:
                      // `kind`, and the elements `taken` of its `count`
};

struct LostRecord {
  Loss loss = Loss::EndsEarly;
  std::int64_t record = 0;  // from 1
  std::int32_t kind = 0;
  std::int32_t sub_type = 0;
  std::int32_t step = 0;
  bool with_step = false;
  std::int32_t taken = 0;
  std::int32_t count = 0;
};

// Forgets every loss noted: the start of a run's result conversion.
void forget_result_losses();

// Notes a loss of the result file open on `unit`; of a file's losses, the
// one at its lowest record is said.
void note_result_loss(int unit, const LostRecord& lost);

// Accounts for a read of `unit` that returned `status` where the reader
// needed the record: a read the system refused is reported (15011) and its
// status returned, which ends the run; any other failure is noted as the
// loss it is and 0 returned: the end of the file (Empty at its first
// record, else EndsEarly), or a record too short for its items, noted as
// `if_too_short` (its record filled in). A cut is the record engine's to
// tell. A read that succeeded: 0.
[[nodiscard]] std::int32_t account_for_needed_read(int unit, int status,
                                                   LostRecord if_too_short = {Loss::TooShort});

// Says the first loss of each result file of the run that has one, or the
// cut its reads met, in the order the list file names the files: one
// warning each, on the console and in the list file.
void say_result_losses();

}  // namespace rada::neutral
