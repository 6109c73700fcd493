// The lines of the analysis deck written item by item or laid out in blocks
// on several threads: the same deck, the same message and the same status,
// wherever a value does not fit its field.
#include "nastran_import/deck_lines.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "../support/scratch_dir.hpp"
#include "io/file_control.hpp"
#include "services/unit_numbers.hpp"

namespace rada {
namespace {

class DeckLinesTest : public test::ScratchDirTest {
 protected:
  struct Outcome {
    std::string deck, console;
    std::int32_t status = 0;
  };

  // Item i: a NODE line whose number has nine digits at `too_wide`, and
  // whose z is an infinity at `infinite`.
  Outcome write(bool blocks, std::int32_t n, std::int32_t too_wide, std::int32_t infinite = 0) {
    static const io::Layout kNode("(I8,1P,2E16.8,0P,2I8)");
    int ierr = 0;
    io::file_control("model.inp", kUnitOutput, 7, ierr);
    DeckLines out(kUnitOutput, "model.inp");
    auto item = [too_wide, infinite](DeckLines& lines, std::int32_t i) {
      const std::int32_t number = i == too_wide ? 123456789 : i;
      const double z = i == infinite ? -std::numeric_limits<double>::infinity() : -i * 0.25;
      lines.line(kNode, {number, i * 0.5, z, i % 7, 0}, "NODE    ", i);
    };
    Outcome o;
    o.console = console_of([&] {
      if (blocks) {
        out.each_item(n, item);
      } else {
        for (std::int32_t i = 1; i <= n && out.ok(); ++i) item(out, i);
      }
      out.finish();
    });
    o.status = out.status();
    io::file_control("model.inp", kUnitOutput, 1, ierr);
    o.deck = slurp("model.inp");
    return o;
  }
};

TEST_F(DeckLinesTest, BlocksWriteWhatTheItemsWriteOneByOne) {
  constexpr std::int32_t n = 80000;
  for (std::int32_t too_wide : {0, 41000, n}) {
    SCOPED_TRACE(too_wide);
    const Outcome plain = write(false, n, too_wide);
    const Outcome blocks = write(true, n, too_wide);
    EXPECT_EQ(blocks.deck, plain.deck);
    EXPECT_EQ(blocks.console, plain.console);
    EXPECT_EQ(blocks.status, plain.status);
    EXPECT_EQ(plain.status, too_wide == 0 ? 0 : kDeckFieldOverflow);
    // Every line holds 56 columns; those before the one that does not fit
    // are written.
    EXPECT_EQ(plain.deck.size(), std::size_t(too_wide == 0 ? n : too_wide - 1) * 58);
  }
}

TEST_F(DeckLinesTest, AValueThatIsNotFiniteStopsTheDeckNamingItsItem) {
  constexpr std::int32_t n = 80000, infinite = 50001;
  const Outcome plain = write(false, n, 0, infinite);
  const Outcome blocks = write(true, n, 0, infinite);
  EXPECT_EQ(blocks.deck, plain.deck);
  EXPECT_EQ(blocks.console, plain.console);
  EXPECT_EQ(blocks.status, plain.status);
  EXPECT_EQ(plain.status, kDeckValueNotFinite);
  EXPECT_EQ(plain.console, "  **** ERROR NO. 5201 **** DECK VALUE ERROR ****\r\n" + std::string(20, ' ') +
                               "*** A VALUE OF CARD[NODE    ] ITEM 50001 IS NOT A FINITE NUMBER "
                               "***\r\n");
  EXPECT_EQ(plain.deck.size(), std::size_t(infinite - 1) * 58);
}

}  // namespace
}  // namespace rada
