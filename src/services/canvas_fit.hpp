#pragma once
// Fits the UI canvas to the screen's shape at launch and again on every size change: by height
// on screens relatively wider than the reference resolution, by width on all others, so no part
// of the UI is cut off.
#include "platform/ui/canvas.hpp"

namespace vt {

class CanvasFit {
 public:
  /// The canvas whose width-or-height match this sets.
  ui::Canvas* GameCanvas = nullptr;
  /// Screen height divided by screen width, in pixels.
  float SystemNum = 0;
  /// Reference height divided by reference width of the canvas.
  float CanvasNum = 0;

  /// When it begins to run: fills the three fields from `canvas` and the screen, then fits.
  void Start(ui::Canvas& canvas, int screenWidth, int screenHeight);
  /// The screen changed size: fits the canvas to its new shape by the same rule.
  void Refit(int screenWidth, int screenHeight);
  /// Match 1 (height) if the screen is relatively wider than the reference, else 0 (width).
  void SetCanvasBySize();
  /// Fits by height.
  void SetMatch1();
  /// Fits by width.
  void SetMatch0();
};

}  // namespace vt
