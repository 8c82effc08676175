// The level gift and the puzzle reward windows: the shared reward window, and for the puzzle its
// video offer under the progress bar.
#include "rewards/level_gift/level_gift.hpp"
#include "rewards/puzzle/extra_reward.hpp"
#include "rewards/rewards_layouts.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {

namespace S = R3::strings;

void BuildLevelGift(ui::Widget& root, const UiSheet& sheet, LevelGift& gift) {
  gift.levelGiftUI = BuildRewardWindow(root, sheet, gift,
                                       RewardWindowDef{.className = "LevelGift",
                                                       .table = "level_gift",
                                                       .titleKey = std::string(S::TitleLevelGift.key()),
                                                       .gate = WindowGate::ClosedWhileOpenUnlessMainScreen,
                                                       .onClose = [&gift] { gift.UIHide(); },
                                                       .onCollect = [&gift] { gift.GetReward(); }});
}

void BuildExtraReward(ui::Widget& root, const UiSheet& sheet, ExtraReward& puzzle) {
  constexpr const char* kTable = "puzzle";
  puzzle.extraRewardUI = BuildRewardWindow(root, sheet, puzzle,
                                           RewardWindowDef{.className = "ExtraReward",
                                                           .table = kTable,
                                                           .titleKey = std::string(S::TitlePuzzleReward.key()),
                                                           .gate = WindowGate::Untouched,
                                                           .onClose = [&puzzle] { puzzle.UIHide(); },
                                                           .onCollect = [&puzzle] { puzzle.GetReward(); }});
  ui::Image& panel = *puzzle.extraRewardUI.window.content();
  ui::Group& offer = AddGroup(panel, sheet.box(kTable, "video"), "rewardUI", false);
  AddKeyLabel(offer, sheet.box(kTable, "video_text"), "VideoOfferText", std::string(S::TxtPuzzleRewardVedioDetail.key()));
  ui::Button& watch = AddButton(offer, sheet.box(kTable, "video_button"), "ShowVedio", [&puzzle] { puzzle.ShowVedio(); });
  puzzle.watchText = AddTextLabel(watch, sheet.box(kTable, "video_button_text"), "ShowVedioText");
  puzzle.rewardUI = offer.ref();
}

}  // namespace vt
