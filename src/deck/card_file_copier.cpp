#include "deck/card_file_copier.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "io/blanks.hpp"
#include "io/file_control.hpp"
#include "io/record_io.hpp"
#include "io/units.hpp"
#include "services/messages.hpp"
#include "services/road_services.hpp"

namespace rada {

namespace {

// Every keyword a deck may carry, 8 characters each. The card readers take
// some of them; the others belong to the analysis program and are passed
// over by the card loop.
constexpr std::array<std::string_view, 97> kKeywords = {
    "SECRET  ", "TITLE   ", "OUTPUT  ", "MODE    ", "CMPLXG  ", "TYPE    ", "BOUND   ", "BOUNDQ3 ",
    "PROPCTRL", "MASCTRL ", "TRAVCTRL", "FFCTRL  ", "ETBCTRL ", "INPWV   ", "FRQCTRL ", "DAMPCTRL",
    "OPCTRL  ", "IPPONT  ", "GSQUAD  ", "PREP    ", "DECONV  ", "BOUND3D ", "BDFEML  ", "BDFFL   ",
    "BDFEMR  ", "BDFFR   ", "BDBASE  ", "RDMBASE ", "MSOLID  ", "MBEAM   ", "MSPRG   ", "MWTER   ",
    "MWTERB  ", "MSHELL  ", "MJONTA  ", "MJONTB  ", "MMATX   ", "MDASHP  ", "SOLID   ", "JOINTA  ",
    "JOINTB  ", "BEAM    ", "SPRING  ", "WATER   ", "WATERB  ", "SHELL   ", "RIGID   ", "MATX    ",
    "DASHP   ", "VOID    ", "PROPERTY", "NODE    ", "CMASS   ", "MPC     ", "FFLMS   ", "FFLEFT  ",
    "FFRMS   ", "FFRIGHT ", "MOTION  ", "CNGINTP ", "ACCELE  ", "VELOCI  ", "DISPLA  ", "STSOLD  ",
    "STSHEL  ", "STJONTA ", "STJONTB ", "STBEAM  ", "STDASHP ", "STSPRG  ", "STWTER  ", "STRIGID ",
    "FORCE   ", "FFACCL  ", "FFACCR  ", "FFVELL  ", "FFVELR  ", "FFDSPL  ", "FFDSPR  ", "FFSTRL  ",
    "FFSTRR  ", "SNPSHOT ", "FACTOR  ", "INITIAL ", "MSOLID3D", "SOLID3D ", "NODE3D  ", "PSOLID  ",
    "STSOLD3D", "PBOUND  ", "MSHELL3D", "MBEAM3D ", "SHELL3D ", "BEAM3D  ", "STSHEL3D", "STBEAM3D",
    "BASESTAT",
};

}  // namespace

bool is_accepted_keyword(std::string_view key) {
  return std::find(kKeywords.begin(), kKeywords.end(), key) != kKeywords.end();
}

void copy_card_file(std::string_view name, int input_unit, int output_unit, std::int32_t& ierr) {
  static const io::Layout kCantOpen("(20X,A17,A,A25)");
  static const io::Layout kWrongCard("(20X,A14,A,A22)");
  static const io::Layout kWholeLine("(A)");
  int st = 0;
  io::file_control(name, input_unit, 6, st);
  if (st != 0) {
    ierr = 2001;
    report_message(2001, kCantOpen, {"*** Can't Open ( ", io::trimmed_around(name), " )  "});
    return;
  }
  // The copy is an output like any other: a temporary directory that
  // refuses it must end the run, not pass for a file without cards.
  auto copy_refused = [&](int status) {
    ierr = status;
    report_working_copy_failure(CopyStep::Write, name, status);
  };
  io::file_control("dammy", output_unit, 10, st);
  if (st != 0) return copy_refused(st);

  std::string line(256, ' ');
  for (;;) {
    std::fill(line.begin(), line.end(), ' ');
    st = io::read(input_unit, kWholeLine, {line});
    if (st == io::kEndOfFile) break;
    // Only the end of the file ends the copy: a line the file refuses
    // would otherwise end the deck there without a word.
    if (st != io::kOk) {
      ierr = report_read_failure(input_unit, name, st);
      return;
    }
    for (int c = 0; c < 8; ++c)
      if (line[c] >= 'a' && line[c] <= 'z') line[c] = char(line[c] - 32);
    if (line[0] >= 'A' && line[0] <= 'Z' &&
        !is_accepted_keyword(std::string_view(line).substr(0, 8))) {
      ierr = 2002;
      report_message(
          2002, kWrongCard,
          {"*** The Card[ ", std::string_view(line).substr(0, 8), " ] May Be Wrong.  *** "});
      return;
    }
    if (line[0] == '#') continue;
    st = io::write(output_unit, kWholeLine, {io::trimmed_right(line)});
    if (st != io::kOk) return copy_refused(st);
  }
  if (st = io::flush(output_unit); st != io::kOk) return copy_refused(st);
  io::file_control(name, input_unit, 1, st);
  if (st != 0) {
    ierr = st;
    report_file_error(kCloseFailureMessage, name, st);
  }
}

}  // namespace rada
