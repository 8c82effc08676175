#include "services/promo/random_apps_manager.hpp"

#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "window_kit/screen_support.hpp"
#include "services/promo/link_manager.hpp"

namespace vt {

void AppButton::SetInfo(const AppInfo& info) {
  _info = info;
  if (ui::Label* label = text.get()) label->setText(info.name);
  if (ui::Image* picture = img.get()) picture->style().texture = info.icon;
}

void AppButton::OpenLinkNotice() const {
  LinkManager* link = LinkManager::instance;
  if (!link) return;
  link->UIShow();
  link->Address = _info.aaddres;
  if (const ui::Image* picture = img.get()) link->SetImg(*picture);
}

void RandomAppsManager::Build() {
  // The parsed list lives only for this call; each tile keeps its own AppInfo copy.
  const AppParseManager appsInfo(textAsset);
  for (const AppInfo& info : appsInfo.GetAppList()) CreateAppUI(info);
  SetShown(holder, false);
}

void RandomAppsManager::CreateAppUI(const AppInfo& info) {
  ui::Widget* container = holder.get();
  if (!container || !tileTemplate) return;
  AppButton tile = tileTemplate(*container);
  tile.SetInfo(info);
  SetShown(tile.button, false);
  uiList.push_back(std::move(tile));
}

void RandomAppsManager::RandomShowCtrl() {
  if (Locked) return;
  // The upper bound is left out, so the draw gives 0 to 59 and only 0 shows a tile.
  const int a = gameObject().scene().random().range(0, 60);
  log::info("num:{}", a);
  if (a == 0) {
    RandomAppsShow();
  } else {
    RandomAppsHide();
  }
}

void RandomAppsManager::RandomAppsShow() {
  SetShown(holder, true);
  // An empty list leaves no index to draw. With three tiles the draw below gives 0, 1 or 2.
  if (uiList.empty()) return;
  _showIcon(static_cast<std::size_t>(gameObject().scene().random().range(0, static_cast<int>(uiList.size()))));
}

void RandomAppsManager::RandomAppsHide() { SetShown(holder, false); }

void RandomAppsManager::_showIcon(std::size_t index) {
  // Sets every tile, so the one from an earlier draw goes as the new one appears.
  for (std::size_t i = 0; i < uiList.size(); ++i) SetShown(uiList[i].button, i == index);
}

}  // namespace vt
