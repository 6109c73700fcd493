#include "dxf/drawing_input.hpp"

#include <array>

#include "io/record_io.hpp"
#include "services/road_services.hpp"

namespace rada::dxf {

namespace {

using io::Layout;

enum class CardKind { Node, Quad, Triangle, TwoNode };

// One card the drawing reads: its key in columns 1-8, the layout of its
// first line and, for a large-field card that goes on, of its second line
// (columns 1-8 of that line are not looked at). An element card's integers
// fill EID, PID, G1 .. G4 in this order; `first_count` of them come from the
// first line, the others from the second.
struct CardRow {
  std::string_view key;
  CardKind kind;
  const char* first_line;
  int first_count;
  const char* second_line;  // null: the card has one line
};

constexpr CardRow kCards[] = {
    {"GRID    ", CardKind::Node, "(8X,I8,8X,3F8.0)", 0, nullptr},
    {"GRID*   ", CardKind::Node, "(8X,I16,16X,2F16.0)", 0, "(8X,F16.0)"},
    {"CQUAD4  ", CardKind::Quad, "(8X,6I8)", 6, nullptr},
    {"CQUAD4* ", CardKind::Quad, "(8X,4I16)", 4, "(8X,2I16)"},
    {"CTRIA3  ", CardKind::Triangle, "(8X,5I8)", 5, nullptr},
    {"CTRIA3* ", CardKind::Triangle, "(8X,4I16)", 4, "(8X,I16)"},
    {"CROD    ", CardKind::TwoNode, "(8X,4I8)", 4, nullptr},
    {"CBAR    ", CardKind::TwoNode, "(8X,4I8)", 4, nullptr},
    {"CBEAM   ", CardKind::TwoNode, "(8X,4I8)", 4, nullptr},
    {"CVISC   ", CardKind::TwoNode, "(8X,4I8)", 4, nullptr},
    // A large-field two-node card's continuation line is skipped as an
    // unknown line.
    {"CROD*   ", CardKind::TwoNode, "(8X,4I16)", 4, nullptr},
    {"CBAR*   ", CardKind::TwoNode, "(8X,4I16)", 4, nullptr},
    {"CBEAM*  ", CardKind::TwoNode, "(8X,4I16)", 4, nullptr},
    {"CVISC*  ", CardKind::TwoNode, "(8X,4I16)", 4, nullptr},
};

const CardRow* find_card(std::string_view key) {
  for (const CardRow& c : kCards)
    if (c.key == key) return &c;
  return nullptr;
}

class Reader {
 public:
  Reader(int unit, std::string_view name, DrawingInput& in) : unit_(unit), name_(name), in_(in) {}

  void run() {
    static const Layout kLine("(A120)");
    for (;;) {
      const int st = io::read(unit_, kLine, {in_.input_line});
      if (st == io::kEndOfFile) return;
      if (st != io::kOk) {
        in_.error = InputError::Read;
        in_.unreadable = unreadable_file(unit_, name_);
        return;
      }
      const CardRow* card = find_card(std::string_view(in_.input_line).substr(0, 8));
      if (card == nullptr) continue;
      if (card->kind == CardKind::Node ? !node(*card) : !element(*card)) return;
    }
  }

 private:
  // A field read without a status: a failure ends the run naming the input.
  void fields(std::string_view line, const char* layout, io::InItems items) {
    io::require(io::note_failure(io::read_text(line, Layout::cached(layout), items), unit_, name_));
  }

  // The line after a large-field card; the end of the file ends the run.
  std::string continuation() {
    static const Layout kLine("(A120)");
    std::string line(120, ' ');
    io::require(io::read(unit_, kLine, {line}));
    return line;
  }

  bool node(const CardRow& card) {
    std::int32_t id = 0;
    double x1 = 0.0, x2 = 0.0, x3 = 0.0;
    if (card.second_line == nullptr) {
      fields(in_.input_line, card.first_line, std::array<io::InItem, 4>{id, x1, x2, x3});
    } else {
      fields(in_.input_line, card.first_line, std::array<io::InItem, 3>{id, x1, x2});
      fields(continuation(), card.second_line, std::array<io::InItem, 1>{x3});
    }
    DrawingNodeTable& n = in_.nodes;
    n.drawing_node_id.push_back(id);
    n.drawing_node_x1.push_back(x1);
    n.drawing_node_x2.push_back(x2);
    n.drawing_node_x3.push_back(x3);
    if (id <= 0) {
      in_.error = InputError::NodeNumber;
      set_previous(n.drawing_node_id);
      return false;
    }
    return true;
  }

  bool element(const CardRow& card) {
    std::array<std::int32_t, 6> v{};  // EID, PID, G1, G2, G3, G4
    const std::span<std::int32_t> all(v);
    fields(in_.input_line, card.first_line,
           std::array<io::InItem, 1>{all.first(std::size_t(card.first_count))});
    if (card.second_line != nullptr)
      fields(continuation(), card.second_line,
             std::array<io::InItem, 1>{all.subspan(
                 std::size_t(card.first_count), std::size_t(card.kind == CardKind::Quad ? 2 : 1))});
    if (card.kind != CardKind::Quad) v[5] = 0;
    if (card.kind == CardKind::TwoNode) v[4] = 0;
    DrawingElementTable& e = in_.elements;
    e.drawing_elem_id.push_back(v[0]);
    e.drawing_elem_material.push_back(v[1]);
    e.drawing_elem_g1.push_back(v[2]);
    e.drawing_elem_g2.push_back(v[3]);
    e.drawing_elem_g3.push_back(v[4]);
    e.drawing_elem_g4.push_back(v[5]);
    if (v[0] <= 0 || v[1] <= 0) {
      in_.error = v[0] <= 0 ? InputError::ElementNumber : InputError::MaterialNumber;
      set_previous(e.drawing_elem_id);
      return false;
    }
    if (card.kind == CardKind::TwoNode) in_.line_materials.insert(v[1]);
    return true;
  }

  void set_previous(const std::vector<std::int32_t>& ids) {
    in_.previous_count = std::int32_t(ids.size()) - 1;
    in_.previous_id = ids.size() >= 2 ? ids[ids.size() - 2] : 0;
  }

  int unit_;
  std::string name_;
  DrawingInput& in_;
};

}  // namespace

UnreadableFile unreadable_file(int unit, std::string_view name) {
  return {std::string(name), read_failure_place(unit)};
}

void read_drawing_input(int unit, std::string_view name, DrawingInput& input) {
  Reader(unit, name, input).run();
}

NodeIndex::NodeIndex(const DrawingNodeTable& nodes) : next_(nodes.drawing_node_id.size(), -1) {
  first_.reserve(nodes.drawing_node_id.size());
  // From the last row back, so that each identifier ends up at its first
  // row with the later ones chained behind it.
  for (std::size_t r = nodes.drawing_node_id.size(); r-- > 0;) {
    auto [it, fresh] = first_.try_emplace(nodes.drawing_node_id[r], std::int32_t(r));
    if (!fresh) {
      next_[r] = it->second;
      it->second = std::int32_t(r);
    }
  }
}

std::int32_t NodeIndex::first(std::int32_t id) const {
  auto it = first_.find(id);
  return it == first_.end() ? -1 : it->second;
}

}  // namespace rada::dxf
