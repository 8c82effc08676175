#include "core/match/match_juice.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/scene/scene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vt {

Camera* MatchJuice::camera() const { return scene().findObjectOfType<Camera>(); }

void MatchJuice::DefenderHit() {
  if (reducedEffects) return;
  // What is left of a running shake plus a new kick, never past the cap.
  const float left = amplitude_ * std::max(0.f, 1.f - static_cast<float>(shakeAge_) / def.shakeSeconds);
  amplitude_ = std::min(left + def.shakeAmplitude, def.shakeCap);
  shakeAge_ = 0.0;
  flash_ = std::clamp(def.flashAlpha, 0.f, 1.f);
  applyFlash();
}

void MatchJuice::update() {
  const double dt = scene().clock().unscaledDeltaTime();
  if (flash_ > 0.f) {
    flash_ = std::max(0.f, flash_ - static_cast<float>(dt) * def.flashAlpha / def.flashSeconds);
    applyFlash();
  }
  if (amplitude_ <= 0.f) return;
  Camera* cam = camera();
  if (!cam) return;
  shakeAge_ += dt;
  if (shakeAge_ >= def.shakeSeconds) {
    amplitude_ = 0.f;
    offset_ = glm::vec3(0.f);
  } else {
    // Two swings out of step, so the view wobbles rather than slides; no random draw, so the
    // match's generator is left alone.
    const float t = static_cast<float>(shakeAge_);
    const float fade = amplitude_ * (1.f - t / def.shakeSeconds);
    const float phase = 2.f * std::numbers::pi_v<float> * def.shakeFrequency * t;
    offset_ = glm::vec3(fade * std::sin(phase), fade * 0.7f * std::sin(1.37f * phase + 1.f), 0.f);
  }
  // The view moves, not the camera: the still pitch is kept and only shifted when drawn.
  cam->shake = glm::vec2(offset_);
}

void MatchJuice::applyFlash() {
  ui::Image* image = hitFlash.get();
  if (!image) return;
  image->setAlpha(flash_);
  image->setActive(flash_ > 0.f);
}

}  // namespace vt
