#pragma once
// The puzzle reward: every scored ball adds a point; at the goal the player collects one piece of
// a random skin (or 100 coins for a skin at the top level) from the main screen's puzzle button,
// and a new goal of 50 to 95 points starts. A video adds 100 points.
#include "core/registered.hpp"
#include "rewards/reward_window.hpp"

#include <cstdint>

namespace vt {

class ExtraReward : public Registered<ExtraReward> {
 public:
  /// The live ExtraReward, or null while the scene has none.
  static inline ExtraReward* Instance = nullptr;

  /// The window and its parts: itemIcon, Slider, extraRewardDetail, pointTxt, RewardBtn.
  RewardWindowParts extraRewardUI;
  /// The video offer (its button calls ShowVedio).
  ui::WidgetRef rewardUI;
  /// The video button's caption, which says what it gives.
  ui::Ref<ui::Label> watchText;
  /// The reward: a skin index, or -1 for 100 coins.
  std::int32_t PuzzleID = 1;
  /// The points and the points needed.
  std::int32_t NowPoint = 0;
  std::int32_t GoalPoint = 100;

  ExtraReward() : Registered(Instance, this) {}
  /// Reads the reward, the points and the goal.
  void start() override;

  // The two calls the match and the main screen make are virtual so that tests of the match can
  // journal them.
  /// One point, never past the goal.
  virtual void AddPoint();
  /// A video's 100 points, past the goal if need be.
  void Add100Point();
  /// Plays the puzzle video (mode 1).
  void ShowVedio();
  /// A video has loaded: an open window offers it at once.
  void VideoLoaded();
  /// Opens the window.
  virtual void UIShow();
  /// Closes the window.
  void UIHide();
  /// Collects the reward.
  void GetReward();
  /// Draws the next reward and goal.
  void ResetPuzzle();
  /// Refreshes the window.
  void SetUIDetail();
};

}  // namespace vt
