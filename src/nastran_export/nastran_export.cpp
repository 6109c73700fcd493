/*
 * Writes the model store as NASTRAN bulk data, in large or small fields, along with a list-file
 * report. The two entry points differ only in the width table they pass to one shared routine.
 * That routine writes the list heading and model counts, then renumbers elements and properties.
 * It then writes properties, materials, nodes and elements in that order, because the node section
 * fills the tables the element section reads. Any failure sets ierr and stops the export.
 */
#include "nastran_export/nastran_export.hpp"

#include <string>
#include <vector>

#include "deck/deck_model.hpp"
#include "io/blanks.hpp"
#include "io/record_io.hpp"
#include "nastran_export/bulk_format.hpp"
#include "nastran_export/export_tables.hpp"
#include "nastran_export/model_sections.hpp"
#include "nastran_export/property_cards.hpp"
#include "nastran_export/renumber.hpp"
#include "services/dialogue_state.hpp"
#include "services/road_services.hpp"
#include "services/unit_numbers.hpp"

namespace rada {

namespace {

using io::Layout;

// The model counts of the list file: one row per line, a label and a count
// per item, and the note that follows RIGID and VOID.
struct CountRow {
  std::string_view label1;
  std::int32_t value1;
  std::string_view label2;  // empty: a row of one count
  std::int32_t value2;
  std::string_view note;
};

// Picks one of three layouts per row: one pair when label2 is empty, two pairs, or two pairs and
// the note. The first non-zero status is returned and the remaining rows are skipped.
int write_counts(const std::vector<CountRow>& rows) {
  static const Layout one("(2X,A,I8)");
  static const Layout two("(2(2X,A,I8))");
  static const Layout two_noted("(2(2X,A,I8),A)");
  for (const CountRow& r : rows) {
    int st;
    if (r.label2.empty())
      st = io::write(kUnitList, one, {r.label1, r.value1});
    else if (r.note.empty())
      st = io::write(kUnitList, two, {r.label1, r.value1, r.label2, r.value2});
    else
      st = io::write(kUnitList, two_noted, {r.label1, r.value1, r.label2, r.value2, r.note});
    if (st != 0) return st;
  }
  return 0;
}

// Both writers: the same frame, read off the width table.
void write_nastran(const BulkWidth& width, std::int32_t opt_free_field, std::int32_t& ierr) {
  const DeckModel& m = model();
  const DialogueState& d = dialogue();
  ExportContext ctx;
  // Each flag is 1 for any non-zero count; for example, nrigel = 5 gives mrigid = 1, which is
  // listed and passed on to renumbering and the report.
  ctx.mrigid = m.nrigel != 0 ? 1 : 0;
  ctx.mmdlm = m.mdlm != 0 ? 1 : 0;
  // Joints become beams only in the large-field writer with opt_neutral set.
  ctx.joints_as_beams = width.large && d.opt_neutral != 0;

  // The list file: a failing open or write ends the export as a failure.
  ierr = 0;
  open_output_file(kListFileName, kUnitList, ierr);
  if (ierr != 0) return;
  // Turns a non-zero list-file status into a reported error and ierr; a true result tells the
  // caller to stop.
  auto list_failed = [&](int st) {
    if (st == 0) return false;
    report_file_error(kWriteFailureMessage, kListFileName, st);
    ierr = st;
    return true;
  };

  std::string title = "RADA_RA2RI6_VOR : RA2ZU6(INPUT)  ---> NASTRAN(*.NAS) ";
  title += width.large ? "(16 DIGIT)" : "(8 DIGIT)";
  if (width.large && d.opt_dxf == 1) title += " ---> AutoCAD";
  // Only the large-field writer may list the deck file as a second input, and only when it differs
  // from at most 256 characters of the work file name, trailing blanks trimmed.
  std::vector<std::string_view> inputs{d.file_work};
  if (width.large && io::trimmed_right(std::string_view(d.file_work).substr(0, 256)) !=
                         io::trimmed_right(d.file_deck))
    inputs.push_back(d.file_deck);
  if (list_failed(write_list_heading(kUnitList, title, inputs, false))) return;

  // Only the answers 0, 1 and 2 count; any other value, such as -1, drops the layer rows and
  // disables the free field.
  const bool free_field_answer = opt_free_field == 0 || opt_free_field == 1 || opt_free_field == 2;
  std::vector<CountRow> rows = {
      {"ndpt  = ", m.ndpt, "", 0, ""},
      {"msolid= ", m.msolid, "nsolel= ", m.nsolel, ""},
      {"mbeam = ", m.mbeam, "nbeael= ", m.nbeael, ""},
      {"msprg = ", m.msprg, "nsprel= ", m.nsprel, ""},
      {"mwter = ", m.mwter, "nwatel= ", m.nwatel, ""},
      {"mwterb= ", m.mwterb, "nwsiel= ", m.nwsiel, ""},
      {"mshell= ", m.mshell, "nstsel= ", m.nstsel, ""},
      {"mrigid= ", ctx.mrigid, "nrigel= ", m.nrigel, " (material data does not exist in v6.)"},
      {"mmatx = ", m.mmatx, "nmatx = ", m.nmatx, ""},
      {"mdashp= ", m.mdashp, "ndashp= ", m.ndashp, ""},
      {"mjonta= ", m.mjonta, "njona = ", m.njona, ""},
      {"mjontb= ", m.mjontb, "njonb = ", m.njonb, ""},
      {"mmdlm = ", ctx.mmdlm, "mdlm  = ", m.mdlm, " (material data does not exist in v6.)"},
      {"ndpt3 = ", m.ndpt3, "", 0, ""},
      {"msolid3= ", m.msolid3, "nsolel3= ", m.nsolel3, ""},
      {"mshell3= ", m.mshell3, "nstsel3= ", m.nstsel3, ""},
      {width.large ? "mbeam3 = " : "mbeam3=  ", m.mbeam3, "nbeael3= ", m.nbeael3, ""},
  };
  if (free_field_answer) {
    rows.push_back({"layer1= ", m.ffctrl.layer1, "", 0, ""});
    rows.push_back({"layer2= ", m.ffctrl.layer2, "", 0, ""});
  }
  if (list_failed(write_counts(rows))) return;

  // With layer1 = 3 and layer2 = 0 the free field is on; with both at 0 it is off.
  ctx.free_field = free_field_answer && (m.ffctrl.layer1 > 0 || m.ffctrl.layer2 > 0);
  std::int32_t renum_max_elem = 0, renum_max_mat = 0;
  renumber_for_nastran(renum_max_elem, renum_max_mat, ctx.mrigid, ctx.mmdlm);

  BulkWriter out(kUnitOutput, width);
  out.line(kRulerLine);
  write_property_cards(out, ctx);
  write_material_cards(out, ctx);
  auto bulk_failed = [&]() {
    if (out.ok()) return false;
    // Only failures the writer did not refuse are reported here, but ierr takes the writer's
    // status either way.
    if (!out.refused())
      report_file_error(kWriteFailureMessage, dialogue().file_nastran, out.status());
    ierr = out.status();
    return true;
  };
  if (bulk_failed()) return;
  // A non-zero section return is a list-file failure that has already been reported, while a bulk
  // failure stays in the writer, so both are checked.
  if ((ierr = write_node_section(out, ctx)) != 0 || bulk_failed()) return;
  if ((ierr = write_element_section(out, ctx)) != 0 || bulk_failed()) return;

  // The report comes after the element section, which fills the column element lists it reads.
  if (list_failed(
          write_renumbering_report(ctx.free_field, ctx.mrigid, ctx.mmdlm, free_field_column())))
    return;
  // In conversion 2 the neutral-file conversion goes on with the list file.
  if (!width.large || d.opt_neutral == 0) {
    close_output_file(kUnitList, kListFileName, ierr);
    if (ierr != 0) return;
  }
  // The bulk data is called written only once all of it is on disk.
  static const Layout end("(A,/)");
  // The flush makes a late bulk-file failure show up here, reported against the NASTRAN file name.
  int st = io::write(kUnitOutput, end, {"ENDDATA"});
  if (st == 0) st = io::flush(kUnitOutput);
  if (st != 0) {
    report_file_error(kWriteFailureMessage, dialogue().file_nastran, st);
    ierr = st;
  }
}

}  // namespace

void write_nastran_large_field(std::int32_t opt_free_field, std::int32_t& ierr) {
  write_nastran(large_field(), opt_free_field, ierr);
}

void write_nastran_small_field(std::int32_t opt_free_field, std::int32_t& ierr) {
  write_nastran(small_field(), opt_free_field, ierr);
}

}  // namespace rada
