/*
 * Lays the weights out as intervals on a line and maps a random float on that line back to a table
 * position.
 */
#include "economy/box/box_draw.hpp"

#include "platform/base/random.hpp"

#include <cmath>

namespace vt {

BoxDrawIntervals BuildDrawIntervals(std::span<const EditBoxData> table) {
  BoxDrawIntervals out;
  for (const EditBoxData& card : table) out.allCardWeight += static_cast<float>(card.weight);
  out.percentageWeightList.reserve(table.size());
  out.weightRange.reserve(table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const float share = static_cast<float>(table[i].weight) / out.allCardWeight;
    out.percentageWeightList.push_back(share);
    const float x = i == 0 ? 0.f : out.weightRange.back().y + 1.f;
    out.weightRange.emplace_back(x, x + 100.f * share);
  }
  return out;
}

float DrawTop(std::span<const glm::vec2> weightRange) { return weightRange.empty() ? 0.f : weightRange.back().y; }

std::size_t DrawnPosition(std::span<const glm::vec2> weightRange, float r) {
  // With weights 1, 1, 1 a draw of 34.2 becomes 34, which lies between 33.33 and 34.33, so no
  // interval holds it and position 0 is returned. An empty table gives 0 too, so callers must rule
  // that out first.
  const float b = std::trunc(r);
  for (std::size_t i = 0; i < weightRange.size(); ++i) {
    if (weightRange[i].x <= b && b <= weightRange[i].y) return i;
  }
  return 0;
}

std::size_t DrawCard(std::span<const glm::vec2> weightRange, Random& random) {
  return DrawnPosition(weightRange, random.value(0.f, DrawTop(weightRange)));
}

}  // namespace vt
