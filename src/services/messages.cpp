// The message catalogue and the console reporter for numbered errors and
// warnings.
#include "services/messages.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "io/blanks.hpp"
#include "io/layout.hpp"
#include "io/record_io.hpp"
#include "io/units.hpp"

namespace rada {
namespace {

// Short aliases keep each catalogue row on one line; EE is used only by 6008, which prefix_of
// prints with its own prefix.
constexpr MessageKind E = MessageKind::Error;
// W marks the six catalogue warnings (1005, 6012, 6013, 12008, 12014, 13066); none of the
// converter's own numbers is a warning.
constexpr MessageKind W = MessageKind::Warning;
// The only kind with a prefix other than the error and warning ones; see prefix_of.
constexpr MessageKind EE = MessageKind::Eerror;

// Entries that stand for themselves: the caller's line says everything.
constexpr std::string_view kNone = "";
// Shared by 1001, 1002 and 1004; the neighbouring 1003 and 1006 keep kNone, so for them only the
// numbered prefix line carries any text.
constexpr std::string_view kConvertRead = "  **** CONVERT READ ERROR!!!  ****";
// The one warning with a text of its own (1005); prefix, number and this text together stay well
// inside the 256-character first line.
constexpr std::string_view kCheckBoundq3 =
    " **** PLEASE CHECK INPUT DATA VALUES OF [BOUNDQ3] DATA AND \"MSBQ3\" OF[SOLID] DATA SET BY V6 "
    "FORMAT. ****";
// Most numbers belong to analysis steps this program never performs and are
// never passed by it; they keep a neutral text of their kind.
constexpr std::string_view kErrorText = " **** ANALYSIS ERROR ****";
// Given to the five warning numbers other than 1005, as kErrorText is given to the error numbers
// without a text of their own.
constexpr std::string_view kWarningText = " **** ANALYSIS WARNING ****";

// In order of definition; 13100-13102 sit between 13004 and 13011 on purpose.
constexpr MessageEntry kCatalogue[] = {
    {1, E, kNone},
    {1001, E, kConvertRead},
    {1002, E, kConvertRead},
    {1003, E, kNone},
    {1004, E, kConvertRead},
    {1005, W, kCheckBoundq3},
    {1006, E, kNone},
    {2001, E, kNone},
    {2002, E, kNone},
    {2003, E, kNone},
    {2700, E, kNone},
    {2800, E, kNone},
    {3001, E, " **** BASIC DATA ALLOCATION ERROR ****"},
    {3002, E, kErrorText},
    {3003, E, kErrorText},
    {3004, E, kErrorText},
    {3005, E, kErrorText},
    {3006, E, kErrorText},
    {3007, E, kErrorText},
    {3008, E, kErrorText},
    {3010, E, kErrorText},
    {3011, E, kErrorText},
    {3012, E, kErrorText},
    {4001, E, kErrorText},
    {4002, E, kErrorText},
    {4003, E, kErrorText},
    {4004, E, kErrorText},
    {4005, E, kErrorText},
    {4006, E, kErrorText},
    {4007, E, kErrorText},
    {4008, E, kErrorText},
    {4100, E, " **** ALLOCATE INFOMATION FILE OUTPUT ERROR ****"},
    {4101, E, " **** ALLOCATE INFOMATION FILE OPEN ERROR ****"},
    {4102, E, " **** ALLOCATE INFOMATION FILE CLOSE ERROR ****"},
    {5001, E, kErrorText},
    {5002, E, kErrorText},
    {5003, E, kErrorText},
    {5004, E, kErrorText},
    {5005, E, kErrorText},
    {5006, E, kErrorText},
    {5007, E, kErrorText},
    {5008, E, kErrorText},
    {5009, E, kErrorText},
    {5010, E, kErrorText},
    {5011, E, kErrorText},
    {5012, E, kErrorText},
    {5013, E, kErrorText},
    {5014, E, kErrorText},
    {6001, E, kErrorText},
    {6002, E, kErrorText},
    {6003, E, kErrorText},
    {6004, E, kErrorText},
    {6005, E, kErrorText},
    {6006, E, kErrorText},
    {6007, E, kErrorText},
    {6008, EE, kErrorText},
    {6009, E, kErrorText},
    {6010, E, kErrorText},
    {6011, E, kErrorText},
    {6012, W, kWarningText},
    {6013, W, kWarningText},
    {6014, E, kErrorText},
    {6015, E, kErrorText},
    {7001, E, kErrorText},
    {7002, E, kErrorText},
    {7003, E, kErrorText},
    {7004, E, kErrorText},
    {7005, E, kErrorText},
    {7006, E, kErrorText},
    {7007, E, kErrorText},
    {7008, E, kErrorText},
    {7009, E, kErrorText},
    {7010, E, kErrorText},
    {7011, E, kErrorText},
    {7012, E, kErrorText},
    {7013, E, kErrorText},
    {7014, E, kErrorText},
    {7015, E, kErrorText},
    {7016, E, kErrorText},
    {7017, E, kErrorText},
    {7018, E, kErrorText},
    {7019, E, kErrorText},
    {7020, E, kErrorText},
    {7021, E, kErrorText},
    {7022, E, kErrorText},
    {7023, E, kErrorText},
    {7024, E, kErrorText},
    {7025, E, kErrorText},
    {7026, E, kErrorText},
    {7027, E, kErrorText},
    {7028, E, kErrorText},
    {7029, E, kErrorText},
    {7030, E, kErrorText},
    {7031, E, kErrorText},
    {7032, E, kErrorText},
    {7033, E, kErrorText},
    {8001, E, kErrorText},
    {8002, E, kErrorText},
    {8003, E, kErrorText},
    {8004, E, kErrorText},
    {8005, E, kErrorText},
    {8006, E, kErrorText},
    {8007, E, kErrorText},
    {8008, E, kErrorText},
    {8009, E, kErrorText},
    {8010, E, kErrorText},
    {8011, E, kErrorText},
    {8012, E, kErrorText},
    {8013, E, kErrorText},
    {8014, E, kErrorText},
    {8015, E, kErrorText},
    {8016, E, kErrorText},
    {8017, E, kErrorText},
    {8018, E, kErrorText},
    {8019, E, kErrorText},
    {8020, E, kErrorText},
    {8021, E, kErrorText},
    {8022, E, kErrorText},
    {9001, E, kErrorText},
    {9002, E, kErrorText},
    {9003, E, kErrorText},
    {9004, E, kErrorText},
    {9005, E, kErrorText},
    {9006, E, kErrorText},
    {9007, E, kErrorText},
    {9008, E, kErrorText},
    {9009, E, kErrorText},
    {9010, E, kErrorText},
    {9011, E, kErrorText},
    {9012, E, kErrorText},
    {9013, E, kErrorText},
    {9014, E, kErrorText},
    {9015, E, kErrorText},
    {9016, E, kErrorText},
    {9017, E, kErrorText},
    {9018, E, kErrorText},
    {10001, E, kErrorText},
    {10002, E, kErrorText},
    {10003, E, kErrorText},
    {10004, E, kErrorText},
    {10005, E, kErrorText},
    {10006, E, kErrorText},
    {10007, E, kErrorText},
    {10008, E, kErrorText},
    {10009, E, kErrorText},
    {10010, E, kErrorText},
    {10011, E, kErrorText},
    {10012, E, kErrorText},
    {10013, E, kErrorText},
    {10014, E, kErrorText},
    {10015, E, kErrorText},
    {10016, E, kErrorText},
    {10017, E, kErrorText},
    {10018, E, kErrorText},
    {10019, E, kErrorText},
    {11001, E, kErrorText},
    {11002, E, kErrorText},
    {11003, E, kErrorText},
    {11004, E, kErrorText},
    {11005, E, kErrorText},
    {11006, E, kErrorText},
    {11007, E, kErrorText},
    {11008, E, kErrorText},
    {11009, E, kErrorText},
    {11010, E, kErrorText},
    {11011, E, kErrorText},
    {11012, E, kErrorText},
    {11013, E, kErrorText},
    {11014, E, kErrorText},
    {11015, E, kErrorText},
    {11016, E, kErrorText},
    {11017, E, kErrorText},
    {11018, E, kErrorText},
    {11019, E, kErrorText},
    {11020, E, kErrorText},
    {11021, E, kErrorText},
    {11022, E, kErrorText},
    {11023, E, kErrorText},
    {11024, E, kErrorText},
    {11025, E, kErrorText},
    {11026, E, kErrorText},
    {11027, E, kErrorText},
    {11028, E, kErrorText},
    {11029, E, kErrorText},
    {11030, E, kErrorText},
    {11031, E, kErrorText},
    {11032, E, kErrorText},
    {11033, E, kErrorText},
    {11034, E, kErrorText},
    {11035, E, kErrorText},
    {12001, E, kErrorText},
    {12002, E, kErrorText},
    {12003, E, kErrorText},
    {12004, E, kErrorText},
    {12005, E, kErrorText},
    {12006, E, kErrorText},
    {12007, E, kErrorText},
    {12008, W, kWarningText},
    {12009, E, kErrorText},
    {12010, E, kErrorText},
    {12011, E, kErrorText},
    {12012, E, kErrorText},
    {12013, E, kErrorText},
    {12014, W, kWarningText},
    {13001, E, kErrorText},
    {13002, E, kErrorText},
    {13003, E, kErrorText},
    {13004, E, kErrorText},
    {13100, E, kErrorText},
    {13101, E, kErrorText},
    {13102, E, kErrorText},
    {13011, E, kErrorText},
    {13012, E, kErrorText},
    {13013, E, kErrorText},
    {13014, E, kErrorText},
    {13015, E, kErrorText},
    {13016, E, kErrorText},
    {13017, E, kErrorText},
    {13018, E, kErrorText},
    {13019, E, kErrorText},
    {13020, E, kErrorText},
    {13021, E, kErrorText},
    {13022, E, kErrorText},
    {13023, E, kErrorText},
    {13024, E, kErrorText},
    {13025, E, kErrorText},
    {13026, E, kErrorText},
    {13027, E, kErrorText},
    {13028, E, kErrorText},
    {13029, E, kErrorText},
    {13030, E, kErrorText},
    {13031, E, kErrorText},
    {13032, E, kErrorText},
    {13033, E, kErrorText},
    {13034, E, kErrorText},
    {13035, E, kErrorText},
    {13036, E, kErrorText},
    {13037, E, kErrorText},
    {13038, E, kErrorText},
    {13039, E, kErrorText},
    {13040, E, kErrorText},
    {13041, E, kErrorText},
    {13042, E, kErrorText},
    {13043, E, kErrorText},
    {13044, E, kErrorText},
    {13045, E, kErrorText},
    {13046, E, kErrorText},
    {13047, E, kErrorText},
    {13048, E, kErrorText},
    {13049, E, kErrorText},
    {13050, E, kErrorText},
    {13051, E, kErrorText},
    {13052, E, kErrorText},
    {13053, E, kErrorText},
    {13054, E, kErrorText},
    {13055, E, kErrorText},
    {13056, E, kErrorText},
    {13057, E, kErrorText},
    {13058, E, kErrorText},
    {13059, E, kErrorText},
    {13060, E, kErrorText},
    {13061, E, kErrorText},
    {13062, E, kErrorText},
    {13063, E, kErrorText},
    {13064, E, kErrorText},
    {13065, E, kErrorText},
    {13066, W, kWarningText},
    {14001, E, kErrorText},
    {14002, E, kErrorText},
    {14003, E, kErrorText},
    {14004, E, kErrorText},
    {14005, E, kErrorText},
    {14006, E, kErrorText},
    {14007, E, kErrorText},
    {14008, E, kErrorText},
    {14009, E, kErrorText},
    {14010, E, kErrorText},
    {14011, E, kErrorText},
    {15001, E, kErrorText},
    {15002, E, " **** FILE OPEN ERROR ****"},
    {15003, E, " **** FILE CLOSE ERROR ****"},
    {15004, E, kErrorText},
    {15005, E, kErrorText},
    {15006, E, kErrorText},
    {15007, E, kErrorText},
    {15008, E, kErrorText},
    {15009, E, kErrorText},
    {16001, E, kErrorText},
    {16002, E, kErrorText},
    {16003, E, kErrorText},
    {16004, E, kErrorText},
    {16005, E, kErrorText},
    {16006, E, kErrorText},
    {16007, E, kErrorText},
    {16008, E, kErrorText},
    {16009, E, kErrorText},
    {16010, E, kErrorText},
    {16011, E, kErrorText},
    {16012, E, kErrorText},
    {16013, E, kErrorText},
    {16014, E, kErrorText},
    {16015, E, kErrorText},
    {16016, E, kErrorText},
    {17001, E, kErrorText},
    {17002, E, kErrorText},
    {17003, E, kErrorText},
    {17004, E, kErrorText},
    {17005, E, kErrorText},
    {17006, E, kErrorText},
    {17007, E, kErrorText},
    {17008, E, kErrorText},
    {17009, E, kErrorText},
    {17010, E, kErrorText},
    {17011, E, kErrorText},
    {17012, E, kErrorText},
    {17013, E, kErrorText},
    {17014, E, kErrorText},
    {17015, E, kErrorText},
    {17016, E, kErrorText},
};

// The numbers this converter adds for failures of its own, outside the
// catalogue and printed in its layout. (2024, 2025 and 2710, which the
// catalogue leaves without an entry, keep the line for unknown numbers.)
constexpr MessageEntry kOwnMessages[] = {
    {4200, E, " **** NASTRAN FIELD OVERFLOW ****"},
    {4201, E, " **** NASTRAN VALUE ERROR ****"},
    {5200, E, " **** DECK FIELD OVERFLOW ****"},
    {5201, E, " **** DECK VALUE ERROR ****"},
    {6200, E, " **** NEUTRAL VALUE ERROR ****"},
    {6201, E, " **** RESULT IDENTIFIER ERROR ****"},
    {15010, E, " **** FILE WRITE ERROR ****"},
    {15011, E, " **** FILE READ ERROR ****"},
};

// Also the length of kByNumber; positions are stored as std::uint16_t, which holds far more
// positions than the catalogue has entries.
constexpr std::size_t kEntries = std::size(kCatalogue);

// Positions of the entries ordered by number, for a binary search.
constexpr auto kByNumber = [] {
  // Starts from the identity order 0 .. kEntries-1 and sorts the positions by their entry's
  // number, all at compile time (std::sort is constexpr in C++20).
  std::array<std::uint16_t, kEntries> order{};
  for (std::size_t k = 0; k < kEntries; ++k) order[k] = static_cast<std::uint16_t>(k);
  // Positions are sorted instead of the entries themselves, so kCatalogue keeps its definition
  // order for message_catalogue (13100-13102 before 13011) while find_message still searches
  // ascending numbers, where 13100 comes after 13066.
  std::sort(order.begin(), order.end(), [](std::uint16_t a, std::uint16_t b) {
    return kCatalogue[a].number < kCatalogue[b].number;
  });
  return order;
}();

// The search stops at the first match, so every number must be there once,
// and the converter's own numbers are none of the catalogue's.
static_assert([] {
  // Compile-time check: an own number equal to a catalogue number would never be reached, because
  // find_message looks in the catalogue first and returns on the first match.
  for (const MessageEntry& own : kOwnMessages)
    for (const MessageEntry& entry : kCatalogue)
      if (own.number == entry.number) return false;
  return true;
}());
// Compile-time check that numbers strictly increase along kByNumber; this is the precondition
// lower_bound needs, and a number entered twice in kCatalogue stops the build.
static_assert([] {
  for (std::size_t k = 1; k < kEntries; ++k)
    if (kCatalogue[kByNumber[k - 1]].number >= kCatalogue[kByNumber[k]].number) return false;
  return true;
}());

// The text written before the five-digit number. Error, and any value of the enum without a case
// of its own, falls through to the error prefix.
std::string_view prefix_of(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning:
      return "  **** WARNING NO.";
    case MessageKind::Eerror:
      return "  **** EEROR NO.";
    case MessageKind::Error:
      break;
  }
  return "  **** ERROR NO.";
}

// One console record holding `line` without its trailing blanks; nothing
// for an all-blank line.
void print_line(std::string_view line) {
  // The layout is built once, on the first call, and shared by later calls; the write's status is
  // handed to io::require.
  static const io::Layout kWhole("(A)");
  std::string_view shown = io::trimmed_right(line);
  // An all-blank line, for instance an empty caller's text, writes no record, so a report may show
  // a single line.
  if (shown.empty()) return;
  io::require(io::write(io::kConsoleOut, kWhole, {shown}));
}

// Both lines, and a caller's line composed here from its items, are built in
// fixed-length buffers as wide as the longest caller's line; every first line
// of the catalogue fits.
constexpr std::size_t kLineLength = 256;

}  // namespace

// Entries in definition order, not in number order; a caller that needs order by number must sort
// for itself.
std::span<const MessageEntry> message_catalogue() { return kCatalogue; }

// The converter's own numbers, kept apart from the catalogue and reached by find_message only
// after the catalogue search fails.
std::span<const MessageEntry> own_messages() { return kOwnMessages; }

// A binary search over kByNumber, then a linear scan of the eight own messages. For 13011,
// lower_bound stops at the position of 13011 itself and its catalogue entry is returned; for 2024,
// 2025, 2710 or 0 both searches fail and the result is nullptr.
const MessageEntry* find_message(std::int32_t number) {
  auto it =
      std::lower_bound(kByNumber.begin(), kByNumber.end(), number,
                       [](std::uint16_t k, std::int32_t n) { return kCatalogue[k].number < n; });
  // lower_bound gives the first number not below the one sought; only an exact match is accepted.
  // The pointer refers into a static constant array, so it stays valid for the whole run.
  if (it != kByNumber.end() && kCatalogue[*it].number == number) return &kCatalogue[*it];
  for (const MessageEntry& own : kOwnMessages)
    if (own.number == number) return &own;
  return nullptr;
}

// Two console lines: the numbered catalogue line, then the caller's text. Both go through
// print_line, so trailing blanks are dropped and an all-blank line prints nothing.
void report_message(std::int32_t number, std::string_view text) {
  // Built once, on the first call; kNumbered writes prefix, number and catalogue text in that
  // order.
  static const io::Layout kNumbered("(A,I5,A)");
  static const io::Layout kUnknown("(A)");

  // Both branches fill this blank buffer from the left; print_line trims it afterwards.
  std::string line1(kLineLength, ' ');
  if (const MessageEntry* entry = find_message(number)) {
    // I5 puts the number right-aligned in five columns: 1005 appears as " 1005" after "  ****
    // WARNING NO.", and numbers from 10000 up fill all five columns, as in "13011".
    io::require(
        io::write_text(line1, kNumbered, {prefix_of(entry->kind), entry->number, entry->text}));
  } else {
    // The number itself is not shown: the caller's line says what happened.
    io::require(io::write_text(line1, kUnknown, {"  **** ERROR NO.UNKNOWN"}));
  }
  // The catalogue line always comes before the caller's line.
  print_line(line1);
  // A caller's text longer than 256 characters loses everything past the 256th before it is
  // printed.
  print_line(text.substr(0, std::min(text.size(), kLineLength)));
}

// Writes the items into a line of `width` blanks by `layout`. write_text's status is ignored, so
// items that overflow the width leave only what fits.
std::string compose_line(const io::Layout& layout, io::OutItems items, std::size_t width) {
  std::string line(width, ' ');
  (void)io::write_text(line, layout, items);  // a text too long keeps what fits
  // The result keeps only the written part, at most `width` characters, with no trailing blanks.
  line.resize(io::trimmed_right(line).size());
  return line;
}

// The line is composed at the same 256-character width that the text overload cuts to, so the cut
// there never shortens a composed line.
void report_message(std::int32_t number, const io::Layout& layout, io::OutItems items) {
  report_message(number, compose_line(layout, items, kLineLength));
}

}  // namespace rada
