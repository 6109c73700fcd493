// The message catalogue and the reporter that prints numbered errors and
// warnings on the console.
#include "services/messages.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"

namespace rada {
namespace {

// 256 characters: `content` then blanks, the way callers build their lines.
std::string padded(std::string_view content, std::size_t length = 256) {
  // resize pads with blanks up to `length` and cuts content that is longer than it.
  std::string line(content);
  line.resize(length, ' ');
  return line;
}

// The indent that most callers' detail lines begin with.
const std::string kBlanks20(20, ' ');

// 300 letters, A to Z over and over: a caller's line reaching past the cut.
std::string past_the_cut() {
  std::string line;
  // The letters cycle every 26, so index 255, the last kept character, holds 'V', and any cut
  // shows in the output.
  for (int k = 0; line.size() < 300; ++k) line += static_cast<char>('A' + k % 26);
  return line;
}

// What message 2700 prints with `line2` as the caller's line shown (without
// CR LF; empty: no second line).
std::string printed_2700(const std::string& line2) {
  // The header of 2700 ends right after the number, since the catalogue gives 2700 no fixed text.
  return "  **** ERROR NO. 2700\r\n" + (line2.empty() ? "" : line2 + "\r\n");
}

// Output is captured through console_of from the scratch-directory fixture, so each call's printed
// bytes, CR LF endings included, can be compared whole.
class ReportMessage : public test::ScratchDirTest {
 protected:
  std::string captured(const std::function<void()>& action) { return console_of(action); }
  // Makes one call to report_message with a ready-made caller's line and returns what it printed.
  std::string reported(std::int32_t number, std::string_view text) {
    return captured([&] { report_message(number, text); });
  }
};

// Each case checks the exact bytes for one number: a header with prefix, right-justified number
// and fixed text, then the caller's line without its padding, or no second line when that line is
// blank.
TEST_F(ReportMessage, PrintsTheCatalogueLineThenTheCallersLine) {
  // These lines are built the way callers build them: twenty blanks of indent, then the detail.
  const std::string open_failure = kBlanks20 + "*** FILE NAME = model.dat  IOSTAT =    29 ***";
  const std::string card_twice = kBlanks20 + "*** CARD REPETITION ERROR!!!  CARD[MSOLID3D] ***";
  const std::string bad_card = "    7  1.0  2.0 x";
  struct Case {
    std::int32_t number;
    std::string text;
    std::string expected;
  } cases[] = {
      {15002, padded(open_failure),
       "  **** ERROR NO.15002 **** FILE OPEN ERROR ****\r\n" + open_failure + "\r\n"},
      {15003, padded(kBlanks20 + "*** UNIT CLOSE ***"),
       "  **** ERROR NO.15003 **** FILE CLOSE ERROR ****\r\n" + kBlanks20 +
           "*** UNIT CLOSE ***\r\n"},
      {1001, padded(bad_card, 80),
       "  **** ERROR NO. 1001  **** CONVERT READ ERROR!!!  ****\r\n" + bad_card + "\r\n"},
      {1002, padded("x", 120), "  **** ERROR NO. 1002  **** CONVERT READ ERROR!!!  ****\r\nx\r\n"},
      {1004, padded("y", 128), "  **** ERROR NO. 1004  **** CONVERT READ ERROR!!!  ****\r\ny\r\n"},
      {1005, padded(""),
       "  **** WARNING NO. 1005 **** PLEASE CHECK INPUT DATA VALUES OF [BOUNDQ3] DATA AND "
       "\"MSBQ3\" OF[SOLID] DATA SET BY V6 FORMAT. ****\r\n"},
      {3001, padded(kBlanks20 + "*** ARRAY NAME = xordn   STAT =    41 ***"),
       "  **** ERROR NO. 3001 **** BASIC DATA ALLOCATION ERROR ****\r\n" + kBlanks20 +
           "*** ARRAY NAME = xordn   STAT =    41 ***\r\n"},
      {4100, padded("a"),
       "  **** ERROR NO. 4100 **** ALLOCATE INFOMATION FILE OUTPUT ERROR ****\r\na\r\n"},
      {4101, padded("b"),
       "  **** ERROR NO. 4101 **** ALLOCATE INFOMATION FILE OPEN ERROR ****\r\nb\r\n"},
      {4102, padded("c"),
       "  **** ERROR NO. 4102 **** ALLOCATE INFOMATION FILE CLOSE ERROR ****\r\nc\r\n"},
      // Entries without a fixed text show the number alone.
      {1, padded(kBlanks20 + "z"), "  **** ERROR NO.    1\r\n" + kBlanks20 + "z\r\n"},
      {1006, padded(kBlanks20 + "*** NOT EXIST (m2.00) ***"),
       "  **** ERROR NO. 1006\r\n" + kBlanks20 + "*** NOT EXIST (m2.00) ***\r\n"},
      {2700, padded("w"), "  **** ERROR NO. 2700\r\nw\r\n"},
      {2800, padded(""), "  **** ERROR NO. 2800\r\n"},
      // The numbers the converter adds, in the catalogue's layout.
      {4200, padded("a"), "  **** ERROR NO. 4200 **** NASTRAN FIELD OVERFLOW ****\r\na\r\n"},
      {4201, padded("b"), "  **** ERROR NO. 4201 **** NASTRAN VALUE ERROR ****\r\nb\r\n"},
      {5200, padded("c"), "  **** ERROR NO. 5200 **** DECK FIELD OVERFLOW ****\r\nc\r\n"},
      {5201, padded("d"), "  **** ERROR NO. 5201 **** DECK VALUE ERROR ****\r\nd\r\n"},
      {6200, padded("e"), "  **** ERROR NO. 6200 **** NEUTRAL VALUE ERROR ****\r\ne\r\n"},
      {6201, padded("f"), "  **** ERROR NO. 6201 **** RESULT IDENTIFIER ERROR ****\r\nf\r\n"},
      {15010, padded("g"), "  **** ERROR NO.15010 **** FILE WRITE ERROR ****\r\ng\r\n"},
      {15011, padded("h"), "  **** ERROR NO.15011 **** FILE READ ERROR ****\r\nh\r\n"},
      // Numbers without an entry never show the number.
      {2710, padded(card_twice), "  **** ERROR NO.UNKNOWN\r\n" + card_twice + "\r\n"},
      {2024, padded(kBlanks20 + "*** Can't Open ***"),
       "  **** ERROR NO.UNKNOWN\r\n" + kBlanks20 + "*** Can't Open ***\r\n"},
      {2025, padded(""), "  **** ERROR NO.UNKNOWN\r\n"},
      {0, "", "  **** ERROR NO.UNKNOWN\r\n"},
      {-5, "v", "  **** ERROR NO.UNKNOWN\r\nv\r\n"},
      {3009, "v", "  **** ERROR NO.UNKNOWN\r\nv\r\n"},
      {13005, "v", "  **** ERROR NO.UNKNOWN\r\nv\r\n"},
  };
  // Each case runs in its own capture, so nothing printed by one case can leak into the next.
  for (const Case& c : cases) {
    EXPECT_EQ(reported(c.number, c.text), c.expected) << c.number;
  }
}

// 6008 is the one entry of kind Eerror, and its prefix is printed as stored.
TEST_F(ReportMessage, TheOneMisspeltEntryKeepsItsPrefix) {
  std::string out = reported(6008, padded("q"));
  // Twenty-one characters cover the prefix and the five-column number.
  EXPECT_EQ(out.substr(0, 21), "  **** EEROR NO. 6008");
  // The last five bytes are CR LF, the caller's q and CR LF, so the header ended with its own line
  // break.
  EXPECT_EQ(out.substr(out.size() - 5), "\r\nq\r\n");
}

// Every entry, not only those the system passes: prefix by kind, the number
// right-justified in five columns, the fixed text, no trailing blanks.
TEST_F(ReportMessage, EveryEntryPrintsItsPrefixNumberAndText) {
  // Rebuilds the expected header for each catalogue entry independently of the reporter.
  for (const MessageEntry& e : message_catalogue()) {
    const char* prefix = e.kind == MessageKind::Warning  ? "  **** WARNING NO."
                         : e.kind == MessageKind::Eerror ? "  **** EEROR NO."
                                                         : "  **** ERROR NO.";
    char number[16];
    // Numbers are right-justified in five columns: 1 prints as four blanks then 1, and 15002 fills
    // all five, so no blank follows "NO." for five-digit numbers.
    std::snprintf(number, sizeof number, "%5d", e.number);
    std::string line = std::string(prefix) + number + std::string(e.text);
    // Drops the header's trailing blanks. The prefix is never blank, so find_last_not_of always
    // finds a character.
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(reported(e.number, "note"), line + "\r\nnote\r\n") << e.number;
  }
}

// Only the first 256 characters of the caller's line are kept, and then their trailing blanks are
// dropped. A result that is all blank prints no second line.
TEST_F(ReportMessage, CallersLineIsCutAfter256CharactersAndShownWithoutTrailingBlanks) {
  const std::string long_line = past_the_cut();
  struct Case {
    std::string text;
    std::string line2;  // without CR LF; empty: no second line
  } cases[] = {
      {long_line, long_line.substr(0, 256)},
      {std::string(255, ' ') + "XY", std::string(255, ' ') + "X"},
      {std::string(256, ' ') + "X", ""},  // the only non-blank lies beyond the cut
      {padded(""), ""},
      {"", ""},
      {std::string(3, ' '), ""},
      {"  lead  and inner  ", "  lead  and inner"},
  };
  // 255 blanks then XY is cut to 255 blanks and X. 256 blanks then X leaves only blanks, so only
  // the header prints.
  for (const Case& c : cases) {
    EXPECT_EQ(reported(2700, c.text), printed_2700(c.line2)) << '[' << c.text << ']';
  }
}

// The padding a caller chose must not change the output. An 80-column line, a 256-column line and
// an unpadded line give the same bytes, for known and unknown numbers alike.
TEST_F(ReportMessage, ShortAndFullLengthCallersLinesPrintAlike) {
  const std::string content = kBlanks20 + "*** BEAM MATERIAL NO. [   12] NOT FOUND ***";
  for (std::int32_t number : {1001, 2700, 2710, 15002}) {
    std::string from80 = reported(number, padded(content, 80));
    EXPECT_EQ(from80, reported(number, padded(content, 256))) << number;
    EXPECT_EQ(from80, reported(number, content)) << number;
  }
}

// Three calls share one capture. The short second line must keep no tail of the longer first one,
// and the blank third line adds nothing after its header.
TEST_F(ReportMessage, CallsInARowPrintTheirLinesInCallOrderWithNothingCarriedOver) {
  std::string out = captured([] {
    report_message(1005, padded(kBlanks20 + "*** A LONG FIRST CALLER LINE OF SOME LENGTH ***"));
    report_message(2700, padded("short"));
    report_message(2710, padded(""));
  });
  EXPECT_EQ(out,
            "  **** WARNING NO. 1005 **** PLEASE CHECK INPUT DATA VALUES OF [BOUNDQ3] DATA AND "
            "\"MSBQ3\" OF[SOLID] DATA SET BY V6 FORMAT. ****\r\n" +
                kBlanks20 +
                "*** A LONG FIRST CALLER LINE OF SOME LENGTH ***\r\n"
                "  **** ERROR NO. 2700\r\n"
                "short\r\n"
                "  **** ERROR NO.UNKNOWN\r\n");
}

// A line composed from items through a layout goes out as the same line
// passed whole: cut at column 256, its trailing blanks dropped.
TEST_F(ReportMessage, ComposesTheCallersLineThroughALayoutInto256Columns) {
  // 300 letters, more than the 256 columns a composed line may fill.
  const std::string long_name = past_the_cut();
  struct Case {
    std::string layout;
    std::vector<io::OutItem> items;
    std::string line2;  // as printed_2700 takes it
  } cases[] = {
      {"(20X,A,I0,A)", {"*** CARD[", std::int32_t(42), "] ***"}, kBlanks20 + "*** CARD[42] ***"},
      {"(A,I5,A)", {"[", std::int64_t(-7), "]"}, "[   -7]"},
      {"(I3)", {std::int32_t(12345)}, "***"},
      // Past column 256 the text is cut, with what follows it.
      {"(20X,A,A)", {long_name, "TAIL"}, kBlanks20 + long_name.substr(0, 236)},
      {"(A,A)", {std::string_view(long_name).substr(0, 255), "XY"}, long_name.substr(0, 255) + "X"},
      {"(A,10X,A)", {"lead", "end   "}, "lead          end"},
      {"(20X,A)", {"   "}, ""},
      {"(20X,A,A,A)", {"", "", ""}, ""},
  };
  // Each layout fills a line of 256 columns. With 20X, the 300-letter name keeps only 236 letters,
  // and I3 given 12345 prints the three asterisks of an overflowing field.
  for (const Case& c : cases) {
    EXPECT_EQ(captured([&] { report_message(2700, io::Layout(c.layout), io::OutItems(c.items)); }),
              printed_2700(c.line2))
        << c.layout;
  }
  // The brace-list form the callers use, under the line of its own number.
  static const io::Layout kCard("(20X,A,A,A)");
  EXPECT_EQ(
      captured([] {
        report_message(3001, kCard, {"*** ALLOCATION FAILED!!!  CARD[", "MSOLID  ", "] *** "});
      }),
      "  **** ERROR NO. 3001 **** BASIC DATA ALLOCATION ERROR ****\r\n" + kBlanks20 +
          "*** ALLOCATION FAILED!!!  CARD[MSOLID  ] ***\r\n");
}

// ---- the catalogue ---------------------------------------------------------

void add_range(std::vector<std::int32_t>& v, std::int32_t first, std::int32_t last) {
  // Both ends are inclusive: 3010 to 3012 adds three numbers.
  for (std::int32_t n = first; n <= last; ++n) v.push_back(n);
}

// The numbers in their order of definition, from the ranges that define them.
std::vector<std::int32_t> defined_numbers() {
  // Twelve numbers defined one by one, before the ranges.
  std::vector<std::int32_t> v = {1,    1001, 1002, 1003, 1004, 1005,
                                 1006, 2001, 2002, 2003, 2700, 2800};
  // The list keeps definition order, not numeric order: 13100 to 13102 comes before 13011 to
  // 13066.
  const std::pair<std::int32_t, std::int32_t> ranges[] = {
      {3001, 3008},   {3010, 3012},   {4001, 4008},   {4100, 4102},   {5001, 5014},
      {6001, 6015},   {7001, 7033},   {8001, 8022},   {9001, 9018},   {10001, 10019},
      {11001, 11035}, {12001, 12014}, {13001, 13004}, {13100, 13102}, {13011, 13066},
      {14001, 14011}, {15001, 15009}, {16001, 16016}, {17001, 17016},
  };
  for (auto [first, last] : ranges) add_range(v, first, last);
  return v;
}

// The ranges add 307 numbers to the 12 single ones, giving 319. Comparing the vectors checks order
// as well as membership.
TEST(MessageCatalogue, HoldsExactlyTheDefinedNumbersInOrderOfDefinition) {
  std::vector<std::int32_t> expected = defined_numbers();
  std::vector<std::int32_t> actual;
  for (const MessageEntry& e : message_catalogue()) actual.push_back(e.number);
  EXPECT_EQ(message_catalogue().size(), 319u);
  EXPECT_EQ(expected.size(), 319u);
  EXPECT_EQ(actual, expected);
  // Fails if any number appears twice.
  EXPECT_EQ(std::set<std::int32_t>(actual.begin(), actual.end()).size(), actual.size());
}

// Gathers numbers by the two kinds other than Error and compares each group with its exact set.
TEST(MessageCatalogue, KindsAreErrorsExceptSixWarningsAndOneMisspeltPrefix) {
  std::set<std::int32_t> warnings, eerrors;
  for (const MessageEntry& e : message_catalogue()) {
    if (e.kind == MessageKind::Warning) warnings.insert(e.number);
    if (e.kind == MessageKind::Eerror) eerrors.insert(e.number);
  }
  EXPECT_EQ(warnings, (std::set<std::int32_t>{1005, 6012, 6013, 12008, 12014, 13066}));
  EXPECT_EQ(eerrors, (std::set<std::int32_t>{6008}));
}

// The fixed texts are compared with their leading blanks: 1001, 1002 and 1004 start with two
// blanks, the others with one.
TEST(MessageCatalogue, QuotedTextsAreStoredByteForByte) {
  const std::string convert = "  **** CONVERT READ ERROR!!!  ****";
  struct Case {
    std::int32_t number;
    MessageKind kind;
    std::string text;
  } cases[] = {
      {1001, MessageKind::Error, convert},
      {1002, MessageKind::Error, convert},
      {1004, MessageKind::Error, convert},
      {1005, MessageKind::Warning,
       std::string(" **** PLEASE CHECK INPUT DATA VALUES OF [BOUNDQ3] DATA AND ") + '"' + "MSBQ3" +
           '"' + " OF[SOLID] DATA SET BY V6 FORMAT. ****"},
      {3001, MessageKind::Error, " **** BASIC DATA ALLOCATION ERROR ****"},
      {4100, MessageKind::Error, " **** ALLOCATE INFOMATION FILE OUTPUT ERROR ****"},
      {4101, MessageKind::Error, " **** ALLOCATE INFOMATION FILE OPEN ERROR ****"},
      {4102, MessageKind::Error, " **** ALLOCATE INFOMATION FILE CLOSE ERROR ****"},
      {15002, MessageKind::Error, " **** FILE OPEN ERROR ****"},
      {15003, MessageKind::Error, " **** FILE CLOSE ERROR ****"},
  };
  for (const Case& c : cases) {
    const MessageEntry* e = find_message(c.number);
    ASSERT_NE(e, nullptr) << c.number;
    EXPECT_EQ(e->kind, c.kind) << c.number;
    EXPECT_EQ(e->text, c.text) << c.number;
  }
  // The 1005 text is 104 characters, within the 130-character limit the next test applies.
  EXPECT_EQ(find_message(1005)->text.size(), 104u);
}

// Eight numbers carry no text. Every other text is at most 130 characters, starts with a blank, is
// framed by four asterisks at each end and holds no lowercase letter.
TEST(MessageCatalogue, TextsAreEmptyExactlyWhereNoneIsFixedAndOtherwiseFramed) {
  const std::set<std::int32_t> bare = {1, 1003, 1006, 2001, 2002, 2003, 2700, 2800};
  for (const MessageEntry& e : message_catalogue()) {
    EXPECT_LE(e.text.size(), 130u) << e.number;
    if (bare.count(e.number) != 0) {
      EXPECT_TRUE(e.text.empty()) << e.number;
      continue;
    }
    // A blank of its own separates the text from the number.
    ASSERT_FALSE(e.text.empty()) << e.number;
    EXPECT_EQ(e.text.front(), ' ') << e.number;
    // Skips every leading blank, whether one or two, before checking the frame.
    std::string_view inner = e.text.substr(e.text.find_first_not_of(' '));
    EXPECT_TRUE(inner.starts_with("****") && inner.ends_with("****")) << e.number;
    for (char ch : e.text) EXPECT_FALSE(ch >= 'a' && ch <= 'z') << e.number;
  }
}

TEST(MessageCatalogue, FindReturnsTheEntryOfEachNumberAndNullOtherwise) {
  for (const MessageEntry& e : message_catalogue()) {
    // Each number must give the address of its own catalogue entry, not of a copy.
    EXPECT_EQ(find_message(e.number), &e) << e.number;
  }
  // Numbers that must find nothing: the integer extremes, zero, neighbours just outside the edges
  // of the defined ranges, and numbers the reporter prints as UNKNOWN above.
  const std::int32_t absent[] = {INT_MIN, -1,    0,     2,     1000,  1007,   2024,
                                 2025,    2710,  3009,  4009,  4099,  4103,   13005,
                                 13010,   13067, 13099, 13103, 17017, INT_MAX};
  for (std::int32_t n : absent) EXPECT_EQ(find_message(n), nullptr) << n;
}

}  // namespace
}  // namespace rada
