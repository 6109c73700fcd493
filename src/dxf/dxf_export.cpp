#include "dxf/dxf_export.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "deck/deck_model.hpp"
#include "dxf/annotations.hpp"
#include "dxf/drawing_geometry.hpp"
#include "dxf/drawing_passes.hpp"
#include "dxf/drawing_run.hpp"
#include "dxf/dxf_blocks.hpp"
#include "dxf/dxf_tables.hpp"
#include "dxf/outline_entities.hpp"
#include "io/blanks.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "services/road_services.hpp"

namespace rada {

namespace dxf {

OutputNames output_names(std::string_view file_dxf_input) {
  const std::string_view name = io::trimmed_right(file_dxf_input);
  // Only the file name's own "." counts: a "." in a directory ("./m") must
  // not cut the name there.
  const std::size_t slash = name.find_last_of("/\\");
  const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = name.find('.', start);
  const std::string stem(dot == std::string_view::npos ? name : name.substr(0, dot));
  return {stem + ".dxf", stem + ".lst", stem + ".err", stem + "_col.txt"};
}

namespace {

using io::Layout;

constexpr int kUnitInput = 1;
constexpr int kUnitDrawing = 2;  // the drawing, then each side file in turn
constexpr int kUnitColourTable = 3;
constexpr int kUnitAutomaticColours = 5000;

const Layout kLine("(A)");
const Layout kVersion("('VER:',F3.1,' UPDATE:',A)");

// The number of material identifiers the drawing input can carry: the
// model's material and element counts as the export numbers them, with the
// free-field materials and the one RIGID property the export adds.
std::int32_t group_capacity_of(const DeckModel& m) {
  const std::int32_t counts[] = {m.mdlm,    m.msolid,
                                 m.mbeam,   m.msprg,
                                 m.mwter,   m.mwterb,
                                 m.mshell,  m.mjonta,
                                 m.mjontb,  m.mmatx,
                                 m.mdashp,  m.msolid3,
                                 m.nsolel3, m.mshell3,
                                 m.nstsel3, m.mbeam3,
                                 m.nbeael3, m.msprg2,
                                 m.nsprel2, m.mfflmt,
                                 m.mffrmt,  m.nrigel != 0 ? 1 : 0};
  std::int64_t sum = 0;
  for (std::int32_t c : counts) sum += std::max(c, 0);
  return std::int32_t(std::min<std::int64_t>(sum, INT32_MAX));
}

void say(std::string_view text) { io::require(io::write(io::kConsoleOut, kLine, {text})); }

void open_for_writing(const std::string& name) {
  int ierr = 0;
  io::file_control(name, kUnitDrawing, 7, ierr);
  io::require(io::note_failure(ierr, kUnitDrawing, name));
}

// What the unit still holds goes to disk first, so that a refused write is
// told as one, naming the file.
void close_unit(int unit) {
  io::require(io::flush(unit));
  io::require(io::close_file(unit));
}

void write_version(int unit) { io::require(io::write(unit, kVersion, {2.1f, "2020.02.20"})); }

AbortCause cause_of(InputError e) {
  switch (e) {
    case InputError::Read:
      return AbortCause::Read;
    case InputError::NodeNumber:
      return AbortCause::NodeNumber;
    case InputError::ElementNumber:
      return AbortCause::ElementNumber;
    default:
      return AbortCause::MaterialNumber;
  }
}

// The error file of an abort. The card errors name the card before the
// offending one ("FIRST ..." when there is none).
struct CardErrorText {
  AbortCause cause;
  std::string_view heading, first, next;
};

constexpr CardErrorText kCardErrors[] = {
    {AbortCause::NodeNumber, "ERROR :   NODE NUMBER HAVE AN INCORRECT VALUE", "FIRST NODE NUMBER",
     "('NEXT NODE NUMBER OF ',I10)"},
    {AbortCause::ElementNumber, "ERROR :   ELEMENT NUMBER HAVE AN INCORRECT VALUE",
     "FIRST ELEMENT NUMBER", "('NEXT ELEMENT NUMBER OF ',I10)"},
    {AbortCause::MaterialNumber, "ERROR :   MATERIAL NUMBER HAVE AN INCORRECT VALUE",
     "FIRST ELEMENT NUMBER", "('NEXT MATERIAL NUMBER OF ELEMENT NUMBER:',I10)"},
};

// The line of the error file that names a file that could not be read, and
// where.
std::string unreadable_file_line(const UnreadableFile& f) {
  return "FILE NAME = " + f.name + f.place;
}

void write_abort(const OutputNames& names, const Unfinished& why, const DrawingInput& input) {
  const AbortCause cause = why.cause;
  open_for_writing(names.err);
  write_version(kUnitDrawing);
  const int u = kUnitDrawing;
  switch (cause) {
    case AbortCause::Read:
      io::require(io::write(
          u, Layout("(A/'DATA:',A/A)"),
          {"ERROR : DATA READ ERROR", input.input_line, unreadable_file_line(why.unreadable)}));
      break;
    case AbortCause::ColourTableRead:
      io::require(io::write(
          u, Layout("(A/A)"),
          {"ERROR :   THE COLOUR TABLE CANNOT BE READ", unreadable_file_line(why.unreadable)}));
      break;
    case AbortCause::NoCoordinates:
      io::require(io::write(u, Layout("(A/'NODE NUMBER 1:',I10/'NODE NUMBER 2:',I10/A)"),
                            {"ERROR :   NO COORDINATES CORRESPONDING TO NODE NUMBER",
                             why.missing.first, why.missing.second, "EITHER OR BOTH"}));
      break;
    case AbortCause::Scale:
      io::require(io::write(u, Layout("(A/A)"),
                            {"ERROR :   NO DRAWING SCALE FROM THE BOTTOM BOUNDARY NODES",
                             "THE LIST NEEDS TWO OR MORE NODES WITH COORDINATES, AT DIFFERENT X"}));
      break;
    case AbortCause::ScaleNotFinite:
      io::require(io::write(u, Layout("(A/A)"),
                            {"ERROR :   NO DRAWING SCALE FROM THE BOTTOM BOUNDARY NODES",
                             "A SIZE OF THE MODEL IS NOT A FINITE NUMBER"}));
      break;
    case AbortCause::RulersTooLong:
      io::require(io::write(u, Layout("(A/A,I0,A)"),
                            {"ERROR :   THE MODEL IS TOO LARGE FOR THE RULERS OF THE DRAWING",
                             "A RULER WOULD NEED MORE THAN ", std::int32_t(kMostRulerTicks),
                             " TICKS"}));
      break;
    case AbortCause::ValueNotFinite:
      io::require(
          io::write(u, Layout("(A/'ENTITY: ',A)"),
                    {"ERROR :   A VALUE OF THE DRAWING IS NOT A FINITE NUMBER", why.entity}));
      break;
    case AbortCause::PassesDiffer:
      io::require(io::write(
          u, Layout("(A/'FILE NAME = ',A)"),
          {"ERROR :   INTERNAL ERROR: THE DRAWING WAS NOT WRITTEN AS IT WAS COUNTED", names.dxf}));
      break;
    default:
      for (const CardErrorText& t : kCardErrors) {
        if (t.cause != cause) continue;
        io::require(io::write(u, kLine, {t.heading}));
        if (input.previous_count == 0)
          io::require(io::write(u, kLine, {t.first}));
        else
          io::require(io::write(u, Layout::cached(t.next), {input.previous_id}));
      }
      break;
  }
  close_unit(kUnitDrawing);
  say("***ABORT***");
}

void write_list_file(const std::string& name, const DrawingRun& run) {
  open_for_writing(name);
  const int u = kUnitDrawing;
  write_version(u);
  static const Layout kCount("(A15,I6)");
  io::require(io::write(u, kCount, {"NODE NUMBER:", run.input.nodes.count()}));
  io::require(io::write(u, kCount, {"ELEMENT NUMBER:", run.input.elements.count()}));
  if (!run.unlabelled_elements.empty()) {
    io::require(io::write_free(u, {"NOT DISPLAYED ELEMENT NUMBER"}));
    for (std::int32_t id : run.unlabelled_elements)
      io::require(io::write_free(u, {"ELEMENT NUMBER:", id}));
  }
  if (run.groups.overflowed) {
    static constexpr std::string_view kWarning[] = {
        "", "* WARNING: TOTAL NUMBER OF MATERIAL TYPE IS GREATER THAN 1000.",
        "           CREATE DATA ON THE ASSUMPTION THAT ALL TYPES OF MATERIAL ARE THE SAME."};
    for (std::string_view line : kWarning) {
      io::require(io::write(u, kLine, {line}));
      say(line);
    }
  }
  close_unit(u);
}

void write_clockwise_report(const std::string& name, const DrawingRun& run) {
  open_for_writing(name);
  const int u = kUnitDrawing;
  write_version(u);
  io::require(io::write(u, kLine, {"ERROR : COORDINATE OF NODE IS SET CLOCKWISE"}));
  io::require(io::write(
      u, Layout("(5A15)"),
      {"ELEMENT_NUMBER", "NODE_NUMBER_1", "NODE_NUMBER_2", "NODE_NUMBER_3", "NODE_NUMBER_4"}));
  static const Layout kRow("(5I15)");
  const DrawingElementTable& el = run.input.elements;
  for (std::int32_t e : run.clockwise_elements) {
    const auto k = std::size_t(e);
    io::require(io::write(u, kRow,
                          {el.drawing_elem_id[k], el.drawing_elem_g1[k], el.drawing_elem_g2[k],
                           el.drawing_elem_g3[k], el.drawing_elem_g4[k]}));
  }
  close_unit(u);
}

// Where the layers take their colours from: nowhere, the automatic palette
// (which the colour file shows), or a colour table file. A drawing of more
// materials than it can colour takes none.
enum class ColourSource { None, Automatic, Table };
ColourSource colour_source(std::string_view option, const DrawingRun& run) {
  if (run.groups.group_capacity > 1000 || option == "N" || option == "n") return ColourSource::None;
  if (option == "A" || option == "a") return ColourSource::Automatic;
  return ColourSource::Table;
}

// The colour option: none, the automatic palette, or a colour table file
// (whose first line gives the colour mode in the 2010 dialect). Opening
// that file and reading its mode line are unchecked. Returns the colour
// table file when it could not be read.
std::optional<UnreadableFile> resolve_colours(std::string_view option, const DrawingRun& run,
                                              ColourState& colours) {
  const ColourSource source = colour_source(option, run);
  if (source == ColourSource::None) return std::nullopt;
  if (source == ColourSource::Automatic) {
    colours.automatic = true;
    colours.mode = 1;
    return std::nullopt;
  }
  const std::string name(option);
  const int st = io::open_file(
      name, kUnitColourTable,
      io::OpenSpec{io::Form::Text, io::Access::Read, io::Endian::Little, true, false});
  io::require(io::note_failure(st, kUnitColourTable, name));
  colours.mode = 0;
  if (run.sw.dialect == Dialect::R2010) {
    std::string line;
    io::require(read_colour_line(kUnitColourTable, line));
    std::int32_t mode = 0;
    io::require(
        io::note_failure(io::read_text(line, Layout("(I)"), {mode}), kUnitColourTable, name));
    colours.mode = mode == 1 ? 1 : 0;
  }
  std::optional<UnreadableFile> unreadable;
  if (read_colour_table(kUnitColourTable, colours.mode, colours) != io::kOk)
    unreadable = unreadable_file(kUnitColourTable, name);
  close_unit(kUnitColourTable);
  return unreadable;
}

// The drawing and the automatic colour file; what kept the drawing from
// being finished.
std::optional<Unfinished> write_drawing(const OutputNames& names, DrawingRun& run,
                                        DrawingBody body) {
  // The header's $HANDSEED must lie above every handle the drawing takes.
  // The drawing is first gone through without being written, which gives
  // its last handle and finds what would keep it from being finished; its
  // files are begun only then, so that a drawing that cannot be made
  // leaves an earlier one and its colour file as they were.
  std::string colour_records;
  DxfDocument count = DxfDocument::counter(run.sw.dialect);
  if (std::optional<Unfinished> u = body(count, run, colour_records)) return u;

  open_for_writing(names.dxf);
  DxfDocument doc(kUnitDrawing, run.sw.dialect);
  write_header(doc, run.input.elements.count(), count.handle_counter());
  colour_records.clear();
  // What was counted is what is written: a writing pass that stops where
  // the count went on, or that takes other handles than the header gave,
  // is no drawing to keep, however much of it is written.
  if (body(doc, run, colour_records) || doc.handle_counter() != count.handle_counter()) {
    // What it held is given up, so its close's status is not wanted; the
    // removal that follows is, and is the only one.
    (void)io::close_file(kUnitDrawing);
    io::require(io::note_failure(io::delete_file(names.dxf), kUnitDrawing, names.dxf));
    return Unfinished{AbortCause::PassesDiffer};
  }
  close_unit(kUnitDrawing);
  // The colours the drawing shows, once it is made.
  if (run.colours.automatic) {
    int ierr = 0;
    io::file_control(names.colour, kUnitAutomaticColours, 7, ierr);
    io::require(io::note_failure(ierr, kUnitAutomaticColours, names.colour));
    io::require(io::write_text_records(kUnitAutomaticColours, colour_records));
    close_unit(kUnitAutomaticColours);
  }
  return std::nullopt;
}

}  // namespace

// Section by section.
std::optional<Unfinished> write_body(DxfDocument& doc, DrawingRun& run,
                                     std::string& colour_records) {
  write_tables(doc, run, colour_records);
  if (!doc.r12()) write_blocks(doc, run);
  open_entities(doc);
  MissingEdge missing;
  const bool complete = write_outline_entities(doc, run, missing);
  auto refused = [&] {
    return Unfinished{AbortCause::ValueNotFinite, {}, std::string(doc.refused_entity())};
  };
  if (!doc.ok()) return refused();
  if (!complete) return Unfinished{AbortCause::NoCoordinates, missing, {}};
  if (!doc.r12()) {
    write_numbers(doc, run);
    write_boundary_symbols(doc, run);
    write_dimensions(doc, run);
    write_legend(doc, run);
  }
  if (!doc.ok()) return refused();
  close_drawing(doc);
  return std::nullopt;
}

std::int32_t write_drawing_files(const OutputNames& names, DrawingRun& run, DrawingBody body) {
  if (const std::optional<Unfinished> u = write_drawing(names, run, body)) {
    write_abort(names, *u, run.input);
    return 1;
  }
  write_list_file(names.lst, run);
  if (!run.clockwise_elements.empty()) write_clockwise_report(names.err, run);
  say("***NORMAL END***");
  return 0;
}

}  // namespace dxf

std::int32_t write_dxf_drawing(std::int32_t& opt_dxf_dialect, std::string& file_dxf_input,
                               std::int32_t& opt_dxf_info_read, std::int32_t& /*opt_dxf_read_942*/,
                               DxfColourMode& opt_dxf_colour_mode, std::string& opt_dxf_colour,
                               std::int32_t& opt_dxf_rec3, std::int32_t& opt_dxf_rec4) {
  using namespace dxf;
  DrawingRun run;
  run.groups.group_capacity = group_capacity_of(model());
  run.scale = compute_drawing_scale(model());

  if (opt_dxf_dialect != 1) opt_dxf_dialect = 0;
  const std::string input_name(io::trimmed_right(file_dxf_input));
  const int open_status = io::open_file(
      input_name, kUnitInput,
      io::OpenSpec{io::Form::Text, io::Access::Read, io::Endian::Little, true, false});
  io::require(io::note_failure(open_status, kUnitInput, input_name));
  if (opt_dxf_info_read != 1) opt_dxf_info_read = 0;
  if (opt_dxf_dialect == 1) run.sw.dialect = Dialect::R2010;

  const OutputNames names = output_names(file_dxf_input);
  // Every output the drawing may write is checked before anything is
  // written: none may replace an input. The colour file is written only
  // with the automatic colours; without them, a colour table of its name
  // (the colour file of an earlier drawing, edited) is read like any other.
  const std::string_view colour_option = io::trimmed_right(opt_dxf_colour);
  const bool colour_file_written = colour_source(colour_option, run) == ColourSource::Automatic;
  for (const std::string* out : {&names.dxf, &names.lst, &names.err, &names.colour})
    if ((out != &names.colour || colour_file_written) && io::is_guarded_input(*out)) {
      close_unit(kUnitInput);
      report_file_error(kOpenFailureMessage, *out, io::kCannotOverwrite);
      say("***ABORT***");
      return 1;
    }

  if (const std::optional<UnreadableFile> table =
          resolve_colours(colour_option, run, run.colours)) {
    close_unit(kUnitInput);
    write_abort(names, {.cause = AbortCause::ColourTableRead, .unreadable = *table}, run.input);
    return 1;
  }
  opt_dxf_colour_mode.mode = run.colours.mode;

  if (opt_dxf_rec3 != 1) opt_dxf_rec3 = 0;
  if (opt_dxf_dialect == 0 || opt_dxf_rec3 == 0)
    opt_dxf_rec4 = 1;
  else if (opt_dxf_rec4 != 1)
    opt_dxf_rec4 = 0;
  run.sw = {opt_dxf_dialect == 1 ? Dialect::R2010 : Dialect::R12, opt_dxf_rec3, opt_dxf_rec4};

  // The 2010 drawing sizes its symbols, numbers and rulers from the bottom
  // boundary; a deck whose bottom list cannot give a scale is refused
  // before anything is written.
  if (run.sw.dialect == Dialect::R2010) {
    const std::optional<AbortCause> refused =
        !run.scale.usable        ? std::optional(AbortCause::Scale)
        : !run.scale.finite      ? std::optional(AbortCause::ScaleNotFinite)
        : !rulers_fit(run.scale) ? std::optional(AbortCause::RulersTooLong)
                                 : std::nullopt;
    if (refused) {
      close_unit(kUnitInput);
      write_abort(names, {*refused}, run.input);
      return 1;
    }
  }

  read_drawing_input(kUnitInput, input_name, run.input);
  if (run.input.error != InputError::None) {
    close_unit(kUnitInput);
    write_abort(names, {.cause = cause_of(run.input.error), .unreadable = run.input.unreadable},
                run.input);
    return 1;
  }
  close_unit(kUnitInput);

  DrawingNodeTable& nodes = run.input.nodes;
  if (opt_dxf_info_read == 1) std::swap(nodes.drawing_node_x2, nodes.drawing_node_x3);
  run.index = std::make_unique<NodeIndex>(nodes);
  run.clockwise_elements = check_clockwise_elements(nodes, *run.index, run.input.elements);
  group_elements_by_material(run.input.elements, run.groups);
  find_outline_edges(run);

  return write_drawing_files(names, run, write_body);
}

}  // namespace rada
