#pragma once
// A palette entry of the match: two colours, of which the match paints with the bright one.
#include <glm/vec4.hpp>

namespace vt {

struct DotsColor {
  /// The colour balls, their trails and the goal mouth are painted with.
  glm::vec4 colorBright{1.f};
  /// The darker partner; kept with the palette, not painted by the match.
  glm::vec4 colorDark{1.f};
};

}  // namespace vt
