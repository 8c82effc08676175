#pragma once
// The main screen: the first screen after launch and the one the result screen's home buttons
// return to. It shows the level to play next and starts it; its other buttons open the windows
// of the meta-game, and a button whose window is not in this run stays hidden.
//
// The touch gate follows the screen: closed while it is up, opened when it goes.
#include <string_view>

#include "core/match/game_manager.hpp"
#include "core/registered.hpp"
#include "core/saved_keys.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"

namespace vt {

class MainUI : public Registered<MainUI> {
 public:
  /// The one main screen, registered when it is created.
  static inline MainUI* Instance = nullptr;

  /// Saved-state keys used here.
  static constexpr std::string_view kLevelPlayed = keys::LEVEL_PLAYED.name;
  static constexpr std::string_view kLevel = keys::LEVEL.name;
  static constexpr std::string_view kAutoShowRate = keys::AutoShowRate.name;

  /// The screen's root; shown exactly while the main screen is up.
  ui::WidgetRef mainUI;
  /// The rate button.
  ui::WidgetRef rateBtn;
  /// The share button (shown while the scene can share).
  ui::WidgetRef shareBtn;
  /// The level label.
  ui::Ref<ui::Label> MainLevelTxt;
  /// The badge on the puzzle button.
  ui::WidgetRef PuzzleRedObj;
  /// The badge on the skin button.
  ui::WidgetRef SkinRedObj;
  /// Buttons of windows that may not exist yet: shown at start only if their window does.
  ui::WidgetRef settingBtn, skinBtn, boxBtn, ballBtn, puzzleBtn, missionBtn;
  /// The level gift's button and badge, as on the HUD; the level gift shows and hides them.
  ui::WidgetRef LevelGiftBtn, LevelGiftRed;

  MainUI() : Registered(Instance, this) {}
  /// Creates "LEVEL_PLAYED" and "LEVEL" when absent, hides the rate button for good
  /// when the player has already rated.
  void awake() override;
  /// Closes the gate, gives the match controller the level to play and fills the level label.
  void start() override;

  /// "LEVEL_PLAYED", default 1: the level the player plays next.
  int lastLevel() const;
  /// True while the main screen is up.
  bool isShown() const;

  /// Stores `level` (flushed at once) and has the match controller build it.
  void PlayLevel(int level, bool fromSuccess);
  /// The start button: builds `lastLevel`, allows shots, switches to the HUD.
  void GameStart();
  /// The stored level starts as GameStart starts it, for a launch at a level: with no press on
  /// the start button, its place is not kept from shots.
  void StartAtLaunch();
  /// Brings the main screen back over whatever is built.
  void UIShow();
  /// Takes the main screen away.
  void UIHide();
  /// Leaves a match for the main screen: the level not passed is built behind it (as the result
  /// screen's home after a loss does), then the button sound.
  void LeaveMatch();

  /// The window buttons; each plays the button sound after opening its window.
  void OpenSettingUI();
  void OpenRateUI();
  void OpenSkinUI();
  /// The share button: the game's text and links to the share sheet.
  void ShareString();
  void OpenBoxUI();
  void OpenBallUI();
  void OpenPuzzleUI();
  /// The mission window and the level gift, as the HUD opens them.
  void OpenMissionUI();
  void OpenLevelGiftUI();

  /// The two badges.
  void ShowPuzzleRed();
  void HidePuzzleRed();
  void ShowSkinRed();
  void HideSkinRed();

 private:
  /// Stores `level` as the one played and has the match controller build it.
  void startLevel(int level, bool fromSuccess, MatchStart::Shots shots, std::vector<ui::Rect> lateTapAreas);
  void start(std::vector<ui::Rect> lateTapAreas);
  void setLevelText(int level);

  bool rateRefused_ = false;
};

}  // namespace vt
