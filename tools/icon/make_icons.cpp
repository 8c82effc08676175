// Build step: draws the desktop icon from the game's own art (the match ball on a disc of the
// pitch's grass, in the stripes and line of the pitch) at each size given, as PNG files.
//   vt_icon_maker OUTPUT_DIR SIZE...
// writes OUTPUT_DIR/SIZExSIZE.png for each size.
#include "core/look/ball.hpp"
#include "core/look/pitch.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/render/batcher.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/shapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace vt::render;

// The icon spans -1..1 in world units either way.
constexpr float kHalf = 1.f;

bool drawIcon(int size, const std::filesystem::path& file) {
  vt::OffscreenTarget target({size, size});
  SDL_SetRenderDrawBlendMode(target.renderer(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 0);
  SDL_RenderClear(target.renderer());
  Batcher batcher(target.renderer());
  batcher.begin(Camera::forViewport({0.f, 0.f, -10.f}, kHalf, {size, size}));
  const vt::look::PitchDef pitch;
  // The grass disc with a white rim, as the centre circle of the pitch would be.
  fillDisc(batcher, {0.f, 0.f}, 0.98f * kHalf, kGroundZ, pitch.lineColor, 64);
  fillDisc(batcher, {0.f, 0.f}, 0.9f * kHalf, kGroundZ, pitch.grassDark, 64);
  fillDisc(batcher, {0.f, 0.f}, 0.72f * kHalf, kGroundZ, pitch.grassLight, 64);
  drawShadow(batcher, {0.06f, -0.08f, 0.f}, 0.52f * kHalf, 0.45f);
  vt::look::drawBall(batcher, glm::translate(glm::mat4(1.f), {0.f, 0.f, -0.6f}), {1.f, 1.f, 1.f, 1.f}, 0.55f * kHalf);
  batcher.flush();
  return target.savePng(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR SIZE...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 8 || size > 1024) {
      std::fprintf(stderr, "size \"%s\" is not 8 to 1024 pixels\n", argv[i]);
      return 2;
    }
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    if (!drawIcon(size, directory / (name + ".png"))) return 1;
  }
  return 0;
}
