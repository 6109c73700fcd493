// The start and end of a run and the road of each conversion.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "driver/unit_numbers.hpp"

namespace rada {


// The whole run; returns the exit status: 0 when the dialogue and the road
// succeeded, 1 otherwise.
int conv_main(int argc, char** argv);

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
void open_nastran_output(std::int32_t& ierr);
void open_neutral_files(std::string_view base_name, std::int32_t& ierr);
void close_output_unit(std::int32_t& ierr);

// `file_work` without its last "." and what follows (all of it when it has
// no "."), as a 512-character text.
std::string base_name_of(std::string_view file_work);

// The common beginning of every section of the list file on `unit`: an
// empty line first when `leading_empty_line`, the title, the version line,
// one "INPUT FILE NAME : " line per input and an empty line.
int write_list_heading(int unit, std::string_view title, std::span<const std::string_view> inputs,
                       bool leading_empty_line);

// Opens an output file for text writing (file_control kind 7) unless it is
// one of the run's input files, which would be destroyed; a refused or
// failed open is reported as message 15002 naming the file.
void open_output_file(std::string_view name, int unit, std::int32_t& ierr);

// Message numbers of failed file operations: an open, a close, and a write
// (which the catalogue does not name: it prints as an unknown number with
// the file-error line after it).
constexpr std::int32_t kOpenFailureMessage = 15002;
constexpr std::int32_t kCloseFailureMessage = 15003;
constexpr std::int32_t kWriteFailureMessage = 15010;

// The file-error line of a failed open or close, reported as `number`.
void report_file_error(std::int32_t number, std::string_view name, std::int32_t status);

// Sets the processor to flush denormal results to zero and read denormal
// operands as zero.
void set_flush_to_zero();

}  // namespace rada
