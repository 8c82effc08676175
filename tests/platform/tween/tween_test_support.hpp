#pragma once
// Small targets and drivers shared by the tween tests.
#include "platform/tween/tween_engine.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace vt::testing {

/// A float the engine tweens, with a record of every write.
struct FloatTarget {
  float value = 0;
  std::vector<float> writes;

  std::function<float()> getter() {
    return [this] { return value; };
  }
  std::function<void(float)> setter() {
    return [this](float v) {
      value = v;
      writes.push_back(v);
    };
  }
};

/// An owner token source, as the scene's objects are.
inline std::shared_ptr<int> makeOwner() { return std::make_shared<int>(0); }

/// Runs `frames` updates of `dt` seconds on both clocks.
inline void runFrames(TweenEngine& engine, int frames, double dt) {
  for (int i = 0; i < frames; ++i) engine.update(dt, dt);
}

}  // namespace vt::testing
