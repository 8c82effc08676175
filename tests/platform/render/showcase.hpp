#pragma once
// The shipped character models drawn from the render primitives alone, for looking at and for
// pixel probes.
#include "platform/render/batcher.hpp"
#include "platform/render/model_library.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace vt::render::testing {

/// Renders every shipped model front on, one row per skin, as the skin screen would show them.
void drawModelLineup(SDL_Renderer* renderer, glm::ivec2 viewport, ModelLibrary& models);

/// The six skins that ship with the game.
const std::vector<std::string>& shippedSkins();

}  // namespace vt::render::testing
