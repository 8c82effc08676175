#pragma once
// A match-like frame built from the render primitives alone, for looking at and for pixel probes:
// pitch, goal and mouth, a ring of six players in different kits, a keeper, the ball queue, a
// ball in flight with its trail, and a goal burst.
#include "platform/render/batcher.hpp"
#include "platform/render/model_library.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace vt::render::testing {

struct ShowcaseLayout {
  /// World positions of the characters' bodies (ring players, then the keeper).
  std::vector<glm::vec3> players;
  /// World centres of the balls (queue, then the one in flight).
  std::vector<glm::vec3> balls;
  /// Where the goal burst plays.
  glm::vec3 burst{0.f};
  /// The goal mouth's rectangle.
  Rect mouth;
};

/// Renders the match frame at `viewport` pixels into `renderer` (cleared first) and says where
/// things went.
ShowcaseLayout drawMatchShowcase(SDL_Renderer* renderer, glm::ivec2 viewport, ModelLibrary& models);

/// Renders every shipped model front on, one row per skin, as the skin screen would show them.
void drawModelLineup(SDL_Renderer* renderer, glm::ivec2 viewport, ModelLibrary& models);

/// The six skins that ship with the game.
const std::vector<std::string>& shippedSkins();

}  // namespace vt::render::testing
