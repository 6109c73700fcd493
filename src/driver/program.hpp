// The start and end of a run and the road of each conversion.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "services/road_services.hpp"
#include "services/unit_numbers.hpp"

namespace rada {

// The whole run, which it ends (io::end_run) with exit status 0 when the
// dialogue and the road succeeded, 1 otherwise.
[[noreturn]] void conv_main(int argc, char** argv);

void run_deck_to_nastran(const std::string& file_input, std::int32_t opt_free_field,
                         std::int32_t opt_field_format, std::int32_t& ierr);
void run_results_to_neutral(std::int32_t opt_conversion, std::int32_t opt_free_field,
                            std::int32_t& ierr);
void run_nastran_to_deck(const std::string& file_input, std::int32_t opt_free_field,
                         std::int32_t opt_coord_system, std::int32_t opt_tmp_deck,
                         std::int32_t& ierr);
void read_deck_if_mode1(std::string_view deck_name, std::string_view stream_name,
                        std::string_view request_name, std::int32_t& deck_binary,
                        std::int32_t& card_echo, std::int32_t& ierr);
// Drops the free-field sides that the free-field answer leaves out (1: the
// right, 2: the left, 10: both) before anything reads their tables, and
// refuses (2700, once per layer card) a side it keeps that has fewer layer
// records than its FFCTRL layers.
void keep_exported_free_field(std::int32_t opt_free_field, std::int32_t& ierr);
void open_nastran_output(std::int32_t& ierr);
void open_neutral_files(std::string_view base_name, std::int32_t& ierr);
void close_output_unit(std::int32_t& ierr);

// Sets the processor to flush denormal results to zero and read denormal
// operands as zero.
void set_flush_to_zero();

}  // namespace rada
