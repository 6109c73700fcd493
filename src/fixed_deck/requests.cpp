// The output-request sections of an old deck.
#include "fixed_deck/sections.hpp"
#include "services/unavailable.hpp"

namespace rada {

namespace {

struct RequestKind {
  std::string_view keyword;  // columns 1-4
  int count;                 // which value of the request-count card
};

constexpr RequestKind kModelRequests[] = {
    {"ACCE", 0}, {"VELO", 1}, {"DISP", 2}, {"STRE", 3}, {"FORC", 5},
};

// Cards that belong to the sections after the requests.
constexpr std::string_view kModelSections[] = {"MATE", "ELEM", "PROP", "NODA", "MOTI", "FREE"};

}  // namespace

void run_main_request_loop(Translation& t) {
  bool taken[std::size(kModelRequests)] = {};
  std::string_view card;
  while (t.deck.try_next(card)) {
    const std::string_view key = card.substr(0, 4);
    for (std::size_t k = 0; k < std::size(kModelRequests); ++k) {
      if (key != kModelRequests[k].keyword) continue;
      if (t.ctl.request_counts[std::size_t(kModelRequests[k].count)] <= 0 || taken[k]) {
        t.deck.back();
        return;
      }
      taken[k] = true;
      t.ierr = report_step_unavailable("old-deck output requests");
      return;
    }
    for (std::string_view section : kModelSections) {
      if (key != section) continue;
      t.deck.back();
      return;
    }
  }
}

void write_model_stress_requests(Translation& t) {
  if (t.ctl.request_counts[3] > 0) t.ierr = report_step_unavailable("old-deck output requests");
}

}  // namespace rada
