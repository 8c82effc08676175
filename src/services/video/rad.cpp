#include "services/video/rad.hpp"

#include "core/match/game_manager.hpp"
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "economy/coins/coins_manager.hpp"
#include "economy/coins/coins_notice.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "rewards/puzzle/extra_reward.hpp"
#include "services/analytics/analytics_events.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/text/r3_strings.hpp"
#include "services/tips/tips_manager.hpp"
#include "window_kit/screen_marks.hpp"

namespace vt {
namespace {

constexpr float kNotReadySeconds = 2.f;
constexpr float kRewardToastSeconds = 2.f;

}  // namespace
RAD::RAD(RADDef def)
    : Registered(RADs, this), adUnitId(std::move(def.adUnitId)), service_(def.service),
      applicationId_(std::move(def.applicationId)) {
  // The service is initialised here, before start asks it for the first ads.
  if (service_) service_->initialise(applicationId_);
}

void RAD::start() {
  for (auto& slot : rads) slot = CreateAndLoadRewardedAd(adUnitId);
  ResetTime();
}

void RAD::update() {
  // Unscaled time keeps the service running while game time is slowed or paused.
  if (service_) service_->pump(gameObject().scene().clock().unscaledDeltaTime());
}

bool RAD::IsLoaded(int slotMode) const {
  // An index outside 0 to 3 is answered with false; the cast comes after the test for negative
  // values.
  if (slotMode < 0 || static_cast<std::size_t>(slotMode) >= rads.size()) return false;
  const auto& slot = rads[static_cast<std::size_t>(slotMode)];
  return slot && slot->isLoaded();
}

void RAD::PlayMode0Video() { play(0); }
void RAD::PlayMode1Video() { play(1); }
void RAD::PlayMode2Video() { play(2); }
void RAD::PlayMode3Video() { play(3); }

void RAD::play(std::int32_t slotMode) {
  // Set first, because both the refill in NewAnAds and the reward read it.
  mode = slotMode;
  ShowRewardBasedVideo(static_cast<std::size_t>(slotMode));
}

void RAD::ShowRewardBasedVideo(std::size_t slot) {
  const auto& ad = rads[slot];
  if (ad && ad->isLoaded()) {
    ad->show();
  } else {
    log::info("Reward based video ad is not ready yet");
    ShowTip(R3::strings::TipsAds, kNotReadySeconds);
  }
  NewAnAds();
}

std::shared_ptr<services::RewardedAd> RAD::CreateAndLoadRewardedAd(const std::string& unitId) {
  // With no service the slots stay null, which IsLoaded and ShowRewardBasedVideo treat as not
  // loaded.
  if (!service_) return nullptr;
  service_->setConsent(true);
  return service_->createAndLoad(unitId, {.loaded = [this] { HandleRewardedAdLoaded(); },
                                          .earned = [this] { HandleUserEarnedReward(); },
                                          .closed = [this] { HandleRewardedAdClosed(); }});
}

void RAD::NewAnAds() {
  if (mode >= 0 && static_cast<std::size_t>(mode) < rads.size()) {
    rads[static_cast<std::size_t>(mode)] = CreateAndLoadRewardedAd(adUnitId);
  }
}

void RAD::ResetTime() {
  const std::int32_t stored = SavedState::store().getInt(keys::Adstimes.name, keys::Adstimes.defaultInt);
  // A stored 4 becomes 5, and a value at the maximum stays there. A stored 0 leaves the counter as
  // it is.
  if (stored != 0) Adstimes = stored < keys::Adstimes.max ? stored + 1 : stored;
}

void RAD::NewEvent() {
  // The event carries the number from before the step: at 3, it logs 3 and stores 4. At the
  // maximum the number repeats instead of overflowing.
  const std::int32_t n = Adstimes;
  Adstimes = n < keys::Adstimes.max ? n + 1 : n;
  LogAnalyticsEvent(analytics::Ads(n));
  LogAnalyticsEvent(analytics::Mode(mode));
  SavedState::store().setInt(keys::Adstimes.name, Adstimes);
}

void RAD::HandleRewardedAdLoaded() {
  log::info("HandleRewardedAdLoaded event received");
  // A window already open offers the video the moment it can be watched.
  if (const auto& loaded = screenMarks().videoLoaded) loaded();
  if (ExtraReward* puzzle = ExtraReward::Instance) puzzle->VideoLoaded();
  if (SkinManager* skins = SkinManager::Instance) skins->VideoLoaded();
  if (CoinsNotice* notice = CoinsNotice::Instance) notice->VideoLoaded();
}

void RAD::HandleRewardedAdClosed() { log::info("HandleRewardedAdClosed event received"); }

void RAD::HandleUserEarnedReward() {
  log::info("========HandleRewardBasedVideoRewarded========");
  const auto action = SavedState::action();
  // The reward comes before the events, so a failing analytics service never costs it.
  switch (mode) {
    case 0:
      if (CoinsManager* coins = CoinsManager::Instance) coins->AddCoins(kVideoCoins);
      break;
    case 1:
      if (ExtraReward* puzzle = ExtraReward::Instance) puzzle->Add100Point();
      break;
    case 2:
      if (SkinManager* skins = SkinManager::Instance) skins->RewardItem();
      break;
    case 3:
      if (GameManager* game = GameManager::Instance()) game->isSuperBall = true;
      // Nothing on the result screen shows the super ball the next match will start with.
      ShowTip(R3::strings::TipSuperBall, kRewardToastSeconds);
      break;
    default:
      break;
  }
  NewEvent();
}

}  // namespace vt
