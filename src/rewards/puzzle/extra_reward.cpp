#include "rewards/puzzle/extra_reward.hpp"

#include "core/audio/sound.hpp"
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "economy/coins/coins_manager.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "window_kit/screen_marks.hpp"
#include "window_kit/screen_support.hpp"
#include "services/text/r3_strings.hpp"
#include "services/tips/tips_manager.hpp"
#include "services/video/rad.hpp"

#include <limits>

namespace vt {
namespace {

constexpr std::int32_t kCoinReward = -1;
constexpr std::int32_t kCoins = 100;
constexpr std::int32_t kVideoPoints = 100;
constexpr std::int32_t kTopLevel = 3;
constexpr int kPuzzleVideoMode = 1;
constexpr float kToastSeconds = 2.f;

void storePoints(std::int32_t points) { SavedState::store().setInt(keys::NowPoint.name, points); }

void showBadgeWhen(bool reached) {
  if (const auto& badge = screenMarks().puzzleBadge; badge && reached) badge(true);
}

}  // namespace

void ExtraReward::start() {
  const Store& store = SavedState::store();
  PuzzleID = store.getInt(keys::PuzzleID.name, keys::PuzzleID.defaultInt);
  NowPoint = store.getInt(keys::NowPoint.name, keys::NowPoint.defaultInt);
  GoalPoint = store.getInt(keys::GoalPoint.name, keys::GoalPoint.defaultInt);
}

void ExtraReward::AddPoint() {
  // Only the step up is guarded. A count that a video has already taken past the goal, say 130 of
  // 75, is stored again as it is and not cut back.
  if (NowPoint < GoalPoint) ++NowPoint;
  storePoints(NowPoint);
  showBadgeWhen(NowPoint >= GoalPoint);
}

void ExtraReward::Add100Point() {
  // Near the largest int the whole 100 is skipped, as the sum would overflow. Otherwise 60 points
  // become 160, and whatever lies past the goal is dropped at the next reset.
  NowPoint = NowPoint > std::numeric_limits<std::int32_t>::max() - kVideoPoints ? NowPoint : NowPoint + kVideoPoints;
  storePoints(NowPoint);
  showBadgeWhen(NowPoint >= GoalPoint);
  SetUIDetail();
}

void ExtraReward::ShowVedio() {
  if (RAD* videos = RAD::RADs) videos->PlayMode1Video();
}

void ExtraReward::VideoLoaded() {
  const bool reached = NowPoint >= GoalPoint;
  if (extraRewardUI.window.IsShown() && !reached && RAD::RADs && RAD::RADs->IsLoaded(kPuzzleVideoMode)) {
    SetShown(rewardUI, true);
  }
}

void ExtraReward::SetUIDetail() {
  RewardWindowParts& ui = extraRewardUI;
  const bool reached = NowPoint >= GoalPoint;
  if (!reached && RAD::RADs && RAD::RADs->IsLoaded(kPuzzleVideoMode)) SetShown(rewardUI, true);
  log::info("!!!!!!!!!!!!!!!!!!!PuzzleID{}", PuzzleID);
  ShowRewardPicture(ui.icon, PuzzleID);
  ShowProgress(ui.slider, ui.numbers, NowPoint, GoalPoint);
  if (ui::Label* detail = ui.detail.get()) detail->setText(R3::strings::TxtPuzzleRewardDetail.Format(GoalPoint));
  if (ui::Label* watch = watchText.get()) watch->setText(R3::strings::BtnWatchPoints.Format(kVideoPoints));
  SetShown(ui.slider, !reached);
  SetShown(ui.detail, !reached);
  SetShown(ui.collect, reached);
  if (reached) SetShown(rewardUI, false);
}

void ExtraReward::GetReward() {
  const auto action = SavedState::action();
  if (PuzzleID == kCoinReward) {
    if (CoinsManager* coins = CoinsManager::Instance) coins->AddCoins(kCoins);
  } else if (SkinManager* skins = SkinManager::Instance) {
    skins->AddItem(PuzzleID, 1);
    ShowTip(R3::strings::TxtPuzzleRewarded, kToastSeconds);
  }
  if (Sound* sound = Sound::instance) sound->PlayGetCardSound();
  ResetPuzzle();
  if (const auto& badge = screenMarks().puzzleBadge) badge(false);
}

void ExtraReward::ResetPuzzle() {
  Random& random = gameObject().scene().random();
  const auto skins = static_cast<std::int32_t>(SkinCatalogue().size());
  // The upper bound is not drawn, so the result is a valid catalogue index. An empty catalogue
  // leaves only the coins.
  PuzzleID = skins > 0 ? random.range(0, skins) : kCoinReward;
  const SkinManager* manager = SkinManager::Instance;
  // A skin at level 3 is swapped for the coins. The size test comes first because chrLevel may be
  // shorter than the catalogue.
  if (PuzzleID >= 0 && manager && static_cast<std::size_t>(PuzzleID) < manager->chrLevel.size() &&
      manager->chrLevel[static_cast<std::size_t>(PuzzleID)] == kTopLevel) {
    PuzzleID = kCoinReward;
  }
  Store& store = SavedState::store();
  store.setInt(keys::PuzzleID.name, PuzzleID);
  NowPoint = 0;
  storePoints(0);
  // The factor runs from 10 to 19, so the goal is a multiple of 5 from 50 to 95.
  GoalPoint = 5 * random.range(10, 20);
  store.setInt(keys::GoalPoint.name, GoalPoint);
  store.flush();
  SetUIDetail();
}

void ExtraReward::UIShow() {
  SetUIDetail();
  extraRewardUI.window.Show();
}

void ExtraReward::UIHide() {
  SetUIDetail();
  PlayButtonSound();
  extraRewardUI.window.Hide();
}

}  // namespace vt
