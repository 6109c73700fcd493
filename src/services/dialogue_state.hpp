// The answers of the console dialogue and the file names of the run: filled
// by the dialogue and the roads, read by the roads and by the subsystems
// they call. Names are fixed-length texts padded with blanks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rada {

// A blank-padded text of `length` characters holding `value` (cut when
// longer).
std::string fixed_text(std::string_view value, std::size_t length);

struct DxfColourMode {
  std::int32_t mode = 0;
  std::string text = std::string(4, ' ');
};

struct DialogueState {
  std::int32_t opt_conversion = 0;    // 0 deck->NASTRAN, 1 NASTRAN->deck, 2 with results
  std::int32_t opt_tmp_deck = 0;      // 1: the written deck gets ".tmp"
  std::int32_t opt_free_field = 0;    // 0 both, 1 left, 2 right, 10 none
  std::int32_t opt_field_format = 0;  // 0 large field, 1 small field
  std::int32_t opt_coord_system = 0;  // 0 X-Y, 1 X-Z
  std::int32_t opt_dxf = 0;           // 1 after answer 99
  std::int32_t opt_neutral = 0;       // 1 in conversion 2
  std::int32_t opt_3d_mode = 0;       // 2 after the hidden coordinate answer 2
  double opt_plane_y = 0.0;
  std::int32_t opt_neutral_data_no = 0;
  std::int32_t opt_keep_sign = 0;
  std::int32_t opt_results_only = 0;
  std::int32_t opt_ff_id_offset = 0;
  std::int32_t opt_ff_column_offset = 0;
  std::int32_t opt_dxf_dialect = 0;
  std::string opt_dxf_colour = std::string(256, ' ');
  std::int32_t opt_dxf_rec3 = 0;
  std::int32_t opt_dxf_rec4 = 0;
  std::int32_t opt_dxf_info_read = 0;
  std::int32_t opt_dxf_read_942 = 0;
  DxfColourMode opt_dxf_colour_mode;

  std::string file_input = std::string(256, ' ');
  std::string file_deck = std::string(256, ' ');
  std::string file_work = std::string(512, ' ');
  std::string file_base = std::string(512, ' ');
  std::string file_factors = std::string(256, ' ');
  std::string file_dxf_info = std::string(256, ' ');
  std::string file_nastran = std::string(264, ' ');
  std::string file_program = std::string(256, ' ');
  std::int32_t file_program_dir_len = 0;
  std::string file_dxf_input = std::string(256, ' ');
};

// The one dialogue state of the run.
DialogueState& dialogue();

}  // namespace rada
