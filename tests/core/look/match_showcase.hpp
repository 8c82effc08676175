#pragma once
// A match-like frame built from the game's look and the render primitives alone, for looking at
// and for pixel probes: pitch, goal and mouth, a ring of six players in different kits, a keeper,
// the ball queue, a ball in flight with its trail, and a goal burst.
#include "platform/render/batcher.hpp"
#include "platform/render/model_library.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace vt::look::testing {

struct ShowcaseLayout {
  /// World positions of the characters' bodies (ring players, then the keeper).
  std::vector<glm::vec3> players;
  /// World centres of the balls (queue, then the one in flight).
  std::vector<glm::vec3> balls;
  /// Where the goal burst plays.
  glm::vec3 burst{0.f};
  /// The goal mouth's rectangle.
  render::Rect mouth;
};

/// Renders the match frame over the whole of `renderer` at `viewport` pixels and says where
/// things went.
ShowcaseLayout drawMatchShowcase(SDL_Renderer* renderer, glm::ivec2 viewport, render::ModelLibrary& models);

}  // namespace vt::look::testing
