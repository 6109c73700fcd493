// The boundary and free-field data of a model read from NASTRAN, derived
// from its node columns: the leftmost and the rightmost column become the
// side boundaries and the free-field columns, the bottoms of the columns at
// the lowest level the base boundary, every interval of a side column a
// free-field layer with the material of the SOLID element beside it.
#pragma once

#include <cstdint>
#include <span>

#include "deck/deck_model.hpp"

namespace rada {

// The first SOLID element, in table order, whose four corner nodes hold both
// node numbers: its row (0 when there is none) and its material.
struct SolidEdge {
  std::int32_t element = 0;
  std::int32_t material = 0;
};
SolidEdge find_solid_element_with_edge(std::int32_t a, std::int32_t b);

// One side's free-field material table, rebuilt from its layer materials:
// the distinct values in ascending order, each with the properties of the
// first MSOLID record of that number (0 when there is none).
struct FreeFieldMaterials {
  std::int32_t& count;
  Column<std::int32_t>& no;
  Column<double>& nu;
  Column<double>& dens;
  Column<double>& g1;
  Column<double>& g2;
  Column<double>& damp;
  Column<std::int32_t>& col89;
  Column<double>& plus41;
  Column<double>& plus57;
  Column<double>& plus73;
};
void collect_free_field_materials(std::span<const std::int32_t> layer_materials,
                                  FreeFieldMaterials side);

// One side's layer records (FFLEFT or FFRIGHT).
struct FreeFieldLayers {
  Column<std::int32_t>& no;
  Column<std::int32_t>& type;
  Column<std::int32_t>& mat;
  Column<double>& thick;
  Column<std::int32_t>& eqmat_sv;
  Column<std::int32_t>& eqmat_sh;
  Column<std::int32_t>& col57;
  Column<std::int32_t>& col65;
};

// The tables of each side, left and right alike.
FreeFieldMaterials left_materials(DeckModel& m);
FreeFieldMaterials right_materials(DeckModel& m);
FreeFieldLayers left_layers(DeckModel& m);
FreeFieldLayers right_layers(DeckModel& m);

}  // namespace rada
