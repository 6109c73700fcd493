// What every fuzz target shares: one private scratch directory for the
// process, a fresh run's state for each input, and the end of a run caught
// instead of ending the process.
//
// A target is one file fuzz_<reader>.cpp that defines LLVMFuzzerTestOneInput
// and hands the input to the reader through run_one().
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "io/record_io.hpp"

namespace rada::fuzz {

// Runs `body` on a fresh run: the model store, the dialogue state and the
// export tables as at program start, the current directory an empty private
// directory (also the place of the scratch files), standard input at its
// end unless the body gives answers.
// A run that ends on a failure without a status (its diagnostic printed and
// its units closed) returns here. Afterwards every unit is closed and the
// directory emptied again.
void run_one(const std::function<void()>& body);

// Writes `bytes` to the file `name` in the current directory.
void put(std::string_view name, std::string_view bytes);

// Makes `text` the console input of the run.
void answer_with(std::string_view text);

// One file of a multi-file input.
struct Part {
  std::string name;
  std::string_view bytes;
};

// Splits an input into files. The bytes before the first marker line are
// the file `first_name`; a line "#@name" starts the file `name`, which runs
// up to the next marker line. The marker is a comment line of a text deck,
// so every deck is a valid input as it stands. Names that are not plain file
// names (letters, digits, '.', '_' and '-', at most 56 characters, not "."
// or "..") and repeated names are dropped with their bytes.
std::vector<Part> split_parts(std::string_view data, std::string_view first_name);

// Writes the files of `data` (see split_parts), the first one named
// `first_name`.
void put_parts(std::string_view data, std::string_view first_name);

// Runs the converter as from the console, `answers` its console input.
void run_converter(std::string_view answers);

// A deck of the repository's tests, read once: `path` is relative to the
// source tree.
const std::string& fixture(std::string_view path);

// Runs the road of conversion 0 (answer 0) on the deck file `deck_name`, as
// the converter does once the dialogue has given the name and the options:
// the deck read into the model store, then, when that succeeded, the
// NASTRAN bulk data and the two neutral files written.
void convert_deck(std::string_view deck_name, std::int32_t opt_free_field,
                  std::int32_t opt_field_format);

// Runs the result conversion with `bytes` as the job's result file of the
// given extension (".TP18", ".TP20", ".02" or ".06"). The input's `size`
// picks the road: answer 4 (the result files alone), or answers 2 and 3 on
// the tests' soil deck (its NASTRAN file and neutral files too).
void convert_results(std::string_view bytes, std::size_t size, std::string_view extension);

// Chooses among `n` options by the input's size: every input always takes
// the same road, and mutations that change the size try the others.
inline std::size_t pick(std::size_t size, std::size_t n) { return size % n; }

// Items for the record engine, chosen by the input, with storage for what
// is read into them.
class ItemList {
 public:
  static constexpr std::size_t kMax = 32;
  // Adds one item: i 4-byte integer, l 8-byte integer, f 4-byte real,
  // d 8-byte real, 1-9 a text of that length, z a text of 80. Any other
  // letter, or a full list, adds nothing.
  void add(char kind);
  // Adds one item per letter of `kinds`.
  void add_all(std::string_view kinds) {
    for (char c : kinds) add(c);
  }
  bool empty() const { return in_.empty(); }
  bool full() const { return in_.size() == kMax; }
  const std::vector<io::InItem>& inputs() const { return in_; }
  // The values as they stand now, to write.
  const std::vector<io::OutItem>& outputs();

 private:
  std::array<std::int32_t, kMax> i4_{};
  std::array<std::int64_t, kMax> i8_{};
  std::array<float, kMax> r4_{};
  std::array<double, kMax> r8_{};
  std::array<std::string, kMax> text_;
  std::vector<io::InItem> in_;
  std::vector<io::OutItem> out_;
};

// The first line of `rest` without its line end; `rest` keeps what follows.
std::string_view take_line(std::string_view& rest);

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace rada::fuzz
