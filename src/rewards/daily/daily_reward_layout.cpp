// The daily reward panel: seven day cells in two rows (four, then three; the repeating cell takes
// the seventh's place), each with its day, its coins and its marks, and the collect button.
#include "rewards/daily/panel_daily_reward.hpp"
#include "rewards/rewards_layouts.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/widget_kit.hpp"
#include "window_kit/modal_window.hpp"
#include "services/text/r3_strings.hpp"

#include "platform/engine/config_reader.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace vt {
namespace {

namespace S = R3::strings;
constexpr const char* kTable = "daily";
constexpr int kDays = 7;
constexpr int kFirstRow = 4;

// Ordered by day, so day d is at index d - 1.
const text::TextKey* const kDayKeys[kDays] = {&S::TxtDay01, &S::TxtDay02, &S::TxtDay03, &S::TxtDay04,
                                              &S::TxtDay05, &S::TxtDay06, &S::TxtDay07};

// Where the cell of `day` stands: four cells in the first row, three in the second.
glm::vec2 cellPlace(int day, glm::vec2 spacing) {
  // Days past the seventh share its slot, so day 8 gets slot 6 and lands exactly on day 7's cell.
  const int slot = (day > kDays ? kDays : day) - 1;
  const bool firstRow = slot < kFirstRow;
  const int column = firstRow ? slot : slot - kFirstRow;
  const int columns = firstRow ? kFirstRow : kDays - kFirstRow;
  // Centres each row on x = 0: day 1 is column 0 of 4, at -1.5 spacings; day 5 is column 0 of 3,
  // at -1 spacing and one row step along y.
  return {(static_cast<float>(column) - static_cast<float>(columns - 1) / 2.f) * spacing.x,
          firstRow ? 0.f : spacing.y};
}

// Builds one day's widgets under `parent` and stores weak references to them in `item`. The tap
// handler captures `item` by reference, so the item must stay at the same address for as long as
// the button can be tapped.
void buildCell(ui::Widget& parent, const UiSheet& sheet, DailyRewardItem& item, int day, int amount,
               glm::vec2 spacing) {
  UiBox place = sheet.box(kTable, "cell");
  place.rect.offset += cellPlace(day, spacing);
  ui::Group& cell = AddGroup(parent, place, fmt::format("Day{}", day));
  item.day = day;
  item.cell = cell.ref();
  item.cover = AddImage(cell, sheet.box(kTable, "cover"), "cover", false).ref();
  ui::Button& face =
      AddButton(cell, sheet.box(kTable, day > kDays ? "face_repeat" : "face", "face"), "OnPointerClick",
                [&item] { item.OnPointerClick(); });
  // The clamp keeps day 8 inside the seven keys, so the repeating cell carries the seventh day's
  // label.
  AddKeyLabel(face, sheet.box(kTable, "day"), "DayText", std::string(kDayKeys[std::min(day, kDays) - 1]->key()));
  item.reward_lab = AddTextLabel(face, sheet.box(kTable, "amount"), "reward_lab");
  ui::Image& coin = AddImage(face, sheet.box(kTable, "coin"), "DayCoin");
  // Images can stop taps, so this is turned off to let a tap on the coin reach the button.
  coin.setRaycastTarget(false);
  // The amount picks the picture: 100 gives icon_Coin_100, so a new amount in the config needs a
  // texture of that name.
  coin.style().texture = fmt::format("icon_Coin_{}", amount);
  // Added to the cell after the face, so it is drawn on top of it; taps pass through to the button
  // below.
  ui::Image& mark = AddImage(cell, sheet.box(kTable, "collected"), "Collected", false);
  mark.setRaycastTarget(false);
  AddTextLabel(mark, sheet.box(kTable, "collected_icon"), "CollectedIcon");
  item.collectedMark = mark.ref();
}

}  // namespace

// Builds the window, fills `panel` with references to its widgets and sets its starting
// visibility. `panel` must outlive the collect button, whose handler holds a reference to it.
void BuildDailyReward(ui::Widget& root, const UiSheet& sheet, PanelDailyReward& panel) {
  ModalWindow window = BuildModalWindow(root, sheet, panel,
                                        ModalWindowDef{.className = "PanelDailyReward",
                                                       .table = kTable,
                                                       .titleKey = std::string(S::TxtDailyReward.key()),
                                                       .gate = WindowGate::Untouched,
                                                       .onClose = {},
                                                       .cellPanel = false});
  panel.RewardUI = window.root()->ref();
  ui::Image& body = *window.content();
  const ConfigReader table = sheet.table(kTable);
  const std::vector<int> amounts = table.getIntArray("rewards", 1, 1'000'000);
  // Checked before the cells are built, because they index the amounts up to kDays - 1. Extra
  // amounts are accepted and copied to the panel, but get no cell of their own.
  if (amounts.size() < kDays) {
    throw ConfigError(fmt::format("{}: ui.{}.rewards holds {} amounts; at least {} expected", table.fileName(), kTable,
                                  amounts.size(), kDays));
  }
  panel.rewards.assign(amounts.begin(), amounts.end());
  const glm::vec2 spacing = table.getVec2("cell_spacing");
  ui::Group& cells = AddGroup(body, sheet.box(kTable, "cells"), "DailyCells");
  // Sized before any cell is built: growing the list later could move the items and leave the tap
  // handlers with dangling references.
  panel.items.resize(kDays);
  for (int day = 1; day <= kDays; ++day) {
    buildCell(cells, sheet, panel.items[static_cast<std::size_t>(day - 1)], day, amounts[static_cast<std::size_t>(day - 1)],
              spacing);
  }
  // The repeating cell is built as day 8 but pays the seventh amount, amounts[6], and lives in its
  // own item outside the list.
  buildCell(cells, sheet, panel.reward_8, kDays + 1, amounts[kDays - 1], spacing);

  ui::Button& collect = AddButton(body, sheet.box(kTable, "collect"), "on_get_reward", [&panel] { panel.on_get_reward(); });
  AddKeyLabel(collect, sheet.box(kTable, "collect_text"), "CollectText", std::string(S::BtnReceive.key()));
  panel.btn_reward = collect;
  // Called once the cells, the amounts and the collect button are all in place on the panel.
  panel.Fill();
  // The scene shows the panel, so a new player sees day 1 on the first launch.
  if (ui::Widget* shown = panel.RewardUI.get()) shown->setActive(table.getBool("shown"));
}

}  // namespace vt
