#pragma once
// The box's draw rule, in single-precision floats as the design has it: each card kind gets an
// interval of width 100 * its share of the total weight, the intervals one apart from each
// other; a draw truncates a uniform float from 0 to the last upper end and takes the first kind
// whose interval holds it. A whole number that falls into a gap draws the first kind.
//
//   weights 50, 30, 20  ->  [0, 50] [51, 81] [82, 102]
//   weights  1,  1,  1  ->  [0, 33.333336] [34.333336, 67.66667] [68.66667, 102.00001]
#include "economy/box/edit_box_data.hpp"

#include <glm/vec2.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace vt {

class Random;

/// The draw intervals of one table.
struct BoxDrawIntervals {
  /// Sum of all weights, as a float.
  float allCardWeight = 0;
  /// Each kind's share of the total weight, by table position.
  std::vector<float> percentageWeightList;
  /// Each kind's interval (x lower, y upper end), by table position.
  std::vector<glm::vec2> weightRange;
};

/// Builds the intervals of `table` (whose weights add up to more than 0).
BoxDrawIntervals BuildDrawIntervals(std::span<const EditBoxData> table);

/// The upper end of the last interval: draws take floats from 0 to it.
float DrawTop(std::span<const glm::vec2> weightRange);

/// The table position drawn by the float `r`: the first interval holding r truncated, else 0.
std::size_t DrawnPosition(std::span<const glm::vec2> weightRange, float r);

/// One draw from `random`: a table position.
std::size_t DrawCard(std::span<const glm::vec2> weightRange, Random& random);

}  // namespace vt
