// The mission window: a column of seven cells under the title. A cell is a light card with the
// medal on its left, the mission's text over its bar, and the tier's coins on its right above the
// collect button.
#include "rewards/missions/mission_layout.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/layout_group.hpp"
#include "rewards/missions/mission_manager.hpp"
#include "window_kit/ui_pulse.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {
namespace {

namespace S = R3::strings;
// The sheet table that holds every box, colour and number this window looks up.
constexpr const char* kTable = "missions";

// The look every cell is made from, read once.
struct CellLook {
  UiBox cell, medal, medalMark, text, bar, count, coins, coin, coinsText, collect, collectText;
  // Three complete looks for the same medal; buildCell hands them to the item as icon1, icon2 and
  // icon3.
  UiBox low, middle, complete;
  ui::Color barFill, barFillBottom;
  float barInset = 6;
};

// Copies everything a cell needs out of the sheet, so building a cell later takes no further
// lookups.
CellLook cellLook(const UiSheet& sheet) {
  auto box = [&sheet](const char* key) { return sheet.box(kTable, key); };
  // Designated initialisers must follow the order in which CellLook declares its members, so a new
  // field takes the same place in both lists.
  return CellLook{.cell = box("cell"),
                  .medal = box("medal"),
                  .medalMark = box("medal_mark"),
                  .text = box("text"),
                  .bar = box("bar"),
                  .count = box("count"),
                  .coins = box("coins"),
                  .coin = box("coin"),
                  .coinsText = box("coins_text"),
                  .collect = box("collect"),
                  .collectText = box("collect_text"),
                  .low = sheet.box(kTable, "medal_low", "medal"),
                  .middle = sheet.box(kTable, "medal_middle", "medal"),
                  .complete = sheet.box(kTable, "medal_complete", "medal"),
                  .barFill = sheet.color(kTable, "bar_fill"),
                  .barFillBottom = sheet.color(kTable, "bar_fill_bottom"),
                  .barInset = sheet.number(kTable, "bar_inset")};
}

// Makes the widgets of one cell and leaves references to them in `item`. Texts, bar and button get
// their real content only when MissionItem::SetMissionID runs, so that call has to come after this
// one.
void buildCell(const CellLook& look, ui::Widget& list, const std::string& name, MissionItem& item) {
  ui::Image& cell = AddImage(list, look.cell, name);

  // A new cell wears the low medal until its mission says otherwise.
  ui::Image& medal = AddImage(cell, look.low, "missionIcon");
  // The mark is a widget of its own on the medal. MissionItem::setMedal changes just the image's
  // colour and style, so the mark remains when the look changes.
  AddTextLabel(medal, look.medalMark, "missionIconMark");
  item.missionIcon = medal;
  item.icon1 = look.low;
  item.icon2 = look.middle;
  item.icon3 = look.complete;

  // Built as a definition first, so that the alignment can be set to the left before the label is
  // made.
  ui::LabelDef text = look.text.textLabel("missionLable");
  text.hAlign = ui::HAlign::Left;
  item.missionLable = cell.add<ui::Label>(std::move(text));
  // The box's own colour serves as the track and the two fill colours come from the sheet. The bar
  // starts empty and SetMissionID sets its value.
  auto& bar = cell.add<ui::ProgressBar>(ui::ProgressBarDef{.widget = look.bar.widget("Bar"),
                                                           .trackColor = look.bar.color,
                                                           .fillColor = look.barFill,
                                                           .fillGradientBottom = look.barFillBottom,
                                                           .cornerRadius = -1,
                                                           .inset = look.barInset,
                                                           .value = 0});
  item.Bar = bar;
  item.missionNumLable = AddTextLabel(bar, look.count, "missionNumLable");

  ui::Group& coins = AddGroup(cell, look.coins, "MissionCoins");
  AddImage(coins, look.coin, "MissionCoin");
  item.gemNumTxt = AddTextLabel(coins, look.coinsText, "gemNumTxt");

  // The handler holds `item` by reference, so the item must outlive the button and must not move.
  // A vector of items that grew after this point would leave the handler pointing at the old
  // place.
  ui::Button& collect = AddButton(cell, look.collect, "GetReward", [&item] { item.GetReward(); }, false);
  AddKeyLabel(collect, look.collectText, "GetRewardText", std::string(S::BtnReceive.key()));
  // MissionItem shows and hides the button through this reference as tiers become ready and are
  // collected.
  item.rewardBtn = collect.ref();
}

}  // namespace

void BuildMissionWindow(ui::Widget& root, const UiSheet& sheet, MissionManager& missions,
                        const ui::WidgetRef& missionButton) {
  missions.UI = BuildModalWindow(root, sheet, missions,
                                 ModalWindowDef{.className = "MissionManager",
                                                .table = kTable,
                                                .titleKey = std::string(S::TxtMission.key()),
                                                .gate = WindowGate::ClosedWhileOpenUnlessMainScreen,
                                                .onClose = [&missions] { missions.UIHide(); },
                                                .cellPanel = false});
  const UiBox list = sheet.box(kTable, "list");
  missions.MissionListObj = missions.UI.content()
                                ->add<ui::LayoutGroup>(ui::LayoutDef{.widget = list.widget("MissionListObj"),
                                                                     .direction = ui::LayoutDirection::Vertical,
                                                                     .spacing = {0, sheet.number(kTable, "list_spacing")},
                                                                     .align = ui::LayoutAlign::Start})
                                .ref();
  missions.cellTemplate = [look = cellLook(sheet)](ui::Widget& parent, const std::string& name, MissionItem& item) {
    buildCell(look, parent, name, item);
  };

  if (ui::Widget* button = missionButton.get()) {
    ui::Image& badge = AddImage(*button, sheet.box(kTable, "badge"), "pointAni", false);
    missions.pointAni = badge.ref();
    missions.gameObject().addComponent<UiPulse>(UiPulseDef{.target = badge.ref(),
                                                           .scale = sheet.number(kTable, "badge_pulse_scale"),
                                                           .seconds = sheet.number(kTable, "badge_pulse_seconds")});
  }
}

}  // namespace vt
