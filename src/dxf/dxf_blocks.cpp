/*
 * Writes the BLOCKS section: two empty layout blocks, five boundary symbols from fixed text
 * tables, the width and elevation rulers as anonymous blocks *D1 and *D2, and an empty *T1. Every
 * BLOCK, ENDBLK and entity takes the document's next handle, so the order of calls here fixes each
 * handle. Ruler routes computed numbers through the document's general(), so a non-finite value
 * stops the drawing instead of being written. base_ends and rulers_fit also serve callers outside
 * this section.
 */
#include "dxf/dxf_blocks.hpp"

#include <algorithm>
#include <span>
#include <string_view>

#include "io/blanks.hpp"

namespace rada::dxf {

namespace {

using io::Layout;

// An entity of a boundary symbol, in symbol units, its numbers as they are
// written: a LINE from (v0, v1) to (v2, v3), or an ARC about (v0, v1) of
// radius v2 from angle v3 to v4.
struct SymbolEntity {
  bool arc;
  // A LINE uses v[0] to v[3]; an ARC uses all five. The texts are written unchanged, so no
  // rounding enters.
  std::string_view v[5];
};

constexpr SymbolEntity kEtbR[] = {
    {false, {"16000.0", "0.0", "40000.0", "0.0"}},
    {true,
     {"12281.2686923649", "4990.484818951459", "6223.65658327635", "248.497121454574",
      "306.6921652838"}},
    {false, {"10000.0", "-800.0", "6000.0", "800.0"}},
    {false, {"16000.0", "0.0", "13834.81778635457", "-95.10129312519"}},
    {false, {"16000.0", "0.0", "14743.30193831632", "-1910.8940565595"}},
    {true,
     {"3717.695538383211", "-4982.71652618516", "6216.80980056763", "68.4619970304648",
      "126.7272897281"}},
};

constexpr SymbolEntity kEtbL[] = {
    {false, {"-16000.0", "0.0", "-40000.0", "0.0"}},
    {true,
     {"-12281.2686923649", "4990.484818951459", "6223.65658327635", "233.3078347162",
      "291.5028785454"}},
    {false, {"-10000.0", "-800.0", "-6000.0", "800.0"}},
    {false, {"-16000.0", "0.0", "-13834.81778635457", "-95.10129312519"}},
    {false, {"-16000.0", "0.0", "-14743.3019383163", "-1910.8940565595"}},
    {true,
     {"-3717.695538383211", "-4982.71652618516", "6216.80980056763", "53.2727102719",
      "111.5380029695"}},
};

constexpr SymbolEntity kDpR[] = {
    {false, {"0.0", "0.0", "6000.0", "0.0"}},
    {false, {"2400.0", "2000.0", "12000.0", "2000.0"}},
    {false, {"2400.0", "-2000.0", "12000.0", "-2000.0"}},
    {false, {"6000.0", "1600.0", "6000.0", "-1600.0"}},
    {false, {"12000.0", "2000.0", "12000.0", "-2000.0"}},
    {false, {"12000.0", "0.0", "16000.0", "0.0"}},
    {false, {"16000.0", "0.0", "40000.0", "0.0"}},
};

// DP_R mirrored in x.
constexpr SymbolEntity kDpL[] = {
    {false, {"0.0", "0.0", "-6000.0", "0.0"}},
    {false, {"-2400.0", "2000.0", "-12000.0", "2000.0"}},
    {false, {"-2400.0", "-2000.0", "-12000.0", "-2000.0"}},
    {false, {"-6000.0", "1600.0", "-6000.0", "-1600.0"}},
    {false, {"-12000.0", "2000.0", "-12000.0", "-2000.0"}},
    {false, {"-12000.0", "0.0", "-16000.0", "0.0"}},
    {false, {"-16000.0", "0.0", "-40000.0", "0.0"}},
};

constexpr SymbolEntity kDpB[] = {
    {false, {"0.0", "0.0", "0.0", "-4000.0"}},
    {false, {"0.0", "-4000.0", "2000.0", "-4000.0"}},
    {false, {"2000.0", "-2400.0", "2000.0", "-5600.0"}},
    {false, {"800.0", "-2000.0", "4000.0", "-2000.0"}},
    {false, {"4000.0", "-2000.0", "4000.0", "-6000.0"}},
    {false, {"800.0", "-6000.0", "4000.0", "-6000.0"}},
    {false, {"4000.0", "-4000.0", "5200.0", "-4000.0"}},
    {false, {"5200.0", "-4000.0", "5200.0", "-8000.0"}},
    {false, {"3200.0", "-8000.0", "7200.0", "-8000.0"}},
};

struct SymbolBlock {
  std::string_view name;
  std::span<const SymbolEntity> entities;
};

// The table's order is the symbols' order in the file, and so the order of their handles.
constexpr SymbolBlock kSymbols[] = {
    {"ETB_R", kEtbR}, {"ETB_L", kEtbL}, {"DP_R", kDpR}, {"DP_L", kDpL}, {"DP_B", kDpB},
};

void block_end(DxfDocument& doc) {
  const std::string h = doc.next_handle();
  doc.lines({"  0", "ENDBLK", "  5", h, "100", "AcDbEntity", "100", "AcDbBlockEnd"});
}

void plain_block(DxfDocument& doc, std::string_view name) {
  const std::string h = doc.next_handle();
  doc.lines({"  0", "BLOCK", "  5", h, "100", "AcDbEntity", "100", "AcDbBlockBegin", "  2", name});
}

// Flag 70 set to 1 marks the block anonymous in DXF; its base point is the origin and the name is
// repeated under code 3.
void anonymous_block(DxfDocument& doc, std::string_view name) {
  const std::string h = doc.next_handle();
  doc.lines(
      {"  0", "BLOCK", "  5", h,        "100", "AcDbEntity", "  8", "0",   "100", "AcDbBlockBegin",
       "  2", name,    " 70", "     1", " 10", "0.0",        " 20", "0.0", " 30", "0.0",
       "  3", name});
}

void line_entity(DxfDocument& doc, std::string_view layer, std::string_view x1, std::string_view y1,
                 std::string_view x2, std::string_view y2) {
  const std::string h = doc.next_handle();
  doc.lines({"  0", "LINE",     "  5", h,  "100", "AcDbEntity", "  8", layer,
             "100", "AcDbLine", " 10", x1, " 20", y1,           " 30", "0.0",
             " 11", x2,         " 21", y2, " 31", "0.0"});
}

void symbol_entity(DxfDocument& doc, const SymbolEntity& e) {
  if (!e.arc) {
    // Lines and arcs of every symbol go on layer BORDER.
    line_entity(doc, "BORDER", e.v[0], e.v[1], e.v[2], e.v[3]);
    return;
  }
  const std::string h = doc.next_handle();
  doc.lines({"  0", "ARC",        "  5", h,         "100", "AcDbEntity", "  8", "BORDER",
             "100", "AcDbCircle", " 10", e.v[0],    " 20", e.v[1],       " 30", "0.0",
             " 40", e.v[2],       "100", "AcDbArc", " 50", e.v[3],       " 51", e.v[4]});
}

// The label of a ruler value: one decimal, without blanks, then "m".
std::string ruler_label(double v) {
  // F10.1 in ten columns, then blanks trimmed: 12.34 gives "12.3m", -5.0 gives "-5.0m".
  std::string text(10, ' ');
  (void)io::write_text(text, Layout("(F10.1)"), {v});
  return std::string(io::trimmed_around(text)) + "m";
}

class Ruler {
 public:
  // The text height is formatted once, so every label of both rulers shares the block scale passed
  // in.
  Ruler(DxfDocument& doc, double text_height) : doc_(doc), height_(doc.general(text_height)) {}

  void line(double x1, double y1, double x2, double y2) {
    line_entity(doc_, "MEASURE", doc_.general(x1), doc_.general(y1), doc_.general(x2),
                doc_.general(y2));
  }
  void text(double x, double y, std::string_view attachment, const std::string& label) {
    const std::string h = doc_.next_handle();
    // The attachment code is padded to six columns; "2" is top centre and "7" bottom left in
    // MTEXT.
    const std::string a = "     " + std::string(attachment);
    doc_.lines({"  0", "MTEXT",
                "  5", h,
                "100", "AcDbEntity",
                "  8", "MEASURE",
                "100", "AcDbMText",
                " 10", doc_.general(x),
                "20",  doc_.general(y),
                "30",  "0.0",
                " 40", height_,
                " 41", "0.0",
                " 46", "0.0",
                " 71", a,
                " 72", "     1",
                "  1", "\\A1;" + label,
                " 73", "     1",
                " 44", "1.0"});
  }
  void point(double x, double y) {
    const std::string h = doc_.next_handle();
    // Points go on Defpoints, a layer that does not plot.
    doc_.lines({"  0", "POINT", "  5", h, "100", "AcDbEntity", "  8", "Defpoints", "100",
                "AcDbPoint", " 10", doc_.general(x), "20", doc_.general(y), "30", "0.0"});
  }

 private:
  DxfDocument& doc_;
  std::string height_;
};

// Tick step and the count of steps from one major tick to the next.
struct TickStep {
  double step;
  int major_every;
};
TickStep tick_step(double length) {
  // From 100 up, ticks every 50 with every second one major (labels each 100); below, every 10
  // with every fifth major (labels each 50).
  return length >= 100.0 ? TickStep{50.0, 2} : TickStep{10.0, 5};
}

// The width ruler under the bottom: u is the raw drawing unit.
void width_ruler(Ruler& r, const BaseEnds& b, double u) {
  const double xl = b.x_left, zl = b.z_left, xr = b.x_right, zr = b.z_right;
  // Offsets scale with u: extension lines run from 10000u to 54000u below each end, the dimension
  // line sits at 24000u.
  r.line(xl, zl - 10000.0 * u, xl, zl - 54000.0 * u);
  r.line(xr, zr - 10000.0 * u, xr, zr - 54000.0 * u);
  r.line(xl, zl - 24000.0 * u, xr, zr - 24000.0 * u);
  const double w = xr - xl;
  r.text(xl, zl - 54000.0 * u, "2", "0.0m");
  r.text(xr, zr - 54000.0 * u, "2", ruler_label(w));
  const TickStep t = tick_step(w);
  double at = t.step;
  // Ticks stop below w, whose end already has its label. A width of 80 gives ticks at 10 to 70,
  // only 50 major and labelled. Every tick is placed from the left end's z, even when the right
  // end lies at another z.
  for (int k = 1; at < w; ++k, at += t.step) {
    const bool major = k % t.major_every == 0;
    r.line(xl + at, zl - 24000.0 * u, xl + at, zl - (major ? 54000.0 : 39000.0) * u);
    if (major) r.text(xl + at, zl - 54000.0 * u, "2", ruler_label(at));
  }
  r.point(xl, zl - 54000.0 * u);
  r.point(xr, zr - 54000.0 * u);
  r.point(xr, zr - 24000.0 * u);
}

// The elevation ruler left of the model: du is the drawing unit.
void elevation_ruler(Ruler& r, const BaseEnds& b, const DrawingScale& s) {
  const double du = s.drawing_unit;
  // The axis stands 80000 drawing units left of the left end and spans model_height up from the
  // left end's z.
  const double xa = b.x_left - 80000.0 * du, zl = b.z_left, zt = zl + s.model_height;
  const double long_tick = xa + 30000.0 * du, short_tick = xa + 15000.0 * du;
  r.line(xa, zl, xa, zt);
  r.line(xa, zl, long_tick, zl);
  r.line(xa, zt, long_tick, zt);
  r.text(xa, zl, "7", ruler_label(zl));
  r.text(xa, zt, "7", ruler_label(zt));
  // A zero line is added only when neither end label is exactly 0; it is drawn even when 0 lies
  // outside the axis.
  if (zl != 0.0 && zt != 0.0) {
    r.line(xa, 0.0, long_tick, 0.0);
    r.text(xa, 0.0, "7", "0.0m");
  }
  const TickStep t = tick_step(s.model_height);
  double e = t.step;
  // Ticks are multiples of the step counted from 0, not from zl, both up to top_z and down to
  // base_z; the loop ends once neither direction still reaches.
  for (int k = 1;; ++k, e += t.step) {
    const bool up = e <= s.top_z, down = -e >= s.base_z;
    if (!up && !down) break;
    const bool major = k % t.major_every == 0;
    for (const double at : {e, -e}) {
      // A positive tick needs `up`, a negative one `down`; each side stops on its own.
      if (at > 0.0 ? !up : !down) continue;
      r.line(xa, at, major ? long_tick : short_tick, at);
      if (major) r.text(xa, at, "7", ruler_label(at));
    }
    // With the 10 step the loop never passes ±100.
    if (t.step == 10.0 && k == 10) break;
  }
  r.point(long_tick, zl);
  r.point(long_tick, zt);
  r.point(xa, zt);
}

}  // namespace

BaseEnds base_ends(const DeckModel& m) {
  BaseEnds b;
  const DeckNodeLookup lookup(m);
  const Column<std::int32_t>& base = m.bound.bound_base_nodes;
  // The count is capped by the list's length; an empty list or an unknown end node leaves every
  // field 0.
  const std::int32_t n = std::min(m.bound.bound_node_count[3], base.size());
  if (n < 1) return b;
  const std::int32_t r1 = lookup.row(base(1)), rn = lookup.row(base(n));
  if (r1 == 0 || rn == 0) return b;
  b.x_first = m.node_table.node_x(r1);
  b.z_first = m.node_table.node_z(r1);
  b.x_last = m.node_table.node_x(rn);
  b.z_last = m.node_table.node_z(rn);
  // When both ends share one x, the last node is taken as left.
  const bool in_order = b.x_last > b.x_first;
  b.x_left = in_order ? b.x_first : b.x_last;
  b.z_left = in_order ? b.z_first : b.z_last;
  b.x_right = in_order ? b.x_last : b.x_first;
  b.z_right = in_order ? b.z_last : b.z_first;
  return b;
}

bool rulers_fit(const DrawingScale& s) {
  const double width_ticks = s.model_width / tick_step(s.model_width).step;
  // Below 100 the elevation ruler stops after ten steps.
  const TickStep t = tick_step(s.model_height);
  // Above 100 the ticks reach from 0 to the farther of top_z and -base_z: a top of 3e7 at step 50
  // needs 6e5 ticks, more than kMostRulerTicks, so the rulers do not fit.
  const double elevation_ticks = t.step == 10.0 ? 10.0 : std::max(s.top_z, -s.base_z) / t.step;
  return width_ticks <= kMostRulerTicks && elevation_ticks <= kMostRulerTicks;
}

void write_blocks(DxfDocument& doc, const DrawingRun& run) {
  doc.lines({"  0", "SECTION", "  2", "BLOCKS"});
  for (std::string_view name : {"*Model_Space", "*Paper_Space"}) {
    plain_block(doc, name);
    block_end(doc);
  }
  for (const SymbolBlock& s : kSymbols) {
    plain_block(doc, s.name);
    for (const SymbolEntity& e : s.entities) symbol_entity(doc, e);
    block_end(doc);
  }
  const BaseEnds ends = base_ends(model());
  Ruler ruler(doc, run.scale.block_scale);
  anonymous_block(doc, "*D1");
  // The width ruler uses the raw unit, the elevation ruler the floored drawing_unit.
  width_ruler(ruler, ends, run.scale.drawing_unit_raw);
  block_end(doc);
  anonymous_block(doc, "*D2");
  elevation_ruler(ruler, ends, run.scale);
  block_end(doc);
  // The legend's empty block is written only for a group capacity of at most 1000.
  if (run.groups.group_capacity <= 1000) {
    anonymous_block(doc, "*T1");
    block_end(doc);
  }
  doc.lines({"  0", "ENDSEC"});
}

}  // namespace rada::dxf
