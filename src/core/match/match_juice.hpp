#pragma once
// Feedback on a ball hitting a defender: the view shakes a little and the screen flashes. Both
// run on real time and touch only the camera's shake and the flash widget, never the match:
// the same seed and script play the same whether they are on or off. A hit while one still runs
// raises it only up to the cap, so a string of hits never throws the view further.
#include "core/registered.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/widget.hpp"

#include <glm/vec3.hpp>

namespace vt {

class Camera;

/// How strong the hit feedback is (set in the scene).
struct JuiceDef {
  /// World units the view moves at the start of a shake.
  float shakeAmplitude = 0.18f;
  /// The most a shake may reach, however many hits come at once.
  float shakeCap = 0.3f;
  /// Seconds a shake takes to die away.
  float shakeSeconds = 0.3f;
  /// Swings per second of the shake.
  float shakeFrequency = 28.f;
  /// Opacity of the flash at a hit (0..1).
  float flashAlpha = 0.35f;
  /// Seconds the flash takes to fade.
  float flashSeconds = 0.18f;
};

class MatchJuice : public Registered<MatchJuice> {
 public:
  /// The one juice player, registered when it is created.
  static inline MatchJuice* Instance = nullptr;

  /// Strengths.
  JuiceDef def;
  /// No shake and no flash, for players who want calm (the desktop config's reduced_effects).
  bool reducedEffects = false;
  /// The full-screen flash image (the HUD builds it); may be empty.
  ui::Ref<ui::Image> hitFlash;

  /// The launch hands both in: nothing is set on the player once it is in the scene.
  explicit MatchJuice(JuiceDef strengths = {}, bool reduced = false)
      : Registered(Instance, this), def(strengths), reducedEffects(reduced) {}

  /// A ball hit a defender or the keeper.
  void DefenderHit();
  /// How far the view is moved now (zero when still).
  glm::vec3 shakeOffset() const { return offset_; }
  /// How opaque the flash is now.
  float flashLevel() const { return flash_; }

  void update() override;

 private:
  Camera* camera() const;
  void applyFlash();

  float amplitude_ = 0.f;
  double shakeAge_ = 0.0;
  float flash_ = 0.f;
  glm::vec3 offset_{0.f};
};

}  // namespace vt
