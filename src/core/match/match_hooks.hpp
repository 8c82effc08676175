#pragma once
// What the match calls on managers that the screens, rewards and services build. Each manager
// implements its interface and sets `instance` while it lives; while a scene has none the
// pointer is null and the match skips the call.
namespace vt::hook {

/// The in-game HUD.
class GameUI {
 public:
  virtual ~GameUI() = default;
  /// Level number shown on the HUD.
  int thisLevel = 0;
  /// Balls still to score, shown on the HUD.
  int ballNum = 0;
  /// Rewrites every label from the fields and the saved state.
  virtual void SetUI() = 0;
  /// One ball fewer on the counter.
  virtual void ResetBallNum() = 0;
  /// The first-time super-ball hint.
  virtual void ShowTour03() = 0;
  /// The live HUD, or null.
  static inline GameUI* instance = nullptr;
};

/// The result screen.
class GameOverUI {
 public:
  virtual ~GameOverUI() = default;
  /// Level number the result is for.
  int thisLevel = 0;
  /// Passed (true) or lost.
  bool pass = false;
  /// Opens the screen.
  virtual void UIShow() = 0;
  /// The live result screen, or null.
  static inline GameOverUI* instance = nullptr;
};

class MissionManager {
 public:
  virtual ~MissionManager() = default;
  /// Counts one step of mission `i`.
  virtual void AddMissionNum(int i) = 0;
  /// Raises mission `i`'s counter to `level` when that is higher.
  virtual void SetMissionNum(int i, int level) = 0;
  /// The live mission manager, or null.
  static inline MissionManager* instance = nullptr;
};

/// The puzzle reward filled by scoring.
class ExtraReward {
 public:
  virtual ~ExtraReward() = default;
  /// One puzzle point.
  virtual void AddPoint() = 0;
  /// The live puzzle reward, or null.
  static inline ExtraReward* instance = nullptr;
};

class LevelGift {
 public:
  virtual ~LevelGift() = default;
  /// The level just passed.
  virtual void SetNowLevel(int n) = 0;
  /// The live level gift, or null.
  static inline LevelGift* instance = nullptr;
};

class RateUsManger {
 public:
  virtual ~RateUsManger() = default;
  /// Counts a pass and opens the rate prompt when due.
  virtual void RateUIAutoShow() = 0;
  /// The live rate prompt, or null.
  static inline RateUsManger* instance = nullptr;
};

/// The cross-promotion tiles.
class RandomAppsManager {
 public:
  virtual ~RandomAppsManager() = default;
  /// Gives a tile its chance to appear.
  virtual void RandomShowCtrl() = 0;
  /// The live tile manager, or null.
  static inline RandomAppsManager* instance = nullptr;
};

}  // namespace vt::hook
