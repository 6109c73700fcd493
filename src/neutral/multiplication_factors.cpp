#include "neutral/multiplication_factors.hpp"

#include <vector>

#include "io/blanks.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "services/road_services.hpp"
#include "services/unit_numbers.hpp"

namespace rada::neutral {

namespace {

// The factors each line of the file fills, in field order (16 columns each).
constexpr int kFileLines = 12;
constexpr int kRequiredLines = 9;
constexpr std::array<std::array<int, 4>, kFileLines> kLineFactors = {{
    {1, 2, 3, 4},  // node acceleration, velocity, displacement, force
    {5, 13},       // solid stress, strain
    {8, 7},        // beam force, moment
    {11, 15},      // joint B stress, strain
    {12, 16},      // joint A force, displacement
    {10, 14},      // shell stress, strain
    {9},           // water pressure
    {17, 18},      // rigid force, moment
    {26, 27},      // spring force, moment
    {20, 21},      // three-dimensional solid stress, strain
    {22, 23},      // three-dimensional beam force, moment
    {24, 25},      // three-dimensional shell force, moment
}};

struct Listed {
  const char* label;  // 26 characters
  int factor;
};
constexpr Listed kListed[] = {
    {"  NODE   / Acceleration : ", 1},  {"  NODE   / Velocity     : ", 2},
    {"  NODE   / Displacement : ", 3},  {"  NODE   / Force        : ", 4},
    {"  SOLID  / Stress       : ", 5},  {"  SOLID  / Strain       : ", 13},
    {"  BEAM   / Force        : ", 8},  {"  BEAM   / Moment       : ", 7},
    {"  JOINTA / Force        : ", 12}, {"  JOINTA / Displacement : ", 16},
    {"  JOINTB / Stress       : ", 11}, {"  JOINTB / Strain       : ", 15},
    {"  SHELL  / Stress       : ", 10}, {"  SHELL  / Strain       : ", 14},
    {"  WATER  / Pressure     : ", 9},  {"  RIGID  / Force        : ", 17},
    {"  RIGID  / Moment       : ", 18}, {"  SPRING / Force        : ", 26},
    {"  SPRING / Moment       : ", 27}, {"  SOLID3D/ Stress       : ", 20},
    {"  SOLID3D/ Strain       : ", 21}, {"  BEAM3D / Force        : ", 22},
    {"  BEAM3D / Moment       : ", 23}, {"  SHELL3D/ Force        : ", 24},
    {"  SHELL3D/ Moment       : ", 25},
};

// Reads one line of the file into its factors; returns the read's status.
int read_line(const std::array<int, 4>& factors, MultiplicationFactors& f) {
  static const io::Layout kFields("(4F16.0)");
  std::vector<io::InItem> items;
  for (int k : factors)
    if (k != 0) items.emplace_back(f[std::size_t(k)]);
  return io::read(kUnitFactors, kFields, items);
}

}  // namespace

MultiplicationFactors& multiplication_factors() {
  static MultiplicationFactors factors = [] {
    MultiplicationFactors f;
    f.fill(1.0);
    return f;
  }();
  return factors;
}

namespace {

std::string& factors_file() {
  static std::string name;
  return name;
}

}  // namespace

const std::string& multiplication_factors_file() { return factors_file(); }

int read_multiplication_factors(std::string_view name) {
  MultiplicationFactors& f = multiplication_factors();
  f.fill(1.0);
  factors_file().clear();
  if (const int st = open_optional_input(name, kUnitFactors, 6); st != 0) return st;
  if (!io::is_connected(kUnitFactors)) return 0;  // no factors file
  f.fill(0.0);  // a field the file leaves blank reads as 0, which means 1.0
  for (int line = 0; line < kFileLines; ++line) {
    const int st = read_line(kLineFactors[std::size_t(line)], f);
    // A read the system refuses ends the conversion, wherever it falls.
    if (const std::int32_t refusal = report_if_refused(kUnitFactors, st); refusal != 0) {
      (void)io::close_file(kUnitFactors);  // the failure is told already
      return refusal;
    }
    // A file that ends after its ninth line, or within the last three,
    // gives no more factors; anything else it cannot give ends the run.
    if (st == io::kEndOfFile && line >= kRequiredLines) break;
    io::require(st);
  }
  for (double& v : f)
    if (v == 0.0) v = 1.0;
  std::int32_t closed = 0;
  io::file_control("", kUnitFactors, 1, closed);
  if (closed != 0) {
    report_file_error(kCloseFailureMessage, name, closed);
    return closed;
  }
  factors_file() = std::string(io::trimmed_right(name));
  return 0;
}

void list_multiplication_factors(NeutralFile& list) {
  static const io::Layout kLine("(A,1P,E12.5)");
  const MultiplicationFactors& f = multiplication_factors();
  list.record(kLine, {" MULTIPLICATION FACTORS"});
  for (const Listed& l : kListed) list.record(kLine, {l.label, f[std::size_t(l.factor)]});
  list.record(io::Layout("()"), {});
}

}  // namespace rada::neutral
