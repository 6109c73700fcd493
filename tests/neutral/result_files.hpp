// Result files of the analysis program built by hand for the tests: records
// framed by their byte count, the header records of the maxima file
// ("MAXR") and of the snapshot file ("SNAP"), and the data records that
// follow them (a count, the entity numbers, one unused integer per entity,
// the stored reals).
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "../support/binary_bytes.hpp"

namespace rada::test {

inline std::string f32(float v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}

inline std::string maxr_header(std::int32_t kind, std::int32_t sub_type) {
  return record("MAXR" + le32(kind) + le32(sub_type) + le32(0));
}

inline std::string snap_header(std::int32_t kind, std::int32_t sub_type, std::int32_t step,
                               double time) {
  return record("SNAP" + le32(kind) + le32(sub_type) + le32(step) + f64(time) + f64(0.0));
}

// A data record: `count` (the number of entities unless given), the
// entities, a zero per entity, and `reals` as they are stored.
inline std::string data_record(const std::vector<std::int32_t>& entities,
                               const std::vector<float>& reals,
                               std::optional<std::int32_t> count = std::nullopt) {
  std::string body = le32(count.value_or(std::int32_t(entities.size())));
  for (std::int32_t e : entities) body += le32(e);
  for (std::size_t k = 0; k < entities.size(); ++k) body += le32(0);
  for (float r : reals) body += f32(r);
  return record(body);
}

// The stored reals of a maxima record: each value followed by the second
// real of its pair (here always 7, which no output may show).
inline std::vector<float> pairs(const std::vector<float>& values) {
  std::vector<float> out;
  for (float v : values) {
    out.push_back(v);
    out.push_back(7.0f);
  }
  return out;
}

// The six stored pairs of a node motion in the maxima file: X, Y, Z and
// the rotations 0.
inline std::vector<float> motion(float x, float y, float z) {
  return pairs({x, y, z, 0.0f, 0.0f, 0.0f});
}

// The first `n` of a file's records, as the file that ends after them holds
// them.
inline std::string joined(const std::vector<std::string>& records, std::size_t n) {
  std::string all;
  for (std::size_t k = 0; k < n && k < records.size(); ++k) all += records[k];
  return all;
}

// The stored reals of several entities, one after another.
inline std::vector<float> entities(const std::vector<std::vector<float>>& per_entity) {
  std::vector<float> all;
  for (const auto& e : per_entity) all.insert(all.end(), e.begin(), e.end());
  return all;
}

// ---- the free-field result file (".02") -------------------------------------

inline std::string reals(const std::vector<double>& values) {
  std::string s;
  for (double v : values) s += f64(v);
  return s;
}
inline std::string ints(const std::vector<std::int32_t>& values) {
  std::string s;
  for (std::int32_t v : values) s += le32(v);
  return s;
}

// The header: three reals, each beyond 0.999 announcing a block per side.
inline std::string ff_header(double f1, double f2, double f3) {
  return record(reals({f1, f2, f3}));
}
inline std::string ff_side(std::int32_t code, std::int32_t layers) {
  return record(ints({code, layers}));
}
// A first layer record: the layer number, six integers, a real, columns 1-8.
inline std::string ff_first(std::int32_t layer, const std::vector<double>& columns) {
  return record(le32(layer) + ints({0, 0, 0, 0, 0, 0}) + f64(9.0) + reals(columns));
}
// A second layer record: columns 9-13, a real, the four previous values.
inline std::string ff_second(const std::vector<double>& columns,
                             const std::vector<double>& previous) {
  return record(reals(columns) + f64(9.0) + reals(previous));
}

// ---- the equivalent-linear element result file (".06") -------------------------

inline std::string elem_block(std::int32_t kind, std::int32_t elements) {
  return record(ints({kind, elements}));
}
// The first record of an element: its number, eleven integers, columns 1-10.
inline std::string elem_first(std::int32_t number, const std::vector<double>& columns) {
  return record(le32(number) + ints(std::vector<std::int32_t>(11, 0)) + reals(columns));
}
// The second record: two integers and the seven reals r1 to r7.
inline std::string elem_second(const std::vector<double>& r) {
  return record(ints({0, 0}) + reals(r));
}

}  // namespace rada::test
