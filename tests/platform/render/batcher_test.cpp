#include "platform/render/batcher.hpp"
#include "platform/render/software_canvas.hpp"

#include "platform/render/color.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace vt::render {
namespace {

constexpr glm::ivec3 kBackground{10, 10, 10};
const glm::vec4 kRed{1.f, 0.f, 0.f, 1.f};
const glm::vec4 kBlue{0.f, 0.f, 1.f, 1.f};

// A camera over world [-5, 5] square on a 100 x 100 canvas.
class BatcherTest : public ::testing::Test {
 protected:
  BatcherTest() : canvas_(100, 100), batcher_(canvas_.renderer()) {
    canvas_.clear(kBackground);
    batcher_.begin(Camera::forViewport({0.f, 0.f, -10.f}, 5.f, {100, 100}));
  }

  // A big triangle around the origin at depth z, facing the camera.
  static void facing(float z, glm::vec3 (&out)[3]) {
    out[0] = {-4.f, -4.f, z};
    out[1] = {0.f, 4.f, z};
    out[2] = {4.f, -4.f, z};
  }

  glm::ivec3 centre() const { return canvas_.pixel(50, 55); }

  testing::SoftwareCanvas canvas_;
  Batcher batcher_;
};

TEST_F(BatcherTest, NearerTriangleCoversFartherOneWhateverTheOrder) {
  for (const bool nearFirst : {true, false}) {
    canvas_.clear(kBackground);
    batcher_.begin(Camera::forViewport({0.f, 0.f, -10.f}, 5.f, {100, 100}));
    glm::vec3 nearTri[3], farTri[3];
    facing(-1.f, nearTri);
    facing(1.f, farTri);
    if (nearFirst) batcher_.addFlat(nearTri, kBlue);
    batcher_.addFlat(farTri, kRed);
    if (!nearFirst) batcher_.addFlat(nearTri, kBlue);
    batcher_.flush();
    EXPECT_EQ(centre(), glm::ivec3(0, 0, 255)) << "near submitted first: " << nearFirst;
  }
}

TEST_F(BatcherTest, GroundDrawsUnderTheWorldAndWorldGroupsGoFarToNear) {
  glm::vec3 tri[3];
  facing(0.f, tri);
  // A near World group, then a far one, then a Ground group submitted last.
  batcher_.beginGroup({Layer::World, {0.f, 0.f, -2.f}});
  batcher_.addFlat(tri, kBlue);
  batcher_.beginGroup({Layer::World, {0.f, 0.f, 3.f}});
  batcher_.addFlat(tri, kRed);
  batcher_.beginGroup({Layer::Ground});
  batcher_.addFlat(tri, {0.f, 1.f, 0.f, 1.f});
  batcher_.flush();
  EXPECT_EQ(centre(), glm::ivec3(0, 0, 255));
}

TEST_F(BatcherTest, CullsFacesThatShowTheirBack) {
  glm::vec3 front[3];
  facing(0.f, front);
  const glm::vec3 back[3] = {front[0], front[2], front[1]};
  EXPECT_FALSE(batcher_.addLit(back, {kRed}));
  EXPECT_EQ(batcher_.pendingTriangles(), 0u);
  EXPECT_TRUE(batcher_.addLit(front, {kRed}));
  batcher_.flush();
  EXPECT_GT(centre().r, 100);
  EXPECT_EQ(batcher_.pendingTriangles(), 0u);
}

// Small models are full of slivers whose corners, cut to whole pixels, fall in one line; the
// batcher leaves those out, and what lands is what SDL makes of every triangle sent as it is.
TEST(BatcherSlivers, LeavingOutWhatFillsNoPixelChangesNoPixel) {
  const Camera camera = Camera::forViewport({0.f, 0.f, -10.f}, 5.f, {100, 100});
  testing::SoftwareCanvas batched(100, 100), direct(100, 100);
  batched.fillNoise(3);
  direct.fillNoise(3);
  Batcher batcher(batched.renderer());
  batcher.begin(camera);
  batcher.beginGroup({Layer::World, {0.f, 0.f, 0.f}, false});
  std::vector<SDL_Vertex> sent;
  unsigned state = 12345;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 2000; ++i) {
    // Corners within a few pixels of each other, so many are slivers; some reach past the left
    // and top edges, where the cut to whole pixels is no floor.
    const glm::vec2 at(next() * 11.f - 5.5f, next() * 11.f - 5.5f);
    glm::vec3 p[3];
    for (glm::vec3& corner : p) corner = glm::vec3(at + glm::vec2(next(), next()) * 0.3f, 0.f);
    const glm::vec4 colours[3] = {{next(), next(), next(), 1.f}, {next(), next(), next(), 1.f}, {next(), next(), next(), 1.f}};
    const glm::vec2 uv[3] = {};
    batcher.addFlat(p, colours, uv);
    for (int k = 0; k < 3; ++k) {
      const glm::vec3 pixel = camera.worldToPixel(p[k]);
      sent.push_back({{pixel.x, pixel.y}, toSdlColor(colours[k]), {0.f, 0.f}});
    }
  }
  batcher.flush();
  SDL_SetRenderDrawBlendMode(direct.renderer(), SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(direct.renderer(), nullptr, sent.data(), static_cast<int>(sent.size()), nullptr, 0);
  EXPECT_EQ(batched.differingPixels(direct), 0);
}

// Under the cover (an opaque window drawn afterwards) a group wholly inside is left out; one
// that reaches out of it is drawn whole.
TEST_F(BatcherTest, GroupsWhollyUnderTheCoverAreLeftOut) {
  glm::vec3 tri[3];
  facing(0.f, tri);  // pixels about 10..90 across, 10..90 down
  batcher_.setCover({5, 5, 90, 90});
  batcher_.beginGroup({Layer::World, {0.f, 0.f, 0.f}});
  batcher_.addFlat(tri, kRed);
  batcher_.flush();
  EXPECT_EQ(batcher_.lastCoveredGroups(), 1u);
  EXPECT_EQ(centre(), kBackground);

  batcher_.begin(Camera::forViewport({0.f, 0.f, -10.f}, 5.f, {100, 100}));
  batcher_.setCover({20, 5, 75, 90});
  batcher_.beginGroup({Layer::World, {0.f, 0.f, 0.f}});
  batcher_.addFlat(tri, kRed);
  batcher_.flush();
  EXPECT_EQ(batcher_.lastCoveredGroups(), 0u);
  EXPECT_EQ(centre(), glm::ivec3(255, 0, 0));

  // The cover holds for one flush only.
  batcher_.begin(Camera::forViewport({0.f, 0.f, -10.f}, 5.f, {100, 100}));
  batcher_.addFlat(tri, kBlue);
  batcher_.flush();
  EXPECT_EQ(centre(), glm::ivec3(0, 0, 255));
}

TEST(Lighting, FacesTurnedToTheKeyLightAreBrighter) {
  const Light light;
  const Surface white{glm::vec4(1.f)};
  const glm::vec4 lit = shadePoint(light, white, -light.direction);
  const glm::vec4 away = shadePoint(light, white, light.direction);
  EXPECT_GT(lit.r, away.r + 0.3f);
  // Ambient keeps the dark side readable.
  EXPECT_GT(away.r, 0.3f);
  // A highlight only adds light.
  const glm::vec4 shiny = shadePoint(light, {glm::vec4(1.f), 0.8f, 16.f}, glm::vec3(0.f, 0.f, -1.f));
  EXPECT_GE(shiny.g, shadePoint(light, white, glm::vec3(0.f, 0.f, -1.f)).g);
}

}  // namespace
}  // namespace vt::render
