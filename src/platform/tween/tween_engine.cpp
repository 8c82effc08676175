/*
 * Front end that turns tween requests into setups for a shared TweenPool, which does the running.
 * The to overloads and rotateZ build a TweenDef and go through play, which wraps it in a sequence
 * of one step, so single tweens and sequences take the same path. delayedCall skips the builder
 * and starts a setup without steps. Killing, updating and counting are passed straight to the
 * pool.
 */
#include "platform/tween/tween_engine.hpp"

#include "platform/base/log.hpp"
#include "platform/tween/tween_pool.hpp"

#include <utility>

namespace vt {
namespace {

// Negative or NaN durations would run time backwards; they play as instant instead.
float checkedSeconds(float seconds, const char* what) {
  // The test is phrased so that NaN fails it too and takes the warning path; 0 passes without a
  // warning.
  if (seconds >= 0.0f) return seconds;
  log::warn("tween {} of {} seconds is not allowed; using 0", what, seconds);
  return 0.0f;
}

}  // namespace

// The pool is shared because each SequenceBuilder holds it as well, so a builder kept by the
// caller never has a dangling pool.
TweenEngine::TweenEngine() : pool_(std::make_shared<detail::TweenPool>()) {}

TweenEngine::~TweenEngine() = default;

// No ease is passed to tweenTo, so the definition stays Unset. play then applies options.ease if
// that is set, and otherwise SequenceBuilder::append chooses kDefaultEase.
TweenHandle TweenEngine::to(OwnerToken owner, std::function<float()> get, std::function<void(float)> set, float end,
                            float duration, TweenOptions options) {
  return play(std::move(owner), tweenTo(std::move(get), std::move(set), end, duration), std::move(options));
}

TweenHandle TweenEngine::to(OwnerToken owner, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                            glm::vec2 end, float duration, TweenOptions options) {
  return play(std::move(owner), tweenTo(std::move(get), std::move(set), end, duration), std::move(options));
}

TweenHandle TweenEngine::to(OwnerToken owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                            glm::vec3 end, float duration, TweenOptions options) {
  return play(std::move(owner), tweenTo(std::move(get), std::move(set), end, duration), std::move(options));
}

TweenHandle TweenEngine::to(OwnerToken owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                            glm::vec4 end, float duration, TweenOptions options) {
  return play(std::move(owner), tweenTo(std::move(get), std::move(set), end, duration), std::move(options));
}

TweenHandle TweenEngine::rotateZ(OwnerToken owner, std::function<float()> getDegrees,
                                 std::function<void(float)> setDegrees, float targetDegrees, float duration,
                                 TweenOptions options) {
  return play(std::move(owner), rotateZTo(std::move(getDegrees), std::move(setDegrees), targetDegrees, duration),
              std::move(options));
}

TweenHandle TweenEngine::play(OwnerToken owner, TweenDef tween, TweenOptions options) {
  // Options override the ease only when they name one, so a prepared definition keeps its own
  // curve under default options.
  if (options.ease != Ease::Unset) tween.ease = options.ease;
  // Either side can turn relative on, but options cannot turn it off for a definition that already
  // has it.
  tween.relative = tween.relative || options.relative;
  tween.duration = checkedSeconds(tween.duration, "duration");

  SequenceBuilder builder(pool_, std::move(owner));
  // The tween is the only step, so looping the sequence loops the tween, and the delay comes
  // before that step.
  builder.append(std::move(tween))
      .loops(options.loops, options.loopType)
      .delay(checkedSeconds(options.delay, "delay"))
      .timeBase(options.timeBase)
      .onStepComplete(std::move(options.onStepComplete))
      .onComplete(std::move(options.onComplete));
  return builder.play();
}

TweenHandle TweenEngine::delayedCall(float seconds, std::function<void()> fn, TimeBase timeBase, OwnerToken owner) {
  // An empty timeline: the delay is the whole wait and the call is its completion.
  detail::RunnerSetup setup;
  setup.owner = std::move(owner);
  setup.delay = checkedSeconds(seconds, "delay");
  setup.timeBase = timeBase;
  // With no steps to play, fn goes in as the completion callback of the whole setup.
  setup.onComplete = std::move(fn);
  return pool_->start(std::move(setup));
}

// Nothing reaches the pool until play is called on the returned builder, so one that is dropped
// unplayed has no effect.
SequenceBuilder TweenEngine::sequence(OwnerToken owner) { return SequenceBuilder(pool_, std::move(owner)); }

void TweenEngine::killAll(const OwnerToken& owner, bool complete) { pool_->killAll(owner, complete); }

void TweenEngine::update(double gameDelta, double realDelta) { pool_->update(gameDelta, realDelta); }

std::size_t TweenEngine::activeCount() const { return pool_->activeCount(); }

std::size_t TweenEngine::activeCount(const OwnerToken& owner) const { return pool_->activeCount(owner); }

}  // namespace vt
