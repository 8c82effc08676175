// The skin screen: a carousel of the skins and the controls that apply to the one in view.
#include "core/audio/sound.hpp"
#include "core/match/recover.hpp"
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "economy/box/box_manager.hpp"
#include "economy/coins/coins_manager.hpp"
#include "economy/skins/chr_model_cell.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/scene/game_object.hpp"
#include "rewards/missions/mission_manager.hpp"
#include "window_kit/screen_marks.hpp"
#include "window_kit/screen_support.hpp"
#include "services/analytics/analytics_events.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/text/r3_strings.hpp"
#include "services/tips/tips_manager.hpp"
#include "services/video/rad.hpp"

#include <fmt/format.h>

namespace vt {

// Pieces the skin needs for its next step at `level`; 0 at the top.
std::int32_t PiecesNeeded(const EditSkinData& skin, std::int32_t level) {
  switch (level) {
    case 0: return skin.item01;
    case 1: return skin.item02;
    case 2: return skin.item03;
    default: return 0;
  }
}

namespace {

constexpr float kToastSeconds = 2.f;
// The reward mode of the skin-piece video.
constexpr int kPieceVideoMode = 2;

void toast(std::string text) { ShowTip(std::move(text), kToastSeconds); }

void countMission(int index) {
  if (MissionManager* missions = MissionManager::Instance) missions->AddMissionNum(index);
}

// Takes a member function pointer, so callers just name the cue and the check for a missing Sound
// stays here.
void playSound(void (Sound::*cue)()) {
  if (Sound* sound = Sound::instance) (sound->*cue)();
}

bool pieceVideoReady() { return RAD::RADs && RAD::RADs->IsLoaded(kPieceVideoMode); }

template <typename W>
void show(const W& ref, bool shown) {
  SetShown(ref, shown);
}

// A locked skin's icon is its silhouette: what it looks like stays a surprise until it is bought.
void setIcon(const ui::Ref<ui::Image>& image, const std::string& icon, bool locked) {
  if (ui::Image* i = image.get()) {
    i->style().texture = icon;
    i->setColor(locked ? ui::kLockedTint : ui::Color{1, 1, 1, 1});
  }
}

void setText(const ui::Ref<ui::Label>& label, const std::string& text) {
  if (ui::Label* l = label.get()) l->setText(text);
}

// Level changes are stored at once: they come right after coins or pieces were taken.
void storeLevel(const EditSkinData& skin, std::int32_t level) {
  Store& store = SavedState::store();
  store.setInt(keys::skinLevel(skin.skinID).name, level);
  store.flush();
}

}  // namespace

void SkinManager::UIShow() {
  SetUIDetail();
  SkinUI.Show();
  if (CoinsManager* coins = CoinsManager::Instance) coins->CoinsUIShow();
  if (const auto& badge = screenMarks().skinBadge) badge(false);
}

void SkinManager::UIHide() {
  // The list goes with the window; it opens again on the carousel.
  SetShown(skinList, false);
  SkinUI.Hide();
  if (skinObj) skinObj->setActive(false);
  PlayButtonSound();
}

void SkinManager::CarNumUp() {
  // Counts the cells when the carousel exists and the catalogue entries otherwise. With 5 cells,
  // index 4 steps to 0; with none, the result is 0 as well.
  const auto cells = static_cast<std::int32_t>(skinHolder ? skinHolder->childCount() : SkinCatalogue().size());
  CenterNum = CenterNum + 1 >= cells ? 0 : CenterNum + 1;
  SetSkinsUIList();
  SetUIDetail();
  PlayButtonSound();
}

void SkinManager::CarNumDown() {
  const auto cells = static_cast<std::int32_t>(skinHolder ? skinHolder->childCount() : SkinCatalogue().size());
  // With 5 cells, index 0 steps to 4. With none, cells - 1 is -1 and std::max raises it to 0.
  CenterNum = CenterNum <= 0 ? std::max(cells - 1, 0) : CenterNum - 1;
  SetSkinsUIList();
  SetUIDetail();
  PlayButtonSound();
}

void SkinManager::SetSkinsUIList() {
  if (skinObj) skinObj->setActive(true);
  if (!skinHolder) return;
  for (std::size_t i = 0; i < skinHolder->childCount(); ++i) {
    // SetModeList adds the cells in catalogue order, so child i belongs to skin i.
    skinHolder->child(i)->setActive(static_cast<std::int32_t>(i) == CenterNum);
  }
}

void SkinManager::SetUIDetail() {
  GetPlayerData();
  SetSkinsUIList();
  const auto& skins = SkinCatalogue();
  if (CenterNum < 0 || static_cast<std::size_t>(CenterNum) >= skins.size()) return;
  const auto index = static_cast<std::size_t>(CenterNum);
  const EditSkinData& skin = skins[index];
  const std::int32_t level = chrLevel[index];
  const std::int32_t pieces = chrItem[index];
  const std::int32_t needed = PiecesNeeded(skin, level);
  const bool locked = level == 0;
  const bool top = level >= kSkinTopLevel;
  const bool enough = pieces >= needed;
  const bool chosen = skin.skinID == SkinTheme;
  const std::string& icon = index < iconTextureList.size() ? iconTextureList[index] : skin.icon;

  if (ui::ModelView* view = SkinImg.get()) view->setTint(locked ? ui::kLockedTint : ui::Color{1, 1, 1, 1});
  setText(skinName, locked ? "?" : skin.skinName);
  show(priceUI, locked && !enough);
  if (locked && !enough) setText(priceText, std::to_string(skin.unlockCost));
  show(unlockBtn_coin, locked && !enough);
  show(unlockBtn_puzzle, locked && enough);
  show(useBtn, !locked && !chosen);
  show(Slider, !top);
  if (!top) {
    if (ui::ProgressBar* bar = Slider.get()) {
      bar->setValue(needed > 0 ? static_cast<float>(pieces) / static_cast<float>(needed) : 1.f);
    }
    setText(itemNum, fmt::format("{}/{}", pieces, needed));
    setIcon(itemicon, icon, locked);
    setIcon(btnitemicon, icon, locked);
  }
  show(itemicon, !top);
  show(maxUI, top);
  show(addBtn, !locked && !top && !enough);
  show(upGradeBtn, !locked && !top && enough);
  setText(rewardText, R3::strings::BtnWatchPiece.Format(skin.skinName));
  if (top) {
    show(rewardBtn, false);
  } else if (!locked && pieceVideoReady()) {
    show(rewardBtn, true);
  }
}

void SkinManager::finishUnlock(const EditSkinData& skin) {
  storeLevel(skin, 1);
  GetPlayerData();
  SetUIDetail();
  playSound(&Sound::PlaySkinUnlockSound);
  toast(R3::strings::TipSkinUnlocked.Format(skin.skinName));
  countMission(2);
  LogAnalyticsEvent(analytics::Uplock(CenterNum));
}

void SkinManager::UnlockCoins() {
  const auto action = SavedState::action();
  const auto& skins = SkinCatalogue();
  if (!validSkin(CenterNum, "UnlockCoins")) return;
  const EditSkinData& skin = skins[static_cast<std::size_t>(CenterNum)];
  CoinsManager* coins = CoinsManager::Instance;
  if (!coins || !coins->Spend(skin.unlockCost)) return;
  finishUnlock(skin);
}

void SkinManager::UnlockPuzzle() {
  const auto action = SavedState::action();
  if (!validSkin(CenterNum, "UnlockPuzzle")) return;
  GetPlayerData();
  const auto index = static_cast<std::size_t>(CenterNum);
  const EditSkinData& skin = SkinCatalogue()[index];
  if (chrItem[index] < skin.item01) {
    toast(R3::strings::TxtNeedMorePuzzle);
    return;
  }
  RemoveItem(CenterNum, skin.item01);
  finishUnlock(skin);
}

void SkinManager::UpGradeButton() {
  const auto action = SavedState::action();
  if (!validSkin(CenterNum, "UpGradeButton")) return;
  GetPlayerData();
  const auto index = static_cast<std::size_t>(CenterNum);
  const EditSkinData& skin = SkinCatalogue()[index];
  const std::int32_t level = chrLevel[index];
  // Its control shows only at level 1 or 2 with the pieces held; a scripted press elsewhere does nothing.
  if (level < 1 || level >= kSkinTopLevel) return;
  RemoveItem(CenterNum, level == 1 ? skin.item02 : skin.item03);
  storeLevel(skin, level + 1);
  GetPlayerData();
  if (GameObject* cell = skinHolder ? skinHolder->findChild(skin.skinID) : nullptr) {
    if (auto* chr = cell->getComponent<ChrModelCell>()) {
      chr->unlocked = level + 1;
      chr->SetChrModel();
    }
  }
  toast("UpGrade!");
  SetUIDetail();
  playSound(&Sound::PlaySkinUpgradeSound);
  countMission(3);
  LogAnalyticsEvent(analytics::Upgrade(CenterNum));
}

void SkinManager::UseButton() {
  if (!validSkin(CenterNum, "UseButton")) return;
  // The choice is kept in three places that must agree: SetUIDetail compares SkinTheme, SkinInUse
  // and LevelInUse read SkinThemeConfig, and start loads the stored index. Since an index is
  // stored, reordering the catalogue would change which skin it selects, while levels and pieces
  // follow skinID.
  SkinTheme = SkinCatalogue()[static_cast<std::size_t>(CenterNum)].skinID;
  SkinThemeConfig = CenterNum;
  Store& store = SavedState::store();
  store.setInt(keys::SkinTheme.name, CenterNum);
  store.flush();
  // The use control is the one widget that depends on the choice, so it is hidden directly without
  // a full SetUIDetail.
  show(useBtn, false);
  toast("Changed!");
  PlayButtonSound();
  // The next match builds its characters from the new skin's models.
  if (Recover* pools = Recover::Instance) pools->ClearChara();
}

void SkinManager::ShowRewardVedio() {
  if (RAD* videos = RAD::RADs) videos->PlayMode2Video();
}

void SkinManager::RewardItem() {
  const auto action = SavedState::action();
  AddItem(CenterNum, 1);
  if (CenterNum >= 0 && static_cast<std::size_t>(CenterNum) < SkinCatalogue().size()) {
    toast(R3::strings::TipSkinPiece.Format(SkinCatalogue()[static_cast<std::size_t>(CenterNum)].skinName));
  }
  GetPlayerData();
  SetUIDetail();
}

void SkinManager::BuyItem() {
  // UIHide also switches the carousel off and plays the button sound. Without a box manager the
  // skin window still closes.
  UIHide();
  if (BoxManager* box = BoxManager::Instance) box->UIShow();
}

void SkinManager::VideoLoaded() {
  if (SkinUI.IsShown()) SetUIDetail();
}

}  // namespace vt
