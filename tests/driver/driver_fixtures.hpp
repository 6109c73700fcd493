// What the driver tests run the converter on: the decks of the other
// tests' fixtures, the small model's NODE card moved into an external card
// file (text or binary), and the bulk data that conversion 1 reads.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../support/binary_bytes.hpp"
#include "../support/program_runner.hpp"

namespace rada::test {

inline const std::filesystem::path kTests = TESTS_DIR;
inline const std::string kFullModel = (kTests / "nastran_export/fixtures/full_model.txt").string();
inline const std::string kOldModel = (kTests / "fixed_deck/fixtures/old_model.txt").string();
inline const std::string kSmallModel = (kTests / "dxf/fixtures/small_model.txt").string();

// The seven nodes of the small model, as its NODE card gives them.
inline constexpr double kSmallModelNodes[7][2] = {{0, 0},    {10, 0},   {20, 0}, {0, -10},
                                                  {10, -10}, {20, -10}, {10, 5}};

inline std::string node_lines() {
  std::string lines = "NODE           7\r\n";
  for (const auto& node : kSmallModelNodes) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%8d%16.1f%16.1f%8d%8d\r\n", int(&node - kSmallModelNodes) + 1,
                  node[0], node[1], 0, 0);
    lines += buf;
  }
  return lines;
}

inline std::string binary_node_card() {
  std::string bytes = record("NODE    " + le32(7));
  for (const auto& node : kSmallModelNodes)
    bytes += record(le32(std::int32_t(&node - kSmallModelNodes) + 1) + f64(node[0]) + f64(node[1]) +
                    le32(0) + le32(0));
  return bytes;
}

// The small model with its NODE card in the external card file `file`
// (form 1: a binary card file).
inline std::string deck_with_external_nodes(const std::string& file, int form) {
  std::string deck = read_whole_file(kSmallModel);
  const std::size_t from = deck.find("NODE ");
  const std::size_t to = deck.find("MSOLID");
  char header[100];
  std::snprintf(header, sizeof header, "%-8s%8d%16s%-56s%8d\n", "NODE", 0, "", file.c_str(), form);
  return deck.replace(from, to - from, header);
}

// Writes as `name` the bulk data that `converter` makes of the full model
// with conversion 0 in the field width `field` ("0" large, "1" small), and
// nothing else.
inline void make_bulk_data(const std::string& converter, const std::string& name,
                           const std::string& field = "0") {
  std::filesystem::copy_file(kFullModel, "full.txt");
  ASSERT_EQ(run_program(converter, "0\nfull.txt\n0\n" + field + "\n").exit_status, 0);
  for (const char* f : {"full.txt", "full.neu", "geometry.neu", "rada_ra2ri6_vor.lst"})
    std::filesystem::remove(f);
  std::filesystem::rename("full.nas", name);
}

}  // namespace rada::test
