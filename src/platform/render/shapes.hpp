#pragma once
// Flat shapes in a world x-y plane at a given depth: the pieces of the pitch, the goal mouth and
// simple sprites. They join the batcher's current group unless they say otherwise.
#include "platform/render/batcher.hpp"
#include "platform/render/rect.hpp"

#include <glm/glm.hpp>

namespace vt::render {

/// Depth of the grass: characters stand on it and balls of radius 0.5 centred at z = 0 touch it.
inline constexpr float kGroundZ = 0.5f;

/// A quad with corners in order around it, one colour per corner.
void fillQuad(Batcher& batcher, const glm::vec3 (&corners)[4], const glm::vec4 (&colors)[4]);
/// A rectangle at depth `z` in one colour.
void fillRect(Batcher& batcher, const Rect& rect, float z, glm::vec4 color);
/// A rectangle at depth `z` shaded from `bottom` (min y) to `top` (max y).
void fillRectVertical(Batcher& batcher, const Rect& rect, float z, glm::vec4 bottom, glm::vec4 top);
/// A filled circle, `segments` sided.
void fillDisc(Batcher& batcher, glm::vec2 center, float radius, float z, glm::vec4 color, int segments = 32);
/// A line `width` thick between `a` and `b`.
void strokeLine(Batcher& batcher, glm::vec2 a, glm::vec2 b, float width, float z, glm::vec4 color);
/// The outline of `rect`, `width` thick, inside the rectangle's edge.
void strokeRect(Batcher& batcher, const Rect& rect, float width, float z, glm::vec4 color);
/// An arc of a circle `width` thick from `startDegrees` to `endDegrees` (counter-clockwise from +x).
void strokeArc(Batcher& batcher, glm::vec2 center, float radius, float width, float z, glm::vec4 color,
               float startDegrees = 0.f, float endDegrees = 360.f, int segments = 48);

enum class FlatShape { Rect, Circle };

/// A flat sprite of `size` (local units) centred on `world`'s origin in its local x-y plane, in a
/// group of its own on `layer`.
void drawSprite(Batcher& batcher, const glm::mat4& world, glm::vec2 size, glm::vec4 color, FlatShape shape,
                Layer layer = Layer::World);

/// A soft round shadow on the ground under `position`, cast along the key light, in a group of its
/// own on the Ground layer. `strength` is its darkest opacity.
void drawShadow(Batcher& batcher, glm::vec3 position, float radius, float strength = 0.35f, float groundZ = kGroundZ);

}  // namespace vt::render
