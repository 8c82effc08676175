#pragma once
// A fading ribbon behind a moving object: it records where the object was and draws the recent
// stretch as a tapering triangle strip.
#include "platform/render/batcher.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace vt::render {

struct TrailDef {
  /// Seconds a recorded point lives.
  float lifetime = 0.3f;
  /// A new point is recorded only this far (world units) from the last one.
  float minVertexDistance = 0.1f;
  /// Width at the object.
  float startWidth = 0.6f;
  /// Width at the oldest point.
  float endWidth = 0.f;
  /// Colour at the object.
  glm::vec4 startColor{1.f};
  /// Colour at the oldest point.
  glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};
  /// Points kept at most; the oldest go first.
  int maxPoints = 64;
};

struct TrailPoint {
  glm::vec3 position{0.f};
  /// Seconds since it was recorded.
  float age = 0.f;
};

class Trail {
 public:
  explicit Trail(const TrailDef& def = {});

  /// The definition it was made from.
  const TrailDef& def() const { return def_; }
  /// Ages the points by `dt`, forgets the expired ones and follows the object to `position`.
  void update(glm::vec3 position, float dt);
  /// Forgets everything, e.g. when the object jumps.
  void clear();

  /// Recorded points, oldest first.
  const std::vector<TrailPoint>& points() const { return points_; }
  /// Where the object is now (the strip's front end).
  glm::vec3 head() const { return head_; }
  /// True once update() has been called since the last clear().
  bool hasHead() const { return hasHead_; }

 private:
  TrailDef def_;
  std::vector<TrailPoint> points_;
  glm::vec3 head_{0.f};
  bool hasHead_ = false;
};

/// Draws `trail` as a strip in a group of its own, just behind its head.
void drawTrail(Batcher& batcher, const Trail& trail, Blend blend = Blend::Alpha);

}  // namespace vt::render
