// The pause: a veil over the field that takes every tap, a card with its title, a big resume
// button and a home button under it.
#include "screens/game_pause.hpp"
#include "screens/screen_layouts.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {
namespace {

namespace S = R3::strings;
constexpr const char* kScreen = "pause";

}  // namespace

void BuildGamePause(ui::Widget& root, const UiSheet& sheet, GamePause& pause) {
  ui::Group& screen =
      root.add<ui::Group>(ui::WidgetDef{.name = "GamePause", .rect = ui::RectDef::stretch(), .active = false});
  pause.pauseUI = screen.ref();
  AddImage(screen, sheet.box(kScreen, "backdrop"), "PauseBG").setRaycastTarget(true);
  ui::Image& panel = AddImage(screen, sheet.box(kScreen, "panel"), "PausePanel");
  AddKeyLabel(panel, sheet.box(kScreen, "title"), "GamePauseTitle", std::string(S::TxtPause.key()));
  ui::Button& resume = AddButton(panel, sheet.box(kScreen, "resume"), "UIHide", [&pause] { pause.UIHide(); });
  AddKeyLabel(resume, sheet.box(kScreen, "resume_text"), "BtnResume", std::string(S::BtnResume.key()));
  ui::Button& home = AddButton(panel, sheet.box(kScreen, "home"), "BtnHome", [&pause] { pause.BtnHome(); });
  AddKeyLabel(home, sheet.box(kScreen, "home_text"), "BtnHomeText", std::string(S::BtnHome.key()));
}

}  // namespace vt
