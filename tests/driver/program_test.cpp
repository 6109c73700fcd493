// The pieces of the program's spine that are hard to see from outside: the
// dialogue's stored answers, the free-field sides a road keeps, and the
// floating-point control.
#include "driver/program.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "../support/scratch_dir.hpp"
#include "deck/deck_model.hpp"
#include "driver/dialogue.hpp"
#include "io/blanks.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "services/dialogue_state.hpp"

namespace rada {
namespace {

// Runs the dialogue in this process with `answers` on standard input and
// the console output thrown away.
class DialogueAnswers : public test::ScratchDirTest {
 protected:
  // Resets the shared dialogue state to a default-constructed one before every call, so options
  // from the previous case cannot leak into the next; it then feeds `answers` on standard input to
  // ask_conversion, throws away what it prints, and returns a copy of the state.
  DialogueState ask(const std::string& answers, std::int32_t& conversion, std::int32_t& status) {
    static const DialogueState kFresh;
    dialogue() = kFresh;
    DialogueState& d = dialogue();
    std::int32_t tmp = 0, ff = 0, fmt = 0, coord = 0;
    (void)console_of([&] { ask_conversion(conversion, tmp, ff, fmt, coord, d.file_input, status); },
                     answers);
    // Five options come back through ask_conversion's out-parameters rather than through the
    // state, so they are copied in here and each case can read every option from the one returned
    // object.
    d.opt_conversion = conversion;
    d.opt_tmp_deck = tmp;
    d.opt_free_field = ff;
    d.opt_field_format = fmt;
    d.opt_coord_system = coord;
    return d;
  }
  // The answers name these two files, so each must exist before a run; "nothing.dat", named by the
  // last case, is never created.
  void SetUp() override {
    ScratchDirTest::SetUp();
    put("model.txt", "TYPE\n");
    put("mesh.nas", "GRID\n");
  }
};

// Each row gives the answers, then the expected options. For example, "1, mesh.nas, 1, 2, 12.5"
// yields conversion 1, free field 1, coordinate system 1, 3-D mode 2 and plane 12.5; the same
// answers with "abc" for the plane leave both the plane at 0.0 and the coordinate system at 0.
// Answer 9 becomes conversion 1 with a temporary deck, and answers 3 and 4 both become conversion
// 2.
TEST_F(DialogueAnswers, OptionsOfEachAnswer) {
  struct Case {
    const char* answers;
    std::int32_t conversion, tmp_deck, free_field, field_format, coord, mode3d, dxf, neutral,
        keep_sign, results_only, ff_id_offset, data_no;
    double plane_y;
  } cases[] = {
      {"0\nmodel.txt\n10\n1\n", 0, 0, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0.0},
      {"0\nmodel.txt\n3\n2\n", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0},
      {"9\nmesh.nas\n2\n1\n", 1, 1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0.0},
      {"1\nmesh.nas\n1\n2\n  12.5\n", 1, 0, 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 12.5},
      {"1\nmesh.nas\n0\n2\nabc\n", 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0.0},
      {"1\nmesh.nas\n0\n7\n", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0},
      {"2\nmodel.txt\n5\n\n", 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 5, 0.0},
      {"3\nmodel.txt\n0\n\n", 2, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0.0},
      {"4\nnothing.dat\n-3\n\n", 2, 0, 0, 0, 0, 0, 0, 1, 1, 1, 100000, 1, 0.0},
  };
  for (const Case& c : cases) {
    // The -9 starting values show that the call really wrote both outputs, since no case expects
    // -9.
    std::int32_t conversion = -9, status = -9;
    DialogueState d = ask(c.answers, conversion, status);
    SCOPED_TRACE(c.answers);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(conversion, c.conversion);
    EXPECT_EQ(d.opt_tmp_deck, c.tmp_deck);
    EXPECT_EQ(d.opt_free_field, c.free_field);
    EXPECT_EQ(d.opt_field_format, c.field_format);
    EXPECT_EQ(d.opt_coord_system, c.coord);
    EXPECT_EQ(d.opt_3d_mode, c.mode3d);
    EXPECT_EQ(d.opt_dxf, c.dxf);
    EXPECT_EQ(d.opt_neutral, c.neutral);
    EXPECT_EQ(d.opt_keep_sign, c.keep_sign);
    EXPECT_EQ(d.opt_results_only, c.results_only);
    EXPECT_EQ(d.opt_ff_id_offset, c.ff_id_offset);
    // The column offset is always a tenth of the id offset: the row with answer -3 expects 100000
    // and 10000.
    EXPECT_EQ(d.opt_ff_column_offset, c.ff_id_offset / 10);
    // Only conversion-2 rows are checked for the data number; the 0 in the other rows is never
    // compared.
    if (c.conversion == 2) {
      EXPECT_EQ(d.opt_neutral_data_no, c.data_no);
    }
    EXPECT_EQ(d.opt_plane_y, c.plane_y);
    // The names are held padded to a fixed width, so both are trimmed before they are compared.
    EXPECT_EQ(io::trimmed_right(d.file_deck), io::trimmed_right(d.file_input));
  }
}

TEST_F(DialogueAnswers, DxfInformationRecords) {
  put("dxf3.txt", "7\nCOLOR.TXT\n0\n");
  put("dxf4.txt", "1\nCOL\n1\n5\n");
  std::int32_t conversion = -1, status = -1;
  DialogueState d = ask("99\nmodel.txt\n0\n0\ndxf3.txt\n", conversion, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(d.opt_dxf, 1);
  EXPECT_EQ(d.opt_dxf_dialect, 7);
  EXPECT_EQ(d.opt_dxf_colour, fixed_text("COLOR.TXT", 256));
  EXPECT_EQ(d.opt_dxf_rec3, 0);
  // dxf3.txt has 0 as record 3, so record 4 keeps its default of 1; dxf4.txt has 1 there, so its
  // record 4 is read as 5.
  EXPECT_EQ(d.opt_dxf_rec4, 1);  // record 4 is not read after a record 3 other than 1
  EXPECT_EQ(d.opt_dxf_info_read, 1);
  d = ask("99\nmodel.txt\n0\n0\ndxf4.txt\n", conversion, status);
  EXPECT_EQ(d.opt_dxf_rec3, 1);
  EXPECT_EQ(d.opt_dxf_rec4, 5);
  EXPECT_FALSE(io::is_connected(9999));
}

TEST_F(DialogueAnswers, ModeOneDeckNamedAtThePromptBecomesTheDeck) {
  put("mode2.txt", "MODE           2\n");
  std::int32_t conversion = -1, status = -1;
  // After answer 2 and mode2.txt come an answer 1, an empty line and model.txt, which becomes the
  // deck while mode2.txt stays the input.
  DialogueState d = ask("2\nmode2.txt\n1\n\nmodel.txt\n", conversion, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(io::trimmed_right(d.file_input), "mode2.txt");
  EXPECT_EQ(io::trimmed_right(d.file_deck), "model.txt");
}

class FreeFieldRoad : public test::ScratchDirTest {};

// The road drops the free-field sides that the answer leaves out, and
// refuses a side it keeps whose layer card the deck reader noted as short
// of records: once per card, a side copied from the other naming the
// other's card.
TEST_F(FreeFieldRoad, AKeptSideShortOfRecordsIsRefused) {
  using Cards = std::array<std::string, 2>;
  const std::string indent(20, ' ');
  // The expected refusal names a card padded to eight characters, as the short cards are stored.
  auto refused = [&](const char* card) {
    return "  **** ERROR NO. 2700\r\n" + indent + "*** FEWER RECORDS THAN FFCTRL LAYERS!!!  CARD[" +
           card + "] ***\r\n";
  };
  const std::string left = refused("FFLEFT  "), right = refused("FFRIGHT ");
  struct Case {
    Cards short_cards;
    std::string console[4];  // free-field answers 0 (both), 1 (left), 2 (right), 10 (none)
  } cases[] = {
      {{"", "FFRIGHT "}, {right, "", right, ""}},
      {{"FFLEFT  ", ""}, {left, left, "", ""}},
      {{"FFLEFT  ", "FFLEFT  "}, {left, left, left, ""}},
      {{"FFRIGHT ", "FFRIGHT "}, {right, right, right, ""}},
      {{"FFLEFT  ", "FFRIGHT "}, {left + right, left, right, ""}},
      {{"", ""}, {"", "", "", ""}},
  };
  // These answers line up, index by index, with the four entries of each row's console array.
  const std::int32_t answers[] = {0, 1, 2, 10};
  for (const Case& c : cases) {
    for (std::size_t a = 0; a < 4; ++a) {
      SCOPED_TRACE("answer " + std::to_string(answers[a]) + ", cards [" + c.short_cards[0] + "] [" +
                   c.short_cards[1] + "]");
      // The model is shared, so every field the call may zero is set again before each answer.
      DeckModel& m = model();
      m.reader.short_layer_card = c.short_cards;
      // Four distinct values let each check tell exactly which side's fields were cleared.
      m.ffctrl.layer1 = 3, m.ffctrl.layer2 = 4, m.mfflmt = 1, m.mffrmt = 2;
      std::int32_t ierr = -1;
      EXPECT_EQ(console_of([&] { keep_exported_free_field(answers[a], ierr); }), c.console[a]);
      // The error code is 2700 whenever any refusal is printed, even when two are printed, and 0
      // otherwise.
      EXPECT_EQ(ierr, c.console[a].empty() ? 0 : 2700);
      const bool left_kept = answers[a] == 0 || answers[a] == 1;
      const bool right_kept = answers[a] == 0 || answers[a] == 2;
      EXPECT_EQ(m.ffctrl.layer1, left_kept ? 3 : 0);
      EXPECT_EQ(m.mfflmt, left_kept ? 1 : 0);
      EXPECT_EQ(m.ffctrl.layer2, right_kept ? 4 : 0);
      EXPECT_EQ(m.mffrmt, right_kept ? 2 : 0);
    }
  }
}

}  // namespace
}  // namespace rada

namespace rada {
namespace {

TEST(FloatingPointControl, DenormalsAreFlushedToZero) {
  // The operands are volatile so each product is computed at run time, under whatever
  // floating-point mode is then in force, and not folded by the compiler.
  volatile double tiny = 1e-310;  // a denormal operand
  volatile double small = 1e-300;
  // This assertion confirms that the platform starts with gradual underflow; without it, the zero
  // results below would prove nothing about set_flush_to_zero.
  ASSERT_NE(tiny * 1.0, 0.0);  // before: ordinary gradual underflow
  set_flush_to_zero();
  volatile double product = tiny * 1.0;
  volatile double underflow = small * 1e-10;  // a denormal result
  EXPECT_EQ(product, 0.0);
  EXPECT_EQ(underflow, 0.0);
  volatile double normal = small * 1e10;
  EXPECT_EQ(normal, 1e-290);  // the other settings are untouched
}

}  // namespace
}  // namespace rada
