#include "economy/skins/skin_manager.hpp"

#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "core/skins/skin_data.hpp"
#include "platform/base/log.hpp"

#include <algorithm>
#include <limits>

namespace vt {
namespace {

std::string LevelKey(const EditSkinData& skin) { return keys::skinLevel(skin.skinID).name; }
std::string ItemKey(const EditSkinData& skin) { return keys::skinItem(skin.skinID).name; }

// A count of pieces is never below 0 and never wraps past 32 bits.
std::int32_t piecesAfter(std::int32_t held, std::int64_t change) {
  // The 64-bit `change` makes the sum 64-bit too, so it cannot overflow before the clamp: 3 held
  // with a change of -5 gives 0, and the 32-bit maximum plus 1 stays at the maximum.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(held + change, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

const std::vector<EditSkinData>& SkinCatalogue() {
  // Static, so the returned reference stays valid when there is no SkinData.
  static const std::vector<EditSkinData> none;
  return SkinData::Instance ? SkinData::Instance->EditSkinsDatas : none;
}

void SkinManager::start() {
  if (SkinData::Instance) SkinData::Instance->PrepareCatalogue();
  const auto& skins = SkinCatalogue();
  Store& store = SavedState::store();

  std::int32_t chosen = store.getInt(keys::SkinTheme.name, keys::SkinTheme.defaultInt);
  if (skins.empty()) {
    log::error("skins: the skin catalogue is empty; no skin can be chosen");
    chosen = 0;
    SkinTheme.clear();
  } else {
    // In a catalogue of 5, a stored 5 or -1 becomes 0. Only the value in memory is replaced here;
    // the stored one is left alone.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= skins.size()) {
      log::warn("skins: the stored SkinTheme {} is not a skin index (catalogue of {}); using skin 0", chosen,
                skins.size());
      chosen = 0;
    }
    SkinTheme = skins[static_cast<std::size_t>(chosen)].skinID;
  }
  SkinThemeConfig = chosen;

  // NewPlayer comes before GetPlayerData so that the level it stores reaches chrLevel.
  NewPlayer();
  GetPlayerData();
  SetModeList();
  GetImg();
}

void SkinManager::NewPlayer() {
  const auto& skins = SkinCatalogue();
  if (skins.empty()) return;
  Store& store = SavedState::store();
  // Level 0 on the first skin marks a fresh install; once 1 is stored below, later starts return
  // here.
  if (store.getInt(LevelKey(skins.front()), keys::skinLevel.defaultInt) != 0) return;
  store.setInt(LevelKey(skins.front()), 1);
  if (validSkin(CenterNum, "NewPlayer")) SkinTheme = skins[static_cast<std::size_t>(CenterNum)].skinID;
}

void SkinManager::GetPlayerData() {
  chrLevel.clear();
  chrItem.clear();
  const Store& store = SavedState::store();
  for (const EditSkinData& skin : SkinCatalogue()) {
    chrLevel.push_back(store.getInt(LevelKey(skin), keys::skinLevel.defaultInt));
    chrItem.push_back(store.getInt(ItemKey(skin), keys::skinItem.defaultInt));
  }
}

void SkinManager::AddItem(std::int32_t systemItemID, std::int32_t addNum) {
  if (!validSkin(systemItemID, "AddItem")) return;
  // Before start has run the copies are empty, so they are filled here to make `index` valid for
  // chrItem.
  if (chrItem.size() != SkinCatalogue().size()) GetPlayerData();
  const auto index = static_cast<std::size_t>(systemItemID);
  chrItem[index] = piecesAfter(chrItem[index], addNum);
  SavedState::store().setInt(ItemKey(SkinCatalogue()[index]), chrItem[index]);
  GetPlayerData();
  SetUIDetail();
}

void SkinManager::RemoveItem(std::int32_t systemItemID, std::int32_t systemitemNum) {
  if (!validSkin(systemItemID, "RemoveItem")) return;
  if (chrItem.size() != SkinCatalogue().size()) GetPlayerData();
  const auto index = static_cast<std::size_t>(systemItemID);
  // Widened before negating, since the lowest 32-bit value has no positive counterpart in 32 bits.
  chrItem[index] = piecesAfter(chrItem[index], -static_cast<std::int64_t>(systemitemNum));
  SavedState::store().setInt(ItemKey(SkinCatalogue()[index]), chrItem[index]);
  GetPlayerData();
}

void SkinManager::GetImg() {
  iconTextureList.clear();
  for (const EditSkinData& skin : SkinCatalogue()) iconTextureList.push_back(skin.icon);
}

const EditSkinData* SkinManager::SkinInUse() const {
  const auto& skins = SkinCatalogue();
  if (SkinThemeConfig < 0 || static_cast<std::size_t>(SkinThemeConfig) >= skins.size()) return nullptr;
  return &skins[static_cast<std::size_t>(SkinThemeConfig)];
}

std::int32_t SkinManager::LevelInUse() const {
  // Bounded by chrLevel rather than the catalogue, so a call before the levels are read gives 0.
  if (SkinThemeConfig < 0 || static_cast<std::size_t>(SkinThemeConfig) >= chrLevel.size()) return 0;
  return chrLevel[static_cast<std::size_t>(SkinThemeConfig)];
}

bool SkinManager::validSkin(std::int32_t index, const char* operation) const {
  // Callers pass valid indexes; a wrong one is a bug of the caller, reported rather than crashed on.
  if (index >= 0 && static_cast<std::size_t>(index) < SkinCatalogue().size()) return true;
  log::error("skins: {} with skin index {} outside the catalogue of {}", operation, index, SkinCatalogue().size());
  return false;
}

}  // namespace vt
