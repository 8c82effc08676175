#include "core/level/level.hpp"

#include "core/saved_keys.hpp"

#include <array>

namespace vt {
namespace {

struct EaseBand {
  int below;     // the band holds band positions strictly below this bound
  int easeType;  // standard easing enumeration number
};

// One walk through the curves; levels above half the table walk it again with yoyo loops.
constexpr std::array<EaseBand, 26> kEaseBands{{
    {30, 1},   {50, 20},  {70, 5},   {90, 21},  {110, 13}, {130, 14}, {150, 3},
    {170, 19}, {190, 20}, {210, 30}, {230, 16}, {250, 17}, {270, 12}, {290, 7},
    {310, 2},  {330, 18}, {350, 10}, {370, 29}, {390, 15}, {410, 4},  {430, 11},
    {450, 6},  {470, 22}, {490, 8},  {510, 9},  {530, 31},
}};

constexpr int kYoyoLoop = 1;
constexpr int kIncrementalLoop = 2;

}  // namespace

Level::Level(int level, const LevelProgressWriter& writeProgress) : levelNumber(level) {
  const int n = level;

  switch (n) {
    case 1: ballNumber = 6; playerNumber = 0; break;
    case 2: ballNumber = 6; playerNumber = 2; break;
    case 3: ballNumber = 6; playerNumber = 3; break;
    case 4: ballNumber = 6; playerNumber = 5; break;
    default: {
      const int a = n % 5;
      ballNumber = a + 5;
      playerNumber = 6 - a;
    }
  }

  // Kept in single precision on purpose: the stored ratio is this float, not a rounded tenth.
  sizeRayonRation = static_cast<float>(9 - n % 10) / -10.0f + 1.0f;

  const bool odd = n % 2 != 0;
  rotateDelay = static_cast<float>(odd ? 15 - n % 5 : 10 + n % 5);

  int bandOffset = 0;
  if (n > maxLevel / 2) {
    rotateLoopType = kYoyoLoop;
    bandOffset = maxLevel / 2;
  } else {
    rotateLoopType = kIncrementalLoop;
  }

  smoothDecal = n >= 6 && !odd;

  const int bandPosition = n - bandOffset;
  for (const EaseBand& band : kEaseBands) {
    if (bandPosition < band.below) {
      rotateEaseType = band.easeType;
      break;
    }
  }

  if (n > maxLevel && writeProgress) {
    writeProgress(std::string(keys::LEVEL.name), maxLevel);
    writeProgress(std::string(keys::LEVEL_PLAYED.name), maxLevel);
  }
}

}  // namespace vt
