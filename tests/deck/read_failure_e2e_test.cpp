// Decks, card files and working copies that cannot be read or written, as a
// user meets them: the run names the file, with its line or record where it
// is known, and fails without writing bulk data from part of a deck. The
// failures are made by a library preloaded into the run, which fails the
// reads or writes of one file from a given byte on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../support/binary_bytes.hpp"
#include "../support/scratch_dir.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::f64;
using test::le32;
using test::record;
using test::RunResult;

const std::string kSmallModel = (fs::path(TESTS_DIR) / "dxf/fixtures/small_model.txt").string();
const std::string kOldModel = (fs::path(TESTS_DIR) / "fixed_deck/fixtures/old_model.txt").string();
const std::string kIndent(20, ' ');
const std::string kLongLine = "#" + std::string(1100 * 1024, 'x') + "\n";

// Message 15011 or 15010 with its file-error line: "*** FILE NAME = ", then
// `detail` (the name and what happened), then the status.
std::string read_error(const std::string& detail, int status = 39) {
  char tail[32];
  std::snprintf(tail, sizeof tail, "  IOSTAT = %5d ***", status);
  return "  **** ERROR NO.15011 **** FILE READ ERROR ****\r\n" + kIndent +
         "*** FILE NAME = " + detail + tail + "\r\n";
}
std::string write_error(const std::string& detail, int status = 38) {
  char tail[32];
  std::snprintf(tail, sizeof tail, "  IOSTAT = %5d ***", status);
  return "  **** ERROR NO.15010 **** FILE WRITE ERROR ****\r\n" + kIndent +
         "*** FILE NAME = " + detail + tail + "\r\n";
}
const std::string kCopyUnwritten =
    "  ITS WORKING COPY IN THE TEMPORARY DIRECTORY CANNOT BE WRITTEN";
const std::string kCopyUnread = "  ITS WORKING COPY IN THE TEMPORARY DIRECTORY CANNOT BE READ";
const std::string kTooLong = " IS LONGER THAN 1048576 CHARACTERS";

std::string small_model() { return test::read_whole_file(kSmallModel); }

// The offset of the line of `text` that begins with `start`.
std::size_t line_offset(const std::string& text, const std::string& start) {
  if (text.starts_with(start)) return 0;
  const std::size_t k = text.find("\n" + start);
  EXPECT_NE(k, std::string::npos) << start;
  return k + 1;
}

// The number, from 1, of the line of `text` that holds byte `offset`.
int line_at(const std::string& text, std::size_t offset) {
  return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(offset), '\n'));
}

std::string line_text(int line) { return "  LINE " + std::to_string(line); }

// The copy the converter reads a text deck's cards from: no comment lines,
// no trailing blanks, every line ended by CR LF.
std::string working_copy(const std::string& deck) {
  std::string copy;
  std::size_t from = 0;
  while (from < deck.size()) {
    std::size_t end = deck.find('\n', from);
    if (end == std::string::npos) end = deck.size();
    std::string line = deck.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.starts_with("#")) {
      line.erase(line.find_last_not_of(' ') + 1);
      copy += line + "\r\n";
    }
    from = end + 1;
  }
  return copy;
}

// The small model's NODE card, as text lines and as a binary card file.
std::string node_card_text() {
  const std::string deck = small_model();
  const std::size_t from = line_offset(deck, "NODE "), to = line_offset(deck, "MSOLID");
  return deck.substr(from, to - from);
}

const double kNodes[7][2] = {{0, 0}, {10, 0}, {20, 0}, {0, -10}, {10, -10}, {20, -10}, {10, 5}};

// The NODE card's records: its header and seven items of 36 bytes each on
// disk (a count, 28 bytes, the count again).
std::string node_card_records() {
  std::string bytes = record("NODE    " + le32(7));
  for (int k = 0; k < 7; ++k)
    bytes += record(le32(k + 1) + f64(kNodes[k][0]) + f64(kNodes[k][1]) + le32(0) + le32(0));
  return bytes;
}
constexpr std::size_t kModeRecord = 20, kHeaderRecord = 20, kItemRecord = 36;

// The small model with its NODE card in the external card file `file`
// (form 1: a binary card file).
std::string deck_with_external_nodes(const std::string& file, int form) {
  std::string deck = small_model();
  const std::size_t from = line_offset(deck, "NODE "), to = line_offset(deck, "MSOLID");
  char header[100];
  std::snprintf(header, sizeof header, "%-8s%8d%16s%-56s%8d\n", "NODE", 0, "", file.c_str(), form);
  return deck.replace(from, to - from, header);
}

// `deck` with `lines` put in before its line that begins with `start`.
std::string insert_before(std::string deck, const std::string& start, const std::string& lines) {
  return deck.insert(line_offset(deck, start), lines);
}

using ReadFailure = test::ScratchDirTest;

// `env` with the library preloaded that makes the run find two processors,
// whatever the machine has: the card reader takes a large card's lines in
// blocks only when it can spread their parsing over threads, and a row that
// tells how a block ends must see one on a machine of one processor too.
std::vector<std::string> on_two_processors(std::vector<std::string> env) {
  return test::preloading(TWO_PROCESSORS_LIB, std::move(env));
}

// The run failed on `message` alone, and stopped before any output: the
// bulk data, the list file and the neutral files were not begun.
void expect_failed_before_output(const RunResult& r, const std::string& message) {
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(r.out.find(message), std::string::npos) << r.out;
  std::size_t numbered = 0;
  for (std::size_t k = r.out.find("**** ERROR NO."); k != std::string::npos;
       k = r.out.find("**** ERROR NO.", k + 1))
    ++numbered;
  EXPECT_EQ(numbered, 1u) << r.out;
  EXPECT_TRUE(r.out.ends_with("***NORMAL END***\r\n")) << r.out;
  EXPECT_EQ(r.err, "");
  for (const char* output : {"m.nas", "m.neu", "geometry.neu", "rada_ra2ri6_vor.lst"})
    EXPECT_FALSE(fs::exists(output)) << output;
}

struct Case {
  const char* what;
  std::function<void()> files;   // writes the run's inputs
  std::vector<std::string> env;  // the failing reads or writes
  std::string message;
};

TEST_F(ReadFailure, ADeckOrCardFileThatCannotBeReadOrCopiedEndsTheRunNamingIt) {
  const std::string deck = small_model();
  const std::size_t solid = line_offset(deck, "SOLID ");
  const std::string long_comment = insert_before(deck, "SOLID ", kLongLine);
  const std::string long_first = kLongLine + deck;
  const std::string nodes = node_card_text();
  const std::string long_nodes = insert_before(nodes, "       3", kLongLine);
  // The binary card file finds its NODE header after another card's record.
  const std::string nodes_bin = record("MODE    " + le32(1)) + node_card_records();
  const std::size_t third_item = kModeRecord + kHeaderRecord + 2 * kItemRecord;
  const std::string text_ext = deck_with_external_nodes("nodes.txt", 0);
  const std::string bin_ext = deck_with_external_nodes("nodes.bin", 1);
  // Where the deck's copy is read: a card's keyword line, a node item, the
  // look for an MSOLID item's '+' line, and the second line of an MBEAM item.
  const std::string copy = working_copy(deck);
  const std::size_t copy_card = line_offset(copy, "BOUND "),
                    copy_node = line_offset(copy, "       4"),
                    copy_plus = line_offset(copy, "MBEAM "),
                    copy_second = line_offset(copy, "+                    0.5");
  // A NODE card of 40000 items, read in blocks of lines (on two processors).
  std::string many = "MODE           1\r\nNODE       40000\r\n";
  for (int i = 1; i <= 40000; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "%8d%16.1f%16.1f\r\n", i, i * 1.0, -i * 0.5);
    many += line;
  }
  auto deck_file = [](const std::string& text) {
    return [text] { test::ScratchDirTest::put("m.txt", text); };
  };
  auto with = [](const std::string& d, const std::string& file, const std::string& text) {
    return [=] {
      test::ScratchDirTest::put("m.txt", d);
      test::ScratchDirTest::put(file, text);
    };
  };
  using test::failing_io;
  // The same NODE card with a field that is not a number early in the
  // block of lines in which the read is refused: what is told is the
  // refused read, as it is when the items are read one by one.
  std::string many_bad = many;
  const std::size_t bad = line_offset(many_bad, "   16390");
  many_bad.replace(bad + 8, 16, std::string(13, ' ') + "abc");
  ASSERT_EQ(many_bad.size(), many.size());
  const std::string node_unreadable =
      "  **** ERROR NO. 2700\r\n" + kIndent + "*** READ ERROR!!!  CARD[NODE    ] ***\r\n";
  const std::vector<Case> cases = {
      // The road looks through a text deck for a CONTROL card before it is
      // read: a read refused anywhere in it is met there, and told the same.
      {"the deck, refused before its MODE line (met by the look for a CONTROL card)",
       deck_file(deck), failing_io("FAILIO_READ", "m.txt", 10), read_error("m.txt" + line_text(1))},
      {"the deck, refused at its SOLID card (met by the look for a CONTROL card)", deck_file(deck),
       failing_io("FAILIO_READ", "m.txt", long(solid + 3)),
       read_error("m.txt" + line_text(line_at(deck, solid)))},
      {"the deck, a comment line of 1.1 MiB before its SOLID card",
       deck_file(long_comment),
       {},
       read_error("m.txt" + line_text(line_at(deck, solid)) + kTooLong)},
      {"the deck, a line of 1.1 MiB before its MODE line",
       deck_file(long_first),
       {},
       read_error("m.txt" + line_text(1) + kTooLong)},
      {"a text card file, refused at its fourth line", with(text_ext, "nodes.txt", nodes),
       failing_io("FAILIO_READ", "nodes.txt", long(line_offset(nodes, "       3") + 5)),
       read_error("nodes.txt" + line_text(4))},
      {"a text card file with a line of 1.1 MiB",
       with(text_ext, "nodes.txt", long_nodes),
       {},
       read_error("nodes.txt" + line_text(4) + kTooLong)},
      {"a binary card file, refused in the search for the card",
       with(bin_ext, "nodes.bin", nodes_bin), failing_io("FAILIO_READ", "nodes.bin", 2),
       read_error("nodes.bin  RECORD 1")},
      {"a binary card file, refused at the card's third item",
       with(bin_ext, "nodes.bin", nodes_bin),
       failing_io("FAILIO_READ", "nodes.bin", long(third_item + 10)),
       read_error("nodes.bin  RECORD 5")},
      {"the deck's copy, unwritten", deck_file(deck),
       failing_io("FAILIO_WRITE", "rada_scratch_*", 0), write_error("m.txt" + kCopyUnwritten)},
      {"a text card file's copy, unwritten", with(text_ext, "nodes.txt", nodes),
       failing_io("FAILIO_WRITE", "rada_scratch_*#2", 0),
       write_error("nodes.txt" + kCopyUnwritten)},
      {"the deck's copy, refused at a card's keyword line", deck_file(deck),
       failing_io("FAILIO_READ", "rada_scratch_*", long(copy_card + 2)),
       read_error("m.txt" + kCopyUnread)},
      {"the deck's copy, refused at a node item", deck_file(deck),
       failing_io("FAILIO_READ", "rada_scratch_*", long(copy_node + 3)),
       read_error("m.txt" + kCopyUnread)},
      {"the deck's copy, refused at the look for a '+' line", deck_file(deck),
       failing_io("FAILIO_READ", "rada_scratch_*", long(copy_plus)),
       read_error("m.txt" + kCopyUnread)},
      {"the deck's copy, refused at an item's second line", deck_file(deck),
       failing_io("FAILIO_READ", "rada_scratch_*", long(copy_second + 1)),
       read_error("m.txt" + kCopyUnread)},
      {"the deck's copy, refused among 40000 items", deck_file(many),
       on_two_processors(failing_io("FAILIO_READ", "rada_scratch_*", long(many.size() / 2))),
       read_error("m.txt" + kCopyUnread)},
      {"the deck's copy, refused among 40000 items after a field that is not a number",
       deck_file(many_bad),
       on_two_processors(failing_io("FAILIO_READ", "rada_scratch_*", long(many.size() / 2))),
       read_error("m.txt" + kCopyUnread)},
      // Nothing refused: the field parsed in its block is what fails the
      // card, as it does when the items are read one by one.
      {"40000 items with a field that is not a number, nothing refused", deck_file(many_bad),
       on_two_processors({}), node_unreadable},
      {"a text card file's copy, refused", with(text_ext, "nodes.txt", nodes),
       failing_io("FAILIO_READ", "rada_scratch_*#2", 40), read_error("nodes.txt" + kCopyUnread)},
      // A binary card stream given as the deck is looked at as text first,
      // for a CONTROL or MODE line: the refused read is met there, and its
      // place told as a line.
      {"a binary deck, refused at its NODE card's third item", deck_file(nodes_bin),
       failing_io("FAILIO_READ", "m.txt", long(third_item + 10)),
       read_error("m.txt" + line_text(line_at(nodes_bin, third_item + 10)))},
      {"a binary deck, refused at its first record", deck_file(nodes_bin),
       failing_io("FAILIO_READ", "m.txt", 2), read_error("m.txt" + line_text(1))},
      // The translator's own scratch files hold a few hundred bytes: only the
      // stream, some kilobytes, reaches byte 1500.
      {"an old deck's translated card stream, refused", deck_file(test::read_whole_file(kOldModel)),
       failing_io("FAILIO_READ", "rada_scratch_*", 1500), read_error("m.txt" + kCopyUnread)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter_fresh_dir(std::to_string(&c - cases.data()));
    c.files();
    const RunResult r = test::run_program(RADA_EXE, "0\nm.txt\n0\n0\n", {}, c.env);
    expect_failed_before_output(r, c.message);
  }
}

// The same decks and card files as they are, for the runs above: each
// converts.
TEST_F(ReadFailure, TheDecksAndCardFilesOfTheseRunsConvertWhenTheyCanBeRead) {
  const std::vector<std::pair<std::string, std::string>> extras = {
      {"", ""},
      {"nodes.txt", node_card_text()},
      {"nodes.bin", record("MODE    " + le32(1)) + node_card_records()},
  };
  for (const auto& [file, text] : extras) {
    SCOPED_TRACE(file);
    enter_fresh_dir("ok" + file);
    put("m.txt", file.empty() ? small_model()
                              : deck_with_external_nodes(file, file.ends_with(".bin") ? 1 : 0));
    if (!file.empty()) put(file, text);
    const RunResult r = test::run_program(RADA_EXE, "0\nm.txt\n0\n0\n");
    EXPECT_EQ(r.exit_status, 0) << r.out;
    EXPECT_EQ(r.out.find("ERROR NO."), std::string::npos) << r.out;
    EXPECT_TRUE(test::read_whole_file("m.nas").ends_with("ENDDATA\r\n\r\n"));
  }
}

}  // namespace
}  // namespace rada
