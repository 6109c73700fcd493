#include "harness.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "deck/deck_model.hpp"
#include "driver/program.hpp"
#include "io/record_io.hpp"
#include "io/units.hpp"
#include "nastran_export/export_tables.hpp"
#include "services/dialogue_state.hpp"

namespace rada::fuzz {

namespace {

namespace fs = std::filesystem;

// The end of a run, carried from the routine that ends it back to run_one.
struct RunEnded {
  int status;
};

[[noreturn]] void throw_run_ended(int status) { throw RunEnded{status}; }

fs::path make_scratch_directory() {
  std::string tmpl = (fs::temp_directory_path() / "rada_fuzz_XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) {
    std::perror("rada fuzz: no scratch directory");
    std::abort();
  }
  // The nameless scratch files of the run go there too.
  ::setenv("TMPDIR", tmpl.c_str(), 1);
  // A reader that asks the console by mistake meets its end at once.
  if (std::freopen("/dev/null", "rb", stdin) == nullptr) std::abort();
  (void)io::set_stop_hook(throw_run_ended);
  return tmpl;
}

void remove_scratch_directory();

const fs::path& scratch_directory() {
  static const fs::path dir = make_scratch_directory();
  // Registered once the path exists, so it is still there when the handler
  // runs. Removed when the fuzzer ends normally; a crash leaves it for study.
  static const int removal = std::atexit(remove_scratch_directory);
  (void)removal;
  return dir;
}

void remove_scratch_directory() {
  std::error_code ec;
  fs::remove_all(scratch_directory(), ec);
}

void empty_directory(const fs::path& dir) {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
}

bool plain_file_name(std::string_view name) {
  if (name.empty() || name.size() > 56 || name == "." || name == "..") return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

// The run of each input happens in the scratch directory, so the paths by
// which the fuzzer writes what it finds must not depend on the current
// directory: a relative -artifact_prefix (or none, which means the
// directory the fuzzer was started in) is made absolute before the fuzzer
// reads its flags.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  const std::string flag = "-artifact_prefix=";
  const fs::path here = fs::current_path();
  bool given = false;
  for (int i = 0; i < *argc; ++i) {
    std::string a = (*argv)[i];
    if (a.starts_with(flag)) {
      given = true;
      std::string prefix = a.substr(flag.size());
      if (!prefix.starts_with('/')) a = flag + (here / prefix).string();
    }
    args.push_back(a);
  }
  if (!given) args.push_back(flag + here.string() + "/");
  for (std::string& a : args) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  *argc = int(args.size());
  *argv = pointers.data();
  return 0;
}

void run_one(const std::function<void()>& body) {
  // The fuzzer's own paths (corpus, artifacts) are relative to the
  // directory it was started in: the run goes there again afterwards.
  const fs::path started_in = fs::current_path();
  fs::current_path(scratch_directory());
  static const DeckModel kFreshModel;
  model() = kFreshModel;
  dialogue() = DialogueState{};
  renumber_table() = RenumberTable{};
  export_node_table() = ExportNodeTable{};
  free_field_column() = FreeFieldColumn{};
  base_line_table() = BaseLineTable{};
  outline_edge_table() = OutlineEdgeTable{};
  try {
    body();
  } catch (const RunEnded&) {
    // The diagnostic has been printed and the units closed, as in a run
    // that ends there.
  }
  io::close_all_units();
  empty_directory(scratch_directory());
  fs::current_path(started_in);
}

void convert_deck(std::string_view deck_name, std::int32_t opt_free_field,
                  std::int32_t opt_field_format) {
  DialogueState& d = dialogue();
  d.file_input = fixed_text(deck_name, 256);
  d.file_deck = d.file_input;
  d.opt_free_field = opt_free_field;
  d.opt_field_format = opt_field_format;
  std::int32_t ierr = 0;
  run_deck_to_nastran(d.file_input, opt_free_field, opt_field_format, ierr);
  if (ierr == 0) run_results_to_neutral(0, opt_free_field, ierr);
  close_output_unit(ierr);
}

void put_parts(std::string_view data, std::string_view first_name) {
  for (const Part& p : split_parts(data, first_name)) put(p.name, p.bytes);
}

void run_converter(std::string_view answers) {
  answer_with(answers);
  char name[] = "rada_ra2ri6_vor";
  char* argv[] = {name, nullptr};
  conv_main(1, argv);
}

const std::string& fixture(std::string_view path) {
  static std::map<std::string, std::string, std::less<>> read;
  auto found = read.find(path);
  if (found != read.end()) return found->second;
  const fs::path full = fs::path(RADA_SOURCE_DIR) / path;
  std::ifstream in(full, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "rada fuzz: cannot read %s\n", full.c_str());
    std::abort();
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return read.emplace(std::string(path), std::move(bytes)).first->second;
}

void convert_results(std::string_view bytes, std::size_t size, std::string_view extension) {
  put("job" + std::string(extension), bytes);
  // The factors file is named but absent: every factor is 1.
  static constexpr std::string_view kAnswers[] = {"4\njob.txt\n1\nfactors.txt\n",
                                                  "2\njob.txt\n1\nfactors.txt\n",
                                                  "3\njob.txt\n2\nfactors.txt\n"};
  const std::size_t road = pick(size, 3);
  if (road != 0) put("job.txt", fixture("fuzz/soil_deck.txt"));
  run_converter(kAnswers[road]);
}

void put(std::string_view name, std::string_view bytes) {
  std::ofstream out{std::string(name), std::ios::binary | std::ios::trunc};
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

void answer_with(std::string_view text) {
  put(".console", text);
  if (std::freopen(".console", "rb", stdin) == nullptr) {
    std::perror("rada fuzz: no console input");
    std::abort();
  }
}

std::vector<Part> split_parts(std::string_view data, std::string_view first_name) {
  std::vector<Part> parts{{std::string(first_name), {}}};
  std::size_t start = 0, at = 0;
  auto close_part = [&](std::size_t end) { parts.back().bytes = data.substr(start, end - start); };
  while (at < data.size()) {
    std::size_t line_end = data.find('\n', at);
    if (line_end == std::string_view::npos) line_end = data.size();
    std::string_view line = data.substr(at, line_end - at);
    std::size_t next = line_end < data.size() ? line_end + 1 : line_end;
    if (line.starts_with("#@")) {
      close_part(at);
      std::string_view name = line.substr(2);
      if (name.ends_with('\r')) name.remove_suffix(1);
      parts.push_back({std::string(name), {}});
      start = next;
    }
    at = next;
  }
  close_part(data.size());
  std::vector<Part> kept;
  for (Part& p : parts) {
    bool repeated = false;
    for (const Part& k : kept) repeated = repeated || k.name == p.name;
    if (!repeated && (kept.empty() || plain_file_name(p.name))) kept.push_back(std::move(p));
  }
  return kept;
}

void ItemList::add(char kind) {
  if (full()) return;
  std::size_t k = in_.size();
  switch (kind) {
    case 'i': in_.emplace_back(i4_[k]); return;
    case 'l': in_.emplace_back(i8_[k]); return;
    case 'f': in_.emplace_back(r4_[k]); return;
    case 'd': in_.emplace_back(r8_[k]); return;
    case 'z': text_[k].assign(80, ' '); break;
    default:
      if (kind < '1' || kind > '9') return;
      text_[k].assign(std::size_t(kind - '0'), ' ');
      break;
  }
  in_.emplace_back(text_[k]);
}

const std::vector<io::OutItem>& ItemList::outputs() {
  out_.clear();
  for (std::size_t k = 0; k < in_.size(); ++k) {
    switch (in_[k].type()) {
      case io::ItemType::Int4: out_.emplace_back(i4_[k]); break;
      case io::ItemType::Int8: out_.emplace_back(i8_[k]); break;
      case io::ItemType::Real4: out_.emplace_back(r4_[k]); break;
      case io::ItemType::Real8: out_.emplace_back(r8_[k]); break;
      case io::ItemType::Text: out_.emplace_back(text_[k]); break;
    }
  }
  return out_;
}

std::string_view take_line(std::string_view& rest) {
  std::size_t end = rest.find('\n');
  std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace rada::fuzz
