#pragma once
// Where a screen's buttons were when it closed: a player aiming at one of them may land a moment
// after the screen went, and that press must not reach the field.
#include "platform/ui/geometry.hpp"
#include "platform/ui/widget.hpp"

#include <vector>

namespace vt {

/// How long after the result screen closes a press on one of its buttons' places shoots nothing.
inline constexpr double kLateTapSeconds = 0.4;

/// The places of the buttons shown under `screen`, as shares of the canvas (0..1, origin top
/// left). Call it while the screen is still shown: the tree is laid out again first, at the
/// canvas's last size, since a screen shown and left without a press or a drawn frame in between
/// (a countdown running out headless) was never laid out.
std::vector<ui::Rect> ButtonAreas(ui::Widget& screen);

}  // namespace vt
