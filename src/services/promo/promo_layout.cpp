#include "services/promo/promo_layout.hpp"

#include "window_kit/ui_sheet.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/promo/link_manager.hpp"
#include "services/promo/random_apps_manager.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {

void BuildPromotion(ui::Widget& root, const UiSheet& sheet, RandomAppsManager& apps, LinkManager& link) {
  namespace S = R3::strings;
  ui::Group& holder = AddGroup(root, sheet.box("promo", "holder"), "RandomApps", false);
  apps.holder = holder;
  // The boxes are looked up once and held by the closure, so making a tile does not go back to the
  // sheet.
  apps.tileTemplate = [face = sheet.box("promo", "tile"), icon = sheet.box("promo", "tile_icon"),
                       label = sheet.box("promo", "tile_text")](ui::Widget& parent) {
    AppButton tile;
    // Each tile opens the link on its own game: its handler is bound once it is in the list.
    ui::Button& button = AddButton(parent, face, "OpenLinkNotice", {}, false);
    tile.img = AddImage(button, icon, "AppIcon");
    tile.text = AddTextLabel(button, label, "AppName");
    tile.button = button;
    return tile;
  };
  // Needs holder and tileTemplate set above; without either, CreateAppUI returns quietly and no
  // tile is made.
  apps.Build();
  for (std::size_t i = 0; i < apps.uiList.size(); ++i) {
    if (ui::Button* button = apps.uiList[i].button.get()) {
      // Captures the index and not a tile's address, because uiList may move its elements as it
      // grows. The handler for the third tile looks up uiList[2] at each tap, so the list must not
      // be reordered or shortened while the buttons live.
      button->setOnClick([&apps, i] { apps.uiList[i].OpenLinkNotice(); });
    }
  }

  link.UI = BuildModalWindow(root, sheet, link,
                             ModalWindowDef{.className = "LinkManager",
                                            .table = "link",
                                            .titleKey = std::string(S::TxtMoregame.key()),
                                            .gate = WindowGate::ClosedWhileOpen,
                                            .onClose = [&link] { link.UIHide(); },
                                            .cellPanel = false});
  // The content is dereferenced unchecked, so the window must have been built first; the icon,
  // text and open button all go inside it.
  ui::Image& panel = *link.UI.content();
  link.iconimg = AddImage(panel, sheet.box("link", "icon"), "iconimg");
  AddKeyLabel(panel, sheet.box("link", "text"), "LinkText", std::string(S::TxtOpenLink.key()));
  ui::Button& open = AddButton(panel, sheet.box("link", "open"), "OpenLink", [&link] { link.OpenLink(); });
  AddKeyLabel(open, sheet.box("link", "open_text"), "OpenLinkText", std::string(S::BtnDownload.key()));
}

}  // namespace vt
