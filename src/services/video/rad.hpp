#pragma once
// The rewarded-video service: four slots, one per reward mode (0 coins on the result screen, 1
// puzzle points, 2 a skin piece, 3 the super ball on the failure screen), each holding an ad that
// loads in the background. A watched video grants its mode's reward, then two analytics events.
#include "core/registered.hpp"
#include "platform/services/rewarded_ads.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vt {

struct RADDef {
  /// The ad service; must outlive the RAD. Null: no slot ever loads.
  services::AdService* service = nullptr;
  /// The application's and the rewarded unit's identifiers at the ad service (settings).
  std::string applicationId;
  std::string adUnitId;
};

class RAD : public Registered<RAD> {
 public:
  /// The live RAD, or null while the scene has none.
  static inline RAD* RADs = nullptr;
  /// Coins the result screen's video pays.
  static constexpr std::int32_t kVideoCoins = 50;

  /// The slots of modes 0 to 3; a slot is replaced on every show request of its mode.
  std::array<std::shared_ptr<services::RewardedAd>, 4> rads;
  /// The mode of the most recent show request; decides the reward.
  std::int32_t mode = 0;
  /// Running number of the next "Ads" event.
  std::int32_t Adstimes = 0;
  /// The ad service's unit for rewarded video.
  std::string adUnitId;

  explicit RAD(RADDef def = {});
  /// Loads the four slots and restores the event counter.
  void start() override;
  /// Delivers the ad service's events, on the main thread.
  void update() override;

  // The screens' calls are virtual so that tests of the screens can stand a double in.
  /// True when the slot of reward mode `mode` has a video loaded.
  virtual bool IsLoaded(int slotMode) const;
  /// The result screen's coin video.
  virtual void PlayMode0Video();
  /// The puzzle video; its reward goes to ExtraReward.Add100Point.
  virtual void PlayMode1Video();
  /// The skin-piece video; its reward goes to SkinManager.RewardItem.
  virtual void PlayMode2Video();
  /// The failure screen's super-ball video.
  virtual void PlayMode3Video();

  /// Shows the ad of slot `slot` if it is loaded, then gives the current mode's slot a new ad.
  void ShowRewardBasedVideo(std::size_t slot);
  /// A new ad, loading at once, with this service's handlers.
  std::shared_ptr<services::RewardedAd> CreateAndLoadRewardedAd(const std::string& unitId);
  /// Replaces the slot of the current mode.
  void NewAnAds();
  /// Restores the event counter from the saved state (stored value plus one).
  void ResetTime();
  /// Logs the "Ads" and "Mode" events of a granted reward and stores the counter.
  void NewEvent();

  void HandleRewardedAdLoaded();
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();

 private:
  void play(std::int32_t slotMode);

  services::AdService* service_;
  std::string applicationId_;
};

}  // namespace vt
