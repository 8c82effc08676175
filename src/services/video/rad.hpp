#pragma once
// The rewarded-video service: four slots, one per reward mode.
//
// Declared ahead: these are the operations the match and the screens already call. The class
// is abstract until its feature lands; test scenes register doubles of it.
#include "core/registered.hpp"

namespace vt {

class RAD : public Registered<RAD> {
 public:
  /// The live RAD, or null while the scene has none.
  static inline RAD* RADs = nullptr;

  /// True when the slot of reward mode `mode` has a video loaded.
  virtual bool IsLoaded(int mode) const = 0;
  /// The result screen's coin video.
  virtual void PlayMode0Video() = 0;
  /// The failure screen's super-ball video.
  virtual void PlayMode3Video() = 0;
  /// Plays the puzzle video (mode 1); its reward goes to ExtraReward.Add100Point.
  virtual void PlayMode1Video() = 0;
  /// Plays the skin-piece video (mode 2); its reward goes to SkinManager.RewardItem.
  virtual void PlayMode2Video() = 0;

 protected:
  RAD() : Registered(RADs, this) {}
};

}  // namespace vt
