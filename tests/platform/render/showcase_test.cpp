#include "platform/render/showcase.hpp"
#include "platform/render/software_canvas.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace vt::render {
namespace {

// Writes the frames for people to look at when VT_RENDER_PREVIEW_DIR names a folder.
void savePreview(const testing::SoftwareCanvas& canvas, const char* name) {
  const char* dir = std::getenv("VT_RENDER_PREVIEW_DIR");
  if (!dir) return;
  EXPECT_TRUE(canvas.saveBmp(std::filesystem::path(dir) / name));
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
