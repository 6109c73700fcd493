// What conversion 0 writes, conversion 1 reads; and the deck conversion 1
// writes, the card reader reads. `fixtures/plane_model.txt` holds every plane
// family that the bulk data carries; exported by the built converter (the
// model's plane becomes NASTRAN's X-Z plane) and read back with the X-Z
// answer, it gives the deck's own nodes, elements and material numbers, in
// the model store and again in the deck that conversion 1 writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "deck/deck_reader.hpp"
#include "import_fixture.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using Ints = std::vector<std::int32_t>;

// The model of plane_model.txt. Element and material numbers differ across
// families there, so that the export keeps every one of them.
void expect_plane_model(const DeckModel& m) {
  ASSERT_EQ(m.ndpt, 6);
  EXPECT_EQ(m.node_table.node_no.storage(), (Ints{11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(m.node_table.node_x.storage(), (std::vector<double>{0.0, 10.0, 20.0, 0.0, 10.0, 20.0}));
  EXPECT_EQ(m.node_table.node_z.storage(), (std::vector<double>{0.0, 0.0, 0.0, -5.5, -5.5, -5.5}));
  EXPECT_EQ(m.node_table.node_fix.storage(), (Ints{0, 0, 0, 0, 0, 0}));

  EXPECT_EQ(m.msolid_table.msolid_no.storage(), (Ints{1, 2}));
  EXPECT_EQ(m.mjonta_table.mjonta_no.storage(), (Ints{3}));
  EXPECT_EQ(m.mshell_table.mshell_no.storage(), (Ints{4}));
  EXPECT_EQ(m.mbeam_table.mbeam_no.storage(), (Ints{5}));
  EXPECT_EQ(m.msprg_table.msprg_no.storage(), (Ints{6}));

  const SolidTable& s = m.solid_table;
  ASSERT_EQ(m.nsolel, 2);
  EXPECT_EQ(s.solid_no.storage(), (Ints{1, 2}));
  EXPECT_EQ(s.solid_n1.storage(), (Ints{11, 12}));
  EXPECT_EQ(s.solid_n2.storage(), (Ints{12, 13}));
  EXPECT_EQ(s.solid_n3.storage(), (Ints{15, 16}));
  EXPECT_EQ(s.solid_n4.storage(), (Ints{14, 16}));  // the triangle repeats its third node
  EXPECT_EQ(s.solid_mat.storage(), (Ints{1, 2}));

  const JointaTable& j = m.jointa_table;
  ASSERT_EQ(m.njona, 1);
  EXPECT_EQ((Ints{j.jointa_no(1), j.jointa_n1(1), j.jointa_n2(1), j.jointa_n3(1), j.jointa_n4(1),
                  j.jointa_mat(1)}),
            (Ints{3, 11, 12, 15, 14, 3}));

  const ShellTable& sh = m.shell_table;
  ASSERT_EQ(m.nstsel, 1);
  EXPECT_EQ((Ints{sh.shell_no(1), sh.shell_n1(1), sh.shell_n2(1), sh.shell_n3(1), sh.shell_n4(1),
                  sh.shell_mat(1)}),
            (Ints{4, 12, 13, 16, 15, 4}));

  const BeamTable& b = m.beam_table;
  ASSERT_EQ(m.nbeael, 2);
  EXPECT_EQ(b.beam_no.storage(), (Ints{5, 6}));
  EXPECT_EQ(b.beam_n1.storage(), (Ints{11, 12}));
  EXPECT_EQ(b.beam_n2.storage(), (Ints{12, 13}));
  EXPECT_EQ(b.beam_mat.storage(), (Ints{5, 5}));

  const SpringTable& sp = m.spring_table;
  ASSERT_EQ(m.nsprel, 1);
  EXPECT_EQ((Ints{sp.spring_no(1), sp.spring_n1(1), sp.spring_n2(1), sp.spring_mat(1)}),
            (Ints{7, 14, 15, 6}));

  const RigidTable& rg = m.rigid_table;
  ASSERT_EQ(m.nrigel, 1);
  EXPECT_EQ((Ints{rg.rigid_no(1), rg.rigid_n1(1), rg.rigid_n2(1)}), (Ints{8, 15, 16}));

  EXPECT_EQ(m.nsolel3 + m.ndpt3 + m.msolid3, 0);
}

class RoundTrip : public test::ConverterHereTest {
 protected:
  void SetUp() override {
    ConverterHereTest::SetUp();
    fs::copy_file(fs::path(FIXTURE_DIR) / "plane_model.txt", "plane_model.txt");
  }
  // Conversion 0 of plane_model.txt without free field, in large (0) or
  // small (1) field.
  void export_model(const char* width) {
    const test::RunResult r = run(std::string("0\nplane_model.txt\n10\n") + width + "\n");
    ASSERT_EQ(r.exit_status, 0) << r.out << r.err;
  }
};

TEST_F(RoundTrip, ReadsTheExportOfBothWidthsBackIntoTheDecksModel) {
  for (const char* width : {"0", "1"}) {
    SCOPED_TRACE(std::string("field format answer ") + width);
    export_model(width);
    fresh();
    std::int32_t ierr = -1;
    EXPECT_EQ(read_file("plane_model.nas", 1, ierr), "");
    ASSERT_EQ(ierr, 0);
    expect_plane_model(model());
  }
}

TEST_F(RoundTrip, ReadsTheDeckOfConversion1BackThroughTheCardReader) {
  export_model("0");
  put("zqconv.incl", "MODE           1\n");
  const test::RunResult r = run("1\nplane_model.nas\n0\n1\n");
  ASSERT_EQ(r.exit_status, 0) << r.out << r.err;

  fresh();
  reset_model();
  std::int32_t ierr = -1, text_deck = 0, no_echo = 0;
  std::string name = "plane_model.inp";
  name.resize(256, ' ');
  const std::string console = console_of([&] { read_card_deck(name, text_deck, no_echo, ierr); });
  ASSERT_EQ(ierr, 0) << console;
  EXPECT_EQ(console, "");
  expect_plane_model(model());
  // And the data derived from the columns: two sides of two nodes each.
  const DeckModel& m = model();
  EXPECT_EQ(m.ffctrl.layer1, 2);
  EXPECT_EQ(m.ffctrl.layer2, 2);
  EXPECT_EQ(m.bound.bound_base_nodes.storage(), (Ints{14, 15, 16}));
  EXPECT_EQ(m.ffleft_table.ffleft_type.storage(), (Ints{0, -100}));
  EXPECT_EQ(m.ffleft_table.ffleft_mat.storage(), (Ints{1, 1}));
  EXPECT_EQ(m.ffright_table.ffright_mat.storage(), (Ints{2, 2}));
  EXPECT_EQ(m.ffleft_table.ffleft_thick.storage(), (std::vector<double>{5.5, 0.0}));
  EXPECT_EQ(m.fflms_table.fflms_no.storage(), (Ints{1}));
  EXPECT_EQ(m.ffrms_table.ffrms_no.storage(), (Ints{2}));
}

// Coordinates beyond the reach of the small field's fixed forms go out in
// the exponent form that keeps the most digits (no letter E, the point
// moved where that saves an exponent digit), and conversion 1 reads each
// back as the number it shows.
TEST_F(RoundTrip, SmallFieldTextsBeyondTheFixedFormsComeBackAsWritten) {
  put("far.txt",
      "MODE           1\n"
      "NODE           3\n"
      "       1      12345678.0      -1234567.0\n"
      "       2       -9.99E-10       1.2345E10\n"
      "       3    1.797693E308      9.9994E-10\n");
  test::RunResult r = run("0\nfar.txt\n10\n1\n");
  ASSERT_EQ(r.exit_status, 0) << r.out << r.err;
  const std::string grids =
      "GRID           1        1.2346+7 0.0E+00-1.235+6                        \r\n"
      "GRID           2        -9.99-10 0.0E+0012.345+9                        \r\n"
      "GRID           3        1.79+308 0.0E+00.99994-9                        \r\n"
      "ENDDATA\r\n\r\n";
  const std::string bulk = slurp("far.nas");
  ASSERT_GE(bulk.size(), grids.size());
  EXPECT_EQ(bulk.substr(bulk.size() - grids.size()), grids);

  r = run("1\nfar.nas\n10\n1\n");
  ASSERT_EQ(r.exit_status, 0) << r.out << r.err;
  EXPECT_NE(slurp("far.inp").find("NODE           3\r\n"
                                  "       1  1.23460000E+07 -1.23500000E+06       0       0\r\n"
                                  "       2 -9.99000000E-10  1.23450000E+10       0       0\r\n"
                                  "       3  1.79000000+308  9.99940000E-10       0       0\r\n"),
            std::string::npos)
      << slurp("far.inp");
}

}  // namespace
}  // namespace rada
