// Drawing runs in this process: a fresh model store and dialogue state, a
// drawing input written by hand in the scratch directory, the export called
// as the driver calls it, and the console it printed. Also the independent
// reader (ezdxf) that every drawing the tests write is handed to.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../support/scratch_dir.hpp"
#include "deck/deck_model.hpp"
#include "dxf/dxf_export.hpp"
#include "services/dialogue_state.hpp"

namespace rada::test {

// The lines joined with CR LF, each ending with one.
inline std::string crlf(std::initializer_list<std::string_view> lines) {
  std::string s;
  for (std::string_view l : lines) {
    s.append(l);
    s.append("\r\n");
  }
  return s;
}

// Groups of lines, each line ending with CR LF.
inline std::string join(const std::vector<std::vector<std::string>>& parts) {
  std::string s;
  for (const auto& part : parts)
    for (const std::string& line : part) s += line + "\r\n";
  return s;
}

// How often `what` stands in `text`.
inline std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A small-field NASTRAN line: the fields left-justified in 8 columns.
inline std::string card(std::initializer_list<std::string_view> fields) {
  std::string s;
  for (std::string_view f : fields) {
    std::string field(f);
    field.resize(8, ' ');
    s += field;
  }
  return s + "\n";
}

// A large-field NASTRAN line: the key in 8 columns, then the fields
// right-justified in 16 columns each.
inline std::string wide_card(std::string_view key, std::initializer_list<std::string_view> fields) {
  std::string s(key);
  s.resize(8, ' ');
  for (std::string_view f : fields)
    s += std::string(16 - std::min<std::size_t>(f.size(), 16), ' ') + std::string(f);
  return s + "\n";
}

// A drawing input: a rectangle 10 wide and 5 high under the line z = 0 as
// one quadrilateral of material 1 (corners counter-clockwise), and a beam
// of material 2 along its top.
const std::string kRectangle =
    "$ drawn by hand\n" + card({"GRID", "1", "", "0.0", "0.0", "0.0"}) +
    card({"GRID", "2", "", "10.0", "0.0", "0.0"}) + card({"GRID", "3", "", "10.0", "0.0", "-5.0"}) +
    card({"GRID", "4", "", "0.0", "0.0", "-5.0"}) +
    card({"CQUAD4", "11", "1", "4", "3", "2", "1"}) +
    card({"CBEAM", "12", "2", "1", "2", "0.0", "1.0", "0.0"}) + "ENDDATA\n";

// A deck of plane nodes with its three boundary lists (row 1 of the side
// lists), as the drawing takes its scale, rulers and symbols from it.
struct DeckNode {
  std::int32_t no;
  double x, z;
};
inline DeckModel deck_with(const std::vector<DeckNode>& nodes,
                           const std::vector<std::int32_t>& left,
                           const std::vector<std::int32_t>& right,
                           const std::vector<std::int32_t>& base) {
  DeckModel m;
  m.ndpt = std::int32_t(nodes.size());
  for (auto* c : {&m.node_table.node_no, &m.node_table.node_fix, &m.node_table.node_col49})
    c->allocate(m.ndpt);
  m.node_table.node_x.allocate(m.ndpt);
  m.node_table.node_z.allocate(m.ndpt);
  for (std::int32_t i = 1; i <= m.ndpt; ++i) {
    m.node_table.node_no(i) = nodes[std::size_t(i - 1)].no;
    m.node_table.node_x(i) = nodes[std::size_t(i - 1)].x;
    m.node_table.node_z(i) = nodes[std::size_t(i - 1)].z;
  }
  auto fill = [](PairList& list, const std::vector<std::int32_t>& v) {
    list.allocate(std::int32_t(v.size()));
    for (std::size_t k = 0; k < v.size(); ++k) list(1, std::int32_t(k + 1)) = v[k];
  };
  fill(m.bound.bound_left_nodes, left);
  fill(m.bound.bound_right_nodes, right);
  m.bound.bound_base_nodes.allocate(std::int32_t(base.size()));
  for (std::size_t k = 0; k < base.size(); ++k)
    m.bound.bound_base_nodes(std::int32_t(k + 1)) = base[k];
  // Indexed from 1: left, right, base.
  m.bound.bound_node_count = {0, std::int32_t(left.size()), std::int32_t(right.size()),
                              std::int32_t(base.size())};
  return m;
}

// A deck whose 2010 scale has round numbers: a level bottom of eleven
// nodes `first` .. `first` + 10 from x = 0 to x = 120 at z = -40, and a top
// at z = 0 (nodes `first` + 11 at x = 0 and `first` + 12 at x = 120).
// Spacing 12 over 10 segments: raw unit = unit = 12 x 3 / 7200 = 0.005,
// block scale 30, height 40.
inline DeckModel level_bottom_deck(std::int32_t first) {
  std::vector<DeckNode> nodes;
  std::vector<std::int32_t> base;
  for (int k = 0; k < 11; ++k) {
    nodes.push_back({first + k, 12.0 * k, -40.0});
    base.push_back(first + k);
  }
  nodes.push_back({first + 11, 0.0, 0.0});
  nodes.push_back({first + 12, 120.0, 0.0});
  return deck_with(nodes, {}, {}, base);
}

// Whether /usr/bin/python3 has ezdxf (Debian's python3-ezdxf).
inline bool ezdxf_available() {
  static const bool available =
      std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") == 0;
  return available;
}

// What ezdxf finds when it loads and audits the drawings: "" when every one
// loads and audits clean, else its report. `png` (when not empty) receives
// a rendering of the first drawing. Empty optional when ezdxf is missing.
inline std::optional<std::string> ezdxf_findings(const std::string& drawings,
                                                 const std::string& png = "") {
  if (!ezdxf_available()) return std::nullopt;
  const std::string command = "/usr/bin/python3 " AUDIT_SCRIPT " " +
                              (png.empty() ? "" : "--png " + png + " ") + drawings +
                              " > ezdxf.out 2>&1";
  const int status = std::system(command.c_str());
  std::string out = read_whole_file("ezdxf.out");
  std::remove("ezdxf.out");
  if (status != 0) return "ezdxf failed:\n" + out;
  std::string findings;
  for (std::size_t at = 0; at < out.size();) {
    std::size_t end = out.find('\n', at);
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(at, end - at);
    if (line.rfind("LOADED", 0) != 0 && !line.empty()) findings += line + "\n";
    at = end + 1;
  }
  return findings;
}

// Hands a drawing a test wrote to ezdxf when it is installed (the tests of
// the reader itself skip without it; the others still check their bytes).
#define EXPECT_EZDXF_CLEAN(drawing)                              \
  do {                                                           \
    if (auto findings = ::rada::test::ezdxf_findings(drawing)) { \
      EXPECT_EQ(*findings, "") << "ezdxf on " << (drawing);      \
    }                                                            \
  } while (0)

// The switches of a drawing run as the DXF information file gives them.
struct DrawingOptions {
  std::int32_t dialect = 0;
  std::string colour = "N";
  std::int32_t rec3 = 0;
  std::int32_t rec4 = 1;
};

class DrawingRunTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    static const DeckModel kFreshModel;
    static const DialogueState kFreshDialogue;
    model() = kFreshModel;
    dialogue() = kFreshDialogue;
  }

  // Calls the export on the drawing input `input_name` as the driver does
  // after the dialogue; returns the console. The normalised switches are
  // left in `options`, the result in `status`.
  std::string draw(const std::string& input_name, DrawingOptions& options, std::int32_t& status) {
    DialogueState& d = dialogue();
    d.opt_dxf_dialect = options.dialect;
    d.opt_dxf_colour = fixed_text(options.colour, 256);
    d.opt_dxf_rec3 = options.rec3;
    d.opt_dxf_rec4 = options.rec4;
    d.opt_dxf_info_read = 1;
    d.file_dxf_input = fixed_text(input_name, 256);
    std::string console = console_of([&] {
      status = write_dxf_drawing(d.opt_dxf_dialect, d.file_dxf_input, d.opt_dxf_info_read,
                                 d.opt_dxf_read_942, d.opt_dxf_colour_mode, d.opt_dxf_colour,
                                 d.opt_dxf_rec3, d.opt_dxf_rec4);
    });
    options.dialect = d.opt_dxf_dialect;
    options.rec3 = d.opt_dxf_rec3;
    options.rec4 = d.opt_dxf_rec4;
    return console;
  }

  std::string draw(const std::string& input_name, DrawingOptions options = {}) {
    std::int32_t status = 0;
    return draw(input_name, options, status);
  }
};

}  // namespace rada::test
