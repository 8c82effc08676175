#include "platform/render/showcase.hpp"
#include "platform/render/software_canvas.hpp"

#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace vt::render {
namespace {

bool isGrass(glm::ivec3 c) { return c.g > c.r + 30 && c.g > c.b + 30; }

// Writes the frames for people to look at when VT_RENDER_PREVIEW_DIR names a folder.
void savePreview(const testing::SoftwareCanvas& canvas, const char* name) {
  const char* dir = std::getenv("VT_RENDER_PREVIEW_DIR");
  if (!dir) return;
  EXPECT_TRUE(canvas.saveBmp(std::filesystem::path(dir) / name));
}

TEST(Showcase, MatchFrameShowsPlayersAndBallsOverTheGrass) {
  for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
    testing::SoftwareCanvas canvas(size.x, size.y);
    ModelLibrary models(VT_ASSET_DIR "/models");
    const testing::ShowcaseLayout layout = testing::drawMatchShowcase(canvas.renderer(), size, models);
    const Camera camera = Camera::forViewport({0.f, 0.f, -10.f}, 10.f, size);

    for (const glm::vec3& player : layout.players) {
      // The model's middle sits a little up the screen from the body, where its shirt shows.
      const glm::vec3 p = camera.worldToPixel(player + glm::vec3(0.f, 0.25f, 0.f));
      EXPECT_FALSE(isGrass(canvas.pixel(static_cast<int>(p.x), static_cast<int>(p.y)))) << "player at " << player.x << "," << player.y;
    }
    for (const glm::vec3& ball : layout.balls) {
      const glm::vec3 p = camera.worldToPixel(ball);
      EXPECT_FALSE(isGrass(canvas.pixel(static_cast<int>(p.x), static_cast<int>(p.y)))) << "ball at " << ball.x << "," << ball.y;
    }
    const glm::vec3 open = camera.worldToPixel({3.f, -5.f, 0.f});
    EXPECT_TRUE(isGrass(canvas.pixel(static_cast<int>(open.x), static_cast<int>(open.y))));
    savePreview(canvas, size.x == 540 ? "match_540x960.bmp" : "match_1080x1920.bmp");
  }
}

TEST(Showcase, LineupDrawsEveryModel) {
  testing::SoftwareCanvas canvas(540, 960);
  ModelLibrary models(VT_ASSET_DIR "/models");
  testing::drawModelLineup(canvas.renderer(), {540, 960}, models);
  // Something other than the backdrop at the centre column of every row.
  for (int row = 0; row < 6; ++row) {
    const int y = static_cast<int>((static_cast<float>(row) + 0.6f) * 160.f);
    bool drawn = false;
    for (int dy = -40; dy <= 40 && !drawn; dy += 4) drawn = canvas.pixel(270, y + dy) != glm::ivec3(60, 70, 110);
    EXPECT_TRUE(drawn) << "row " << row;
  }
  savePreview(canvas, "lineup_540x960.bmp");
}

}  // namespace
}  // namespace vt::render
