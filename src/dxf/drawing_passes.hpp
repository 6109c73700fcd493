// The drawing and its side files once the input is read. The drawing is
// gone through twice by one body: first on a document that writes nothing
// (its last handle goes into the header, and what would keep it from being
// finished is found before a file is begun), then on the drawing file.
// The two passes must agree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dxf/drawing_input.hpp"
#include "dxf/drawing_run.hpp"
#include "dxf/dxf_document.hpp"
#include "dxf/dxf_export.hpp"

namespace rada::dxf {

// Why the run gave up, in the order in which the error file names it.
enum class AbortCause {
  Read,
  ColourTableRead,
  NoCoordinates,
  NodeNumber,
  ElementNumber,
  MaterialNumber,
  Scale,
  ScaleNotFinite,
  RulersTooLong,
  ValueNotFinite,
  // The writing pass did not write what the counting pass counted: it
  // stopped, or took other handles than the header announced. A fault of
  // the program, not of the model.
  PassesDiffer,
};

// Why a drawing could not be finished, and what the abort names.
struct Unfinished {
  AbortCause cause;
  MissingEdge missing = {};        // an outline edge without coordinates
  std::string entity = {};         // the entity of a value that is not finite
  UnreadableFile unreadable = {};  // a file that could not be read
};

// Everything of the drawing after its header, written on `doc`; the
// records of the automatic colour file go to `colour_records`. Returns
// what kept the drawing from being finished; nothing more is written after
// that.
using DrawingBody = std::optional<Unfinished> (*)(DxfDocument& doc, DrawingRun& run,
                                                  std::string& colour_records);

// The drawing's own body.
std::optional<Unfinished> write_body(DxfDocument& doc, DrawingRun& run,
                                     std::string& colour_records);

// The drawing by `body` in its two passes, then its list file, the
// clockwise report when elements are clockwise, and "***NORMAL END***".
// A drawing that cannot be finished is given up: the error file, no
// drawing begun, "***ABORT***". Passes that differ end the run the same
// way, naming the drawing, and leave no begun drawing behind. Returns 0
// after a finished drawing, 1 after an abort.
std::int32_t write_drawing_files(const OutputNames& names, DrawingRun& run, DrawingBody body);

}  // namespace rada::dxf
