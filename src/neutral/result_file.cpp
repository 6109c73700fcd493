/*
 * Indexes a result file in one pass, then serves tags, header fields, leading counts and data
 * records from that index. index() must run first, because every other call reads the offsets,
 * lengths and first 32 bytes it stored rather than the file, and read() seeks straight to a stored
 * offset.
 */
#include "neutral/result_file.hpp"

#include <algorithm>
#include <cstring>

#include "services/road_services.hpp"

namespace rada::neutral {

namespace {

// memcpy allows any alignment; the bytes are taken in the machine's own byte order.
std::int32_t int_at(const char* p) {
  std::int32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

}  // namespace

int ResultFile::index(int unit) {
  unit_ = unit;
  name_ = io::unit_file_name(unit);
  records_.clear();
  // If the rewind fails, the index stays empty and 0 is returned with no report.
  if (io::rewind(unit) != io::kOk) return 0;
  std::string head;
  std::int32_t refusal = 0;
  for (;;) {
    // r{} zeroes head, so the bytes past the end of a record shorter than 32 bytes read as zeros.
    Record r{};
    if (io::tell(unit, r.offset) != io::kOk) break;
    // Any status but kOk ends the walk; only a refused read gives a nonzero return.
    if (const int st = io::skim_binary(unit, kHeadBytes, head, r.length); st != io::kOk) {
      refusal = report_if_refused(unit, st);
      break;
    }
    std::copy(head.begin(), head.end(), r.head.begin());
    records_.push_back(r);
  }
  (void)io::rewind(unit);  // a unit without a file has nothing to rewind
  return refusal;
}

bool ResultFile::tagged(std::size_t r, std::string_view tag) const {
  return readable(r) && std::string_view(records_[r].head.data(), 4) == tag;
}

std::optional<ResultHeader> ResultFile::header(std::size_t r, std::string_view tag,
                                               std::size_t bytes) const {
  if (!tagged(r, tag) || std::size_t(records_[r].length) < bytes) return std::nullopt;
  const char* p = records_[r].head.data();
  ResultHeader h;
  h.kind = int_at(p + 4);
  h.sub_type = int_at(p + 8);
  // For example, a "SNAP" request of 32 bytes also fills the step (bytes 12..15) and the time
  // (16..23); a 16-byte "MAXR" request leaves them 0.
  if (bytes >= 24) {
    h.step = int_at(p + 12);
    std::memcpy(&h.time, p + 16, 8);
  }
  return h;
}

std::optional<std::int32_t> ResultFile::leading_int(std::size_t r) const {
  if (!readable(r)) return std::nullopt;
  return int_at(records_[r].head.data());
}

int ResultFile::read(std::size_t r, io::InItems items) const {
  if (r >= records_.size()) return io::kEndOfFile;
  if (int st = io::seek(unit_, records_[r].offset, std::int64_t(r)); st != io::kOk) return st;
  return io::read_binary(unit_, items);
}

}  // namespace rada::neutral
