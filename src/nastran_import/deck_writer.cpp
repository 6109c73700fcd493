// The analysis deck of conversion 1 and its list-file section: the ruler,
// BOUND and FFCTRL, the boundary node lists, the model cards of every
// family the import fills, and the output requests, behind the include
// lines already in the deck.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "deck/deck_model.hpp"
#include "io/record_io.hpp"
#include "nastran_import/boundary_derivation.hpp"
#include "nastran_import/conversion_files.hpp"
#include "nastran_import/deck_lines.hpp"
#include "nastran_import/import_warnings.hpp"
#include "nastran_import/nastran_import.hpp"
#include "nastran_import/output_requests.hpp"
#include "nastran_import/table_rows.hpp"
#include "services/dialogue_state.hpp"
#include "services/road_services.hpp"
#include "services/unit_numbers.hpp"

namespace rada {

namespace {

using io::Layout;

// The keyword field of a continuation line: "+" padded to the eight columns that a card keyword
// fills, so the values after it keep the columns of the card's first line.
constexpr std::string_view kPlus = "+       ";

// ---- the list file ------------------------------------------------------------

// One count line: a single count, a pair, or a count in the second column
// followed by a note.
struct CountLine {
  std::string_view label1;
  std::int32_t value1;
  std::string_view label2;  // empty: a single count
  std::int32_t value2;
  bool noted;  // label1 and value1 stand in the second column, the note after them
};

// Writes the conversion's section of the list file: a heading naming the work file, the check
// line, a blank line, the model counts, then the reading's warnings. Returns the first nonzero
// status of any write, which stops the section there; the caller reports it.
int write_list_section(const DeckModel& m, const DialogueState& d) {
  static const Layout kSingle("(2X,A,I8)");
  static const Layout kPair("(2(2X,A,I8))");
  // The 2X,16X skip the first count pair's 18 columns, so a noted count stands where the second
  // pair of a kPair line stands, with the note after it.
  static const Layout kNoted("((2X,16X),(2X,A,I8),A)");
  constexpr std::string_view kNote = " (material data does not exist in v6.)";
  const std::string_view inputs[] = {d.file_work};
  if (int st = write_list_heading(
          kUnitList, "RADA_RA2RI6_VOR : NASTRAN(*.NAS) ---> RA2ZU6(INPUT,*.INP)", inputs, false);
      st != 0)
    return st;
  // The check line and an empty record, which appears as a blank line before the counts.
  if (int st = io::write_free(kUnitList, {kConversionCheckLine}); st != 0) return st;
  if (int st = io::write_free(kUnitList, {}); st != 0) return st;
  // The counts are listed in this order; the rigid and damping-matrix counts carry the note about
  // missing material data instead of a second count.
  std::vector<CountLine> lines = {
      {"ndpt  = ", m.ndpt, "", 0, false},
      {"msolid= ", m.msolid, "nsolel= ", m.nsolel, false},
      {"mbeam = ", m.mbeam, "nbeael= ", m.nbeael, false},
      {"msprg = ", m.msprg, "nsprel= ", m.nsprel, false},
      {"mwter = ", m.mwter, "nwatel= ", m.nwatel, false},
      {"mwterb= ", m.mwterb, "nwsiel= ", m.nwsiel, false},
      {"mshell= ", m.mshell, "nstsel= ", m.nstsel, false},
      {"nrigel= ", m.nrigel, "", 0, true},
      {"mmatx = ", m.mmatx, "nmatx = ", m.nmatx, false},
      {"mdashp= ", m.mdashp, "ndashp= ", m.ndashp, false},
      {"mjonta= ", m.mjonta, "njona = ", m.njona, false},
      {"mjontb= ", m.mjontb, "njonb = ", m.njonb, false},
      {"mdlm  = ", m.mdlm, "", 0, true},
      {"layer1= ", m.ffctrl.layer1, "", 0, false},
      {"layer2= ", m.ffctrl.layer2, "", 0, false},
  };
  // The three-dimensional solid counts are added only in the three-dimensional mode, after every
  // other count.
  if (d.opt_3d_mode != 0) lines.push_back({"msolid3= ", m.msolid3, "nsolel3= ", m.nsolel3, false});
  for (const CountLine& l : lines) {
    int st;
    // A noted line is chosen before the test for an empty second label, so nrigel and mdlm get the
    // note even though label2 is empty.
    if (l.noted)
      st = io::write(kUnitList, kNoted, {l.label1, l.value1, kNote});
    else if (l.label2.empty())
      st = io::write(kUnitList, kSingle, {l.label1, l.value1});
    else
      st = io::write(kUnitList, kPair, {l.label1, l.value1, l.label2, l.value2});
    if (st != 0) return st;
  }
  // The warnings of the reading, said again under the counts they explain.
  return write_import_warnings(kUnitList);
}

// ---- the deck -------------------------------------------------------------------

// A boundary node list: its keyword with the first eleven numbers, then "+"
// lines of eleven.
void write_node_list(DeckLines& out, std::string_view keyword, std::span<const std::int32_t> list) {
  // Eight columns of keyword and eleven eight-column numbers: 96 columns. With 25 nodes the loop
  // writes 11, 11 and 3 numbers, the first line under the keyword and the others under "+". An
  // empty list writes no line, not even its keyword.
  static const Layout kLine("(A8,11I8)");
  for (std::size_t at = 0; at < list.size() && out.ok(); at += 11)
    out.line(
        kLine,
        {at == 0 ? keyword : kPlus, list.subspan(at, std::min<std::size_t>(11, list.size() - at))},
        keyword);
}

// A counted card: its keyword, its count, the number of items its tables
// hold, and the lines of item i.
struct CountedCard {
  std::string_view keyword;
  std::int32_t count;
  std::int32_t items;
  std::function<void(DeckLines&, std::int32_t)> item;
};

// A card with a count of 0 or below leaves no line at all, header included. Otherwise the header
// carries `count`, and the item lines run over `items`, the rows the tables hold.
void write_counted(DeckLines& out, const CountedCard& c) {
  static const Layout kHeader("(A8,I8)");
  if (c.count <= 0) return;
  out.line(kHeader, {c.keyword, c.count}, c.keyword);
  out.each_item(c.items, c.item);
}

// A free-field material card (FFLMS, FFRMS): every item with its "+" line.
CountedCard materials_card(std::string_view keyword, FreeFieldMaterials t) {
  static const Layout kLine("(I8,1P,5E16.8,0P,I8)");
  // The 32 blanks after the eight-column "+" put the three reals at columns 41, 57 and 73, the
  // columns their fields are named for.
  static const Layout kPlusLine("(A8,32X,1P,3E16.8)");
  return {keyword, t.count,
          table_rows(t.count, t.no, t.nu, t.dens, t.g1, t.g2, t.damp, t.col89, t.plus41, t.plus57,
                     t.plus73),
          [keyword, t](DeckLines& o, std::int32_t i) {
            o.line(kLine, {t.no(i), t.nu(i), t.dens(i), t.g1(i), t.g2(i), t.damp(i), t.col89(i)},
                   keyword, i);
            o.line(kPlusLine, {kPlus, t.plus41(i), t.plus57(i), t.plus73(i)}, keyword, i);
          }};
}

// A free-field layer card (FFLEFT, FFRIGHT) of `count` records.
CountedCard layers_card(std::string_view keyword, std::int32_t count, FreeFieldLayers t) {
  // Three integers fill columns 1 to 24, the thickness 25 to 40, and the four integers start at
  // columns 41, 49, 57 and 65.
  static const Layout kLine("(3I8,1P,E16.8,0P,4I8)");
  return {keyword, count,
          table_rows(count, t.no, t.type, t.mat, t.thick, t.eqmat_sv, t.eqmat_sh, t.col57, t.col65),
          [keyword, t](DeckLines& o, std::int32_t i) {
            o.line(kLine,
                   {t.no(i), t.type(i), t.mat(i), t.thick(i), t.eqmat_sv(i), t.eqmat_sh(i),
                    t.col57(i), t.col65(i)},
                   keyword, i);
          }};
}

// The counted cards in their order, each when its count is above 0.
void write_model_cards(DeckLines& out, DeckModel& m) {
  static const Layout kNode("(I8,1P,2E16.8,0P,2I8)");
  static const Layout kNode3d("(I8,1P,3E16.8,0P,4I8)");
  static const Layout kFiveReals("(I8,1P,5E16.8,0P,I8)");           // MSOLID, MSOLID3D
  // Columns 41 to 56 stay blank: the number and two reals end at column 40, and the last two reals
  // start at columns 57 and 73.
  static const Layout kPlaneMaterial("(I8,1P,2E16.8,16X,2E16.8)");  // MBEAM, MSHELL
  static const Layout kBeamSection("(A8,4ES16.8)");
  static const Layout kSpring("(2I8,1P,5E16.8)");
  // The 16 blanks put the three reals at columns 25, 41 and 57, as the joint fields are named.
  static const Layout kJoint("(I8,16X,1P,3E16.8)");
  static const Layout kJointPlus("(A8,16X,1P,3E16.8)");
  static const Layout kSolid("(I8,10I8)");
  static const Layout kFiveInts("(I8,5I8)");  // BEAM, SHELL
  static const Layout kSpringElement("(I8,3I8)");
  // The 8 blanks after the number and two nodes leave columns 25 to 32 empty, so the last two
  // integers land at columns 33 and 41.
  static const Layout kRigid("(I8,2I8,8X,2I8)");
  static const Layout kJointElement("(I8,9I8)");
  static const Layout kSolid3d("(I8,11I8)");
  // These fill every field the tables give no value for: 0 as an integer, 0.0 as a real.
  const std::int32_t z = 0;
  const double r0 = 0.0;

  // The item lambdas capture these references by [&], so they read the model's tables directly;
  // they are used only while this function runs, since `cards` is local.
  const NodeTable& n = m.node_table;
  const Node3dTable& n3 = m.node3d_table;
  const MsolidTable& ms = m.msolid_table;
  const MbeamTable& mb = m.mbeam_table;
  const MsprgTable& mp = m.msprg_table;
  const MshellTable& mh = m.mshell_table;
  const MjontaTable& mj = m.mjonta_table;
  const Msolid3dTable& m3 = m.msolid3d_table;
  const SolidTable& s = m.solid_table;
  const BeamTable& b = m.beam_table;
  const SpringTable& sp = m.spring_table;
  const ShellTable& sh = m.shell_table;
  const RigidTable& rg = m.rigid_table;
  const JointaTable& j = m.jointa_table;
  const Solid3dTable& h = m.solid3d_table;

  // The NODE line writes x and z: the plane model's second coordinate is its z, and the last field
  // is written as 0.
  const CountedCard cards[] = {
      {"NODE    ", m.ndpt, table_rows(m.ndpt, n.node_no, n.node_x, n.node_z, n.node_fix),
       [&](DeckLines& o, std::int32_t i) {
         o.line(kNode, {n.node_no(i), n.node_x(i), n.node_z(i), n.node_fix(i), z}, "NODE    ", i);
       }},
      {"NODE3D  ", m.ndpt3,
       table_rows(m.ndpt3, n3.node3d_no, n3.node3d_x, n3.node3d_y, n3.node3d_z, n3.node3d_fix,
                  n3.node3d_col65, n3.node3d_col73, n3.node3d_col81),
       [&](DeckLines& o, std::int32_t i) {
         o.line(kNode3d,
                {n3.node3d_no(i), n3.node3d_x(i), n3.node3d_y(i), n3.node3d_z(i), n3.node3d_fix(i),
                 n3.node3d_col65(i), n3.node3d_col73(i), n3.node3d_col81(i)},
                "NODE3D  ", i);
       }},
      // One shear modulus comes from NASTRAN: both shear fields hold it.
      {"MSOLID  ", m.msolid,
       table_rows(m.msolid, ms.msolid_no, ms.msolid_nu, ms.msolid_dens, ms.msolid_g1,
                  ms.msolid_damp),
       [&](DeckLines& o, std::int32_t i) {
         o.line(kFiveReals,
                {ms.msolid_no(i), ms.msolid_nu(i), ms.msolid_dens(i), ms.msolid_g1(i),
                 ms.msolid_g1(i), ms.msolid_damp(i), z},
                "MSOLID  ", i);
       }},
      {"MBEAM   ", m.mbeam,
       table_rows(m.mbeam, mb.mbeam_no, mb.mbeam_nu, mb.mbeam_dens, mb.mbeam_g, mb.mbeam_damp,
                  mb.mbeam_area, mb.mbeam_inertia, mb.mbeam_k1, mb.mbeam_k2),
       [&](DeckLines& o, std::int32_t i) {
         o.line(kPlaneMaterial,
                {mb.mbeam_no(i), mb.mbeam_nu(i), mb.mbeam_dens(i), mb.mbeam_g(i), mb.mbeam_damp(i)},
                "MBEAM   ", i);
         o.line(kBeamSection,
                {kPlus, mb.mbeam_area(i), mb.mbeam_inertia(i), mb.mbeam_k1(i), mb.mbeam_k2(i)},
                "MBEAM   ", i);
       }},
      {"MSPRG   ", m.msprg, table_rows(m.msprg, mp.msprg_no),
       [&](DeckLines& o, std::int32_t i) {
         // Only the number comes from the table; the integer field and all five reals are written
         // as zero.
         o.line(kSpring, {mp.msprg_no(i), z, r0, r0, r0, r0, r0}, "MSPRG   ", i);
       }},
      {"MSHELL  ", m.mshell,
       table_rows(m.mshell, mh.mshell_no, mh.mshell_nu, mh.mshell_dens, mh.mshell_g,
                  mh.mshell_damp),
       [&](DeckLines& o, std::int32_t i) {
         o.line(kPlaneMaterial,
                {mh.mshell_no(i), mh.mshell_nu(i), mh.mshell_dens(i), mh.mshell_g(i),
                 mh.mshell_damp(i)},
                "MSHELL  ", i);
       }},
      {"MJONTA  ", m.mjonta,
       table_rows(m.mjonta, mj.mjonta_no, mj.mjonta_col25, mj.mjonta_col41, mj.mjonta_col57,
                  mj.mjonta_l2_col25, mj.mjonta_l2_col41, mj.mjonta_l2_col57),
       [&](DeckLines& o, std::int32_t i) {
         o.line(kJoint,
                {mj.mjonta_no(i), mj.mjonta_col25(i), mj.mjonta_col41(i), mj.mjonta_col57(i)},
                "MJONTA  ", i);
         o.line(kJointPlus,
                {kPlus, mj.mjonta_l2_col25(i), mj.mjonta_l2_col41(i), mj.mjonta_l2_col57(i)},
                "MJONTA  ", i);
       }},
      {"MSOLID3D", m.msolid3,
       table_rows(m.msolid3, m3.msolid3d_no, m3.msolid3d_nu, m3.msolid3d_dens, m3.msolid3d_g1,
                  m3.msolid3d_g2, m3.msolid3d_damp, m3.msolid3d_col89),
       [&](DeckLines& o, std::int32_t i) {
         o.line(kFiveReals,
                {m3.msolid3d_no(i), m3.msolid3d_nu(i), m3.msolid3d_dens(i), m3.msolid3d_g1(i),
                 m3.msolid3d_g2(i), m3.msolid3d_damp(i), m3.msolid3d_col89(i)},
                "MSOLID3D", i);
       }},
      {"SOLID   ", m.nsolel,
       table_rows(m.nsolel, s.solid_no, s.solid_n1, s.solid_n2, s.solid_n3, s.solid_n4,
                  s.solid_mat),
       [&](DeckLines& o, std::int32_t i) {
         // The four nodes and the material fill five of the ten integer fields after the number;
         // the other five are 0.
         o.line(kSolid,
                {s.solid_no(i), s.solid_n1(i), s.solid_n2(i), s.solid_n3(i), s.solid_n4(i),
                 s.solid_mat(i), z, z, z, z, z},
                "SOLID   ", i);
       }},
      {"BEAM    ", m.nbeael, table_rows(m.nbeael, b.beam_no, b.beam_n1, b.beam_n2, b.beam_mat),
       [&](DeckLines& o, std::int32_t i) {
         // Three values and two zeros fill the five integer fields of kFiveInts; the SHELL line
         // below fills all five from its table.
         o.line(kFiveInts, {b.beam_no(i), b.beam_n1(i), b.beam_n2(i), b.beam_mat(i), z, z},
                "BEAM    ", i);
       }},
      {"SPRING  ", m.nsprel,
       table_rows(m.nsprel, sp.spring_no, sp.spring_n1, sp.spring_n2, sp.spring_mat),
       [&](DeckLines& o, std::int32_t i) {
         o.line(kSpringElement,
                {sp.spring_no(i), sp.spring_n1(i), sp.spring_n2(i), sp.spring_mat(i)}, "SPRING  ",
                i);
       }},
      {"SHELL   ", m.nstsel,
       table_rows(m.nstsel, sh.shell_no, sh.shell_n1, sh.shell_n2, sh.shell_n3, sh.shell_n4,
                  sh.shell_mat),
       [&](DeckLines& o, std::int32_t i) {
         o.line(kFiveInts,
                {sh.shell_no(i), sh.shell_n1(i), sh.shell_n2(i), sh.shell_n3(i), sh.shell_n4(i),
                 sh.shell_mat(i)},
                "SHELL   ", i);
       }},
      {"RIGID   ", m.nrigel,
       table_rows(m.nrigel, rg.rigid_no, rg.rigid_n1, rg.rigid_n2, rg.rigid_col33, rg.rigid_col41),
       [&](DeckLines& o, std::int32_t i) {
         o.line(
             kRigid,
             {rg.rigid_no(i), rg.rigid_n1(i), rg.rigid_n2(i), rg.rigid_col33(i), rg.rigid_col41(i)},
             "RIGID   ", i);
       }},
      {"JOINTA  ", m.njona,
       table_rows(m.njona, j.jointa_no, j.jointa_n1, j.jointa_n2, j.jointa_n3, j.jointa_n4,
                  j.jointa_mat),
       [&](DeckLines& o, std::int32_t i) {
         // The four nodes, the material and four zeros fill the nine integer fields after the
         // number.
         o.line(kJointElement,
                {j.jointa_no(i), j.jointa_n1(i), j.jointa_n2(i), j.jointa_n3(i), j.jointa_n4(i),
                 j.jointa_mat(i), z, z, z, z},
                "JOINTA  ", i);
       }},
      {"SOLID3D ", m.nsolel3,
       table_rows(m.nsolel3, h.solid3d_no, h.solid3d_n1, h.solid3d_n2, h.solid3d_n3, h.solid3d_n4,
                  h.solid3d_n5, h.solid3d_n6, h.solid3d_n7, h.solid3d_n8, h.solid3d_mat,
                  h.solid3d_col81, h.solid3d_col89),
       [&](DeckLines& o, std::int32_t i) {
         o.line(kSolid3d,
                {h.solid3d_no(i), h.solid3d_n1(i), h.solid3d_n2(i), h.solid3d_n3(i),
                 h.solid3d_n4(i), h.solid3d_n5(i), h.solid3d_n6(i), h.solid3d_n7(i),
                 h.solid3d_n8(i), h.solid3d_mat(i), h.solid3d_col81(i), h.solid3d_col89(i)},
                "SOLID3D ", i);
       }},
      materials_card("FFLMS   ", left_materials(m)),
      layers_card("FFLEFT  ", m.ffctrl.layer1, left_layers(m)),
      materials_card("FFRMS   ", right_materials(m)),
      layers_card("FFRIGHT ", m.ffctrl.layer2, right_layers(m)),
  };
  for (const CountedCard& c : cards) {
    // Checked before each card so that a failed card stops the rest; after a failure DeckLines
    // writes nothing more anyway.
    if (!out.ok()) return;
    write_counted(out, c);
  }
}

// Writes the whole deck in order: the ruler, BOUND, FFCTRL, the five node lists, the model cards,
// then the output requests, and finishes by flushing. Each line after a failure is skipped, and
// the status stays in `out`.
void write_deck(DeckLines& out, DeckModel& m) {
  static const Layout kRuler("(A80)");
  static const Layout kBound("(A8,6I8)");
  static const Layout kFfctrl("(A8,4I8,F8.4,2I8)");
  // An 80-column ruler marking the eight-column fields; "#       " is the card name used should a
  // message name this line.
  out.line(kRuler,
           {"#--1---#---2---#---3---#---4---#---5---#---6---#---7---#---8---#---9---#--10---#"},
           "#       ");
  const BoundData& b = m.bound;
  // Index 1 of the counts holds the size of the left lists, 2 of the right lists and 3 of the base
  // list, as the node lists below read them.
  out.line(kBound,
           {"BOUND   ", b.bound_type[1], b.bound_type[2], b.bound_type[3], b.bound_node_count[1],
            b.bound_node_count[2], b.bound_node_count[3]},
           "BOUND   ");
  const FfctrlData& f = m.ffctrl;
  out.line(kFfctrl,
           {"FFCTRL  ", f.layer1, f.layer2, f.ffctrl_col25, f.ffctrl_col33, f.ffctrl_col41,
            f.ffctrl_col49, f.ffctrl_col57},
           "FFCTRL  ");
  // The first `n` numbers of row `r`, with `n` clamped to [0, cols]: with 12 columns, a count of
  // 15 gives 12 numbers, and -1 gives an empty row and so no line.
  auto row = [](PairList& list, int r, std::int32_t n) {
    return std::span<const std::int32_t>(list.row(r))
        .first(std::size_t(std::max<std::int32_t>(0, std::min(n, list.cols()))));
  };
  BoundData& lists = m.bound;
  // Row 1 of the left pairs gives BDFEML and row 2 gives BDFFL; both take the same count, as do
  // the two right rows.
  write_node_list(out, "BDFEML  ", row(lists.bound_left_nodes, 1, b.bound_node_count[1]));
  write_node_list(out, "BDFFL   ", row(lists.bound_left_nodes, 2, b.bound_node_count[1]));
  write_node_list(out, "BDFEMR  ", row(lists.bound_right_nodes, 1, b.bound_node_count[2]));
  write_node_list(out, "BDFFR   ", row(lists.bound_right_nodes, 2, b.bound_node_count[2]));
  // The base list is clamped to its own size in the same way as the pair rows.
  write_node_list(out, "BDBASE  ",
                  b.bound_base_nodes.span().first(std::size_t(std::max<std::int32_t>(
                      0, std::min(b.bound_node_count[3], b.bound_base_nodes.size())))));

  // NASTRAN carries none of the last three NODE3D fields.
  if (m.ndpt3 > 0) {
    // The three columns get ndpt3 rows before the cards are written, because each NODE3D item line
    // reads all three of them.
    Node3dTable& n3 = m.node3d_table;
    for (Column<std::int32_t>* c : {&n3.node3d_col65, &n3.node3d_col73, &n3.node3d_col81})
      c->allocate(m.ndpt3);
  }
  write_model_cards(out, m);
  // The output requests follow only a deck with no failure; finish then flushes only when nothing
  // has failed.
  if (out.ok()) write_output_requests(out);
  out.finish();
}

}  // namespace

// The list file is written and closed in full before any deck line is written, so a failure there
// leaves `ierr` set and no model line in the deck. Otherwise `ierr` ends as the deck's status: 0,
// a write status, or a field or finite-value message number.
void write_analysis_deck(std::int32_t /*free-field answer: already applied*/, std::int32_t& ierr) {
  ierr = 0;
  DeckModel& m = model();
  const DialogueState& d = dialogue();
  open_output_file(kListFileName, kUnitList, ierr);
  if (ierr != 0) return;
  if (const int st = write_list_section(m, d); st != 0) {
    report_file_error(kWriteFailureMessage, kListFileName, st);
    ierr = st;
    return;
  }
  // Closed here so that its counts and warnings stand complete even when writing the deck fails.
  close_output_file(kUnitList, kListFileName, ierr);
  if (ierr != 0) return;
  // The deck was opened on this unit when the files were opened; the name is composed the same
  // way, so messages name that file.
  DeckLines out(kUnitOutput, deck_file_name(d.opt_tmp_deck));
  write_deck(out, m);
  ierr = out.status();
}

}  // namespace rada
