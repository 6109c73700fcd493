// Reading decks in this process: a fresh model store, the console captured,
// and small builders for text lines and binary card streams.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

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

  // ---- binary card streams ----
  static std::string le32(std::int32_t v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
  }
  static std::string f64(double v) {
    std::string s(8, '\0');
    std::memcpy(s.data(), &v, 8);
    return s;
  }
  static std::string record(const std::string& body) {
    return le32(std::int32_t(body.size())) + body + le32(std::int32_t(body.size()));
  }
};

}  // namespace rada::test
