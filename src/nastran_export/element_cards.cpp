// The element section: the element cards of every family, each after its
// comment line, then the layer elements of the generated free-field
// columns; the zone outlines of each family after its last card.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "deck/deck_model.hpp"
#include "io/number_format.hpp"
#include "nastran_export/export_tables.hpp"
#include "nastran_export/export_warnings.hpp"
#include "nastran_export/model_sections.hpp"
#include "nastran_export/outline_edges.hpp"
#include "services/helpers.hpp"

namespace rada {

namespace {

using IntColumn = Column<std::int32_t>;

// How a family's elements become cards.
enum class Shape {
  Plate,  // CTRIA3 when node 3 equals node 4, else CQUAD4
  Quad,   // always CQUAD4
  Beam,   // CBEAM from nodes 1 and 2, oriented along Y
  Bar,    // CBAR, as CBEAM
  Visc,   // CVISC
  Hexa,   // CHEXA from eight nodes
};

int node_count(Shape s) {
  switch (s) {
    case Shape::Plate:
    case Shape::Quad:
      return 4;
    case Shape::Hexa:
      return 8;
    default:
      return 2;
  }
}

struct Family {
  std::string_view comment;  // "$ nsolel" and the like
  Shape shape;
  std::int32_t count;
  const IntColumn* number;               // deck element numbers
  std::array<const IntColumn*, 8> node;  // the node columns in card order
  // The material column and the material records it is looked up in; null
  // for RIGID and VOID, whose elements all share their one property.
  const IntColumn* material;
  const IntColumn* records;
  std::int32_t record_count;
  const RenumberedFamily* renum;
  std::string_view where;  // the warning's element word
  bool outline;            // whether the family's zones are collected
};

// The comment line before a card: the text, then numbers in 8 columns.
std::string element_comment(std::string_view text, std::initializer_list<std::int64_t> numbers) {
  std::string line(text);
  for (std::int64_t n : numbers) io::fmt::put_integer(line, n, 8);
  return line;
}

void write_card(BulkWriter& out, Shape shape, std::int64_t eid, std::int64_t pid,
                const std::array<std::int32_t, 8>& g) {
  using F = Field;
  const F b = F::blank();
  switch (shape) {
    case Shape::Plate:
      if (g[2] == g[3]) {
        out.card(CardName::Ctria3, {{4, 3}, {7}},
                 {F::integer(eid), F::integer(pid), F::integer(g[0]), F::integer(g[1]),
                  F::integer(g[2]), b, b});
        break;
      }
      [[fallthrough]];
    case Shape::Quad:
      out.card(CardName::Cquad4, {{4, 4}, {8}},
               {F::integer(eid), F::integer(pid), F::integer(g[0]), F::integer(g[1]),
                F::integer(g[2]), F::integer(g[3]), b, b});
      break;
    case Shape::Beam:
    case Shape::Bar:
      out.card(shape == Shape::Beam ? CardName::Cbeam : CardName::Cbar, {{4, 3}, {7}},
               {F::integer(eid), F::integer(pid), F::integer(g[0]), F::integer(g[1]), F::real(0.0),
                F::real(1.0), F::real(0.0)});
      break;
    case Shape::Visc:
      out.card(CardName::Cvisc, {{4}, {4}},
               {F::integer(eid), F::integer(pid), F::integer(g[0]), F::integer(g[1])});
      break;
    case Shape::Hexa:
      out.card(CardName::Chexa, {{4, 4, 4}, {8, 4}},
               {F::integer(eid), F::integer(pid), F::integer(g[0]), F::integer(g[1]),
                F::integer(g[2]), F::integer(g[3]), F::integer(g[4]), F::integer(g[5]),
                F::integer(g[6]), F::integer(g[7]), b, b});
      break;
  }
}

// The rows a family's loop can read: its count, within every column used.
std::int32_t family_rows(const Family& f) {
  std::int32_t n = std::max<std::int32_t>(f.count, 0);
  n = std::min(n, f.number->size());
  n = std::min(n, f.renum->elem.size());
  for (int k = 0; k < node_count(f.shape); ++k) n = std::min(n, f.node[std::size_t(k)]->size());
  if (f.material != nullptr) n = std::min(n, f.material->size());
  return n;
}

std::span<const std::int32_t> first_rows(const IntColumn& c, std::int32_t n) {
  return c.span().first(std::size_t(n));
}

// One family's cards and outline. Returns 0 or a failed list-file write.
int write_family(BulkWriter& out, const Family& f, bool spring_comment_with_card) {
  if (f.count <= 0) return 0;
  const std::int32_t n = family_rows(f);
  const int nodes = node_count(f.shape);
  // The first material record of each number, found once for the family.
  const FirstIndex record_of(
      f.material != nullptr ? f.record_count : 0,
      f.records != nullptr ? f.records->span() : std::span<const std::int32_t>());
  const IntColumn& ids = f.renum->mat;
  const std::int32_t shared_pid = ids.size() >= 1 ? ids(1) : 0;

  const int st = out.each_item(n, [&](BulkWriter& w, std::int32_t i) {
    const std::int32_t number = (*f.number)(i);
    const std::int32_t eid = f.renum->elem(i);
    std::int32_t pid = shared_pid;
    if (f.material != nullptr) {
      const std::int32_t j = record_of.find((*f.material)(i));
      pid = j >= 1 && j <= ids.size() ? ids(j) : 0;
      if (pid == 0) {
        if (w.capturing()) {  // the warning is for the writer of the file
          w.decline();
          return 0;
        }
        if (int st = warn_missing_material((*f.material)(i), f.where, number); st != 0) return st;
      }
    }
    std::array<std::int32_t, 8> g{};
    for (int k = 0; k < nodes; ++k) g[std::size_t(k)] = (*f.node[std::size_t(k)])(i);
    if (spring_comment_with_card)
      w.line(element_comment(f.comment, {number, eid, pid, g[0], g[1]}));
    else
      w.line(element_comment(f.comment, {number}));
    write_card(w, f.shape, eid, pid, g);
    return 0;
  });
  if (st != 0) return st;
  if (!out.ok() || !f.outline) return 0;

  // The zones: by material, RIGID and VOID each as one zone.
  std::vector<std::int32_t> one_zone;
  std::span<const std::int32_t> keys;
  if (f.material != nullptr) {
    keys = first_rows(*f.material, n);
  } else {
    one_zone.assign(std::size_t(n), 1);
    keys = one_zone;
  }
  if (nodes == 4)
    collect_zone_outlines(keys,
                          {first_rows(*f.node[0], n), first_rows(*f.node[1], n),
                           first_rows(*f.node[2], n), first_rows(*f.node[3], n)},
                          4);
  else
    collect_zone_outlines(keys,
                          {first_rows(*f.node[0], n), first_rows(*f.node[1], n),
                           first_rows(*f.node[0], n), first_rows(*f.node[1], n)},
                          2);
  return 0;
}

// One side's layer elements: element k stands between the side's two node
// columns, from the top of its layer to the top of the next, in the layer
// records that form the column (kept in FreeFieldColumn). Their properties
// are numbered above `mat_base`, one per record of the side's material card.
struct Side {
  std::string_view comment;  // "$ ffleft" / "$ ffright"
  std::string_view where;    // " IN LEFT LAYER NO. " / " IN RIGHT LAYER NO. "
  std::int32_t count;
  const IntColumn& layer;  // the record of each element
  const IntColumn& layer_no;
  const IntColumn& layer_mat;
  std::int32_t record_count;
  const IntColumn& records;
  std::int64_t elem_base, node_base, mat_base;
  IntColumn &eid, &n1, &n2, &n3, &n4;
};

int write_side(BulkWriter& out, Side s) {
  const std::int32_t n = std::max<std::int32_t>(s.count, 0);
  for (IntColumn* c : {&s.eid, &s.n1, &s.n2, &s.n3, &s.n4}) c->allocate(n);
  const FirstIndex record_of(s.record_count, s.records.span());
  std::vector<std::int32_t> keys(static_cast<std::size_t>(n), 0);
  for (std::int32_t k = 1; k <= n && out.ok(); ++k) {
    const std::int32_t rec = s.layer(k);
    const std::int32_t mat = s.layer_mat(rec);
    keys[std::size_t(k - 1)] = mat;
    const std::int64_t e = s.elem_base + k;
    const std::int64_t g1 = s.node_base + k, g2 = s.node_base + k + 1, g3 = s.node_base + n + k + 2,
                       g4 = s.node_base + n + k + 1;
    const std::int32_t j = record_of.find(mat);
    const std::int64_t pid = j >= 1 ? s.mat_base + j : 0;
    if (pid == 0)
      if (int st = warn_missing_material(mat, s.where, s.layer_no(rec)); st != 0) return st;
    out.line(element_comment(s.comment, {k}));
    out.card(CardName::Cquad4, {{4, 4}, {8}},
             {Field::integer(e), Field::integer(pid), Field::integer(g1), Field::integer(g2),
              Field::integer(g3), Field::integer(g4), Field::blank(), Field::blank()});
    // Numbers beyond 32 bits have failed their card above; what is kept of
    // them then is never read.
    s.eid(k) = std::int32_t(e);
    s.n1(k) = std::int32_t(g1);
    s.n2(k) = std::int32_t(g2);
    s.n3(k) = std::int32_t(g3);
    s.n4(k) = std::int32_t(g4);
  }
  if (!out.ok()) return 0;
  collect_zone_outlines(keys, {s.n1.span(), s.n2.span(), s.n3.span(), s.n4.span()}, 4);
  return 0;
}

int write_free_field_layer_elements(BulkWriter& out) {
  const DeckModel& m = model();
  const RenumberTable& t = renumber_table();
  FreeFieldColumn& c = free_field_column();
  const std::int64_t base = export_node_table().gennode_base;
  const std::int32_t nl = std::max<std::int32_t>(c.ffcol_left_count, 0);
  const std::int32_t nr = std::max<std::int32_t>(c.ffcol_right_count, 0);
  Side left{"$ ffleft",
            " IN LEFT LAYER NO. ",
            nl,
            c.ffcol_left_layer,
            m.ffleft_table.ffleft_no,
            m.ffleft_table.ffleft_mat,
            m.mfflmt,
            m.fflms_table.fflms_no,
            t.renum_max_elem,
            base,
            t.renum_max_mat,
            c.ffcol_left_eid,
            c.ffcol_left_n1,
            c.ffcol_left_n2,
            c.ffcol_left_n3,
            c.ffcol_left_n4};
  if (int st = write_side(out, left); st != 0 || !out.ok()) return st;
  // The right side follows the left one in elements, nodes and properties.
  Side right{"$ ffright",
             " IN RIGHT LAYER NO. ",
             nr,
             c.ffcol_right_layer,
             m.ffright_table.ffright_no,
             m.ffright_table.ffright_mat,
             m.mffrmt,
             m.ffrms_table.ffrms_no,
             std::int64_t(t.renum_max_elem) + nl,
             nl > 0 ? base + 2 * std::int64_t(nl) + 2 : base,
             std::int64_t(t.renum_max_mat) + std::max<std::int32_t>(m.mfflmt, 0),
             c.ffcol_right_eid,
             c.ffcol_right_n1,
             c.ffcol_right_n2,
             c.ffcol_right_n3,
             c.ffcol_right_n4};
  return write_side(out, right);
}

}  // namespace

std::int32_t write_element_section(BulkWriter& out, const ExportContext& ctx) {
  const DeckModel& m = model();
  const RenumberTable& t = renumber_table();
  const bool large = out.width().large;
  const IntColumn none;  // for the node places a family does not use

  const SolidTable& so = m.solid_table;
  const BeamTable& be = m.beam_table;
  const SpringTable& sp = m.spring_table;
  const WaterTable& wa = m.water_table;
  const WaterbTable& wb = m.waterb_table;
  const ShellTable& sh = m.shell_table;
  const RigidTable& ri = m.rigid_table;
  const DashpTable& da = m.dashp_table;
  const JointaTable& ja = m.jointa_table;
  const JointbTable& jb = m.jointb_table;
  const VoidTable& vo = m.void_table;
  const Solid3dTable& s3 = m.solid3d_table;
  const Beam3dTable& b3 = m.beam3d_table;
  const Shell3dTable& h3 = m.shell3d_table;
  // In the conversions that go on to the neutral files the joints are
  // beams between their first two nodes.
  const Shape joint = ctx.joints_as_beams ? Shape::Beam : Shape::Plate;

  auto four = [&](const IntColumn& a, const IntColumn& b, const IntColumn& c,
                  const IntColumn& d) -> std::array<const IntColumn*, 8> {
    return {&a, &b, &c, &d, &none, &none, &none, &none};
  };
  auto two = [&](const IntColumn& a, const IntColumn& b) -> std::array<const IntColumn*, 8> {
    return {&a, &b, &none, &none, &none, &none, &none, &none};
  };

  const Family plane[] = {
      {"$ nsolel", Shape::Plate, m.nsolel, &so.solid_no,
       four(so.solid_n1, so.solid_n2, so.solid_n3, so.solid_n4), &so.solid_mat,
       &m.msolid_table.msolid_no, m.msolid, &t.solid, " IN SOLID ELEMENT NO. ", true},
      {"$ nbeael", Shape::Beam, m.nbeael, &be.beam_no, two(be.beam_n1, be.beam_n2), &be.beam_mat,
       &m.mbeam_table.mbeam_no, m.mbeam, &t.beam, " IN BEAM ELEMENT NO. ", true},
      {"$ nsprel", Shape::Visc, m.nsprel, &sp.spring_no, two(sp.spring_n1, sp.spring_n2),
       &sp.spring_mat, &m.msprg_table.msprg_no, m.msprg, &t.spring, " IN SPRING ELEMENT NO. ",
       true},
      {"$ nwatel", Shape::Quad, m.nwatel, &wa.water_no,
       four(wa.water_n1, wa.water_n2, wa.water_n3, wa.water_n4), &wa.water_mat,
       &m.mwter_table.mwter_no, m.mwter, &t.water, " IN WATER ELEMENT NO. ", true},
      {"$ nwsiel", Shape::Quad, m.nwsiel, &wb.waterb_no,
       four(wb.waterb_n1, wb.waterb_n2, wb.waterb_n3, wb.waterb_n4), &wb.waterb_mat,
       &m.mwterb_table.mwterb_no, m.mwterb, &t.waterb, " IN WATERB ELEMENT NO. ", true},
      {"$ nstsel", Shape::Plate, m.nstsel, &sh.shell_no,
       four(sh.shell_n1, sh.shell_n2, sh.shell_n3, sh.shell_n4), &sh.shell_mat,
       &m.mshell_table.mshell_no, m.mshell, &t.shell, " IN SHELL ELEMENT NO. ", true},
      {"$ nrigel", Shape::Bar, m.nrigel, &ri.rigid_no, two(ri.rigid_n1, ri.rigid_n2), nullptr,
       nullptr, 0, &t.rigid, "", true},
      {"$ ndashp", Shape::Visc, m.ndashp, &da.dashp_no, two(da.dashp_n1, da.dashp_n2),
       &da.dashp_mat, &m.mdashp_table.mdashp_no, m.mdashp, &t.dashp, " IN DASHP ELEMENT NO. ",
       true},
      {"$ njona", joint, m.njona, &ja.jointa_no,
       four(ja.jointa_n1, ja.jointa_n2, ja.jointa_n3, ja.jointa_n4), &ja.jointa_mat,
       &m.mjonta_table.mjonta_no, m.mjonta, &t.jointa, " IN JOINTA ELEMENT NO. ", true},
      {"$ njonb", joint, m.njonb, &jb.jointb_no,
       four(jb.jointb_n1, jb.jointb_n2, jb.jointb_n3, jb.jointb_n4), &jb.jointb_mat,
       &m.mjontb_table.mjontb_no, m.mjontb, &t.jointb, " IN JOINTB ELEMENT NO. ", true},
      {"$ mdlm", Shape::Quad, m.mdlm, &vo.void_no,
       four(vo.void_n1, vo.void_n2, vo.void_n3, vo.void_n4), nullptr, nullptr, 0, &t.void_, "",
       true},
  };
  const Family solid3d{"$ nsolel3",
                       Shape::Hexa,
                       m.nsolel3,
                       &s3.solid3d_no,
                       {&s3.solid3d_n1, &s3.solid3d_n2, &s3.solid3d_n3, &s3.solid3d_n4,
                        &s3.solid3d_n5, &s3.solid3d_n6, &s3.solid3d_n7, &s3.solid3d_n8},
                       &s3.solid3d_mat,
                       &m.msolid3d_table.msolid3d_no,
                       m.msolid3,
                       &t.solid3d,
                       " IN SOLID ELEMENT NO. ",
                       false};
  const Family beam3d{"$ nbeael",
                      Shape::Beam,
                      m.nbeael3,
                      &b3.beam3d_no,
                      two(b3.beam3d_n1, b3.beam3d_n2),
                      &b3.beam3d_mat,
                      &m.mbeam3d_table.mbeam3d_no,
                      m.mbeam3,
                      &t.beam3d,
                      " IN BEAM ELEMENT NO. ",
                      true};
  const Family shell3d{"$ nstsel",
                       Shape::Plate,
                       m.nstsel3,
                       &h3.shell3d_no,
                       four(h3.shell3d_n1, h3.shell3d_n2, h3.shell3d_n3, h3.shell3d_n4),
                       &h3.shell3d_mat,
                       &m.mshell3d_table.mshell3d_no,
                       m.mshell3,
                       &t.shell3d,
                       " IN SHELL ELEMENT NO. ",
                       true};

  for (const Family& f : plane) {
    // Only the small field shows a spring's card numbers in its comment.
    const bool spring_comment = !large && f.renum == &t.spring;
    if (int st = write_family(out, f, spring_comment); st != 0 || !out.ok()) return st;
  }
  close_main_outline();
  const Family* three_d[] = {&solid3d, large ? &beam3d : &shell3d, large ? &shell3d : &beam3d};
  for (const Family* f : three_d)
    if (int st = write_family(out, *f, false); st != 0 || !out.ok()) return st;

  if (ctx.free_field)
    if (int st = write_free_field_layer_elements(out); st != 0 || !out.ok()) return st;

  flag_outline_nodes();
  return 0;
}

}  // namespace rada
