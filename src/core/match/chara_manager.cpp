/*
 * Turns pitch models to one fixed world rotation on each update, overriding whatever a parent's
 * turning did to them; menu models are left alone.
 */
#include "core/match/chara_manager.hpp"

#include "platform/scene/game_object.hpp"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace vt {

glm::quat CharaManager::LookRotation(glm::vec3 forward, glm::vec3 up) {
  const glm::vec3 z = glm::normalize(forward);
  glm::vec3 x = glm::cross(up, z);
  // Looking straight along `up` leaves no right-hand side; any perpendicular will do.
  if (glm::dot(x, x) < 1e-12f) x = glm::cross(glm::vec3(0.f, 0.f, 1.f), z);
  // If forward itself runs along z, the first fallback vanishes too, and the x axis is then
  // perpendicular.
  if (glm::dot(x, x) < 1e-12f) x = glm::vec3(1.f, 0.f, 0.f);
  x = glm::normalize(x);
  const glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

void CharaManager::update() {
  if (isUI) return;
  static const glm::quat facing = LookRotation(kPitchFacing);
  gameObject().setRotation(facing);
}

}  // namespace vt
