#include "window_kit/modal_window.hpp"

#include "platform/scene/game_object.hpp"
#include "window_kit/screen_marks.hpp"
#include "window_kit/screen_support.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/widget_kit.hpp"
#include "window_kit/window_anime_manager.hpp"

namespace vt {

void ModalWindow::Show() {
  if (ui::Group* group = root()) group->setActive(true);
  if (manager_ && gate_ != WindowGate::Untouched) SetTouchGate(*manager_, true);
  if (anime_) anime_->ShowWindowAnime();
}

void ModalWindow::Hide() {
  if (anime_) anime_->HideWindowAnime();
  if (!manager_) return;
  switch (gate_) {
    case WindowGate::Untouched:
      break;
    case WindowGate::ClosedWhileOpen:
      SetTouchGate(*manager_, false);
      break;
    case WindowGate::ClosedWhileOpenUnlessMainScreen:
      const ScreenMarks& marks = screenMarks();
      if (!(marks.mainScreenShown && marks.mainScreenShown())) SetTouchGate(*manager_, false);
      break;
  }
}

bool ModalWindow::IsShown() const {
  const ui::Group* group = root();
  return group && group->activeSelf();
}

ModalWindow BuildModalWindow(ui::Widget& canvasRoot, const UiSheet& sheet, Component& manager,
                             const ModalWindowDef& def) {
  const std::string& t = def.table;
  ModalWindow window;
  window.manager_ = &manager;
  window.gate_ = def.gate;

  ui::Group& root = canvasRoot.add<ui::Group>(ui::WidgetDef{
      .name = def.className, .rect = ui::RectDef::stretch(), .active = false});
  window.root_ = root;

  // The backdrop stops taps: nothing under an open window can be pressed.
  ui::ImageDef backdrop = sheet.boxOrLook(t, "backdrop", "window_backdrop").image(def.className + "Backdrop");
  backdrop.raycastTarget = true;
  window.backdrop_ = root.add<ui::Image>(std::move(backdrop));

  ui::Image& panel = AddImage(root, sheet.box(t, "panel"), def.className + "Panel");
  window.panel_ = panel;
  if (def.cellPanel) window.cell_ = AddGroup(root, sheet.box(t, "cell"), def.className + "Cell");
  if (!def.titleKey.empty()) {
    window.title_ = AddKeyLabel(panel, sheet.boxOrLook(t, "title", "window_title"), def.className + "Title",
                                def.titleKey);
  }
  if (def.onClose) {
    ui::Button& close = AddButton(panel, sheet.boxOrLook(t, "close", "window_close"), "UIHide", def.onClose, false);
    AddTextLabel(close, sheet.boxOrLook(t, "close_icon", "window_close_icon"), def.className + "CloseIcon");
    window.close_ = close;
  }

  auto& anime = manager.gameObject().addComponent<WindowAnimeManager>();
  anime.MainUIBG = window.backdrop_;
  anime.MainUI = window.root_;
  anime.WindowUI = window.panel_;
  anime.CellUI = window.cell_;
  anime.CloseBtn = window.close_;
  const bool ownDuration = sheet.table(t).has("anime_duration");
  anime.AnimeDuration = sheet.number(ownDuration ? t : "window", "anime_duration");
  window.anime_ = &anime;
  return window;
}

}  // namespace vt
