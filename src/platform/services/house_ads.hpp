#pragma once
// The desktop's rewarded videos, made by the game itself: an ad loads in a couple of seconds and
// plays as a showcase the game presents over its own window. `--ads` picks how ads behave:
// normal, instant (loaded at once, a short video, for testers) or none (never loaded).
#include "platform/services/rewarded_ads.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace vt::services {

enum class HouseAdMode { Normal, Instant, None };

/// "normal", "instant" or "none"; nothing for any other text.
std::optional<HouseAdMode> ParseHouseAdMode(std::string_view text);

struct HouseAdsDef {
  HouseAdMode mode = HouseAdMode::Normal;
  /// Seconds an ad takes to load, and the length of its video (normal mode).
  double loadSeconds = 2.0;
  double videoSeconds = 5.0;
  /// The video's length in instant mode.
  double instantVideoSeconds = 0.5;
};

class HouseAds final : public AdService {
 public:
  /// Shows a video of `seconds` over the game; the game calls `done(true)` when it was watched to
  /// the end, `done(false)` when the player closed it early.
  using Presenter = std::function<void(double seconds, std::function<void(bool watched)> done)>;

  explicit HouseAds(HouseAdsDef def) : def_(def) {}

  /// Who plays the videos; without one a shown ad is watched at once.
  void setPresenter(Presenter present) { present_ = std::move(present); }

  void initialise(const std::string& applicationId) override;
  void setConsent(bool granted) override { consent_ = granted; }
  std::shared_ptr<RewardedAd> createAndLoad(const std::string& unitId, RewardedAdEvents events) override;
  void pump(double seconds) override;

  /// The settings.
  const HouseAdsDef& def() const { return def_; }

 private:
  class Ad;
  HouseAdsDef def_;
  Presenter present_;
  bool consent_ = false;
  std::vector<std::weak_ptr<Ad>> loading_;
  std::vector<std::function<void()>> due_;
  friend class Ad;
};

}  // namespace vt::services
