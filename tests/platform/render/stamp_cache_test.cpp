// Textured quads and translucent sprites copied from stamps land exactly the pixels SDL's
// triangles would: shadows and tinted quads at fractions of a pixel, cut by the canvas's edges,
// small and large; one stamp serves a shadow wherever it moves by whole pixels, and stamps not
// used go.
#include "platform/render/batcher.hpp"
#include "platform/render/shapes.hpp"
#include "platform/render/software_canvas.hpp"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace vt::render {
namespace {

constexpr glm::vec2 kUv[4] = {{0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}};

// World [-5, 5] x [-10, 10] on a 200 x 400 canvas, twenty pixels a unit.
const Camera kCamera = Camera::forViewport({0.f, 0.f, -10.f}, 10.f, {200, 400});

// A quad of the soft dot around `centre`, as drawShadow adds it, stamped or as triangles.
void softQuad(Batcher& batcher, glm::vec2 centre, float half, glm::vec4 colour, bool stamped) {
  GroupDef group;
  group.layer = Layer::Ground;
  group.sortTriangles = false;
  group.texture = batcher.softDotTexture();
  group.stamped = stamped;
  batcher.beginGroup(group);
  const glm::vec3 c[4] = {{centre.x - half, centre.y - half, 0.5f},
                          {centre.x + half, centre.y - half, 0.5f},
                          {centre.x + half, centre.y + half, 0.5f},
                          {centre.x - half, centre.y + half, 0.5f}};
  batcher.addFlat({c[0], c[1], c[2]}, {colour, colour, colour}, {kUv[0], kUv[1], kUv[2]});
  batcher.addFlat({c[0], c[2], c[3]}, {colour, colour, colour}, {kUv[0], kUv[2], kUv[3]});
}

struct QuadCase {
  const char* name;
  glm::vec2 centre;
  float half;
  glm::vec4 colour;
};

const QuadCase kQuads[] = {
    {"shadow at a fraction of a pixel", {-1.013f, 2.377f}, 0.81f, {0.f, 0.f, 0.f, 0.3f}},
    {"faint small shadow", {2.21f, -6.04f}, 0.17f, {0.f, 0.f, 0.f, 0.05f}},
    {"dark wide shadow", {0.3f, 0.7f}, 3.9f, {0.f, 0.f, 0.f, 0.9f}},
    {"tinted translucent quad", {-2.46f, -3.3f}, 1.2f, {0.9f, 0.4f, 0.1f, 0.6f}},
    {"shadow cut by the right and bottom edges", {4.8f, -9.7f}, 0.9f, {0.f, 0.f, 0.f, 0.4f}},
    {"shadow over the left edge, drawn as triangles", {-4.9f, 1.f}, 0.9f, {0.f, 0.f, 0.f, 0.4f}},
};

TEST(StampCacheTest, CopiesLandTheSamePixelsAsTheTriangles) {
  for (const QuadCase& quad : kQuads) {
    SCOPED_TRACE(quad.name);
    testing::SoftwareCanvas triangles(200, 400), stamps(200, 400);
    Batcher plain(triangles.renderer()), stamped(stamps.renderer());
    // Twice: the second frame copies the stamp the first one made.
    for (int frame = 0; frame < 2; ++frame) {
      for (auto* canvas : {&triangles, &stamps}) canvas->fillNoise(7);
      plain.begin(kCamera);
      softQuad(plain, quad.centre, quad.half, quad.colour, false);
      plain.flush();
      stamped.begin(kCamera);
      softQuad(stamped, quad.centre, quad.half, quad.colour, true);
      stamped.flush();
      EXPECT_EQ(stamps.differingPixels(triangles), 0) << "frame " << frame;
    }
    EXPECT_EQ(stamped.lastStampCopies(), quad.centre.x - quad.half < -5.f ? 0u : 1u);
  }
}

// The soft ellipse under a player: a fan of one translucent colour.
void ellipse(Batcher& batcher, glm::vec2 centre, glm::vec2 radii, glm::vec4 colour, bool stamped) {
  GroupDef group;
  group.layer = Layer::Ground;
  group.sortTriangles = false;
  group.stamped = stamped;
  batcher.beginGroup(group);
  constexpr int kSegments = 32;
  auto rim = [&](int i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
    return glm::vec3(centre + radii * glm::vec2(std::cos(a), std::sin(a)), 0.5f);
  };
  for (int i = 0; i < kSegments; ++i) batcher.addFlat({glm::vec3(centre, 0.5f), rim(i), rim(i + 1)}, colour);
}

TEST(StampCacheTest, TranslucentSpritesLandTheSamePixelsAsTheirTriangles) {
  const std::pair<glm::vec2, glm::vec4> sprites[] = {
      {{-1.37f, 2.71f}, {0.f, 0.f, 0.f, 85.f / 255.f}},
      {{2.02f, -4.49f}, {0.2f, 0.5f, 0.9f, 0.4f}},
      {{4.7f, -9.8f}, {0.f, 0.f, 0.f, 0.6f}},  // cut by the right and bottom edges
  };
  for (const auto& [centre, colour] : sprites) {
    testing::SoftwareCanvas triangles(200, 400), stamps(200, 400);
    Batcher plain(triangles.renderer()), stamped(stamps.renderer());
    for (auto* canvas : {&triangles, &stamps}) canvas->fillNoise(11);
    plain.begin(kCamera);
    ellipse(plain, centre, {0.55f, 0.25f}, colour, false);
    plain.flush();
    stamped.begin(kCamera);
    ellipse(stamped, centre, {0.55f, 0.25f}, colour, true);
    stamped.flush();
    EXPECT_EQ(stamped.lastStampCopies(), 1u);
    EXPECT_EQ(stamps.differingPixels(triangles), 0) << "at " << centre.x << ", " << centre.y;
  }
}

TEST(StampCacheTest, OneStampPerShapeWhereverItGoesAndUnusedOnesGo) {
  testing::SoftwareCanvas canvas(200, 400);
  Batcher batcher(canvas.renderer());
  // Moved by whole pixels (a twentieth of a unit), the shadow keeps its shape and its stamp.
  for (int step = 0; step < 10; ++step) {
    batcher.begin(kCamera);
    drawShadow(batcher, {-2.f + 0.05f * static_cast<float>(step), 1.f + 0.1f * static_cast<float>(step), kGroundZ}, 0.8f, 0.3f);
    batcher.flush();
    EXPECT_EQ(batcher.lastStampCopies(), 1u);
  }
  EXPECT_EQ(batcher.stampCount(), 1u);
  // A second strength of black is another stamp; frames without shadows let both go.
  batcher.begin(kCamera);
  drawShadow(batcher, {1.f, 1.f, kGroundZ}, 0.8f, 0.6f);
  batcher.flush();
  EXPECT_EQ(batcher.stampCount(), 2u);
  for (int frame = 0; frame < 100; ++frame) {
    batcher.begin(kCamera);
    batcher.flush();
  }
  EXPECT_EQ(batcher.stampCount(), 0u);
}

}  // namespace
}  // namespace vt::render
