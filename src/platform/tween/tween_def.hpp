#pragma once
// One property segment: how to read and write a value, and where to take it.
#include "platform/tween/ease.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <variant>

namespace vt {

/// A getter and setter pair for a value of type T.
template <typename T>
struct PropertyAccessor {
  std::function<T()> get;
  std::function<void(T)> set;
};

/// Any tweenable property; values travel through the engine as vec4 (unused lanes are zero).
using PropertyAccess = std::variant<std::monostate, PropertyAccessor<float>, PropertyAccessor<glm::vec2>,
                                    PropertyAccessor<glm::vec3>, PropertyAccessor<glm::vec4>>;

/// One tween of a property, as played on its own or appended to a sequence.
struct TweenDef {
  /// How to reach the target value.
  PropertyAccess property;
  /// Target value (or offset from the start when `relative`), widened to vec4.
  glm::vec4 end{0.0f};
  /// Seconds from start to end; 0 lands on the end at the next update.
  float duration = 0;
  /// Curve; `Unset` means `kDefaultEase`.
  Ease ease = Ease::Unset;
  /// `end` is added to the start value read when the tween begins.
  bool relative = false;
};

/// A tween of a float from its value when the tween begins to `end`.
TweenDef tweenTo(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                 Ease ease = Ease::Unset);
/// The same for a 2D vector.
TweenDef tweenTo(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
                 float duration, Ease ease = Ease::Unset);
/// The same for a 3D vector.
TweenDef tweenTo(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
                 float duration, Ease ease = Ease::Unset);
/// The same for a 4D vector, usually an RGBA colour.
TweenDef tweenTo(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
                 float duration, Ease ease = Ease::Unset);

/// A turn about z that does not wrap: it starts from the current angle brought into [0, 360)
/// and runs straight to `targetDegrees`, so 350 -> -400 turns by -750 degrees.
TweenDef rotateZTo(std::function<float()> getDegrees, std::function<void(float)> setDegrees,
                   float targetDegrees, float duration, Ease ease = Ease::Unset);

/// `degrees` brought into [0, 360), the way an engine reports an Euler angle.
float normalizeDegrees(float degrees);

/// Reads the property, widened to vec4.
glm::vec4 readProperty(const PropertyAccess& property);
/// Writes the lanes of `value` that the property has.
void writeProperty(const PropertyAccess& property, const glm::vec4& value);

}  // namespace vt
