/*
 * An ad is counted down by pump() until loaded, then played by the presenter when shown. Ads do
 * not call their handlers themselves: they push them on the owner's queue, and pump() delivers
 * them. The loading list holds weak pointers, so the caller must keep the ad alive, and an
 * abandoned one just drops out. Each ad keeps a plain reference to its HouseAds, which must
 * outlive its use.
 */
#include "platform/services/house_ads.hpp"

#include "platform/base/log.hpp"

#include <algorithm>

namespace vt::services {

class HouseAds::Ad final : public RewardedAd, public std::enable_shared_from_this<HouseAds::Ad> {
 public:
  Ad(HouseAds& owner, RewardedAdEvents events, double loadSeconds)
      : owner_(owner), events_(std::move(events)), untilLoaded_(loadSeconds) {}

  bool isLoaded() const override { return loaded_; }

  void show() override {
    // An ad plays once; showing it again, or before it has loaded, does nothing and queues no
    // event.
    if (!loaded_ || shown_) return;
    shown_ = true;
    const double seconds = owner_.def_.mode == HouseAdMode::Instant ? owner_.def_.instantVideoSeconds : owner_.def_.videoSeconds;
    // The events go out from pump(), on the main thread, whoever calls done.
    auto finish = [self = shared_from_this()](bool watched) {
      if (watched) self->owner_.due_.push_back(self->events_.earned);
      self->owner_.due_.push_back(self->events_.closed);
    };
    if (owner_.present_) {
      owner_.present_(seconds, finish);
    } else {
      finish(true);
    }
  }

  /// Counts the loading down; true once loaded.
  bool advance(double seconds) {
    // In none mode the countdown never runs, so the ad stays on the list until its holder drops
    // it.
    if (loaded_ || owner_.def_.mode == HouseAdMode::None) return loaded_;
    untilLoaded_ -= seconds;
    if (untilLoaded_ > 0) return false;
    loaded_ = true;
    owner_.due_.push_back(events_.loaded);
    return true;
  }

 private:
  HouseAds& owner_;
  RewardedAdEvents events_;
  double untilLoaded_;
  bool loaded_ = false;
  bool shown_ = false;
};

std::optional<HouseAdMode> ParseHouseAdMode(std::string_view text) {
  if (text == "normal") return HouseAdMode::Normal;
  if (text == "instant") return HouseAdMode::Instant;
  if (text == "none") return HouseAdMode::None;
  return std::nullopt;
}

void HouseAds::initialise(const std::string& applicationId) {
  log::info("ads: the game's own videos for {}", applicationId);
}

std::shared_ptr<RewardedAd> HouseAds::createAndLoad(const std::string& /*unitId*/, RewardedAdEvents events) {
  const double load = def_.mode == HouseAdMode::Instant ? 0.0 : def_.loadSeconds;
  auto ad = std::make_shared<Ad>(*this, std::move(events), load);
  // Zero seconds left already counts as loaded, so isLoaded() is true on return, while the loaded
  // event waits for the next pump(). That pump() also takes the ad off the list without a second
  // event.
  if (def_.mode == HouseAdMode::Instant) ad->advance(0.0);
  loading_.push_back(ad);
  return ad;
}

void HouseAds::pump(double seconds) {
  std::erase_if(loading_, [seconds](const std::weak_ptr<Ad>& weak) {
    const auto ad = weak.lock();
    return !ad || ad->advance(seconds);
  });
  // Handlers may show or make ads, which queues more: deliver what was due when this began.
  std::vector<std::function<void()>> due;
  due.swap(due_);
  for (const auto& event : due) {
    // A handler may be left unset, and calling an empty std::function would throw.
    if (event) event();
  }
}

}  // namespace vt::services
