#include "platform/render/trail.hpp"

#include <gtest/gtest.h>

namespace vt::render {
namespace {

TEST(Trail, ForgetsPointsOlderThanItsLifetime) {
  Trail trail({.lifetime = 0.3f, .minVertexDistance = 0.1f});
  // Rising one unit a frame for half a second.
  for (int frame = 0; frame < 30; ++frame) trail.update({0.f, static_cast<float>(frame), 0.f}, 1.f / 60.f);
  ASSERT_FALSE(trail.points().empty());
  for (const TrailPoint& p : trail.points()) EXPECT_LT(p.age, 0.3f);
  // About 0.3 s worth of points remain, the newest at the object.
  EXPECT_NEAR(static_cast<float>(trail.points().size()), 18.f, 1.f);
  EXPECT_EQ(trail.points().back().position, trail.head());
  EXPECT_GT(trail.points().front().position.y, 10.f);

  // Standing still, everything ages out but the point under the object.
  for (int frame = 0; frame < 30; ++frame) trail.update(trail.head(), 1.f / 60.f);
  EXPECT_LE(trail.points().size(), 1u);
}

TEST(Trail, RecordsOnlyPointsFarEnoughApartAndDrawsAStripThroughThem) {
  Trail trail({.lifetime = 10.f, .minVertexDistance = 0.5f});
  for (int step = 0; step <= 20; ++step) trail.update({0.f, 0.1f * static_cast<float>(step), 0.f}, 0.01f);
  // Two units in steps of 0.1: a point every 0.5 units.
  ASSERT_EQ(trail.points().size(), 5u);
  for (std::size_t i = 1; i < trail.points().size(); ++i) {
    EXPECT_GE(glm::distance(trail.points()[i].position, trail.points()[i - 1].position), 0.5f - 1e-4f);
  }
  Batcher batcher(nullptr);
  batcher.begin(Camera{});
  drawTrail(batcher, trail);
  // The head sits on the last point: five points, four segments of two triangles.
  EXPECT_EQ(batcher.pendingTriangles(), 8u);
  trail.update({0.f, 2.3f, 0.f}, 0.01f);
  batcher.begin(Camera{});
  drawTrail(batcher, trail);
  // Too close for a new point, but the strip still reaches the object.
  EXPECT_EQ(trail.points().size(), 5u);
  EXPECT_EQ(batcher.pendingTriangles(), 10u);
  trail.clear();
  batcher.begin(Camera{});
  drawTrail(batcher, trail);
  EXPECT_EQ(batcher.pendingTriangles(), 0u);
}

}  // namespace
}  // namespace vt::render
