#include "driver/helpers.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "deck/deck_model.hpp"
#include "driver/dialogue_state.hpp"
#include "driver/file_control.hpp"
#include "driver/messages.hpp"
#include "driver/record_io.hpp"
#include "driver/units.hpp"

namespace rada {

namespace {

// How many of the caller's elements may be read: its count, but never past
// the end of what it actually handed over.
std::size_t usable(std::int32_t count, std::size_t size) {
  if (count <= 0) return 0;
  return std::min(static_cast<std::size_t>(count), size);
}

// The line limit of the texts the allocation report composes.
constexpr std::size_t kReportText = 128;
constexpr int kReportUnit = 98;

bool report_switched_off() { return model().reader.alcinf_switch[1] == 0; }

// "                    *** IOSTAT = nnnnn ***" as message `number`.
void report_iostat(std::int32_t number, std::int32_t status) {
  static const io::Layout kLine("(20X,A13,I5,A4)");
  std::string line(42, ' ');
  // The buffer holds the whole line; should the engine still refuse it, the
  // message goes out with whatever it could fill.
  (void)io::write_text(line, kLine, {"*** IOSTAT = ", status, " *** "});
  report_message(number, line);
}

// `text` cut to the report's line length, without its trailing blanks.
std::string report_line(const std::string& text) {
  return std::string(trimmed(fixed_text(text, kReportText)));
}

}  // namespace

void find_index(std::int32_t value, std::int32_t count, std::span<const std::int32_t> list,
                std::int32_t& position) {
  if (count <= 0) {
    position = 0;
    return;
  }
  const std::size_t n = usable(count, list.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (list[i] == value) {
      position = static_cast<std::int32_t>(i + 1);
      return;
    }
  }
  position = -1;
}

FirstIndex::FirstIndex(std::int32_t count, std::span<const std::int32_t> list)
    : empty_list_(count <= 0) {
  const std::size_t n = usable(count, list.size());
  first_.reserve(n);
  // try_emplace leaves an existing entry alone, so the first position stays.
  for (std::size_t i = 0; i < n; ++i) first_.try_emplace(list[i], static_cast<std::int32_t>(i + 1));
}

std::int32_t FirstIndex::find(std::int32_t value) const {
  if (empty_list_) return 0;
  auto it = first_.find(value);
  return it == first_.end() ? -1 : it->second;
}

void min_max_scan(std::int32_t count, std::span<const double> values, std::int32_t& pos_min,
                  std::int32_t& pos_max, std::int32_t& pos_mag, double& value_min,
                  double& value_max, double& value_mag) {
  const std::size_t n = usable(count, values.size());
  if (n == 0) {
    pos_min = pos_max = pos_mag = 0;
    value_min = value_max = value_mag = 0.0;
    return;
  }
  value_min = value_max = values[0];
  value_mag = std::fabs(values[0]);
  pos_min = pos_max = pos_mag = 1;
  for (std::size_t i = 1; i < n; ++i) {
    const double v = values[i];
    const auto pos = static_cast<std::int32_t>(i + 1);
    if (v > value_max) {
      value_max = v;
      pos_max = pos;
    }
    if (v < value_min) {
      value_min = v;
      pos_min = pos;
    }
    if (std::fabs(v) > value_mag) {
      value_mag = std::fabs(v);
      pos_mag = pos;
    }
  }
}

void squeeze_blanks(std::string& text, std::int32_t& status) {
  status = 0;
  // Removing the blanks one at a time, shifting the rest left each time,
  // ends in this shape: the first 128 non-blank characters side by side,
  // then everything after the 128th exactly as it was, then blanks up to the
  // old end. Build that shape in one forward pass; the write position never
  // overtakes the read position, so the copy can stay in place.
  constexpr std::size_t kGathered = 128;
  const std::size_t last = text.find_last_not_of(' ');
  if (last == std::string::npos) return;
  const std::size_t n = last + 1;
  std::size_t w = 0, r = 0, kept = 0;
  while (r < n && kept < kGathered) {
    if (text[r] != ' ') {
      text[w++] = text[r];
      ++kept;
    }
    ++r;
  }
  if (w == r) return;  // no blank stood among them: nothing moves
  while (r < n) text[w++] = text[r++];
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(w),
            text.begin() + static_cast<std::ptrdiff_t>(n), ' ');
}

void trig_table(std::span<double> table, std::int32_t count, std::string_view kind) {
  const std::string k = fixed_text(kind, 4);
  const bool sine = k == "SINE";
  if (!sine && k != "COSI") {
    io::close_all_units();
    std::exit(0);
  }
  const std::size_t n = usable(count, table.size());
  if (n == 0) return;
  constexpr double kTurn = 6.283185307179586;
  const double step = kTurn / static_cast<double>(static_cast<float>(count));
  for (std::size_t i = 0; i < n; ++i) {
    const double angle = static_cast<double>(i) * step;
    table[i] = sine ? std::sin(angle) : std::cos(angle);
  }
}

void sort_with_tags(std::int32_t count, std::int32_t order, std::span<double> keys,
                    std::span<std::int32_t> tags) {
  if (order != 1 && order != 2) return;
  const std::size_t n = std::min(usable(count, keys.size()), tags.size());
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = i; k < n; ++k) {
      const bool swap = order == 1 ? keys[i] < keys[k] : keys[i] > keys[k];
      if (swap) {
        std::swap(keys[i], keys[k]);
        std::swap(tags[i], tags[k]);
      }
    }
  }
}

void alcinf_file(std::int32_t kind, std::int32_t& status) {
  if (report_switched_off()) {
    status = 0;
    return;
  }
  int ierr = 0;
  if (kind == 1) {
    const std::string name = std::string(trimmed(dialogue().file_base)) + "_alcinf.txt";
    io::file_control(name, kReportUnit, 7, ierr);
    if (ierr != 0) report_iostat(4101, ierr);
  } else {
    io::file_control("", kReportUnit, 1, ierr);
    if (ierr != 0) report_iostat(4102, ierr);
  }
  status = ierr;
}

void alcinf_allocate(std::string_view routine, std::string_view array, std::int32_t size,
                     std::int32_t& status) {
  if (report_switched_off()) {
    status = 0;
    return;
  }
  static const io::Layout kHead("(A)");
  static const io::Layout kBody("(A,I10,A,/)");
  const std::string head =
      fixed_text("*** SUBROUTINE NAME <" + std::string(trimmed(routine)) + "> ***", kReportText);
  const std::string body =
      report_line("    ALLOCATE ARRAY NAME [" + std::string(trimmed(array)) + "] VALUE = ");
  // The first failing write ends the report of this allocation: one message
  // per failure, and no size line under a missing heading.
  int ierr = io::write(kReportUnit, kHead, {head});
  if (ierr == 0) ierr = io::write(kReportUnit, kBody, {body, size, " byte"});
  if (ierr != 0) report_iostat(4100, ierr);
  status = ierr;
}

void alcinf_deallocate(std::string_view routine, std::string_view array, std::int32_t& status) {
  if (report_switched_off()) {
    status = 0;
    return;
  }
  static const io::Layout kLine("(A,/)");
  const std::string line =
      report_line("*** SUBROUTINE NAME <" + std::string(trimmed(routine)) +
                  "> ***   DEALLOCATE ARRAY NAME [" + std::string(trimmed(array)) + "]");
  const int ierr = io::write(kReportUnit, kLine, {line});
  if (ierr != 0) report_iostat(4100, ierr);
  status = ierr;
}

}  // namespace rada
