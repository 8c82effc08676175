#pragma once
// Builds the rewards' windows from the [ui] tables of the scene file and binds them to their
// managers. Buttons are named after the operation they call.
namespace vt {

class ExtraReward;
class LevelGift;
class PanelDailyReward;
class UiSheet;
namespace ui {
class Widget;
}

/// The daily reward panel under `root`, shown or hidden as the scene sets it, its cells filled.
void BuildDailyReward(ui::Widget& root, const UiSheet& sheet, PanelDailyReward& panel);
/// The level gift window under `root`, closed.
void BuildLevelGift(ui::Widget& root, const UiSheet& sheet, LevelGift& gift);
/// The puzzle reward window under `root`, closed, its video offer hidden.
void BuildExtraReward(ui::Widget& root, const UiSheet& sheet, ExtraReward& puzzle);

}  // namespace vt
