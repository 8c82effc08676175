#pragma once
// What the screens call on managers that later parts of the game build: the coin panel, the
// windows that the screens' buttons open, the video service and the promotion tiles. Each manager
// implements its interface and sets `instance` while it lives. While a scene has none, the call
// is skipped and the button that would open it stays hidden.
namespace vt::screen_hook {

/// The coin wallet's panel and credits.
class CoinsManager {
 public:
  virtual ~CoinsManager() = default;
  /// Shows the coin panel with the stored balance.
  virtual void CoinsUIShow() = 0;
  /// Hides the coin panel.
  virtual void CoinsUIHide() = 0;
  /// Credits coins by the wallet's rules.
  virtual void AddCoins(int n) = 0;
  static inline CoinsManager* instance = nullptr;
};

/// A window that a screen button opens; one interface per window so each registers on its own.
class WindowOpener {
 public:
  virtual ~WindowOpener() = default;
  /// Opens the window.
  virtual void UIShow() = 0;
};

/// The settings window.
class SettingManager : public WindowOpener {
 public:
  static inline SettingManager* instance = nullptr;
};

/// The rate prompt, opened from the main screen.
class RateUsManger : public WindowOpener {
 public:
  static inline RateUsManger* instance = nullptr;
};

/// The skin window.
class SkinManager : public WindowOpener {
 public:
  static inline SkinManager* instance = nullptr;
};

/// The card box window (both the box and the ball buttons open it).
class BoxManager : public WindowOpener {
 public:
  static inline BoxManager* instance = nullptr;
};

/// The puzzle reward window.
class ExtraReward : public WindowOpener {
 public:
  static inline ExtraReward* instance = nullptr;
};

/// The mission window.
class MissionManager : public WindowOpener {
 public:
  static inline MissionManager* instance = nullptr;
};

/// The level gift window.
class LevelGift : public WindowOpener {
 public:
  static inline LevelGift* instance = nullptr;
};

/// The cross-promotion tiles, which go away when a screen comes up.
class RandomAppsManager {
 public:
  virtual ~RandomAppsManager() = default;
  /// Hides the tiles.
  virtual void RandomAppsHide() = 0;
  static inline RandomAppsManager* instance = nullptr;
};

/// The rewarded-video service.
class RAD {
 public:
  virtual ~RAD() = default;
  /// True when the slot of reward mode `mode` has a video loaded.
  virtual bool IsLoaded(int mode) const = 0;
  /// Plays the result screen's coin video.
  virtual void PlayMode0Video() = 0;
  /// Plays the failure screen's super-ball video.
  virtual void PlayMode3Video() = 0;
  static inline RAD* instance = nullptr;
};

}  // namespace vt::screen_hook
