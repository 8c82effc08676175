#pragma once
// A typical window of the game: a dimmed scene behind a card with a ribbon, a grid of day cells,
// a progress bar and chunky buttons. Its texts come from the registered localisation.
#include "platform/ui/canvas.hpp"

namespace vt::ui::testing {

/// Adds the sample window to the root of `canvas`.
void buildPanel(Canvas& canvas);

}  // namespace vt::ui::testing
