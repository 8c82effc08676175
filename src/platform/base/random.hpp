#pragma once
// The one seedable random generator behind every draw of the game.
#include <cstdint>

namespace vt {

/// SplitMix64's output for the state `x`: a well-mixed 64-bit value, for seeding and for
/// deriving one seed from several numbers.
std::uint64_t splitMix64(std::uint64_t x);

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed'0f'f00dULL) { reseed(seed); }

  void reseed(std::uint64_t seed);

  /// Uniform integer in [min, maxExclusive); returns min when the range is empty.
  int range(int min, int maxExclusive);

  /// Uniform float in [min, max], both ends included.
  float value(float min, float max);

 private:
  std::uint64_t next();
  std::uint64_t state_[4];
};

}  // namespace vt
