#pragma once
// The result screen over the HUD after a pass or a loss: it stores the level to play next, counts
// down 3, 2, 1, 0 through the clip of its panel and then builds the next level (after a pass) or
// the same one (after a loss), unless the player leaves first with next, replay or home.
//
//   state                 entered by                left by
//   hidden                launch, a leaving op      UIShow
//   passed, counting      UIShow, pass              winAni04 (PlayNext), next, replay, home, video
//   failed, counting      UIShow, no pass           failAni04 (RePlay), next, replay, home, video
//   waiting               a video button            next, replay, home
#include <string_view>

#include "core/registered.hpp"
#include "platform/ui/ui_animator.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"

namespace vt {

class GameOverUI : public Registered<GameOverUI> {
 public:
  /// The one result screen, registered when it is created.
  static inline GameOverUI* Instance = nullptr;

  /// The clips of the two panels; each calls its four countdown steps in order.
  static constexpr std::string_view kWinClip = "WinUIAni";
  static constexpr std::string_view kFailClip = "FailUIAni";

  /// Level number the result is for.
  int thisLevel = 0;
  /// Passed (true) or lost.
  bool pass = false;
  /// The screen's root.
  ui::WidgetRef gameOverUI;
  /// The passed panel.
  ui::WidgetRef winUI;
  /// The failed panel.
  ui::WidgetRef FailUI;
  /// The title with the level number.
  ui::Ref<ui::Label> LevelTitle;
  /// The video buttons; they stay hidden while no video is loaded.
  ui::WidgetRef rewardBtnWin, rewardBtnFail;
  /// Their captions, which say what each video gives.
  ui::Ref<ui::Label> rewardTxtWin, rewardTxtFail;
  /// The countdown labels of the two panels.
  ui::Ref<ui::Label> winTips, failTips;
  /// Plays "WinUIAni" and "FailUIAni" and runs their events.
  ui::UiAnimator animation;

  GameOverUI() : Registered(Instance, this) {}
  /// Binds the clips' events to the countdown steps.
  void awake() override;
  /// Moves the clip on.
  void update() override;

  /// Closes the gate, shows and fills the screen.
  void UIShow();
  /// Opens the gate and hides the screen.
  void UIHide();
  /// The level after `level`; the largest level stays where it is.
  static int NextLevel(int level);
  /// Fills the screen for `thisLevel` and `pass`, stores the next level, starts the countdown.
  void SetUI();

  /// The four leaving operations.
  void PlayNext();
  void RePlay();
  void BtnHomeWin();
  void BtnHomeFail();
  /// The video buttons: stop the countdown and ask for the video of mode 0 or 3.
  void PlayRewardAdsWin();
  void PlayRewardAdsFail();
  /// A video has loaded: the shown panel offers it at once, by the same rule as when it opened.
  void VideoLoaded();

  /// The countdown steps the clips call.
  void winAni01();
  void winAni02();
  void winAni03();
  void winAni04();
  void failAni01();
  void failAni02();
  void failAni03();
  void failAni04();

 private:
  /// Hides both countdown labels and stops the clip where it is.
  void stopCountdown();
  /// The failure video's rule: the super-ball hint seen, the super ball off, the video loaded.
  bool failVideoOffered() const;
  /// The prelude, then builds `level` (with shots allowed unless going home).
  void leave(int level, bool toMainScreen);
  void showWinCount(int n);
  void showFailCount(int n);
};

}  // namespace vt
