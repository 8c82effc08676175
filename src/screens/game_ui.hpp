#pragma once
// The in-game HUD: the level, the balls still to score, the power bar (the match fills it), three
// one-time hints, and the buttons of the windows a match can open. The match controller
// fills it when it builds a level and counts it down on every scored ball.
//
// Hints, by saved key ("Tour01"... "Tour03", 1 once shown):
//   tourobj1  the first match ever
//   tourobj2  level 2, shown exactly when "Tour02" was not yet 1, on every build of level 2
//   tourobj3  the super ball, the first time the power bar fills
#include <string_view>

#include "core/registered.hpp"
#include "core/saved_keys.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"

namespace vt {

/// The HUD's own feedback (set in the scene): the counter pops on every goal, and the power bar
/// glows as it nears full. Real time only; the match never reads them.
struct HudJuiceDef {
  /// The counter's scale at the top of a pop.
  float popScale = 1.3f;
  /// Seconds of one pop.
  float popSeconds = 0.25f;
  /// The bar's fill from which it starts to glow (0..1).
  float glowFrom = 0.7f;
  /// Glow pulses per second once it shows.
  float glowPulsesPerSecond = 1.5f;
};

class GameUI : public Registered<GameUI> {
 public:
  /// The one HUD, registered when it is created.
  static inline GameUI* Instance = nullptr;

  static constexpr std::string_view kTour01 = keys::Tour01.name;
  static constexpr std::string_view kTour02 = keys::Tour02.name;
  static constexpr std::string_view kTour03 = keys::Tour03.name;

  /// Level number shown on the HUD.
  int thisLevel = 0;
  /// Balls still to score, shown on the HUD.
  int ballNum = 0;
  /// The HUD's root.
  ui::WidgetRef gameUI;
  /// The level label.
  ui::Ref<ui::Label> thisLevelTxt;
  /// The ball counter.
  ui::Ref<ui::Label> ballNumTxt;
  /// The three hints.
  ui::WidgetRef tourobj1, tourobj2, tourobj3;
  /// The level gift's button and badge; the level gift shows and hides them.
  ui::WidgetRef LevelGiftBtn, LevelGiftRed;
  /// Buttons of windows that may not exist yet: shown at start only if their window does.
  ui::WidgetRef settingBtn, missionBtn;
  /// The counter's pill, which pops on every goal.
  ui::WidgetRef ballPill;
  /// The power bar's fill, and the glow behind the bar.
  ui::Ref<ui::Image> powerFill, powerGlow;
  /// Pop and glow strengths.
  HudJuiceDef juice;

  GameUI() : Registered(Instance, this) {}
  /// Shows the window buttons whose windows exist.
  void start() override;
  /// Moves the counter's pop and the bar's glow on.
  void update() override;

  /// Rewrites the labels and the first two hints.
  void SetUI();
  /// One ball fewer on the counter (no lower bound).
  void ResetBallNum();
  /// The super-ball hint, once ever.
  void ShowTour03();

  /// Opens the gate, shows the HUD and refreshes it.
  void UIShow();
  /// Hides the HUD; the gate is left as it is.
  void UIHide();
  /// Hides all three hints.
  void HideTour();

  /// The window buttons; each plays the button sound after opening its window.
  void OpenSettingUI();
  void OpenMissionUI();
  void OpenLevelGiftUI();
  /// The pause button: stops the match under the pause card.
  void PauseGame();

 private:
  /// Seconds since the counter last popped; negative when it is at rest.
  double popAge_ = -1.0;
  /// Seconds the glow has been showing.
  double glowAge_ = 0.0;
};

}  // namespace vt
