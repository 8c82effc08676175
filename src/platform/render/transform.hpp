#pragma once
// Matrix helpers that follow the game's left-handed conventions (x right, y up, z into the screen).
#include <glm/glm.hpp>

namespace vt::render {

/// Rotation from degrees about x, y and z, applied z first, then x, then y.
glm::mat4 eulerDegrees(glm::vec3 degrees);

/// The rotation whose +z axis points along `forward` and whose +y axis is `up` made orthogonal to
/// it; +x is cross(up, forward). Returns identity for a zero or degenerate forward.
glm::mat4 lookRotation(glm::vec3 forward, glm::vec3 up = {0.f, 1.f, 0.f});

/// Where a match character stands and how it faces: at `bodyPosition` + (0, 0, 0.5), looking along
/// (0, -1, -0.2) with world up, scaled by `scale`.
glm::mat4 characterWorld(glm::vec3 bodyPosition, float scale = 2.f);

}  // namespace vt::render
