#pragma once
// Which collision layers touch which: a symmetric 32 x 32 bit matrix.
#include <array>
#include <cstdint>

namespace vt::physics {

class LayerMatrix {
 public:
  static constexpr int kLayerCount = 32;

  /// Every pair of layers collides until told otherwise.
  LayerMatrix() { rows_.fill(~std::uint32_t{0}); }

  /// True for a layer number the matrix knows.
  static constexpr bool valid(int layer) { return layer >= 0 && layer < kLayerCount; }

  /// Sets both (a, b) and (b, a); out-of-range layers are ignored.
  void set(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) return;
    setBit(a, b, collide);
    setBit(b, a, collide);
  }

  /// Whether layers a and b collide; false for out-of-range layers.
  bool collides(int a, int b) const {
    return valid(a) && valid(b) && (rows_[static_cast<std::size_t>(a)] & bit(b)) != 0;
  }

 private:
  static std::uint32_t bit(int layer) { return std::uint32_t{1} << layer; }
  void setBit(int row, int column, bool on) {
    auto& bits = rows_[static_cast<std::size_t>(row)];
    bits = on ? (bits | bit(column)) : (bits & ~bit(column));
  }

  std::array<std::uint32_t, kLayerCount> rows_;
};

}  // namespace vt::physics
