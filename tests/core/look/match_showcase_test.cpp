// The match showcase frame: everything that stands on the pitch shows over the grass.
#include "match_showcase.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace vt::look {
namespace {

bool isGrass(glm::ivec4 c) { return c.g > c.r + 30 && c.g > c.b + 30; }

// Writes the frames for people to look at when VT_RENDER_PREVIEW_DIR names a folder.
void savePreview(const OffscreenTarget& canvas, const char* name) {
  const char* dir = std::getenv("VT_RENDER_PREVIEW_DIR");
  if (!dir) return;
  EXPECT_TRUE(canvas.savePng(std::filesystem::path(dir) / name));
}

TEST(MatchShowcase, PlayersAndBallsShowOverTheGrass) {
  for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
    OffscreenTarget canvas(size);
    render::ModelLibrary models(VT_ASSET_DIR "/models");
    const testing::ShowcaseLayout layout = testing::drawMatchShowcase(canvas.renderer(), size, models);
    const render::Camera camera = render::Camera::forViewport({0.f, 0.f, -10.f}, 10.f, size);
    auto at = [&](glm::vec3 world) {
      const glm::vec3 p = camera.worldToPixel(world);
      return canvas.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };

    for (const glm::vec3& player : layout.players) {
      // The model's middle sits a little up the screen from the body, where its shirt shows.
      EXPECT_FALSE(isGrass(at(player + glm::vec3(0.f, 0.25f, 0.f)))) << "player at " << player.x << "," << player.y;
    }
    for (const glm::vec3& ball : layout.balls) EXPECT_FALSE(isGrass(at(ball))) << "ball at " << ball.x << "," << ball.y;
    EXPECT_TRUE(isGrass(at({3.f, -5.f, 0.f})));
    savePreview(canvas, size.x == 540 ? "match_540x960.png" : "match_1080x1920.png");
  }
}

}  // namespace
}  // namespace vt::look
