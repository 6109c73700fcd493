/*
 * Holds the material colour table, which comes either from a colour table file read by
 * read_colour_table or from the built-in palette via build_automatic_table. A mode 0 table gives
 * each material a colour index. A mode 1 table gives each material red, green and blue components,
 * from which colour_true is packed as one number. material_colour and legend_colour_entry look a
 * material up by its first matching entry, and with automatic colours material numbers above the
 * palette wrap back onto it.
 */
#include "dxf/material_colours.hpp"

#include "dxf/dxf_document.hpp"
#include "io/blanks.hpp"
#include "io/record_io.hpp"
#include "services/road_services.hpp"

namespace rada::dxf {

namespace {

// The default palette: per entry three digits j (red, green, blue) and a
// blank, each component being 45 + 30 x j.
constexpr char kPalette[] =
    "726 734 501 173 436 223 451 521 255 157 666 016 416 104 426 024 "  // 1-16
    "114 531 444 303 570 363 301 546 333 641 762 343 371 110 270 441 "  // 17-32
    "114 355 262 067 674 504 564 531 740 374 645 602 366 707 332 740 "  // 33-48
    "642 453 064 003 151 012 672 704 754 762 166 365 743 044 521 315 "  // 49-64
    "337 145 257 421 277 607 311 402 755 666 315 011 541 202 266 043 "  // 65-80
    "522 260 753 015 273 677 231 457 624 473 717 510 715 704 136 735 "  // 81-96
    "411 735 156 542 436 164 740 045 517 465 546 375 106 215 142 666 "  // 97-112
    "323 577 601 472 546 452 026 577 115 025 066 463 254 500 630 451 "  // 113-128
    "100 353 451 601 722 443 561 231 174 020 650 666 636 000 626 560 "  // 129-144
    "636 462 056 741 542 543 351 215 215 431 742 017 173 260 265 610 "  // 145-160
    "775 450 027 706 723 254 064 066 755 341 714 613 541 363 013 052 "  // 161-176
    "453 540 453 133 646 601 712 060 315 335 413 463 460 054 557 722 "  // 177-192
    "667 054 160 212 031 046 342 325 032 077 010 724 607 576 570 273 "  // 193-208
    "361 640 657 377 453 236 562 101 604 772 752 770 304 714 575 340 "  // 209-224
    "347 617 555 045 633 253 061 116 572 301 226 752 007 671 625 773 "  // 225-240
    "151 614 361 046 351 720 230 227 453 410 265 665 457 650 227 611 "  // 241-256
    "405 351 104 356 522 521 333 167 206 401 655 444 332 674 032 303 "  // 257-272
    "413 272 054 047 727 061 764 412 072 237 646 702 150 730 165 246 "  // 273-288
    "611 722 057 475 066 462 627 453 666 625 606 332 767 636 277 753 "  // 289-304
    "116 304 225 532 356 327 076 563 451 526 364 570 150 163 320 416 "  // 305-320
    "752 742 145 552 476 544 436 077 601 426 127 145 530 571 475 112 "  // 321-336
    "653 500 545 030 446 334 056 652 157 707 327 056 446 623 536 631 "  // 337-352
    "641 261 036 717 543 401 046 616 140 035 132 435 363 544 513 270 "  // 353-368
    "232 707 725 271 566 526 175 606 205 211 607 475 234 516 731 440 "  // 369-384
    "045 726 222 301 635 437 551 355 313 500 706 131 300 566 241 016 "  // 385-400
    "222 761 434 623 327 536 741 337 742 064 475 774 300 676 770 173 "  // 401-416
    "360 353 372 232 344 327 636 066 472 430 323 561 271 711 367 443 "  // 417-432
    "414 527 162 401 101 015 424 616 400 537 057 704 612 371 563 201 "  // 433-448
    "570 607 214 662 057 501 575 501 044 075 671 676 324 163 005 317 "  // 449-464
    "600 617 417 530 253 171 315 552 125 244 227 754 364 431 003 012 "  // 465-480
    "465 501 202 140 166 565 676 744 002 507 260 227 411 615 604 753 "  // 481-496
    "546 062 054 362 417 673 705 113 131 231 254 714 364 064 536 757 "  // 497-512
    ;

constexpr std::int32_t kPaletteSize = 512;
// The palette string holds four characters per entry plus its terminating NUL: 512 × 4 + 1 = 2049.
static_assert(sizeof(kPalette) == 4 * kPaletteSize + 1);

// The digit character selects the component; for example, digit 7 gives 45 + 210 = 255.
std::int32_t palette_component(std::int32_t entry, int k) {  // entry from 0, k 0..2
  return 45 + 30 * (kPalette[entry * 4 + k] - '0');
}

}  // namespace

// The line is filled with 256 blanks before the read. A trailing carriage return is blanked
// afterwards, so CRLF files parse like LF ones; a failed read returns its status unchanged.
int read_colour_line(int unit, std::string& line) {
  static const io::Layout kWholeLine("(A)");
  line.assign(256, ' ');
  if (const int st = io::read(unit, kWholeLine, {line}); st != io::kOk) return st;
  io::blank_ending_carriage_return(line);
  return io::kOk;
}

namespace {

void complete_true_colours(ColourTable& t) {
  t.colour_true.assign(t.colour_material.size(), 0);
  for (std::size_t i = 0; i < t.colour_material.size(); ++i)
    t.colour_true[i] = hex_text_to_int(component_hex_text(t.colour_red[i]) +
                                       component_hex_text(t.colour_green[i]) +
                                       component_hex_text(t.colour_blue[i]));
}

}  // namespace

// Pads the text to two characters, so that the three components of complete_true_colours sit at
// fixed places in the six characters that hex_text_to_int reads.
std::string component_hex_text(std::int32_t component) {
  std::string text = handle_text(component);
  if (text.empty()) return "00";
  if (text.size() == 1) text = "0" + text;
  return text;
}

// Reads at most six characters in base 16, with 'A' and above counting from 10. Example: "FF2D00"
// gives 16723200.
std::int32_t hex_text_to_int(const std::string& text) {
  std::int32_t value = 0;
  for (std::size_t k = 0; k < 6 && k < text.size(); ++k) {
    const char c = text[k];
    value = value * 16 + (c >= 'A' ? c - 'A' + 10 : c - '0');
  }
  return value;
}

// loaded and the table are reset first, so any early return leaves loaded false. Only a read that
// read_refused calls a refusal returns its status, which makes resolve_colours abort. End of file,
// a bad count, a bad entry or an out-of-range component return kOk with no table.
int read_colour_table(int unit, std::int32_t mode, ColourState& colours) {
  colours.loaded = false;
  ColourTable& t = colours.table;
  t = ColourTable{};
  std::string line;
  // The end of the table is no refusal of the file: the table is only
  // short.
  auto refused = [unit](int st) { return read_refused(unit, st) ? st : io::kOk; };
  std::int32_t count = 0;
  if (const int st = read_colour_line(unit, line); st != io::kOk) return refused(st);
  if (io::read_free_text(line, {count}) != io::kOk) return io::kOk;
  // A zero or negative count gives an empty table that is still marked loaded, so every lookup
  // then finds no entry.
  const std::size_t n = count > 0 ? std::size_t(count) : 0;
  for (auto* column :
       {&t.colour_material, &t.colour_index, &t.colour_red, &t.colour_green, &t.colour_blue})
    column->assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    if (const int st = read_colour_line(unit, line); st != io::kOk) return refused(st);
    // resolve_colours passes only mode 0 or mode 1 here.
    const int st = mode == 0 ? io::read_free_text(line, {t.colour_material[i], t.colour_index[i]})
                             : io::read_free_text(line, {t.colour_material[i], t.colour_red[i],
                                                         t.colour_green[i], t.colour_blue[i]});
    if (st != io::kOk) return io::kOk;
    // A component is one byte of a true colour: anything else is a broken
    // table, not a colour.
    if (mode == 1)
      for (std::int32_t c : {t.colour_red[i], t.colour_green[i], t.colour_blue[i]})
        if (c < 0 || c > 255) return io::kOk;
  }
  if (mode == 1) complete_true_colours(t);
  colours.loaded = true;
  return io::kOk;
}

// Materials 1 to 512 map to palette entries in order. Mode 1 makes material_colour read red as the
// colour number, together with the true colour.
void build_automatic_table(ColourState& colours) {
  ColourTable& t = colours.table;
  t = ColourTable{};
  for (std::int32_t i = 0; i < kPaletteSize; ++i) {
    t.colour_material.push_back(i + 1);
    t.colour_red.push_back(palette_component(i, 0));
    t.colour_green.push_back(palette_component(i, 1));
    t.colour_blue.push_back(palette_component(i, 2));
  }
  t.colour_index.assign(kPaletteSize, 0);
  complete_true_colours(t);
  colours.mode = 1;
  colours.loaded = true;
}

namespace {

// The search is linear, so with duplicate materials the first entry wins; it returns -1 when the
// material is absent.
std::int32_t first_entry(const ColourTable& t, std::int32_t m) {
  for (std::int32_t k = 0; k < t.colour_count(); ++k)
    if (t.colour_material[std::size_t(k)] == m) return k;
  return -1;
}

// Numbers above 512 wrap around: 513 gives 1 and 1024 gives 512. Numbers of 512 or less are left
// unchanged.
std::int32_t into_palette(std::int32_t m) {
  return m > kPaletteSize ? (m - 1) % kPaletteSize + 1 : m;
}

}  // namespace

// Returns a default-constructed MaterialColour when no table is loaded or the material has no
// entry. Only automatic tables are searched through into_palette.
MaterialColour material_colour(const ColourState& colours, std::int32_t m) {
  MaterialColour c;
  if (!colours.loaded) return c;
  const std::int32_t k = first_entry(colours.table, colours.automatic ? into_palette(m) : m);
  if (k < 0) return c;
  const auto e = std::size_t(k);
  if (colours.mode == 0) {
    c.number = colours.table.colour_index[e];
  } else {
    // The red component stands as the colour number.
    c.number = colours.table.colour_red[e];
    c.has_true_colour = true;
    c.true_colour = colours.table.colour_true[e];
  }
  return c;
}

// Returns the entry index or -1. Unlike material_colour, it wraps the material number whether or
// not the colours are automatic.
std::int32_t legend_colour_entry(const ColourState& colours, std::int32_t m) {
  if (!colours.loaded) return -1;
  return first_entry(colours.table, into_palette(m));
}

}  // namespace rada::dxf
