// The HUD: level and ball counter in pills at the bottom corners, the power bar between them, the
// three hints as speech bubbles with a close button, and the pause and window buttons in the top
// tenth (a window's hidden until it exists), where taps never shoot.
#include "core/match/game_manager.hpp"
#include "core/match/match_juice.hpp"
#include "platform/scene/game_object.hpp"
#include "screens/game_ui.hpp"
#include "screens/screen_layouts.hpp"
#include "window_kit/ui_pulse.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {
namespace {

namespace S = R3::strings;
constexpr const char* kScreen = "hud";

ui::Button& cornerButton(ui::Widget& root, const UiSheet& sheet, const char* place, const std::string& name,
                         const char* icon, std::function<void()> onClick) {
  ui::Button& button = AddButton(root, sheet.box(kScreen, place, "corner"), name, std::move(onClick), false);
  UiBox iconBox = sheet.box(kScreen, "corner_icon");
  iconBox.text = icon;
  AddTextLabel(button, iconBox, name + "Icon");
  return button;
}

// A hint: a speech bubble over the field that taps pass through, and its close button at the
// screen's right edge, a "HideTour" control in the right tenth where taps never shoot.
ui::Group& hint(ui::Widget& root, const UiSheet& sheet, GameUI& hud, const std::string& look, const std::string& name,
                const text::TextKey& key) {
  // Each hint's area ends at its own share of the screen's height, as the ring's and the queue's
  // places do, so the three keep apart and off the ring's centre on any shape of screen.
  ui::RectDef area = ui::RectDef::stretch();
  area.anchorMax.y = sheet.number(kScreen, name + "_area_bottom");
  ui::Group& group = root.add<ui::Group>(ui::WidgetDef{.name = name, .rect = area, .active = false});
  ui::Image& bubble = AddImage(group, sheet.box(kScreen, look), name + "Bubble");
  AddKeyLabel(bubble, sheet.box(kScreen, "hint_text"), name + "Text", std::string(key.key()));
  hud.gameObject().addComponent<UiPulse>(UiPulseDef{.target = bubble.ref(),
                                                    .scale = sheet.number(kScreen, "hint_pulse_scale"),
                                                    .seconds = sheet.number(kScreen, "hint_pulse_seconds")});
  ui::Button& close =
      AddButton(group, sheet.box(kScreen, look + "_close_at", "hint_close"), "HideTour", [&hud] { hud.HideTour(); });
  AddTextLabel(close, sheet.box(kScreen, "hint_close_icon"), name + "CloseIcon");
  return group;
}

}  // namespace

void BuildGameUI(ui::Widget& root, const UiSheet& sheet, GameUI& hud, GameManager* game) {
  ui::Group& screen =
      root.add<ui::Group>(ui::WidgetDef{.name = "GameUI", .rect = ui::RectDef::stretch(), .active = false});
  hud.gameUI = screen.ref();
  hud.juice = HudJuiceDef{.popScale = sheet.number(kScreen, "pop_scale"),
                          .popSeconds = sheet.number(kScreen, "pop_seconds"),
                          .glowFrom = sheet.number(kScreen, "glow_from"),
                          .glowPulsesPerSecond = sheet.number(kScreen, "glow_pulses_per_second")};

  ui::Image& levelPill = AddImage(screen, sheet.box(kScreen, "level"), "LevelPill");
  hud.thisLevelTxt = AddTextLabel(levelPill, sheet.box(kScreen, "level_text"), "thisLevelTxt");

  ui::Image& ballPill = AddImage(screen, sheet.box(kScreen, "balls"), "BallPill");
  hud.ballPill = ballPill.ref();
  ui::Image& ballIcon = AddImage(ballPill, sheet.box(kScreen, "ball_icon"), "BallIcon");
  AddTextLabel(ballIcon, sheet.box(kScreen, "ball_icon_mark"), "BallIconMark");
  hud.ballNumTxt = AddTextLabel(ballPill, sheet.box(kScreen, "ball_text"), "ballNumTxt");

  hud.powerGlow = AddImage(screen, sheet.box(kScreen, "power_glow"), "PowerBarGlow", false);
  ui::Image& powerTrack = AddImage(screen, sheet.box(kScreen, "power"), "PowerBarTrack");
  ui::Image& powerFill = AddImage(powerTrack, sheet.box(kScreen, "power_fill"), "PowerBar");
  powerFill.setFillAmount(0);
  hud.powerFill = powerFill;
  AddTextLabel(powerTrack, sheet.box(kScreen, "power_icon"), "PowerBarIcon");
  if (game) game->powerBar = powerFill;

  hud.tourobj1 = hint(screen, sheet, hud, "hint", "tourobj1", S::TxtTour01).ref();
  hud.tourobj2 = hint(screen, sheet, hud, "hint", "tourobj2", S::TxtTour02).ref();
  hud.tourobj3 = hint(screen, sheet, hud, "hint_super", "tourobj3", S::TxtTour03).ref();

  hud.settingBtn = cornerButton(screen, sheet, "settings", "OpenSettingUI", "⚙", [&hud] { hud.OpenSettingUI(); }).ref();
  hud.missionBtn = cornerButton(screen, sheet, "missions", "OpenMissionUI", "☑", [&hud] { hud.OpenMissionUI(); }).ref();
  ui::Button& gift =
      cornerButton(screen, sheet, "level_gift", "OpenLevelGiftUI", "♛", [&hud] { hud.OpenLevelGiftUI(); });
  hud.LevelGiftBtn = gift.ref();
  hud.LevelGiftRed = AddImage(gift, sheet.box(kScreen, "badge"), "LevelGiftRed", false).ref();
  ui::Button& pause = cornerButton(screen, sheet, "pause", "PauseGame", "❚❚", [&hud] { hud.PauseGame(); });
  pause.setActive(true);
}

void BuildHitFlash(ui::Widget& root, const UiSheet& sheet) {
  ui::Image& flash = AddImage(root, sheet.box(kScreen, "hit_flash"), "HitFlash", false);
  if (MatchJuice* juice = MatchJuice::Instance) juice->hitFlash = flash;
}

}  // namespace vt
