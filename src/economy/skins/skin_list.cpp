// The skin list: every skin at once over the carousel, so a catalogue of dozens is one tap from
// any skin instead of a press of the arrows per skin.
#include "economy/skins/skin_manager.hpp"
#include "window_kit/screen_support.hpp"
#include "services/text/r3_strings.hpp"

#include <algorithm>
#include <string>

namespace vt {

void SkinManager::ShowSkinList() {
  listIconsShown_ = 0;
  SetSkinList();
  SetShown(skinList, true);
  PlayButtonSound();
}

void SkinManager::HideSkinList() {
  SetShown(skinList, false);
  PlayButtonSound();
}

void SkinManager::JumpTo(std::int32_t index) {
  if (!validSkin(index, "JumpTo")) return;
  CenterNum = index;
  SetShown(skinList, false);
  SetSkinsUIList();
  SetUIDetail();
  PlayButtonSound();
}

void SkinManager::SetSkinList() {
  const auto& skins = SkinCatalogue();
  for (std::size_t i = 0; i < skinListCells.size() && i < skins.size(); ++i) {
    const SkinListCell& cell = skinListCells[i];
    const EditSkinData& skin = skins[i];
    const std::int32_t level = chrLevel[i];
    if (ui::Image* icon = cell.icon.get()) {
      icon->style().texture = i < iconTextureList.size() ? iconTextureList[i] : skin.icon;
      icon->setColor(level == 0 ? ui::kLockedTint : ui::Color{1, 1, 1, 1});
    }
    SetShown(cell.icon, i < listIconsShown_);
    // A locked skin shows what it costs, a finished one that nothing is left to do.
    if (ui::Label* caption = cell.caption.get()) {
      caption->setText(level == 0 ? std::to_string(skin.unlockCost)
                       : level >= kSkinTopLevel ? std::string(R3::strings::TxtMaxLevel)
                                                : std::string());
    }
    SetShown(cell.priceIcon, level == 0);
    SetShown(cell.mark, static_cast<std::int32_t>(i) == CenterNum);
  }
}

void SkinManager::update() {
  if (listIconsShown_ >= skinListCells.size() || !IsShown(skinList)) return;
  const std::size_t next = std::min(skinListCells.size(), listIconsShown_ + static_cast<std::size_t>(std::max(listIconsPerFrame, 1)));
  for (; listIconsShown_ < next; ++listIconsShown_) SetShown(skinListCells[listIconsShown_].icon, true);
}

}  // namespace vt
