#pragma once
// The tween engine: eased property tweens, sequences and delayed calls, advanced once a frame.
//
// Targets are reached through getter and setter callables and tied to an owner token; an
// expired owner quietly ends its tweens. Everything runs inside `update`, in creation order, and
// callbacks may start or kill tweens (their own included). Running tweens do not allocate.
#include "platform/tween/ease.hpp"
#include "platform/tween/sequence_builder.hpp"
#include "platform/tween/tween_def.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/tween/tween_types.hpp"

#include <cstddef>
#include <functional>
#include <memory>

namespace vt {

namespace detail {
class TweenPool;
}

class TweenEngine {
 public:
  TweenEngine();
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  /// Tweens a float to `end` over `duration` seconds. The start value is read by `get` when the
  /// tween begins (after any delay); `set` then receives the eased value every update.
  TweenHandle to(OwnerToken owner, std::function<float()> get, std::function<void(float)> set, float end,
                 float duration, TweenOptions options = {});
  /// The same for a 2D vector.
  TweenHandle to(OwnerToken owner, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                 glm::vec2 end, float duration, TweenOptions options = {});
  /// The same for a 3D vector.
  TweenHandle to(OwnerToken owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                 glm::vec3 end, float duration, TweenOptions options = {});
  /// The same for a 4D vector, usually an RGBA colour.
  TweenHandle to(OwnerToken owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                 glm::vec4 end, float duration, TweenOptions options = {});
  /// A turn about z that does not wrap (see `rotateZTo`): from the current angle in [0, 360)
  /// straight to `targetDegrees`.
  TweenHandle rotateZ(OwnerToken owner, std::function<float()> getDegrees, std::function<void(float)> setDegrees,
                      float targetDegrees, float duration, TweenOptions options = {});
  /// Plays a prepared tween; `options.ease` and `options.relative` override the definition's when set.
  TweenHandle play(OwnerToken owner, TweenDef tween, TweenOptions options = {});
  /// Calls `fn` once `seconds` of the chosen clock have passed (0: at the next update).
  TweenHandle delayedCall(float seconds, std::function<void()> fn, TimeBase timeBase = TimeBase::Game,
                          OwnerToken owner = {});
  /// Starts building a sequence owned by `owner`.
  SequenceBuilder sequence(OwnerToken owner = {});

  /// Kills every tween, sequence and delayed call of `owner` (an empty token owns nothing).
  void killAll(const OwnerToken& owner, bool complete = false);
  /// Advances game-time tweens by `gameDelta` and real-time ones by `realDelta` seconds.
  void update(double gameDelta, double realDelta);
  /// Tweens, sequences and delayed calls still alive.
  std::size_t activeCount() const;
  /// Those of one owner.
  std::size_t activeCount(const OwnerToken& owner) const;

 private:
  std::shared_ptr<detail::TweenPool> pool_;
};

}  // namespace vt
