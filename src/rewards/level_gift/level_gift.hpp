#pragma once
// The gift every ten levels: a walk through the skin catalogue from skin index 1, each gift the
// pieces that unlock its skin (or 100 coins for a skin at the top level), collectable once the
// goal level is passed (5, 15, 25 …). Its window opens from the HUD.
#include "core/registered.hpp"
#include "rewards/reward_window.hpp"

#include <cstdint>

namespace vt {

class LevelGift : public Registered<LevelGift> {
 public:
  /// The live LevelGift, or null while the scene has none.
  static inline LevelGift* Instance = nullptr;

  /// The window and its parts: giftIcon, giftNum, Slider, levelGiftDetail, pointTxt, RewardBtn.
  RewardWindowParts levelGiftUI;
  /// The current gift: a skin index, or -1 for 100 coins.
  std::int32_t PuzzleID = 1;
  /// The number of the level passed last.
  std::int32_t NowLevel = 0;
  /// The level number to reach.
  std::int32_t GoalLevel = 5;

  LevelGift() : Registered(Instance, this) {}
  /// Reads the current gift and shows the HUD button while the catalogue has gifts left.
  void start() override;

  // The two calls the match and the HUD make are virtual so that tests of the match can journal them.
  /// The level just passed.
  virtual void SetNowLevel(std::int32_t Num);
  /// Opens the window (the touch gate closes while it is open).
  virtual void UIShow();
  /// Closes the window.
  void UIHide();
  /// Collects the gift.
  void GetReward();
  /// Moves on to the next gift, or ends the walk.
  void ResetPuzzle();
  /// Refreshes the window and the HUD badge.
  void SetUIDetail();
};

}  // namespace vt
