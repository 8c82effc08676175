/*
 * Compares the screen's height-to-width ratio with the canvas's reference ratio and sets the
 * canvas match accordingly. Start must run before Refit, which reuses the stored canvas and ratio.
 */
#include "services/canvas_fit.hpp"

#include "platform/base/log.hpp"

namespace vt {

void CanvasFit::Start(ui::Canvas& canvas, int screenWidth, int screenHeight) {
  GameCanvas = &canvas;
  const glm::vec2 reference = canvas.referenceResolution();
  CanvasNum = reference.y / reference.x;
  Refit(screenWidth, screenHeight);
}

void CanvasFit::Refit(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return;  // minimised: keep the last fit
  SystemNum = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
  SetCanvasBySize();
}

void CanvasFit::SetCanvasBySize() {
  // With a 1080x1920 reference (1.78), a 1536x2048 screen (1.33) is matched by height; equal
  // ratios go to width.
  if (SystemNum < CanvasNum) SetMatch1();
  else SetMatch0();
}

void CanvasFit::SetMatch1() {
  if (GameCanvas) GameCanvas->setMatch(1);
  else log::warn("CanvasFit: no canvas to fit");
}

void CanvasFit::SetMatch0() {
  if (GameCanvas) GameCanvas->setMatch(0);
  else log::warn("CanvasFit: no canvas to fit");
}

}  // namespace vt
