// The equivalent-linear material vectors: one vector by element kind, count
// and free-field answer, and the eight taken from the model and the export's
// tables in their order.
#include "neutral/eqlin_vectors.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "deck/deck_model.hpp"
#include "io/file_control.hpp"
#include "nastran_export/export_tables.hpp"
#include "neutral_file_fixture.hpp"
#include "neutral_text.hpp"
#include "services/dialogue_state.hpp"

namespace rada::neutral {
namespace {

using test::material_vector_header;
// Each expected vector ends with this shared closing text, placed after its last element line.
const std::string& kEnd = test::kVectorEnd;

// Header titles of the two solid vectors. The SV title goes with code 60114 and the SH title with
// code 60115 in the expected headers below.
const std::string kSolidSv = "Equivalent linear material no. for Solid (SV)";
const std::string kSolidSh = "Equivalent linear material no. for Solid (SH)";

class EqlinVectors : public test::NeutralFileTest {
 protected:
  // Resets the shared model, renumber table and free-field column before each test, so values set
  // by one test cannot leak into the next. Data number 1 is what most expected headers carry as
  // their first field.
  void SetUp() override {
    ScratchDirTest::SetUp();
    // A default-built model is kept once and copied in, so each test starts from the same empty
    // deck.
    static const DeckModel kFresh;
    model() = kFresh;
    renumber_table() = RenumberTable{};
    free_field_column() = FreeFieldColumn{};
    dialogue().opt_neutral_data_no = 1;
  }
};

TEST_F(EqlinVectors, OneVectorByKindCountAndFreeFieldAnswer) {
  // Material 0 is written like any other value: the second solid line reads 1022,0.
  const std::vector<std::int32_t> elements = {1021, 1022}, materials = {3, 0};
  // The left column skips the middle record, whose value the second column
  // element still takes: values follow the records, not the layers.
  const std::vector<std::int32_t> left_ids = {501, 502}, left_values = {7, 8, 9};
  // The right part adds one record, id 503 with value -6. Which parts follow the solid lines
  // depends on the answer.
  const std::vector<std::int32_t> right_ids = {503}, right_values = {-6};
  const FreeFieldPart left{left_ids, left_values}, right{right_ids, right_values};
  const std::string solid_lines = "1021,3,\r\n1022,0,\r\n";
  // Kind picks title and code (1 SV 60114, 2 SH 60115, 4 Joint A axial 9120, 8 Joint B
  // out-of-plane shear 9619). Count limits how many elements are written. Answer 0 adds both
  // free-field parts, 1 the left only, 2 the right only, 10 neither.
  struct Case {
    int kind;
    std::int32_t count;
    std::int32_t answer;
    std::int32_t data_no;
    std::string text;
  } cases[] = {
      {1, 2, 0, 1,
       material_vector_header("1", "60114", kSolidSv, "0,0,0,", "0") + solid_lines +
           "501,7,\r\n502,8,\r\n503,-6,\r\n" + kEnd},
      {1, 2, 1, 1,
       material_vector_header("1", "60114", kSolidSv, "0,0,0,", "0") + solid_lines +
           "501,7,\r\n502,8,\r\n" + kEnd},
      {2, 2, 2, 1,
       material_vector_header("1", "60115", kSolidSh, "0,0,0,", "0") + solid_lines + "503,-6,\r\n" +
           kEnd},
      {1, 2, 10, 1,
       material_vector_header("1", "60114", kSolidSv, "0,0,0,", "0") + solid_lines + kEnd},
      {1, 1, 10, 5,
       material_vector_header("5", "60114", kSolidSv, "0,0,0,", "0") + "1021,3,\r\n" + kEnd},
      // Joints have no free-field part, whatever is handed over.
      {4, 2, 0, 1,
       material_vector_header(
           "1", "9120", "Equivalent linear material no. for Joint A (in-plane axial direction)",
           "9120,9120,0,", "3") +
           solid_lines + kEnd},
      {8, 1, 0, 1,
       material_vector_header(
           "1", "9619", "Equivalent linear material no. for Joint B (out-of-plane shear direction)",
           "9619,9619,0,", "3") +
           "1021,3,\r\n" + kEnd},
      // No elements of the family: no vector, not even for the free field.
      {1, 0, 0, 1, ""},
      {2, -3, 0, 1, ""},
  };
  for (const Case& c : cases) {
    // Set for each case because the header's first field follows it; the case with data number 5
    // shows "5" there.
    dialogue().opt_neutral_data_no = c.data_no;
    // Starts at -1 so the check below proves the writer sets it to 0.
    std::int32_t ierr = -1;
    EXPECT_EQ(written([&](NeutralFile& f) {
                write_eqlin_material_vector(f, c.kind, c.count, elements, materials, c.answer, left,
                                            right, ierr);
              }),
              c.text)
        << "kind " << c.kind << " count " << c.count << " answer " << c.answer;
    EXPECT_EQ(ierr, 0);
  }
}

TEST_F(EqlinVectors, EightVectorsFromTheModelAndTheExportTables) {
  DeckModel& m = model();
  // One solid, element 11, with SV material 1 and SH material 2; these fill the first line of the
  // two solid vectors.
  m.nsolel = 1;
  m.solid_table.solid_no.storage() = {11};
  m.solid_table.solid_eqmat_sv.storage() = {1};
  m.solid_table.solid_eqmat_sh.storage() = {2};
  m.njona = 1;
  // The joint numbers 900 to 902 are not what gets written. The vectors show 12, 13 and 14, taken
  // from the renumber table set below.
  m.jointa_table.jointa_no.storage() = {900};
  m.jointa_table.jointa_eqmat_shear.storage() = {3};
  m.jointa_table.jointa_eqmat_axial.storage() = {4};
  m.jointa_table.jointa_eqmat_oshear.storage() = {5};
  m.njonb = 2;
  m.jointb_table.jointb_no.storage() = {901, 902};
  m.jointb_table.jointb_eqmat_shear.storage() = {6, 7};
  m.jointb_table.jointb_eqmat_axial.storage() = {8, 9};
  m.jointb_table.jointb_eqmat_oshear.storage() = {10, 11};
  // Two left layers with SV materials 30, 32 and SH materials 31, 33. With a column of one record,
  // only the first of each (30 and 31) follows element 20.
  m.ffctrl.layer1 = 2;
  m.ffleft_table.ffleft_eqmat_sv.storage() = {30, 32};
  m.ffleft_table.ffleft_eqmat_sh.storage() = {31, 33};
  // Export element numbers by joint position: 12 for the one Joint A, and 13 and 14 for the two
  // Joint B.
  renumber_table().jointa.elem.storage() = {12};
  renumber_table().jointb.elem.storage() = {13, 14};
  FreeFieldColumn& ff = free_field_column();
  ff.ffcol_left_count = 1;  // the second record closes the column
  ff.ffcol_left_eid.storage() = {20};

  std::int32_t ierr = -1;
  // The order is fixed: SV, then SH, then Joint A shear, axial and out-of-plane shear (9119 to
  // 9121), then the same three for Joint B (9617 to 9619). The free-field line appears only on the
  // two solid vectors.
  EXPECT_EQ(
      written([&](NeutralFile& f) { write_eqlin_material_vectors(f, 0, ierr); }),
      material_vector_header("1", "60114", kSolidSv, "0,0,0,", "0") + "11,1,\r\n20,30,\r\n" + kEnd +
          material_vector_header("1", "60115", kSolidSh, "0,0,0,", "0") + "11,2,\r\n20,31,\r\n" +
          kEnd +
          material_vector_header(
              "1", "9119", "Equivalent linear material no. for Joint A (in-plane shear direction)",
              "9119,9119,0,", "3") +
          "12,3,\r\n" + kEnd +
          material_vector_header(
              "1", "9120", "Equivalent linear material no. for Joint A (in-plane axial direction)",
              "9120,9120,0,", "3") +
          "12,4,\r\n" + kEnd +
          material_vector_header(
              "1", "9121",
              "Equivalent linear material no. for Joint A (out-of-plane shear direction)",
              "9121,9121,0,", "3") +
          "12,5,\r\n" + kEnd +
          material_vector_header(
              "1", "9617", "Equivalent linear material no. for Joint B (in-plane shear direction)",
              "9617,9617,0,", "3") +
          "13,6,\r\n14,7,\r\n" + kEnd +
          material_vector_header(
              "1", "9618", "Equivalent linear material no. for Joint B (in-plane axial direction)",
              "9618,9618,0,", "3") +
          "13,8,\r\n14,9,\r\n" + kEnd +
          material_vector_header(
              "1", "9619",
              "Equivalent linear material no. for Joint B (out-of-plane shear direction)",
              "9619,9619,0,", "3") +
          "13,10,\r\n14,11,\r\n" + kEnd);
  EXPECT_EQ(ierr, 0);

  // Without solids and joints nothing at all, the free field notwithstanding.
  m.nsolel = m.njona = m.njonb = 0;
  EXPECT_EQ(written([&](NeutralFile& f) { write_eqlin_material_vectors(f, 0, ierr); }), "");
}

}  // namespace
}  // namespace rada::neutral
