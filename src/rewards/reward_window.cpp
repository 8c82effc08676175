#include "rewards/reward_window.hpp"

#include "economy/skins/skin_manager.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/text/r3_strings.hpp"

#include <fmt/format.h>

namespace vt {
namespace {

// The coin gift's picture and the corner of a skin's icon that the reward windows show.
constexpr const char* kCoinPicture = "icon_Coin_100";
constexpr float kIconCorner = 256.f;

}  // namespace

RewardWindowParts BuildRewardWindow(ui::Widget& canvasRoot, const UiSheet& sheet, Component& manager,
                                    const RewardWindowDef& def) {
  const std::string& t = def.table;
  RewardWindowParts parts;
  parts.window = BuildModalWindow(canvasRoot, sheet, manager,
                                  ModalWindowDef{.className = def.className,
                                                 .table = t,
                                                 .titleKey = def.titleKey,
                                                 .gate = def.gate,
                                                 .onClose = def.onClose,
                                                 .cellPanel = false});
  // The modal window must be built by now, since its content panel is the parent of the plate, the
  // bar, the goal text and the collect button.
  ui::Image& panel = *parts.window.content();
  ui::Image& plate = AddImage(panel, sheet.box(t, "plate"), def.className + "Plate");
  parts.icon = AddImage(plate, sheet.box(t, "icon"), def.className + "Icon");
  parts.count = AddTextLabel(plate, sheet.box(t, "count"), def.className + "Count");

  auto& bar = AddSliderBar(panel, sheet, t, "Slider");
  parts.slider = bar;
  // The numbers belong to the bar, but the goal text below belongs to the panel. A caller that
  // hides the progress therefore hides the bar and the goal text separately, as
  // ExtraReward::SetUIDetail does.
  parts.numbers = AddTextLabel(bar, sheet.box(t, "numbers"), "pointTxt");
  parts.detail = AddTextLabel(panel, sheet.box(t, "detail"), def.className + "Detail");

  ui::Button& collect = AddButton(panel, sheet.box(t, "collect"), "GetReward", def.onCollect, false);
  AddKeyLabel(collect, sheet.box(t, "collect_text"), def.className + "CollectText",
              std::string(R3::strings::BtnReceive.key()));
  parts.collect = collect;
  return parts;
}

void ShowRewardPicture(const ui::Ref<ui::Image>& icon, std::int32_t puzzleID) {
  ui::Image* image = icon.get();
  if (!image) return;
  const SkinManager* skins = SkinManager::Instance;
  // Besides -1, a missing SkinManager or an index past the end of the icon list also ends in the
  // coin picture, so the lookup below stays within the list.
  if (puzzleID < 0 || !skins || static_cast<std::size_t>(puzzleID) >= skins->iconTextureList.size()) {
    image->style().texture = kCoinPicture;
    // The same image may have shown a skin before. Without the reset, that skin's 256 x 256
    // rectangle would be applied to the coin picture too.
    image->style().textureRect.reset();
    return;
  }
  image->style().texture = skins->iconTextureList[static_cast<std::size_t>(puzzleID)];
  // The icons are 256 x 256: their lower-left corner of that size is the whole picture.
  image->style().textureRect = ui::Rect{0, 0, kIconCorner, kIconCorner};
}

void ShowProgress(const ui::Ref<ui::ProgressBar>& bar, const ui::Ref<ui::Label>& numbers, std::int32_t now,
                  std::int32_t goal) {
  // A goal of zero or less counts as reached and fills the bar, which also avoids dividing by
  // zero. 12 of 15 gives 0.8; points past the goal give more than 1, so 130 of 65 gives 2.
  if (ui::ProgressBar* b = bar.get()) b->setValue(goal > 0 ? static_cast<float>(now) / static_cast<float>(goal) : 1.f);
  if (ui::Label* n = numbers.get()) n->setText(fmt::format("{}/{}", now, goal));
}

}  // namespace vt
