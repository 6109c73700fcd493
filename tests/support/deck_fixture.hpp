// Reading decks in this process: a fresh model store, the console captured,
// and small builders for text lines and binary card streams.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "binary_bytes.hpp"
#include "deck/deck_model.hpp"
#include "deck/deck_reader.hpp"
#include "scratch_dir.hpp"

namespace rada::test {

class DeckTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    static const DeckModel kFresh;
    model() = kFresh;
  }

  // Reads the deck file `name` as the road does and returns the console.
  std::string read_deck(const std::string& name, std::int32_t& ierr, std::int32_t deck_binary = 0) {
    reset_model();
    std::int32_t echo = deck_binary;
    std::string padded = name;
    padded.resize(256, ' ');
    return console_of([&] { read_card_deck(padded, deck_binary, echo, ierr); });
  }
};

}  // namespace rada::test
