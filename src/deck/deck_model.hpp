// The shared model store of the run: the model's counts, the control-card
// records, the state of the card reader and one table per card. Plain data;
// the card readers (or the NASTRAN import) fill it, the writers read it.
//
// A card table is a set of parallel columns, one per card field, indexed
// 1..count in the order of the card's items. A column is created when its
// card is read, with max(count, 0) elements; the count itself is kept as the
// deck gave it (a negative count stays negative), so loops over a table are
// bounded by the column's own size.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rada {

// One column of a card table, indexed from 1.
template <class T>
class Column {
 public:
  using value_type = T;
  void allocate(std::int32_t count) { v_.assign(count > 0 ? std::size_t(count) : 0, T{}); }
  std::int32_t size() const { return std::int32_t(v_.size()); }
  bool empty() const { return v_.empty(); }
  T& operator()(std::int32_t i) {
    assert(i >= 1 && i <= size());
    return v_[std::size_t(i - 1)];
  }
  const T& operator()(std::int32_t i) const {
    assert(i >= 1 && i <= size());
    return v_[std::size_t(i - 1)];
  }
  std::span<T> span() { return v_; }
  std::span<const T> span() const { return v_; }
  std::vector<T>& storage() { return v_; }
  const std::vector<T>& storage() const { return v_; }
  bool operator==(const Column&) const = default;

 private:
  std::vector<T> v_;
};

// A column of 12 x 12 matrices, one per material, stored contiguously.
class MatrixColumn {
 public:
  static constexpr int kOrder = 12;
  void allocate(std::int32_t count) {
    v_.assign(count > 0 ? std::size_t(count) * kOrder * kOrder : 0, 0.0);
  }
  std::int32_t size() const { return std::int32_t(v_.size() / (kOrder * kOrder)); }
  // Material i, row r, column c, all from 1.
  double& operator()(std::int32_t i, int r, int c) {
    assert(i >= 1 && i <= size() && r >= 1 && r <= kOrder && c >= 1 && c <= kOrder);
    return v_[(std::size_t(i - 1) * kOrder + std::size_t(r - 1)) * kOrder + std::size_t(c - 1)];
  }
  double operator()(std::int32_t i, int r, int c) const {
    return const_cast<MatrixColumn&>(*this)(i, r, c);
  }
  bool operator==(const MatrixColumn&) const = default;

 private:
  std::vector<double> v_;
};

// A two-row list: row 1 and row 2 of `cols` entries each, rows contiguous.
class PairList {
 public:
  void allocate(std::int32_t cols) {
    cols_ = std::max(cols, 0);
    v_.assign(std::size_t(cols_) * 2, 0);
  }
  std::int32_t cols() const { return cols_; }
  std::int32_t& operator()(int r, std::int32_t k) {
    assert(r >= 1 && r <= 2 && k >= 1 && k <= cols_);
    return v_[std::size_t(r - 1) * std::size_t(cols_) + std::size_t(k - 1)];
  }
  std::int32_t operator()(int r, std::int32_t k) const {
    return const_cast<PairList&>(*this)(r, k);
  }
  std::span<std::int32_t> row(int r) {
    return std::span<std::int32_t>(v_).subspan(std::size_t(r - 1) * std::size_t(cols_),
                                               std::size_t(cols_));
  }
  bool operator==(const PairList&) const = default;

 private:
  std::int32_t cols_ = 0;
  std::vector<std::int32_t> v_;
};

// What the generic card reader needs to know of a column: its element type
// and the column itself, so that it can create it and read into it.
enum class ColumnKind : std::uint8_t { Int, Real, Char };
struct ColumnRef {
  ColumnKind kind;
  void* column;
  ColumnRef(Column<std::int32_t>& c) : kind(ColumnKind::Int), column(&c) {}
  ColumnRef(Column<double>& c) : kind(ColumnKind::Real), column(&c) {}
  ColumnRef(Column<char>& c) : kind(ColumnKind::Char), column(&c) {}
};

// ---- control-card records ---------------------------------------------------

struct TypeData {
  std::string type_name = std::string(8, ' ');
  double type_gravity = 0.0;
  std::int32_t type_static = 0;
};

struct BoundData {
  std::array<std::int32_t, 4> bound_type{};        // 1 left, 2 right, 3 base
  std::array<std::int32_t, 4> bound_node_count{};  // lengths of the left, right, base lists
  PairList bound_left_nodes;                       // row 1 BDFEML, row 2 BDFFL
  PairList bound_right_nodes;                      // row 1 BDFEMR, row 2 BDFFR
  Column<std::int32_t> bound_base_nodes;           // BDBASE
};

struct FfctrlData {
  std::int32_t layer1 = 0;  // left free-field layers
  std::int32_t layer2 = 0;  // right free-field layers
  std::int32_t ffctrl_col25 = 0;
  std::int32_t ffctrl_col33 = 0;
  double ffctrl_col41 = 0.0;
  std::int32_t ffctrl_col49 = 0;
  std::int32_t ffctrl_col57 = 0;
};

struct CardReaderState {
  std::int32_t mode_number = 0;
  std::array<std::int32_t, 101> card_read_count{};  // slots 1..100
  std::string current_card_key = std::string(8, ' ');
  std::string external_card_file_name = std::string(56, ' ');
  std::int32_t external_card_file_binary = 0;
  // The deck being read, and whether its cards come from a working copy of
  // it (a text deck's copy, or the card stream translated from an old deck)
  // rather than from the file itself: a read that fails names the deck
  // either way, and says which of the two could not be read.
  std::string deck_file_name;
  std::int32_t deck_cards_from_copy = 0;
  std::array<std::int32_t, 11> alcinf_switch{};  // elements 1..10; the report reads element 1
  // For the left and the right free-field side: the layer card whose records
  // are fewer than the side's FFCTRL layer count ("FFLEFT  " or "FFRIGHT ";
  // for a side built as a copy of the other, the other's card), or blank
  // when the side has a record for every layer.
  std::array<std::string, 2> short_layer_card;
};

// ---- card tables, members in card field order ----------------------------

struct MsolidTable {
  Column<std::int32_t> msolid_no;
  Column<double> msolid_nu, msolid_dens, msolid_g1, msolid_g2, msolid_damp;
  Column<std::int32_t> msolid_col89;
  Column<double> msolid_plus41, msolid_plus57, msolid_plus73;
  std::array<ColumnRef, 10> columns() {
    return {msolid_no,   msolid_nu,    msolid_dens,   msolid_g1,     msolid_g2,
            msolid_damp, msolid_col89, msolid_plus41, msolid_plus57, msolid_plus73};
  }
};

struct MbeamTable {
  Column<std::int32_t> mbeam_no;
  Column<double> mbeam_nu, mbeam_dens, mbeam_g, mbeam_damp, mbeam_area, mbeam_inertia, mbeam_k1,
      mbeam_k2;
  std::array<ColumnRef, 9> columns() {
    return {mbeam_no,   mbeam_nu,      mbeam_dens, mbeam_g, mbeam_damp,
            mbeam_area, mbeam_inertia, mbeam_k1,   mbeam_k2};
  }
};

struct MsprgTable {
  Column<std::int32_t> msprg_no, msprg_col9;
  Column<double> msprg_col17, msprg_col33, msprg_col49, msprg_col65, msprg_col81;
  Column<double> msprg_plus33, msprg_plus49, msprg_plus65, msprg_plus81;
  std::array<ColumnRef, 11> columns() {
    return {msprg_no,    msprg_col9,   msprg_col17,  msprg_col33,  msprg_col49, msprg_col65,
            msprg_col81, msprg_plus33, msprg_plus49, msprg_plus65, msprg_plus81};
  }
};

struct MwterTable {
  Column<std::int32_t> mwter_no;
  Column<double> mwter_col25, mwter_col57;
  std::array<ColumnRef, 3> columns() { return {mwter_no, mwter_col25, mwter_col57}; }
};

struct MwterbTable {
  Column<std::int32_t> mwterb_no;
  Column<double> mwterb_col25;
  std::array<ColumnRef, 2> columns() { return {mwterb_no, mwterb_col25}; }
};

struct MshellTable {
  Column<std::int32_t> mshell_no;
  Column<double> mshell_nu, mshell_dens, mshell_g, mshell_damp;
  std::array<ColumnRef, 5> columns() {
    return {mshell_no, mshell_nu, mshell_dens, mshell_g, mshell_damp};
  }
};

struct MjontbTable {
  Column<std::int32_t> mjontb_no;
  Column<double> mjontb_col9, mjontb_col25, mjontb_col41, mjontb_col57;
  Column<std::int32_t> mjontb_l2_col9;
  Column<double> mjontb_l2_col25, mjontb_l2_col41, mjontb_l2_col57;
  Column<double> mjontb_plus25, mjontb_plus41, mjontb_plus57;
  std::array<ColumnRef, 12> columns() {
    return {mjontb_no,       mjontb_col9,    mjontb_col25,    mjontb_col41,
            mjontb_col57,    mjontb_l2_col9, mjontb_l2_col25, mjontb_l2_col41,
            mjontb_l2_col57, mjontb_plus25,  mjontb_plus41,   mjontb_plus57};
  }
};

struct MjontaTable {
  Column<std::int32_t> mjonta_no;
  Column<double> mjonta_col25, mjonta_col41, mjonta_col57;
  Column<double> mjonta_l2_col25, mjonta_l2_col41, mjonta_l2_col57;
  Column<double> mjonta_plus25, mjonta_plus41, mjonta_plus57;
  std::array<ColumnRef, 10> columns() {
    return {mjonta_no,       mjonta_col25,    mjonta_col41,  mjonta_col57,  mjonta_l2_col25,
            mjonta_l2_col41, mjonta_l2_col57, mjonta_plus25, mjonta_plus41, mjonta_plus57};
  }
};

struct MmatxTable {
  Column<std::int32_t> mmatx_no;
  MatrixColumn mmatx_col25, mmatx_col41, mmatx_col57;
};

struct MdashpTable {
  Column<std::int32_t> mdashp_no, mdashp_col9;
  Column<double> mdashp_col33, mdashp_col49, mdashp_col65, mdashp_col81;
  std::array<ColumnRef, 6> columns() {
    return {mdashp_no, mdashp_col9, mdashp_col33, mdashp_col49, mdashp_col65, mdashp_col81};
  }
};

struct SolidTable {
  Column<std::int32_t> solid_no, solid_n1, solid_n2, solid_n3, solid_n4, solid_mat, solid_eqmat_sv,
      solid_eqmat_sh, solid_col65, solid_col73, solid_col81;
  std::array<ColumnRef, 11> columns() {
    return {solid_no,       solid_n1,       solid_n2,    solid_n3,    solid_n4,   solid_mat,
            solid_eqmat_sv, solid_eqmat_sh, solid_col65, solid_col73, solid_col81};
  }
};

struct JointbTable {
  Column<std::int32_t> jointb_no, jointb_n1, jointb_n2, jointb_n3, jointb_n4, jointb_mat,
      jointb_eqmat_shear, jointb_eqmat_axial, jointb_eqmat_oshear, jointb_col73, jointb_plus49,
      jointb_plus57, jointb_plus65;
  std::array<ColumnRef, 13> columns() {
    return {jointb_no,           jointb_n1,    jointb_n2,          jointb_n3,
            jointb_n4,           jointb_mat,   jointb_eqmat_shear, jointb_eqmat_axial,
            jointb_eqmat_oshear, jointb_col73, jointb_plus49,      jointb_plus57,
            jointb_plus65};
  }
};

struct JointaTable {
  Column<std::int32_t> jointa_no, jointa_n1, jointa_n2, jointa_n3, jointa_n4, jointa_mat,
      jointa_eqmat_shear, jointa_eqmat_axial, jointa_eqmat_oshear, jointa_col73, jointa_plus49,
      jointa_plus57, jointa_plus65;
  std::array<ColumnRef, 13> columns() {
    return {jointa_no,           jointa_n1,    jointa_n2,          jointa_n3,
            jointa_n4,           jointa_mat,   jointa_eqmat_shear, jointa_eqmat_axial,
            jointa_eqmat_oshear, jointa_col73, jointa_plus49,      jointa_plus57,
            jointa_plus65};
  }
};

struct BeamTable {
  Column<std::int32_t> beam_no, beam_n1, beam_n2, beam_mat, beam_col33, beam_col41;
  std::array<ColumnRef, 6> columns() {
    return {beam_no, beam_n1, beam_n2, beam_mat, beam_col33, beam_col41};
  }
};

struct SpringTable {
  Column<std::int32_t> spring_no, spring_n1, spring_n2, spring_mat;
  std::array<ColumnRef, 4> columns() { return {spring_no, spring_n1, spring_n2, spring_mat}; }
};

struct WaterTable {
  Column<std::int32_t> water_no, water_n1, water_n2, water_n3, water_n4, water_mat, water_col49;
  std::array<ColumnRef, 7> columns() {
    return {water_no, water_n1, water_n2, water_n3, water_n4, water_mat, water_col49};
  }
};

struct WaterbTable {
  Column<std::int32_t> waterb_no, waterb_n1, waterb_n2, waterb_n3, waterb_n4, waterb_mat;
  std::array<ColumnRef, 6> columns() {
    return {waterb_no, waterb_n1, waterb_n2, waterb_n3, waterb_n4, waterb_mat};
  }
};

struct ShellTable {
  Column<std::int32_t> shell_no, shell_n1, shell_n2, shell_n3, shell_n4, shell_mat;
  std::array<ColumnRef, 6> columns() {
    return {shell_no, shell_n1, shell_n2, shell_n3, shell_n4, shell_mat};
  }
};

struct RigidTable {
  Column<std::int32_t> rigid_no, rigid_n1, rigid_n2, rigid_col33, rigid_col41;
  std::array<ColumnRef, 5> columns() {
    return {rigid_no, rigid_n1, rigid_n2, rigid_col33, rigid_col41};
  }
};

struct MatxTable {
  Column<std::int32_t> matx_no, matx_col9, matx_col17, matx_col25;
  std::array<ColumnRef, 4> columns() { return {matx_no, matx_col9, matx_col17, matx_col25}; }
};

struct DashpTable {
  Column<std::int32_t> dashp_no, dashp_n1, dashp_n2, dashp_mat;
  std::array<ColumnRef, 4> columns() { return {dashp_no, dashp_n1, dashp_n2, dashp_mat}; }
};

struct VoidTable {
  Column<std::int32_t> void_no, void_n1, void_n2, void_n3, void_n4;
  std::array<ColumnRef, 5> columns() { return {void_no, void_n1, void_n2, void_n3, void_n4}; }
};

struct NodeTable {
  Column<std::int32_t> node_no;
  Column<double> node_x, node_z;
  Column<std::int32_t> node_fix, node_col49;
  std::array<ColumnRef, 5> columns() { return {node_no, node_x, node_z, node_fix, node_col49}; }
};

struct FflmsTable {
  Column<std::int32_t> fflms_no;
  Column<double> fflms_nu, fflms_dens, fflms_g1, fflms_g2, fflms_damp;
  Column<std::int32_t> fflms_col89;
  Column<double> fflms_plus41, fflms_plus57, fflms_plus73;
  std::array<ColumnRef, 10> columns() {
    return {fflms_no,   fflms_nu,    fflms_dens,   fflms_g1,     fflms_g2,
            fflms_damp, fflms_col89, fflms_plus41, fflms_plus57, fflms_plus73};
  }
};

struct FfrmsTable {
  Column<std::int32_t> ffrms_no;
  Column<double> ffrms_nu, ffrms_dens, ffrms_g1, ffrms_g2, ffrms_damp;
  Column<std::int32_t> ffrms_col89;
  Column<double> ffrms_plus41, ffrms_plus57, ffrms_plus73;
  std::array<ColumnRef, 10> columns() {
    return {ffrms_no,   ffrms_nu,    ffrms_dens,   ffrms_g1,     ffrms_g2,
            ffrms_damp, ffrms_col89, ffrms_plus41, ffrms_plus57, ffrms_plus73};
  }
};

struct FfleftTable {
  Column<std::int32_t> ffleft_no, ffleft_type, ffleft_mat;
  Column<double> ffleft_thick;
  Column<std::int32_t> ffleft_eqmat_sv, ffleft_eqmat_sh, ffleft_col57, ffleft_col65;
  std::array<ColumnRef, 8> columns() {
    return {ffleft_no,       ffleft_type,     ffleft_mat,   ffleft_thick,
            ffleft_eqmat_sv, ffleft_eqmat_sh, ffleft_col57, ffleft_col65};
  }
};

struct FfrightTable {
  Column<std::int32_t> ffright_no, ffright_type, ffright_mat;
  Column<double> ffright_thick;
  Column<std::int32_t> ffright_eqmat_sv, ffright_eqmat_sh, ffright_col57, ffright_col65;
  std::array<ColumnRef, 8> columns() {
    return {ffright_no,       ffright_type,     ffright_mat,   ffright_thick,
            ffright_eqmat_sv, ffright_eqmat_sh, ffright_col57, ffright_col65};
  }
};

struct Msolid3dTable {
  Column<std::int32_t> msolid3d_no;
  Column<double> msolid3d_nu, msolid3d_dens, msolid3d_g1, msolid3d_g2, msolid3d_damp;
  Column<std::int32_t> msolid3d_col89;
  std::array<ColumnRef, 7> columns() {
    return {msolid3d_no, msolid3d_nu,   msolid3d_dens, msolid3d_g1,
            msolid3d_g2, msolid3d_damp, msolid3d_col89};
  }
};

struct Solid3dTable {
  Column<std::int32_t> solid3d_no, solid3d_n1, solid3d_n2, solid3d_n3, solid3d_n4, solid3d_n5,
      solid3d_n6, solid3d_n7, solid3d_n8, solid3d_mat, solid3d_col81, solid3d_col89;
  std::array<ColumnRef, 12> columns() {
    return {solid3d_no, solid3d_n1, solid3d_n2, solid3d_n3,  solid3d_n4,    solid3d_n5,
            solid3d_n6, solid3d_n7, solid3d_n8, solid3d_mat, solid3d_col81, solid3d_col89};
  }
};

struct Node3dTable {
  Column<std::int32_t> node3d_no;
  Column<double> node3d_x, node3d_y, node3d_z;
  Column<std::int32_t> node3d_fix, node3d_col65, node3d_col73, node3d_col81;
  std::array<ColumnRef, 8> columns() {
    return {node3d_no,  node3d_x,     node3d_y,     node3d_z,
            node3d_fix, node3d_col65, node3d_col73, node3d_col81};
  }
};

struct Mshell3dTable {
  Column<std::int32_t> mshell3d_no;
  Column<double> mshell3d_col9, mshell3d_col25, mshell3d_col57, mshell3d_col73;
  Column<std::int32_t> mshell3d_col89;
  std::array<ColumnRef, 6> columns() {
    return {mshell3d_no,    mshell3d_col9,  mshell3d_col25,
            mshell3d_col57, mshell3d_col73, mshell3d_col89};
  }
};

struct Mbeam3dTable {
  Column<std::int32_t> mbeam3d_no;
  Column<double> mbeam3d_col9, mbeam3d_col25, mbeam3d_col57, mbeam3d_col73;
  Column<double> mbeam3d_l2_col9, mbeam3d_l2_col25, mbeam3d_l2_col41;
  Column<double> mbeam3d_l3_col9, mbeam3d_l3_col25, mbeam3d_l3_col41;
  std::array<ColumnRef, 11> columns() {
    return {mbeam3d_no,      mbeam3d_col9,     mbeam3d_col25,    mbeam3d_col57,
            mbeam3d_col73,   mbeam3d_l2_col9,  mbeam3d_l2_col25, mbeam3d_l2_col41,
            mbeam3d_l3_col9, mbeam3d_l3_col25, mbeam3d_l3_col41};
  }
};

struct Shell3dTable {
  Column<std::int32_t> shell3d_no, shell3d_n1, shell3d_n2, shell3d_n3, shell3d_n4, shell3d_mat;
  Column<double> shell3d_col49;
  std::array<ColumnRef, 7> columns() {
    return {shell3d_no, shell3d_n1, shell3d_n2, shell3d_n3, shell3d_n4, shell3d_mat, shell3d_col49};
  }
};

struct Beam3dTable {
  Column<std::int32_t> beam3d_no, beam3d_n1, beam3d_n2, beam3d_mat;
  Column<char> beam3d_vtype;
  Column<double> beam3d_v1, beam3d_v2, beam3d_v3;
  Column<std::int32_t> beam3d_vnode;  // derived by the card reader, not a card field
  std::array<ColumnRef, 8> columns() {
    return {beam3d_no,    beam3d_n1, beam3d_n2, beam3d_mat,
            beam3d_vtype, beam3d_v1, beam3d_v2, beam3d_v3};
  }
};

struct Msprg2Table {
  Column<std::int32_t> msprg2_no;
};

struct Spring2Table {
  Column<std::int32_t> spring2_no;
};

// ---- the store ----------------------------------------------------------------

struct DeckModel {
  // Plane model counts.
  std::int32_t ndpt = 0, msolid = 0, nsolel = 0, mbeam = 0, nbeael = 0, msprg = 0, nsprel = 0;
  std::int32_t mwter = 0, nwatel = 0, mwterb = 0, nwsiel = 0, mshell = 0, nstsel = 0;
  std::int32_t mjonta = 0, njona = 0, mjontb = 0, njonb = 0, mmatx = 0, nmatx = 0;
  std::int32_t mdashp = 0, ndashp = 0, nrigel = 0, mdlm = 0, mfflmt = 0, mffrmt = 0;
  // Three-dimensional part.
  std::int32_t ndpt3 = 0, msolid3 = 0, nsolel3 = 0, mshell3 = 0, nstsel3 = 0, mbeam3 = 0,
               nbeael3 = 0;
  // Never filled by a card; read by the writers.
  std::int32_t msprg2 = 0, nsprel2 = 0;

  TypeData type;
  BoundData bound;
  FfctrlData ffctrl;  // layer1 and layer2 live here
  CardReaderState reader;

  MsolidTable msolid_table;
  MbeamTable mbeam_table;
  MsprgTable msprg_table;
  MwterTable mwter_table;
  MwterbTable mwterb_table;
  MshellTable mshell_table;
  MjontbTable mjontb_table;
  MjontaTable mjonta_table;
  MmatxTable mmatx_table;
  MdashpTable mdashp_table;
  SolidTable solid_table;
  JointbTable jointb_table;
  JointaTable jointa_table;
  BeamTable beam_table;
  SpringTable spring_table;
  WaterTable water_table;
  WaterbTable waterb_table;
  ShellTable shell_table;
  RigidTable rigid_table;
  MatxTable matx_table;
  DashpTable dashp_table;
  VoidTable void_table;
  NodeTable node_table;
  FflmsTable fflms_table;
  FfrmsTable ffrms_table;
  FfleftTable ffleft_table;
  FfrightTable ffright_table;
  Msolid3dTable msolid3d_table;
  Solid3dTable solid3d_table;
  Node3dTable node3d_table;
  Mshell3dTable mshell3d_table;
  Mbeam3dTable mbeam3d_table;
  Shell3dTable shell3d_table;
  Beam3dTable beam3d_table;
  Msprg2Table msprg2_table;
  Spring2Table spring2_table;
};

// The one model store of the run.
DeckModel& model();

// Before a deck is read: counts, the TYPE name and gravity, the BOUND kinds
// and lengths, the further FFCTRL values and the MODE value back to their
// initial values (the tables, the read counters and `type_static` stay).
void reset_model();

// First step of reading a deck: the read counters, the allocation-report
// switch, the MODE value and the element and material counts to 0.
void reset_card_defaults();

}  // namespace rada
