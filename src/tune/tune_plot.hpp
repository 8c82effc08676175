#pragma once
// tune.png: the human-like pass rate and the median seconds to pass over the levels, with the
// target band, and the levels that stand out marked (unwinnable, walls, plateaus).
#include "tune/tune_level_summary.hpp"

#include <filesystem>
#include <vector>

namespace vt::tune {

/// Size of the picture in pixels.
constexpr int kPlotWidth = 1600;
constexpr int kPlotHeight = 900;

/// Draws the plot of `rows` (consecutive levels) and writes it as a PNG; false when it cannot.
bool WriteTunePlot(const std::vector<LevelRow>& rows, const std::filesystem::path& file);

}  // namespace vt::tune
