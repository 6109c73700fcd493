// The fixed unit numbers on which the files of a run pass between its steps.
#pragma once

namespace rada {

constexpr int kUnitOutput = 7;           // each road's output
constexpr int kUnitList = 8;             // the list file
constexpr int kUnitNastranIn = 10;       // the NASTRAN input of conversion 1
constexpr int kUnitDeckCopySource = 10;  // a text deck while it is copied
constexpr int kUnitOldDeck = 10;         // an old fixed-column deck while it is translated
constexpr int kUnitOldRequests = 13;     // the output requests of an old deck
constexpr int kUnitDeckProbe = 11;       // the deck while it is probed (CONTROL, MODE)
constexpr int kUnitCardStream = 15;      // a binary card stream read as the deck
constexpr int kUnitExternalCards = 16;   // an external card file, or its scratch copy
constexpr int kUnitTp18 = 18;
constexpr int kUnitF02 = 23;
constexpr int kUnitF06 = 27;
constexpr int kUnitDeckCopy = 60;        // the scratch copy of a text deck
constexpr int kUnitExternalSource = 62;  // a text external card file while it is copied
constexpr int kUnitTp20 = 461;
constexpr int kUnitFactors = 592;  // the multiplication factors of the results
constexpr int kUnitIncludeFile = 593;   // "zqconv.incl" while conversion 1 copies it
constexpr int kUnitGeometry = 594;
constexpr int kUnitMaterialScratch = 888;  // one material block of an old deck while counted

constexpr const char* kListFileName = "rada_ra2ri6_vor.lst";

}  // namespace rada
