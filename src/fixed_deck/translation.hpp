// The state of one translation of an old fixed-column deck: the deck's
// lines, the switches of its option lines, the values its control cards keep
// for later sections, the work tables, and the file the records go to.
//
// Every section reads its cards from `deck`, decodes each by a fixed-column
// layout and writes its records at once; a card that does not fit its layout
// is refused with 1001 and the card image, and the translation ends.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "fixed_deck/deck_lines.hpp"
#include "io/layout.hpp"
#include "io/record_io.hpp"
#include "services/helpers.hpp"
#include "services/unit_numbers.hpp"

namespace rada {

// Thresholds below which a default replaces a value: the single-precision
// constants, widened.
constexpr double kBelow4 = double(1.0e-4f);
constexpr double kBelow8 = double(1.0e-8f);

// One switch per option line before the CONTROL card; all 0 without them.
struct TranslatorOptions {
  std::int32_t mat_i5 = 0;  // material numbers in columns 1-5
  std::int32_t mat_i4 = 0;  // material numbers in columns 1-4
  std::int32_t m_xyin = 0;  // node cards with two masses
  std::int32_t k_cons = 0;  // the K-CONS flag of solid and free-field materials
  std::int32_t zq2djb = 0;
  std::int32_t zq2dsh = 0;
  std::int32_t curv50 = 0;
  std::int32_t indhlf = 0;  // the RDMBASE value
  std::int32_t istep1 = 0;  // the ninth OPCTRL value
  std::int32_t pro_i5 = 0;  // element kind codes in columns 26-30
  std::int32_t debug = 0;
  std::int32_t oldbin = 0;  // 0, 1, or 2 for "-B"
};

// What the CONTROL, MODE and control cards keep for later sections.
struct ControlValues {
  std::string control_col36 = std::string(5, ' ');  // CONTROL columns 36-40
  std::string control_col33 = std::string(3, ' ');  // CONTROL columns 33-35
  std::int32_t mode_value = 0;                      // MODE card: the last PROPCTRL value
  double mode_ratio = 0.0;                          // MODE card, with ZQ2DJB

  std::string type_word = std::string(8, ' ');
  std::array<double, 7> unit_scale{};
  double density_divisor = 0.0;
  std::array<std::int32_t, 16> section_counts{};
  std::int32_t deck_node_count = 0;
  std::array<std::int32_t, 3> list_lengths{};  // left, right, base
  std::int32_t property_value_count = 0;
  std::int32_t property_entry_count = 0;
  double masctrl_r1 = 0.0, masctrl_r2 = 0.0;
  std::array<std::int32_t, 3> ff_layer_counts{};  // shared, left, right
  std::int32_t inpwv_p = 0, inpwv_q = 0;
  double inpwv_t = 0.0, inpwv_u = 0.0;
  std::string inpwv_cards[2];  // the two INPWV card images, for the input points
  std::int32_t opctrl_value_count = 0;
  std::array<std::int32_t, 12> ff_request_counts{};
  std::array<std::int32_t, 6> request_counts{};
  std::int32_t element_count_sum = 0;

  // Field k (from 1) of the counts card.
  std::int32_t count(int k) const { return section_counts[std::size_t(k - 1)]; }
  // Factor k (from 1) of the unit code.
  double scale(int k) const { return unit_scale[std::size_t(k - 1)]; }
};

// One card of the material table, its values in the common form.
struct OldMaterial {
  std::int32_t no = 0;
  std::int32_t form = 0;
  std::array<double, 8> value{};
};

// One card of the element table (with its continuation card).
struct OldElement {
  std::int32_t no = 0;
  std::array<std::int32_t, 4> node{};
  std::int32_t msbq3 = 0;
  std::int32_t kind = 0;
  std::array<double, 8> real{};
  std::array<std::int32_t, 2> extra{};
};

// The node table, one entry per position (generated nodes included).
struct OldNodeTable {
  std::vector<std::int32_t> no;
  std::vector<double> x, z;
  std::vector<double> mass1, mass2;
  std::vector<std::int32_t> fix;
  std::vector<std::int32_t> rotmass;  // 1: mass1 is a rotational inertia
  FirstIndex index;                   // position (from 1) of a node number

  std::size_t size() const { return no.size(); }
  // The 0-based position of node `number`, or -1 when the table has none.
  std::int64_t find(std::int32_t number) const {
    std::int32_t p = index.find(number);
    return p > 0 ? p - 1 : -1;
  }
};

// The material types, in the order of their blocks in the card stream.
enum MaterialType : int {
  kSolidMaterial,
  kBeamMaterial,
  kSpringMaterial,
  kWaterMaterial,
  kWaterbMaterial,
  kShellMaterial,
  kJointaMaterial,
  kJointbMaterial,
  kMaterialTypes
};

// One entry of a STRE section: the element or layer number and its seven
// one-digit flags.
struct StressEntry {
  std::int32_t number = 0;
  std::array<std::int32_t, 6> flags{};  // columns 10-15
  std::int32_t col18 = 0;
};

struct Translation {
  std::string deck_name;  // as the user typed it, for the messages
  OldDeckLines deck;
  TranslatorOptions opt;
  ControlValues ctl;
  int work_unit = kUnitCardStream;
  std::int32_t ierr = 0;

  // A failure that lets the model's records be completed first; it ends
  // the translation before the free field.
  std::int32_t late_ierr = 0;

  std::vector<OldMaterial> materials;
  std::vector<OldElement> elements;
  std::vector<std::array<std::int32_t, 6>> voids;
  std::vector<std::int32_t> property_numbers;  // signed, in line order
  OldNodeTable nodes;
  std::vector<std::int32_t> input_points;  // node numbers of codes 200-202
  // Per material type, the material of each element of that type in order.
  std::array<std::vector<std::int32_t>, kMaterialTypes> material_lists;
  std::int32_t boundq3_flag = 0;
  // Nodes 2 and 4 of each rotational spring, with the spring's number.
  std::vector<std::array<std::int32_t, 2>> rotational_spring_nodes;
  // The model's stress requests, read before the element kinds are known.
  std::vector<StressEntry> model_stress;
  bool model_stress_read = false;

  // Writes one record to the work file. The card stream, the request file
  // and the material scratch file are the deck's working copies in the
  // temporary directory: a write one of them refuses is reported naming the
  // deck and becomes the status (false returned), and the translation ends.
  [[nodiscard]] bool put(io::OutItems items) {
    return copy_step_done(io::write_binary(work_unit, items));
  }
  [[nodiscard]] bool put(std::initializer_list<io::OutItem> items) {
    return put(io::OutItems(items.begin(), items.size()));
  }
  // Writes one record to the request file.
  [[nodiscard]] bool put_request(std::initializer_list<io::OutItem> items) {
    return copy_step_done(
        io::write_binary(kUnitOldRequests, io::OutItems(items.begin(), items.size())));
  }
  // Whether a step in making a working copy (its open, a write, a flush, its
  // rewind before it is read back) succeeded; when it did not, reports it
  // and makes its status the translation's.
  [[nodiscard]] bool copy_step_done(int status);
  // A working copy read back that fails: reported naming the deck, the
  // status becomes the translation's.
  void unreadable_copy(int status);

  // Reports `number` with `text`, or with the line `items` make through
  // `layout`, and makes it the status of the translation.
  void refuse(std::int32_t number, std::string_view text);
  void refuse(std::int32_t number, const io::Layout& layout,
              std::initializer_list<io::OutItem> items);

  // Decodes `card` by `layout`; a card that does not fit is refused with 1001
  // and the card as its text. Returns whether it fitted.
  bool decode(std::string_view card, const io::Layout& layout, io::InItems items);
  bool decode(std::string_view card, const io::Layout& layout,
              std::initializer_list<io::InItem> items) {
    return decode(card, layout, io::InItems(items.begin(), items.size()));
  }
  // The next line of the deck (a read without a status), decoded.
  bool read_card(const io::Layout& layout, io::InItems items,
                 std::size_t width = OldDeckLines::kCardWidth) {
    return decode(deck.next(width), layout, items);
  }
  bool read_card(const io::Layout& layout, std::initializer_list<io::InItem> items,
                 std::size_t width = OldDeckLines::kCardWidth) {
    return read_card(layout, io::InItems(items.begin(), items.size()), width);
  }
};

}  // namespace rada
