/*
 * Describes a tween of a float or a vector in one common form and moves values in and out of it.
 * The tweenTo overloads keep the typed getter and setter in a variant and widen the target to
 * vec4. readProperty and writeProperty later visit that variant and convert between vec4 and the
 * property's own type, so their callers need not know it.
 */
#include "platform/tween/tween_def.hpp"

#include <cmath>
#include <utility>

namespace vt {
namespace {

// T selects the variant alternative that property holds, and with it the conversions used on later
// reads and writes. relative keeps its default of false.
template <typename T>
TweenDef makeDef(std::function<T()> get, std::function<void(T)> set, glm::vec4 end, float duration, Ease ease) {
  TweenDef def;
  def.property = PropertyAccessor<T>{std::move(get), std::move(set)};
  def.end = end;
  def.duration = duration;
  def.ease = ease;
  return def;
}

glm::vec4 widen(float v) { return {v, 0.0f, 0.0f, 0.0f}; }
glm::vec4 widen(const glm::vec2& v) { return {v, 0.0f, 0.0f}; }
glm::vec4 widen(const glm::vec3& v) { return {v, 0.0f}; }
glm::vec4 widen(const glm::vec4& v) { return v; }

// The inverse of widen: a float takes the x lane, and a shorter vector drops the trailing lanes,
// so (1, 2, 0, 0) becomes (1, 2) for a vec2.
template <typename T>
T narrow(const glm::vec4& v) {
  if constexpr (std::is_same_v<T, float>) {
    return v.x;
  } else {
    return T(v);
  }
}

}  // namespace

TweenDef tweenTo(std::function<float()> get, std::function<void(float)> set, float end, float duration, Ease ease) {
  return makeDef<float>(std::move(get), std::move(set), widen(end), duration, ease);
}

TweenDef tweenTo(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end, float duration,
                 Ease ease) {
  return makeDef<glm::vec2>(std::move(get), std::move(set), widen(end), duration, ease);
}

TweenDef tweenTo(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end, float duration,
                 Ease ease) {
  return makeDef<glm::vec3>(std::move(get), std::move(set), widen(end), duration, ease);
}

TweenDef tweenTo(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end, float duration,
                 Ease ease) {
  return makeDef<glm::vec4>(std::move(get), std::move(set), end, duration, ease);
}

TweenDef rotateZTo(std::function<float()> getDegrees, std::function<void(float)> setDegrees, float targetDegrees,
                   float duration, Ease ease) {
  // Only the reading is wrapped. If the getter returns -30, the tween starts at 330, and a target
  // of 360 turns it by 30 degrees; the setter receives the values unwrapped.
  auto reported = [get = std::move(getDegrees)] { return normalizeDegrees(get()); };
  return tweenTo(std::move(reported), std::move(setDegrees), targetDegrees, duration, ease);
}

float normalizeDegrees(float degrees) {
  // fmod keeps the sign of its input, hence the correction below: -400 leaves -40, which becomes
  // 320, while 725 leaves 5.
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // -1e-6 + 360 rounds to 360 in single precision.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

glm::vec4 readProperty(const PropertyAccess& property) {
  return std::visit(
      [](const auto& accessor) -> glm::vec4 {
        if constexpr (std::is_same_v<std::decay_t<decltype(accessor)>, std::monostate>) {
          return glm::vec4(0.0f);
        } else {
          // An unset property or an empty getter reads as zero rather than throwing from an empty
          // std::function.
          return accessor.get ? widen(accessor.get()) : glm::vec4(0.0f);
        }
      },
      property);
}

void writeProperty(const PropertyAccess& property, const glm::vec4& value) {
  std::visit(
      [&value](const auto& accessor) {
        using A = std::decay_t<decltype(accessor)>;
        // T comes from the getter's return type inside decltype, so the getter is not called. An
        // empty setter or an unset property ignores the write.
        if constexpr (!std::is_same_v<A, std::monostate>) {
          using T = std::decay_t<decltype(accessor.get())>;
          if (accessor.set) accessor.set(narrow<T>(value));
        }
      },
      property);
}

}  // namespace vt
