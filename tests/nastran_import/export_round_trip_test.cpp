// What conversion 0 writes, conversion 1 reads: a deck of every plane
// family that the bulk data carries is exported by the built converter in
// both field widths and read back with the X-Z answer (the export writes
// the model's plane as NASTRAN's X-Z plane) into the deck's own nodes,
// elements and material numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_fixture.hpp"

namespace rada {
namespace {

// Element and material numbers differ across families, so that the export
// keeps every one of them.
const std::string kDeck =
    "MODE           1\n"
    "NODE           6\n"
    "      11             0.0             0.0\n"
    "      12            10.0             0.0\n"
    "      13            20.0             0.0\n"
    "      14             0.0            -5.5\n"
    "      15            10.0            -5.5\n"
    "      16            20.0            -5.5\n"
    "MSOLID         2\n"
    "       1             0.3            18.0           5.0E4           5.0E4            0.02      "
    " 0\n"
    "       2            0.35            19.0           8.0E4           8.0E4            0.03      "
    " 0\n"
    "MJONTA         1\n"
    "       3                           1.0E4           1.0E4             0.0\n"
    "+                                  2.0E4           2.0E4             0.0\n"
    "+                                  3.0E4           3.0E4             0.0\n"
    "MSHELL         1\n"
    "       4            0.25            20.0                           1.0E6            0.05\n"
    "MBEAM          1\n"
    "       5             0.2            24.0                           1.0E7            0.05\n"
    "+                    0.5          0.0104             1.2             1.2\n"
    "MSPRG          1\n"
    "       6       1           1.0E5           2.0E5             0.0             0.0             "
    "0.0\n"
    "SOLID          2\n"
    "       1      11      12      15      14       1       1       1\n"
    "       2      12      13      16      16       2       2       2\n"
    "JOINTA         1\n"
    "       3      11      12      15      14       3       1       1       1       1\n"
    "SHELL          1\n"
    "       4      12      13      16      15       4\n"
    "BEAM           2\n"
    "       5      11      12       5\n"
    "       6      12      13       5\n"
    "SPRING         1\n"
    "       7      14      15       6\n"
    "RIGID          1\n"
    "       8      15      16               0       0\n";

using Ints = std::vector<std::int32_t>;

// Adds nothing to test::ImportTest; it only names the test below.
class ExportRoundTrip : public test::ImportTest {};

TEST_F(ExportRoundTrip, ReadsBothWidthsBackIntoTheDecksModel) {
  put("model.txt", kDeck);
  // Answers 0 and 1 choose the two field widths of the exported file; both must read back into the
  // same model.
  for (const char* width : {"0", "1"}) {
    SCOPED_TRACE(std::string("field format answer ") + width);
    // Conversion 0 of model.txt, no free field.
    const test::RunResult r =
        test::run_program(RADA_EXE, std::string("0\nmodel.txt\n10\n") + width + "\n");
    // Without an exported model.nas nothing below can be checked, so the test stops here and
    // prints the console and error text.
    ASSERT_EQ(r.exit_status, 0) << r.out << r.err;
    fresh();
    std::int32_t ierr = -1;
    // Reads model.nas with answer 1, the X-Z plane in which the export wrote the model. No text
    // may come back, and ierr must be 0.
    EXPECT_EQ(read_file("model.nas", 1, ierr), "");
    ASSERT_EQ(ierr, 0);
    const DeckModel& m = model();

    ASSERT_EQ(m.ndpt, 6);
    // The deck's node numbers 11-16 come back in their order.
    EXPECT_EQ(m.node_table.node_no.storage(), (Ints{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(m.node_table.node_x.storage(),
              (std::vector<double>{0.0, 10.0, 20.0, 0.0, 10.0, 20.0}));
    // The deck's second coordinate, -5.5, returns as z: the plane written as X-Z is read back in
    // that plane.
    EXPECT_EQ(m.node_table.node_z.storage(),
              (std::vector<double>{0.0, 0.0, 0.0, -5.5, -5.5, -5.5}));
    // No node of the deck is fixed, so every fix field reads 0.
    EXPECT_EQ(m.node_table.node_fix.storage(), (Ints{0, 0, 0, 0, 0, 0}));

    // Each family keeps its own material number: 1 and 2 for solids, 3 for joints, 4 for shells, 5
    // for beams, 6 for springs.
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

    // This table, like the shell, spring and rigid tables below, is read through accessors that
    // start at 1, so (1) is its first and, by the count asserted next, only element.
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
    // Both beams keep material 5.
    EXPECT_EQ(b.beam_mat.storage(), (Ints{5, 5}));

    const SpringTable& sp = m.spring_table;
    ASSERT_EQ(m.nsprel, 1);
    EXPECT_EQ((Ints{sp.spring_no(1), sp.spring_n1(1), sp.spring_n2(1), sp.spring_mat(1)}),
              (Ints{7, 14, 15, 6}));

    const RigidTable& rg = m.rigid_table;
    ASSERT_EQ(m.nrigel, 1);
    // A rigid link carries no material, so only its number and its two nodes are compared.
    EXPECT_EQ((Ints{rg.rigid_no(1), rg.rigid_n1(1), rg.rigid_n2(1)}), (Ints{8, 15, 16}));

    // The counts nsolel3, ndpt3 and msolid3 sum to 0 for this plane deck.
    EXPECT_EQ(m.nsolel3 + m.ndpt3 + m.msolid3, 0);
  }
}

}  // namespace
}  // namespace rada
