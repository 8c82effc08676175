// The main screen: a bold title over the dimmed pitch, the level to play, a big breathing start
// button, and the buttons of the windows (each hidden while its window does not exist).
#include "platform/scene/game_object.hpp"
#include "platform/ui/layout_group.hpp"
#include "screens/main_ui.hpp"
#include "screens/screen_layouts.hpp"
#include "window_kit/ui_pulse.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {
namespace {

namespace S = R3::strings;
// The sheet table that the boxes and numbers in these builders are read from.
constexpr const char* kScreen = "main";

// A round menu button with an icon and a caption under it.
ui::Button& roundButton(ui::Widget& row, const UiSheet& sheet, const std::string& name, const char* icon,
                        const text::TextKey& caption, std::function<void()> onClick) {
  ui::Button& button = AddButton(row, sheet.box(kScreen, "round"), name, std::move(onClick), false);
  // The sheet returns boxes by value, so writing the glyph into this one leaves the next button's
  // icon box unaffected.
  UiBox iconBox = sheet.box(kScreen, "round_icon");
  iconBox.text = icon;
  AddTextLabel(button, iconBox, name + "Icon");
  UiBox captionBox = sheet.box(kScreen, "round_text");
  // Pushes the caption down by nine tenths of its own height, on top of the configured offset,
  // with y pointing down. A caption 40 high at offset y 100 ends up at 136.
  captionBox.rect.offset.y += captionBox.rect.size.y * 0.9f;
  AddKeyLabel(button, captionBox, name + "Text", std::string(caption.key()));
  return button;
}

// The table named by `place` wins key by key and "corner" fills in what it leaves out, so a
// button's entry can hold little more than its position while the look is written once.
ui::Button& cornerButton(ui::Widget& root, const UiSheet& sheet, const char* place, const std::string& name,
                         const char* icon, std::function<void()> onClick) {
  ui::Button& button = AddButton(root, sheet.box(kScreen, place, "corner"), name, std::move(onClick), false);
  UiBox iconBox = sheet.box(kScreen, "corner_icon");
  iconBox.text = icon;
  AddTextLabel(button, iconBox, name + "Icon");
  return button;
}

}  // namespace

void BuildMainUI(ui::Widget& root, const UiSheet& sheet, MainUI& main) {
  ui::Group& screen = root.add<ui::Group>(ui::WidgetDef{.name = "MainUI", .rect = ui::RectDef::stretch()});
  main.mainUI = screen.ref();
  AddImage(screen, sheet.box(kScreen, "shade"), "MainShade");

  ui::Image& emblem = AddImage(screen, sheet.box(kScreen, "emblem"), "Emblem");
  AddTextLabel(emblem, sheet.box(kScreen, "emblem_mark"), "EmblemMark");
  AddKeyLabel(screen, sheet.box(kScreen, "title_back"), "TitleBack", std::string(S::AppName.key()));
  AddKeyLabel(screen, sheet.box(kScreen, "title_rim"), "TitleRim", std::string(S::AppName.key()));
  AddKeyLabel(screen, sheet.box(kScreen, "title"), "Title", std::string(S::AppName.key()));

  ui::Image& levelPill = AddImage(screen, sheet.box(kScreen, "level"), "MainLevelPill");
  main.MainLevelTxt = AddTextLabel(levelPill, sheet.box(kScreen, "level_text"), "MainLevelTxt");

  ui::Button& start = AddButton(screen, sheet.box(kScreen, "start"), "GameStart", [&main] { main.GameStart(); });
  AddKeyLabel(start, sheet.box(kScreen, "start_text"), "GameStartText", std::string(S::BtnStart.key()));
  main.gameObject().addComponent<UiPulse>(UiPulseDef{.target = start.ref(),
                                                     .scale = sheet.number(kScreen, "start_pulse_scale"),
                                                     .seconds = sheet.number(kScreen, "start_pulse_seconds")});

  auto& row = screen.add<ui::LayoutGroup>(ui::LayoutDef{
      .widget = sheet.box(kScreen, "menu_row").widget("MenuRow"),
      .direction = ui::LayoutDirection::Horizontal,
      .spacing = {sheet.number(kScreen, "menu_spacing"), 0}});
  ui::Button& skins = roundButton(row, sheet, "OpenSkinUI", "☺", S::TxtSkins, [&main] { main.OpenSkinUI(); });
  ui::Button& box = roundButton(row, sheet, "OpenBoxUI", "▣", S::TitleBOX, [&main] { main.OpenBoxUI(); });
  ui::Button& ball = roundButton(row, sheet, "OpenBallUI", "⬟", S::TxtBalls, [&main] { main.OpenBallUI(); });
  ui::Button& puzzle =
      roundButton(row, sheet, "OpenPuzzleUI", "✚", S::TitlePuzzleReward, [&main] { main.OpenPuzzleUI(); });
  main.skinBtn = skins.ref();
  main.boxBtn = box.ref();
  main.ballBtn = ball.ref();
  main.puzzleBtn = puzzle.ref();
  main.SkinRedObj = AddImage(skins, sheet.box(kScreen, "badge"), "SkinRedObj", false).ref();
  main.PuzzleRedObj = AddImage(puzzle, sheet.box(kScreen, "badge"), "PuzzleRedObj", false).ref();

  main.settingBtn = cornerButton(screen, sheet, "settings", "OpenSettingUI", "⚙", [&main] { main.OpenSettingUI(); }).ref();
  main.rateBtn = cornerButton(screen, sheet, "rate", "OpenRateUI", "★", [&main] { main.OpenRateUI(); }).ref();
  main.shareBtn = cornerButton(screen, sheet, "share", "ShareString", "➦", [&main] { main.ShareString(); }).ref();
  // The same windows the HUD opens, so a player need not start a match to reach them.
  main.missionBtn = cornerButton(screen, sheet, "missions", "OpenMissionUI", "☑", [&main] { main.OpenMissionUI(); }).ref();
  ui::Button& gift =
      cornerButton(screen, sheet, "level_gift", "OpenLevelGiftUI", "♛", [&main] { main.OpenLevelGiftUI(); });
  main.LevelGiftBtn = gift.ref();
  main.LevelGiftRed = AddImage(gift, sheet.box(kScreen, "badge"), "LevelGiftRed", false).ref();
}

}  // namespace vt
