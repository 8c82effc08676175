#pragma once
// Colour helpers: RGBA as glm::vec4 in 0..1, converted to SDL's bytes at the last moment.
#include <SDL2/SDL_pixels.h>
#include <glm/glm.hpp>

#include <optional>
#include <string_view>

namespace vt::render {

/// Parses "#rrggbb" or "#rrggbbaa"; nothing for anything else.
std::optional<glm::vec4> parseHexColor(std::string_view text);

/// Clamps to 0..1 and rounds to bytes.
SDL_Color toSdlColor(glm::vec4 color);

/// The colour with its rgb scaled by `factor` (alpha kept).
inline glm::vec4 shade(glm::vec4 color, float factor) { return {glm::vec3(color) * factor, color.a}; }

/// The colour with its alpha multiplied by `factor`.
inline glm::vec4 fade(glm::vec4 color, float factor) { return {glm::vec3(color), color.a * factor}; }

/// Opaque colour from 0..255 components, for readable literals.
inline glm::vec4 rgb(int r, int g, int b, float a = 1.f) { return {r / 255.f, g / 255.f, b / 255.f, a}; }

}  // namespace vt::render
