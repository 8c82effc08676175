#pragma once
// The rewarded-video ad service: slots that load in the background, are asked whether they are
// ready, and play a video; a watched video raises "earned", then "closed"; one left early only
// "closed". Events reach the game on the main thread, from pump().
#include <functional>
#include <memory>
#include <string>

namespace vt::services {

/// What a rewarded ad tells the game; every event is called on the main thread.
struct RewardedAdEvents {
  std::function<void()> loaded{};
  std::function<void()> earned{};
  std::function<void()> closed{};
};

/// One rewarded ad, loading from the moment it is made.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual bool isLoaded() const = 0;
  /// Plays the video when it is loaded; nothing otherwise.
  virtual void show() = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;
  /// Starts the service once, with the application's identifier.
  virtual void initialise(const std::string& applicationId) = 0;
  /// The consent flag the service forwards to its partners.
  virtual void setConsent(bool granted) = 0;
  /// A new ad of `unitId` that starts loading at once.
  virtual std::shared_ptr<RewardedAd> createAndLoad(const std::string& unitId, RewardedAdEvents events) = 0;
  /// Moves loading and playing on by `seconds` and delivers what happened; call every frame.
  virtual void pump(double seconds) = 0;
};

}  // namespace vt::services
