#pragma once
// Builds each screen's widgets from the [ui] tables of the scene file and binds them to the
// screen's manager: fields, button handlers, clips. Button objects are named after the operation
// they call, so scripts and tests press them by name.
namespace vt {

class GameManager;
class GameOverUI;
class GamePause;
class GameUI;
class MainUI;
class TipsManager;
class UiSheet;
namespace ui {
class Widget;
}

/// The main screen under `root`, shown.
void BuildMainUI(ui::Widget& root, const UiSheet& sheet, MainUI& main);
/// The HUD under `root`, hidden; its power bar becomes `game`'s when given.
void BuildGameUI(ui::Widget& root, const UiSheet& sheet, GameUI& hud, GameManager* game);
/// The flash of a hit, over every screen (the result screen opens at the hit that loses).
void BuildHitFlash(ui::Widget& root, const UiSheet& sheet);
/// The result screen under `root`, hidden, with its two countdown clips.
void BuildGameOverUI(ui::Widget& root, const UiSheet& sheet, GameOverUI& result);
/// The pause card under `root`, hidden.
void BuildGamePause(ui::Widget& root, const UiSheet& sheet, GamePause& pause);
/// The toast box under `root`, hidden.
void BuildToast(ui::Widget& root, const UiSheet& sheet, TipsManager& tips);

}  // namespace vt
