/*
 * Holds the fixed tables that link result data to output-vector titles, and answers lookups into
 * them. A title number t selects an entry of kEntries, giving a vector's number and heading with
 * three further numbers. A result kind selects a KindRow, giving how many values each entity
 * carries and the title numbers of its components in the maxima and the snapshot file. The column
 * tables give titles for the equivalent-linear material numbers and for the columns of two layouts
 * of element results, and kSecondEnds pairs each first-end force with its second end. Every lookup
 * checks its range and answers 0, or kNoEntry, outside it.
 */
#include "neutral/vector_catalogue.hpp"

namespace rada::neutral {

namespace {

// Title number t is element t - 1.
constexpr VectorEntry kEntries[kTitleCount] = {
    {1, "Total Acceleration", {2, 3, 4}},                                 // 1
    {2, "X Acceleration", {2, 0, 0}},                                     // 2
    {3, "Y Acceleration", {0, 3, 0}},                                     // 3
    {4, "Z Acceleration", {0, 0, 4}},                                     // 4
    {5, "RX Acceleration", {0, 0, 0}},                                    // 5
    {6, "RY Acceleration", {0, 0, 0}},                                    // 6
    {7, "RZ Acceleration", {0, 0, 0}},                                    // 7
    {11, "Total Velocity", {12, 13, 14}},                                 // 8
    {12, "X Velocity", {12, 0, 0}},                                       // 9
    {13, "Y Velocity", {0, 13, 0}},                                       // 10
    {14, "Z Velocity", {0, 0, 14}},                                       // 11
    {15, "RX Velocity", {0, 0, 0}},                                       // 12
    {16, "RY Velocity", {0, 0, 0}},                                       // 13
    {17, "RZ Velocity", {0, 0, 0}},                                       // 14
    {21, "Total Displacement", {22, 23, 24}},                             // 15
    {22, "X Displacement", {22, 0, 0}},                                   // 16
    {23, "Y Displacement", {0, 23, 0}},                                   // 17
    {24, "Z Displacement", {0, 0, 24}},                                   // 18
    {25, "RX Displacement", {0, 0, 0}},                                   // 19
    {26, "RY Displacement", {0, 0, 0}},                                   // 20
    {27, "RZ Displacement", {0, 0, 0}},                                   // 21
    {31, "Total Force", {32, 33, 34}},                                    // 22
    {32, "X Force", {32, 0, 0}},                                          // 23
    {33, "Y Force", {0, 33, 0}},                                          // 24
    {34, "Z Force", {0, 0, 34}},                                          // 25
    {60010, "Solid X Normal Stress", {0, 0, 0}},                          // 26
    {60011, "Solid Y Normal Stress", {0, 0, 0}},                          // 27
    {60012, "Solid Z Normal Stress", {0, 0, 0}},                          // 28
    {60013, "Solid XY Shear Stress", {0, 0, 0}},                          // 29
    {60014, "Solid YZ Shear Stress", {0, 0, 0}},                          // 30
    {60015, "Solid ZX Shear Stress", {0, 0, 0}},                          // 31
    {60016, "Solid Max Prin Stress", {0, 0, 0}},                          // 32
    {60017, "Solid Min Prin Stress", {0, 0, 0}},                          // 33
    {60018, "Solid Int Prin Stress", {0, 0, 0}},                          // 34
    {60019, "Solid Max Shear Stress(3D)", {0, 0, 0}},                     // 35
    {60020, "Solid Max Shear Stress(SV)", {0, 0, 0}},                     // 36
    {60021, "Solid Max Shear Stress(SH)", {0, 0, 0}},                     // 37
    {60050, "Solid X Normal Strain", {0, 0, 0}},                          // 38
    {60051, "Solid Y Normal Strain", {0, 0, 0}},                          // 39
    {60052, "Solid Z Normal Strain", {0, 0, 0}},                          // 40
    {60053, "Solid XY Shear Strain", {0, 0, 0}},                          // 41
    {60054, "Solid YZ Shear Strain", {0, 0, 0}},                          // 42
    {60055, "Solid ZX Shear Strain", {0, 0, 0}},                          // 43
    {60056, "Solid Max Prin Strain", {0, 0, 0}},                          // 44
    {60057, "Solid Min Prin Strain", {0, 0, 0}},                          // 45
    {60058, "Solid Int Prin Strain", {0, 0, 0}},                          // 46
    {60059, "Solid Max Shear Strain(3D)", {0, 0, 0}},                     // 47
    {60060, "Solid Max Shear Strain(SV)", {0, 0, 0}},                     // 48
    {60061, "Solid Max Shear Strain(SH)", {0, 0, 0}},                     // 49
    {60100, "Initial Shear Modulus(SV)", {0, 0, 0}},                      // 50
    {60101, "Shear Modulus(SV)", {0, 0, 0}},                              // 51
    {60102, "Stif. Decreasing Ratio(SV)", {0, 0, 0}},                     // 52
    {60103, "Initial Shear Modulus(SH)", {0, 0, 0}},                      // 53
    {60104, "Shear Modulus(SH)", {0, 0, 0}},                              // 54
    {60105, "Stif. Decreasing Ratio(SH)", {0, 0, 0}},                     // 55
    {60106, "Initial Poisson's Ratio", {0, 0, 0}},                        // 56
    {60107, "Poisson's Ratio", {0, 0, 0}},                                // 57
    {60108, "Damping Ratio(SV)", {0, 0, 0}},                              // 58
    {60109, "Damping Ratio(SH)", {0, 0, 0}},                              // 59
    {3014, "Beam I Axial Force", {3014, 3020, 0}},                        // 60
    {3015, "Beam I Shear Force(SH)", {3015, 3021, 0}},                    // 61
    {3016, "Beam I Shear Force(SV)", {3016, 3022, 0}},                    // 62
    {3018, "Beam I Moment", {3018, 3024, 0}},                             // 63
    {3020, "Beam J Axial Force", {3014, 3020, 0}},                        // 64
    {3021, "Beam J Shear Force(SH)", {3015, 3021, 0}},                    // 65
    {3022, "Beam J Shear Force(SV)", {3016, 3022, 0}},                    // 66
    {3024, "Beam J Moment", {3018, 3024, 0}},                             // 67
    {9001, "Joint A Axial Force", {9001, 9001, 0}},                       // 68
    {9002, "Joint A Shear Force(SV)", {9002, 9002, 0}},                   // 69
    {9003, "Joint A Shear Force(SH)", {9003, 9003, 0}},                   // 70
    {9004, "Joint A Shear Force(3D)", {9004, 9004, 0}},                   // 71
    {9005, "Joint A Axial Disp.", {9005, 9005, 0}},                       // 72
    {9006, "Joint A Shear Disp.(SV)", {9006, 9006, 0}},                   // 73
    {9007, "Joint A Shear Disp.(SH)", {9007, 9007, 0}},                   // 74
    {9008, "Joint A Shear Disp.(3D)", {9008, 9008, 0}},                   // 75
    {9101, "Joint A Initial Shesr Stif.(SV)", {9101, 9101, 0}},           // 76
    {9102, "Joint A Shesr Stif.(SV)", {9102, 9102, 0}},                   // 77
    {9103, "Joint A Shear Stif. Decreasing Ratio(SV)", {9103, 9103, 0}},  // 78
    {9104, "Joint A Initial Axial Stif.", {9104, 9104, 0}},               // 79
    {9105, "Joint A Axial Stif.", {9105, 9105, 0}},                       // 80
    {9106, "Joint A Axial Stif. Decreasing Ratio", {9106, 9106, 0}},      // 81
    {9107, "Joint A Initial Shesr Stif.(SH)", {9107, 9107, 0}},           // 82
    {9108, "Joint A Shesr Stif.(SH)", {9108, 9108, 0}},                   // 83
    {9109, "Joint A Shear Stif. Decreasing Ratio(SH)", {9109, 9109, 0}},  // 84
    {9110, "Joint A Shear Damping Ratio(SV)", {9110, 9110, 0}},           // 85
    {9111, "Joint A Axial Damping Ratio", {9111, 9111, 0}},               // 86
    {9112, "Joint A Shear Damping Ratio(SH)", {9112, 9112, 0}},           // 87
    {9501, "Joint B Axial Stress", {9501, 9501, 0}},                      // 88
    {9502, "Joint B Shear Stress(SV)", {9502, 9502, 0}},                  // 89
    {9503, "Joint B Shear Stress(SH)", {9503, 9503, 0}},                  // 90
    {9504, "Joint B Shear Stress(3D)", {9504, 9504, 0}},                  // 91
    {9505, "Joint B Axial Strain", {9505, 9505, 0}},                      // 92
    {9506, "Joint B Shear Strain(SV)", {9506, 9506, 0}},                  // 93
    {9507, "Joint B Shear Strain(SH)", {9507, 9507, 0}},                  // 94
    {9508, "Joint B Shear Strain(3D)", {9508, 9508, 0}},                  // 95
    {9601, "Joint B Initial Shear Modulus(SV)", {9601, 9601, 0}},         // 96
    {9602, "Joint B Shear Modulus(SV)", {9602, 9602, 0}},                 // 97
    {9603, "Joint B Stif. Decreasing Ratio(SV)", {9603, 9603, 0}},        // 98
    {9604, "Joint B Initial Shear Modulus(SH)", {9604, 9604, 0}},         // 99
    {9605, "Joint B Shear Modulus(SH)", {9605, 9605, 0}},                 // 100
    {9606, "Joint B Stif. Decreasing Ratio(SH)", {9606, 9606, 0}},        // 101
    {9607, "Joint B Initial Poisson's Ratio", {9607, 9607, 0}},           // 102
    {9608, "Joint B Poisson's Ratio", {9608, 9608, 0}},                   // 103
    {9609, "Joint B Damping Ratio(SV)", {9609, 9609, 0}},                 // 104
    {9610, "Joint B Damping Ratio(n)", {9610, 9610, 0}},                  // 105
    {9611, "Joint B Damping Ratio(SH)", {9611, 9611, 0}},                 // 106
    {7501, "Plate X Normal Stress", {0, 0, 0}},                           // 107
    {7502, "Plate Z Normal Stress", {0, 0, 0}},                           // 108
    {7503, "Plate ZX Shear Stress", {0, 0, 0}},                           // 109
    {7601, "Plate X Normal Strain", {0, 0, 0}},                           // 110
    {7602, "Plate Z Normal Strain", {0, 0, 0}},                           // 111
    {7603, "Plate ZX Shear Strain", {0, 0, 0}},                           // 112
    {8001, "Water Pressure", {0, 0, 0}},                                  // 113
    {60110, "Error in Shear Modulus(SV)", {0, 0, 0}},                     // 114
    {60111, "Error in Damping Ratio(SV)", {0, 0, 0}},                     // 115
    {60112, "Error in Shear Modulus(SH)", {0, 0, 0}},                     // 116
    {60113, "Error in Damping Ratio(SH)", {0, 0, 0}},                     // 117
    {9113, "Error in Joint A Shesr Stif.(SV)", {9113, 9113, 0}},          // 118
    {9114, "Error in Joint A Shear Damping Ratio(SV)", {9114, 9114, 0}},  // 119
    {9115, "Error in Joint A Axial Stif.", {9115, 9115, 0}},              // 120
    {9116, "Error in Joint A Axial Damping Ratio", {9116, 9116, 0}},      // 121
    {9117, "Error in Joint A Shesr Stif.(SH)", {9117, 9117, 0}},          // 122
    {9118, "Error in Joint A Shear Damping Ratio(SH)", {9118, 9118, 0}},  // 123
    {9612, "Error in Joint B Shear Modulus(SV)", {9612, 9612, 0}},        // 124
    {9613, "Error in Joint B Damping Ratio(SV)", {9613, 9613, 0}},        // 125
    {9614, "Error in Joint B Damping Ratio(n)", {9614, 9614, 0}},         // 126
    {9615, "Error in Joint B Shear Modulus(SH)", {9615, 9615, 0}},        // 127
    {9616, "Error in Joint B Damping Ratio(SH)", {9616, 9616, 0}},        // 128
    {60114, "Equivalent linear material no. for Solid (SV)", {0, 0, 0}},  // 129
    {60115, "Equivalent linear material no. for Solid (SH)", {0, 0, 0}},  // 130
    {9119,
     "Equivalent linear material no. for Joint A (in-plane shear direction)",
     {9119, 9119, 0}},  // 131
    {9120,
     "Equivalent linear material no. for Joint A (in-plane axial direction)",
     {9120, 9120, 0}},  // 132
    {9121,
     "Equivalent linear material no. for Joint A (out-of-plane shear direction)",
     {9121, 9121, 0}},  // 133
    {9617,
     "Equivalent linear material no. for Joint B (in-plane shear direction)",
     {9617, 9617, 0}},  // 134
    {9618,
     "Equivalent linear material no. for Joint B (in-plane axial direction)",
     {9618, 9618, 0}},  // 135
    {9619,
     "Equivalent linear material no. for Joint B (out-of-plane shear direction)",
     {9619, 9619, 0}},                                         // 136
    {4014, "Rigid Beam I Axial Force", {4014, 4020, 0}},       // 137
    {4015, "Rigid Beam I Shear Force(SH)", {4015, 4021, 0}},   // 138
    {4016, "Rigid Beam I Shear Force(SV)", {4016, 4022, 0}},   // 139
    {4018, "Rigid Beam I Moment", {4018, 4024, 0}},            // 140
    {4020, "Rigid Beam J Axial Force", {4014, 4020, 0}},       // 141
    {4021, "Rigid Beam J Shear Force(SH)", {4015, 4021, 0}},   // 142
    {4022, "Rigid Beam J Shear Force(SV)", {4016, 4022, 0}},   // 143
    {4024, "Rigid Beam J Moment", {4018, 4024, 0}},            // 144
    {3114, "Beam3D I Axial Force", {3114, 3120, 0}},           // 145
    {3115, "Beam3D I Shear Force(SH)", {3115, 3121, 0}},       // 146
    {3116, "Beam3D I Shear Force(SV)", {3116, 3122, 0}},       // 147
    {3117, "Beam3D J Axial Force", {3117, 3123, 0}},           // 148
    {3118, "Beam3D J Shear Force(SH)", {3118, 3124, 0}},       // 149
    {3119, "Beam3D J Shear Force(SV)", {3119, 3125, 0}},       // 150
    {3120, "Beam3D I Moment Around Axis-1", {3114, 3120, 0}},  // 151
    {3121, "Beam3D I Moment Around Axis-2", {3115, 3121, 0}},  // 152
    {3122, "Beam3D I Moment Around Axis-3", {3116, 3122, 0}},  // 153
    {3123, "Beam3D J Moment Around Axis-1", {3117, 3123, 0}},  // 154
    {3124, "Beam3D J Moment Around Axis-2", {3118, 3124, 0}},  // 155
    {3125, "Beam3D J Moment Around Axis-3", {3119, 3125, 0}},  // 156
    {7601, "Shell3D Resultant Stress-1", {0, 0, 0}},           // 157
    {7602, "Shell3D Resultant Stress-12", {0, 0, 0}},          // 158
    {7603, "Shell3D Resultant Stress-3", {0, 0, 0}},           // 159
    {7604, "Shell3D Resultant Moment-1", {0, 0, 0}},           // 160
    {7605, "Shell3D Resultant Moment-12", {0, 0, 0}},          // 161
    {7606, "Shell3D Resultant Moment-3", {0, 0, 0}},           // 162
    {9620, "Spring2 Force", {0, 0, 0}},                        // 163
    {3025, "Spring Axial Force(KX)", {0, 0, 0}},               // 164
    {3026, "Spring Shear-SV Force(KZ)", {0, 0, 0}},            // 165
    {3027, "Spring Shear-SH Force(KY)", {0, 0, 0}},            // 166
    {3028, "Spring Ry Moment (KRY)", {0, 0, 0}},               // 167
};

// One row per result kind, indexed by kind minus kFirstResultKind; each component position holds a
// title number for vector_entry.
struct KindRow {
  // Rows with 0 values, such as 108 and 119, list no titles. Rows with values but no titles, such
  // as 117 and 125, give 0 for every component, so no vector comes of them.
  int values;                                // 4-byte reals per entity
  // Positions past the listed titles are zero-filled and read as no vector. The node rows put the
  // total last: maxima_title(101, 7) is 1, Total Acceleration, after the six directional titles 2
  // to 7. Node force 104 lists four titles, so its component 5 reads 0.
  std::array<int, kMaxMaximaTitles> maxima;  // title numbers, 0 = none
  // Can differ from the maxima list of the same kind: solid stress 105 has twelve snapshot titles
  // against nine maxima, with the principal stresses 32, 33 and 34 appearing only here. The plane
  // and three-dimensional solid rows share title numbers, 26 to 31 for stress, so a merged pair
  // writes under one set of titles.
  std::array<int, kMaxSnapshotTitles> snapshot;
};

// Result kind k is element k - 101. Kind 122 has no maxima row: its maxima
// writer takes the snapshot row.
// clang-format off
constexpr KindRow kKinds[kLastResultKind - kFirstResultKind + 1] = {
    {14, {2, 3, 4, 5, 6, 7, 1}, {2, 3, 4, 5, 6, 7, 1}},                                // 101 node acceleration
    {14, {9, 10, 11, 12, 13, 14, 8}, {9, 10, 11, 12, 13, 14, 8}},                      // 102 node velocity
    {14, {16, 17, 18, 19, 20, 21, 15}, {16, 17, 18, 19, 20, 21, 15}},                  // 103 node displacement
    {8, {23, 24, 25, 22}, {}},                                                         // 104 node force
    {18, {26, 27, 28, 29, 30, 31, 35, 36, 37},
         {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}},                            // 105 solid stress
    {10, {63, 67, 60, 62, 61}, {63, 67, 60, 62, 61}},                                  // 106 beam force
    {8, {164, 165, 166, 167}, {164, 165, 166, 167}},                                   // 107 spring force
    {0, {}, {}},                                                                       // 108
    {2, {113}, {113}},                                                                 // 109 water pressure
    {6, {107, 108, 109}, {107, 108, 109}},                                             // 110 plate stress
    {8, {88, 91, 89, 90}, {88, 91, 89, 90}},                                           // 111 joint B stress
    {8, {68, 71, 69, 70}, {68, 71, 69, 70}},                                           // 112 joint A force
    {18, {38, 39, 40, 41, 42, 43, 47, 48, 49}, {38, 39, 40, 41, 42, 43, 47, 48, 49}},  // 113 solid strain
    {6, {110, 111, 112}, {110, 111, 112}},                                             // 114 plate strain
    {8, {92, 95, 93, 94}, {92, 95, 93, 94}},                                           // 115 joint B strain
    {8, {72, 75, 73, 74}, {72, 75, 73, 74}},                                           // 116 joint A displacement
    {8, {}, {}},                                                                       // 117
    {10, {140, 144, 137, 139, 138}, {140, 144, 137, 139, 138}},                        // 118 rigid beam force
    {0, {}, {}},                                                                       // 119
    {0, {}, {}},                                                                       // 120
    {14, {26, 27, 28, 29, 30, 31, 35}, {26, 27, 28, 29, 30, 31, 32, 33, 34, 35}},      // 121 3-D solid stress
    {24, {}, {145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156}},            // 122 3-D beam force
    {12, {157, 158, 159, 160, 161, 162}, {157, 158, 159, 160, 161, 162}},              // 123 3-D shell resultants
    {2, {163}, {163}},                                                                 // 124 second spring force
    {2, {}, {}},                                                                       // 125
    {0, {}, {}},                                                                       // 126
    {0, {}, {}},                                                                       // 127
    {0, {}, {}},                                                                       // 128
    {0, {}, {}},                                                                       // 129
    {0, {}, {}},                                                                       // 130
    {14, {38, 39, 40, 41, 42, 43, 47}, {38, 39, 40, 41, 42, 43, 47}},                  // 131 3-D solid strain
};
// clang-format on

// First-end title, second-end title.
constexpr std::array<std::array<int, 2>, 6> kSecondEnds = {
    {{60, 64}, {61, 65}, {62, 66}, {137, 141}, {138, 142}, {139, 143}}};

// Indexed by element kind from 1: titles 129 and 130 are the solid's equivalent-linear material
// numbers, 131 to 133 are joint A's and 134 to 136 are joint B's.
constexpr std::array<int, kEqlinKinds> kEqlinTitles = {129, 130, 131, 132, 133, 134, 135, 136};

// One title per result column, 0 where a column has no vector: column 1 gives 56, Initial
// Poisson's Ratio, and columns 2, 4, 5, 7 and 8 give none.
constexpr std::array<int, kResultColumns> kFf02Titles = {56, 0,  50, 0,  0,  53,  0,   0,   57, 51,
                                                         58, 54, 59, 52, 55, 114, 115, 116, 117};

// One row per element family, labelled solid, joint A and joint B, each mapping the same result
// columns to that family's titles: column 1 gives 56, 76 and 102 down the rows. The solid row
// reuses the titles of kFf02Titles in other columns, 56 in column 1 but 57 in column 2.
constexpr std::array<std::array<int, kResultColumns>, 3> kElem06Titles = {{
    {56, 57, 0, 50, 51, 58, 0, 53, 54, 59, 52, 55, 114, 115, 116, 117, 0, 0, 0},        // solid
    {76, 77, 85, 79, 80, 86, 82, 83, 87, 0, 78, 81, 84, 118, 119, 120, 121, 122, 123},  // joint A
    {102, 103, 0, 96, 97, 104, 105, 99, 100, 106, 98, 101, 124, 125, 126, 127, 128, 0,
     0},  // joint B
}};

// Answered for any title number outside the table; its number 0 matches no row, since every row of
// kEntries has a nonzero number.
constexpr VectorEntry kNoEntry{0, "", {0, 0, 0}};

// Kinds outside kFirstResultKind to kLastResultKind have no row; maxima_title, snapshot_title and
// values_per_kind each turn the null into 0.
const KindRow* kind_row(int kind) {
  if (kind < kFirstResultKind || kind > kLastResultKind) return nullptr;
  // Kind 121 is element 20, the 3-D solid stress row, with 14 values per entity and seven maxima
  // titles.
  return &kKinds[kind - kFirstResultKind];
}

}  // namespace

const VectorEntry& vector_entry(int t) {
  return t >= 1 && t <= kTitleCount ? kEntries[t - 1] : kNoEntry;
}

// Returns 0 for an unknown kind, for a component below 1 or beyond kMaxMaximaTitles, and for a
// zero-filled position. maxima_title(106, 1) reads row 5, position 0, and returns 63, which
// vector_entry maps to Beam I Moment.
int maxima_title(int kind, int component) {
  const KindRow* row = kind_row(kind);
  if (row == nullptr || component < 1 || component > kMaxMaximaTitles) return 0;
  // Components count from 1, positions from 0.
  return row->maxima[std::size_t(component - 1)];
}

// The same lookup on the snapshot lists: snapshot_title(122, 1) gives 145, Beam3D I Axial Force,
// while maxima_title(122, 1) gives 0, because that row's maxima list is empty.
int snapshot_title(int kind, int component) {
  const KindRow* row = kind_row(kind);
  if (row == nullptr || component < 1 || component > kMaxSnapshotTitles) return 0;
  return row->snapshot[std::size_t(component - 1)];
}

// Gives the 4-byte reals per entity: 14 for node acceleration 101, and 0 for a kind outside the
// table.
int values_per_kind(int kind) {
  const KindRow* row = kind_row(kind);
  return row == nullptr ? 0 : row->values;
}

// A linear search of the six pairs on the first-end title only, so second_end_title(60) is 64 and
// second_end_title(64) is 0, and a second end is never doubled again. Beam kind 106 lists 63, 67,
// 60, 62, 61: the moments have no pair since both ends are listed, while 60, 62 and 61 add 64, 66
// and 65, giving eight vectors from five titles. The 3-D beam titles 145 to 156 are not paired,
// because their row lists both ends.
int second_end_title(int t) {
  for (const auto& pair : kSecondEnds)
    if (pair[0] == t) return pair[1];
  return 0;
}

// Element kind 1 gives 129, kind 8 gives 136; 0, negatives and kinds past kEqlinKinds give 0.
int eqlin_title(int element_kind) {
  return element_kind >= 1 && element_kind <= kEqlinKinds
             ? kEqlinTitles[std::size_t(element_kind - 1)]
             : 0;
}

// Columns count from 1; column 3 gives 50, Initial Shear Modulus(SV), and anything outside 1 to
// kResultColumns gives 0.
int ff02_title(int column) {
  return column >= 1 && column <= kResultColumns ? kFf02Titles[std::size_t(column - 1)] : 0;
}

// The column is range-checked, and the family's value picks the row of kElem06Titles. In the joint
// A row, column 3 gives 85, Joint A Shear Damping Ratio(SV), while the solid row gives 0 there.
int elem06_title(ElementFamily family, int column) {
  if (column < 1 || column > kResultColumns) return 0;
  return kElem06Titles[std::size_t(family)][std::size_t(column - 1)];
}

}  // namespace rada::neutral
