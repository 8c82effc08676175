#include "rewards/level_gift/level_gift.hpp"

#include "core/audio/sound.hpp"
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "economy/coins/coins_manager.hpp"
#include "economy/skins/skin_manager.hpp"
#include "window_kit/screen_marks.hpp"
#include "window_kit/screen_support.hpp"
#include "services/text/r3_strings.hpp"
#include "services/tips/tips_manager.hpp"

namespace vt {
namespace {

constexpr std::int32_t kCoinGift = -1;
constexpr std::int32_t kCoins = 100;
constexpr std::int32_t kGoalStep = 10;
constexpr std::int32_t kTopLevel = 3;
constexpr float kToastSeconds = 2.f;

std::int32_t skinCount() { return static_cast<std::int32_t>(SkinCatalogue().size()); }

// The index must lie inside the catalogue. Callers sort out kCoinGift first, as the cast would
// turn -1 into a huge index.
std::int32_t piecesOf(std::int32_t skin) { return SkinCatalogue()[static_cast<std::size_t>(skin)].item01; }

// The gift's button and badge are on the HUD and on the main screen alike.
void showHudButton(bool shown) {
  if (const auto& button = screenMarks().levelGiftButton) button(shown);
}

void showHudBadge(bool shown) {
  if (const auto& badge = screenMarks().levelGiftBadge) badge(shown);
}

}  // namespace

void LevelGift::start() {
  const Store& store = SavedState::store();
  PuzzleID = store.getInt(keys::LevelPuzzleID.name, keys::LevelPuzzleID.defaultInt);
  // The saved number is one above the level kept here: 6 in the save gives NowLevel 5.
  NowLevel = store.getInt(keys::LEVEL_PLAYED.name, keys::LEVEL_PLAYED.defaultInt) - 1;
  GoalLevel = store.getInt(keys::GoalLevel.name, keys::GoalLevel.defaultInt);
  showHudButton(PuzzleID <= skinCount() - 1);
}

void LevelGift::SetNowLevel(std::int32_t Num) {
  NowLevel = Num;
  SetUIDetail();
}

void LevelGift::SetUIDetail() {
  // Past the end there is no gift to draw, and piecesOf would read beyond the catalogue. UIHide
  // comes through here in that state when the walk ends.
  if (PuzzleID >= skinCount()) return;
  RewardWindowParts& ui = levelGiftUI;
  ShowRewardPicture(ui.icon, PuzzleID);
  if (PuzzleID == kCoinGift) {
    SetShown(ui.count, false);
  } else {
    if (ui::Label* count = ui.count.get()) count->setText("X" + std::to_string(piecesOf(PuzzleID)));
    SetShown(ui.count, true);
  }
  ShowProgress(ui.slider, ui.numbers, NowLevel, GoalLevel);
  if (ui::Label* detail = ui.detail.get()) detail->setText(R3::strings::TxtLevelGiftDetail.Format(GoalLevel));
  // With goal 5, level 4 shows the bar and the text; level 5 replaces them with the collect button
  // and lights the badge.
  const bool reached = NowLevel >= GoalLevel;
  SetShown(ui.slider, !reached);
  SetShown(ui.detail, !reached);
  SetShown(ui.collect, reached);
  if (reached) SetShown(ui.count, true);
  showHudBadge(reached);
}

void LevelGift::GetReward() {
  const auto action = SavedState::action();
  if (PuzzleID == kCoinGift) {
    if (CoinsManager* coins = CoinsManager::Instance) coins->AddCoins(kCoins);
  } else if (PuzzleID >= 0 && PuzzleID < skinCount()) {
    const std::int32_t pieces = piecesOf(PuzzleID);
    if (SkinManager* skins = SkinManager::Instance) skins->AddItem(PuzzleID, pieces);
    ShowTip(R3::strings::TipLevelGift.Format(pieces), kToastSeconds);
  }
  if (Sound* sound = Sound::instance) sound->PlayGetCardSound();
  ResetPuzzle();
  const ScreenMarks& marks = screenMarks();
  if (marks.puzzleBadge && marks.skinBadge) {
    marks.puzzleBadge(false);
    marks.skinBadge(true);
  }
}

void LevelGift::ResetPuzzle() {
  Store& store = SavedState::store();
  const std::int32_t reached = store.getInt(keys::LastGoalID.name, keys::LastGoalID.defaultInt);
  // Steps from LastGoalID because PuzzleID may be -1. In a catalogue of 10 skins, 4 leads to 5, 9
  // leads to 10 and so to the end, and 10 stays 10.
  PuzzleID = reached < skinCount() ? reached + 1 : skinCount();
  store.setInt(keys::LastGoalID.name, PuzzleID);
  if (PuzzleID < skinCount()) {
    const SkinManager* skins = SkinManager::Instance;
    // A skin already at the top level is swapped for coins. LastGoalID was stored above with the
    // real index, so the step is not lost. Without a live SkinManager the skin gift stands.
    if (skins && static_cast<std::size_t>(PuzzleID) < skins->chrLevel.size() &&
        skins->chrLevel[static_cast<std::size_t>(PuzzleID)] == kTopLevel) {
      PuzzleID = kCoinGift;
    }
    store.setInt(keys::LevelPuzzleID.name, PuzzleID);
    // Near the 32-bit limit the goal stays put, since the addition would overflow.
    GoalLevel = GoalLevel > std::numeric_limits<std::int32_t>::max() - kGoalStep ? GoalLevel : GoalLevel + kGoalStep;
    store.setInt(keys::GoalLevel.name, GoalLevel);
    SetUIDetail();
  } else {
    // The walk has ended: stored as past the catalogue, so the next launch hides the button too.
    store.setInt(keys::LevelPuzzleID.name, PuzzleID);
    UIHide();
    showHudButton(false);
  }
  store.flush();
}

void LevelGift::UIShow() {
  SetUIDetail();
  levelGiftUI.window.Show();
}

void LevelGift::UIHide() {
  SetUIDetail();
  PlayButtonSound();
  levelGiftUI.window.Hide();
}

}  // namespace vt
