// The warnings of conversion 1 as the tests expect them, spelt here once:
// each as the console and the list file give it, an empty line, then "  * "
// and the text.
#pragma once

#include <string>
#include <string_view>

#include "nastran_import/left_out.hpp"

namespace rada::test {

// Wraps a text as one warning block: the leading CRLF leaves an empty line after the line before,
// then "  * " and the text, ended by CRLF. For example, warning("X") gives "\r\n  * X\r\n", so the
// word WARNING in any text here starts 6 characters after the block.
inline std::string warning(std::string_view text) {
  return "\r\n  * " + std::string(text) + "\r\n";
}

// ---- how the file is read -------------------------------------------------------

inline std::string coordinate_system_warning() {
  return warning(
      "WARNING ! THIS PROGRAM WORKS ONLY FOR RECTANGULAR COORDINATE SYSTEM ( NASTRAN FILE ).");
}

inline std::string free_field_warning(int line) {
  return warning(
      "WARNING ! CARDS IN FREE FIELD (FIELDS SEPARATED BY COMMAS) ARE NOT READ. THE FIRST STANDS "
      "ON LINE " +
      std::to_string(line) + ".");
}

// Takes no count or line. Tests that read CHEXA cards put it before that case's left-out warnings,
// matching the order in which the run prints them.
inline std::string three_dimensional_part_warning() {
  return warning(
      "WARNING ! CHEXA AND PSOLID CARDS ARE READ AS THE THREE-DIMENSIONAL PART ALTHOUGH THE "
      "THREE-DIMENSIONAL MODE WAS NOT CHOSEN.");
}

inline std::string no_spc_line_warning() {
  return warning(
      "WARNING ! SPC1 CARDS ARE PRESENT BUT NO CASE CONTROL LINE \"  SPC =\" WAS FOUND. ONLY SPC1 "
      "CARDS OF SET 0 ARE TAKEN.");
}

// `key`: the card's key as it stands in columns 1-8, blanks included.
inline std::string lacks_a_line_warning(std::string_view key, int line) {
  // The key is inserted as given, padding included, so "PBEAM   " yields "CARD[PBEAM   ]" and
  // "CQUAD4* " yields "CARD[CQUAD4* ]".
  return warning("WARNING ! CARD[" + std::string(key) + "] ON LINE " + std::to_string(line) +
                 " LACKS A CONTINUATION LINE. ITS FIELDS THERE ARE TAKEN AS BLANK.");
}

// When the caller gives no iostat, 64 is used, giving "(IOSTAT = 64)".
inline std::string cannot_read_warning(std::string_view key, int line, int iostat = 64) {
  return warning("WARNING ! CARD[" + std::string(key) + "] ON LINE " + std::to_string(line) +
                 " CANNOT BE READ (IOSTAT = " + std::to_string(iostat) +
                 "). THE CONVERSION STOPS.");
}

// Only the MID varies, so no_shear_modulus_warning(1) reads "MAT1 MID = 1 : NU = -1 AND G <= 0
// ...".
inline std::string no_shear_modulus_warning(int mid) {
  return warning("WARNING ! MAT1 MID = " + std::to_string(mid) +
                 " : NU = -1 AND G <= 0 GIVE NO SHEAR MODULUS. IT IS SET TO 0.");
}

// ---- what the conversion leaves out, kind by kind ------------------------------------

// The warning of a kind: how many, and the first (its card and identifier,
// or its line) with its line number.
inline std::string left_out_warning(LeftOut kind, int count, std::string_view first, int line) {
  // Each listed kind picks a fixed sentence; only the count and the first item are filled in
  // afterwards.
  std::string text;
  switch (kind) {
    case LeftOut::IncludeLines:
      text = "WARNING ! INCLUDE LINES ARE PASSED OVER: NOTHING OF THE FILES THEY NAME IS READ.";
      break;
    case LeftOut::MisnamedCards:
      text =
          "WARNING ! LINES NAMING A CARD IN LOWER CASE, WITH TABS OR OUT OF ITS COLUMNS ARE PASSED "
          "OVER.";
      break;
    case LeftOut::OtherElements:
      text = "WARNING ! ELEMENT CARDS OF KINDS THIS PROGRAM DOES NOT CONVERT ARE PASSED OVER.";
      break;
    case LeftOut::OtherConstraints:
      text =
          "WARNING ! CONSTRAINT CARDS OTHER THAN SPC1 ARE PASSED OVER: NO BOUNDARY CODE COMES FROM "
          "THEM.";
      break;
    case LeftOut::GridConstraints:
      text =
          "WARNING ! PERMANENT CONSTRAINTS (PS) OF GRID CARDS ARE PASSED OVER: NO BOUNDARY CODE "
          "COMES FROM THEM.";
      break;
    case LeftOut::GridDisplacementSystems:
      text =
          "WARNING ! DISPLACEMENT COORDINATE SYSTEMS (CD) OF GRID CARDS ARE PASSED OVER: SPC1 "
          "COMPONENTS ARE TAKEN IN THE BASIC SYSTEM.";
      break;
    case LeftOut::PropertiesWithoutMat1:
      text =
          "WARNING ! PROPERTIES WHOSE MATERIAL IS NO MAT1 OF THE FILE KEEP ZERO MATERIAL VALUES.";
      break;
    case LeftOut::PlatesWithoutKind:
      text =
          "WARNING ! CTRIA3/CQUAD4 CARDS WHOSE PID IS NO PSHELL OF THE FILE (OR A PSHELL WITH MID2 "
          "BELOW -1) ARE NOT CONVERTED.";
      break;
    case LeftOut::ElementsWithoutProperty:
      text =
          "WARNING ! CBEAM/CVISC/CHEXA CARDS WHOSE PID IS NO PBEAM/PVISC/PSOLID OF THE FILE ARE "
          "CONVERTED WITH A MATERIAL NUMBER THE DECK DOES NOT DEFINE.";
      break;
    case LeftOut::ChexaMidSideGrids:
      text = "WARNING ! CHEXA CARDS WITH MID-SIDE GRIDS ARE TAKEN AT THEIR EIGHT CORNER GRIDS.";
      break;
  }
  return warning(text + " COUNT: " + std::to_string(count) + ". FIRST: " + std::string(first) +
                 " ON LINE " + std::to_string(line) + ".");
}

}  // namespace rada::test
