#include "economy/coins/coins_notice.hpp"

#include "window_kit/screen_support.hpp"
#include "services/text/r3_strings.hpp"
#include "services/video/rad.hpp"

namespace vt {

void CoinsNotice::UIShow() {
  offerVideo();
  UI.Show();
}

void CoinsNotice::UIHide() {
  UI.Hide();
  PlayButtonSound();
}

void CoinsNotice::PlayRewardAds() {
  UIHide();
  if (RAD* videos = RAD::RADs) videos->PlayMode0Video();
}

void CoinsNotice::VideoLoaded() {
  if (UI.IsShown()) offerVideo();
}

void CoinsNotice::offerVideo() {
  if (ui::Label* caption = watchText.get()) caption->setText(R3::strings::BtnWatchCoins.Format(RAD::kVideoCoins));
  SetShown(watchBtn, RAD::RADs && RAD::RADs->IsLoaded(0));
}

}  // namespace vt
