#include "deck/deck_model.hpp"

namespace rada {

DeckModel& model() {
  static DeckModel m;
  return m;
}

}  // namespace rada
