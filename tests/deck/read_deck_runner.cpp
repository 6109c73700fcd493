// Reads the deck named on the command line as the deck road's reader does,
// in a process of its own. A test runs it with the reads of one file made to
// fail (a preloaded library): in the converter the dialogue's look for an
// old deck reads the deck first and would meet the failure before the card
// reader does. Prints the reader's messages on standard output and
// "ierr = <n>" on standard error; exits 0 when the deck was read, else 1.
#include <cstdio>
#include <string>

#include "deck/deck_model.hpp"
#include "deck/deck_reader.hpp"
#include "io/units.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DECK\n", argv[0]);
    return 2;
  }
  std::string name = argv[1];
  name.resize(256, ' ');
  rada::reset_model();
  std::int32_t deck_binary = 0, card_echo = 0, ierr = 0;
  rada::read_card_deck(name, deck_binary, card_echo, ierr);
  rada::io::close_all_units();
  std::fprintf(stderr, "ierr = %d\n", ierr);
  return ierr == 0 ? 0 : 1;
}
