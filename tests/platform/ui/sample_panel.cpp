/*
 * Fills a canvas with a fixed daily reward screen: a background with level and coin pills, a
 * dimming layer, and a window with seven day cells, a progress bar and two buttons. Small helpers
 * make the repeated labels, buttons and pills, and buildPanel adds everything from back to front,
 * so the order of the calls decides what covers what. The widgets belong to the canvas's tree, and
 * no click handlers are set. Texts are put in as finished strings, so they show the language in
 * use when the panel is built.
 */
#include "sample_panel.hpp"

#include "platform/ui/label.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/progress_bar.hpp"
#include "services/text/r3_strings.hpp"

namespace vt::ui::testing {
namespace {

namespace S = R3::strings;

// Position 0 is day 1. The loop in buildPanel indexes this with 0 to 6, so the two must stay the
// same length.
const text::TextKey* const kDays[] = {&S::TxtDay01, &S::TxtDay02, &S::TxtDay03, &S::TxtDay04,
                                      &S::TxtDay05, &S::TxtDay06, &S::TxtDay07};

// Fills in the text and not a key, so the label is not bound to the localization service. The
// shadow depends on the sum of the colour's channels: white adds up to 3 and gets alpha 0.28,
// while the day cells' dark blue stays under 1 and gets none.
Label& text(Widget& parent, const std::string& name, RectDef rect, std::string value, float size, Color color,
            bool bold = true) {
  return parent.add<Label>(LabelDef{.widget = {.name = name, .rect = rect, .color = color},
                                    .text = std::move(value),
                                    .fontSize = size,
                                    .bold = bold,
                                    // Only light text gets a drop shadow; on dark text it reads as a smudge.
                                    .shadowColor = Color::hex(0x000000, color.r + color.g + color.b > 2.5f ? 0.28f : 0),
                                    .shadowOffset = {0, 5}});
}

// Half the height as corner radius gives fully round ends, 75 for a height of 150, so `rect` must
// carry its real height in size.y; a stretched rect takes its height from its parent instead. The
// caption is named after the button with "Text" added, such as "GetRewardText", so the two can be
// told apart by name.
Button& chunkyButton(Widget& parent, const std::string& name, RectDef rect, Color top, Color bottom, Color base,
                     const std::string& caption) {
  auto& button = parent.add<Button>(ButtonDef{
      .widget = {.name = name, .rect = rect, .color = top},
      .style = {.cornerRadius = rect.size.y / 2,
                .gradientBottom = bottom,
                .shadowColor = base,
                .shadowOffset = {0, 14},
                .outlineColor = Color::hex(0xffffff, 0.35f),
                .outlineWidth = 5}});
  text(button, name + "Text", RectDef::stretch(40, 10, 40, 22), caption, 62, Color::hex(0xffffff));
  return button;
}

// Takes a fixed-size rect for the same reason as chunkyButton: the radius is half of size.y, 55
// for the 110 high pills.
Widget& pill(Widget& parent, const std::string& name, RectDef rect) {
  return parent.add<Image>(ImageDef{
      .widget = {.name = name, .rect = rect, .color = Color::hex(0x0d2b5e, 0.55f)},
      .style = {.cornerRadius = rect.size.y / 2, .outlineColor = Color::hex(0xffffff, 0.25f), .outlineWidth = 4}});
}

}  // namespace

void buildPanel(Canvas& canvas) {
  Widget& root = canvas.root();
  root.add<Image>(ImageDef{.widget = {.name = "Sky", .rect = RectDef::stretch(), .color = Color::hex(0x48c6ef)},
                           .style = {.gradientBottom = Color::hex(0x6f86d6)}});
  // Anchored by fractions with no fixed size: it covers the full width from 62% of the height to
  // the bottom, so it follows any canvas shape. On a canvas 1920 high it starts at about 1190.
  root.add<Image>(ImageDef{.widget = {.name = "Pitch", .rect = RectDef{{0, 0.62f}, {1, 1}, {0, 0}, {0, 0}, {0, 0}},
                                      .color = Color::hex(0x5fd068)},
                           .style = {.gradientBottom = Color::hex(0x2e9e4f)}});

  Widget& level = pill(root, "LevelPill", RectDef::at(Anchor::TopLeft, {40, 60}, {420, 110}));
  text(level, "MainLevelTxt", RectDef::stretch(30, 8, 30, 12), S::TxtLevelNum.Format(12), 56, Color::hex(0xffffff));
  Widget& coins = pill(root, "CoinPanel", RectDef::at(Anchor::TopRight, {-40, 60}, {330, 110}));
  coins.add<Image>(ImageDef{.widget = {.name = "CoinIcon", .rect = RectDef::at(Anchor::Left, {10, 0}, {90, 90}),
                                       .color = Color::hex(0xffe259)},
                            .style = {.cornerRadius = 45, .gradientBottom = Color::hex(0xffa751),
                                      .outlineColor = Color::hex(0xc77800), .outlineWidth = 6}});
  // The left margin of 110 keeps the number clear of the coin, which ends at 10 + 90 = 100.
  text(coins, "CoinsTxt", RectDef::stretch(110, 8, 24, 12), "1250", 56, Color::hex(0xffffff));

  // Added after the background and pills but before the window, so it darkens only the former.
  root.add<Image>(ImageDef{.widget = {.name = "MainUIBG", .rect = RectDef::stretch(), .color = {0, 0, 0, 0.45f}}});
  auto& window = root.add<Image>(ImageDef{
      .widget = {.name = "WindowUI", .rect = RectDef::at(Anchor::Center, {0, 60}, {920, 1280}), .color = Color::hex(0xffffff)},
      .style = {.cornerRadius = 64,
                .gradientBottom = Color::hex(0xe3ecfa),
                .shadowColor = Color::hex(0x0b1c3d, 0.45f),
                .shadowOffset = {0, 26},
                .shadowBlur = 60}});

  // The offset of -70 lifts the 160 high ribbon over the window's top edge, leaving 90 units of it
  // inside.
  auto& ribbon = window.add<Image>(ImageDef{
      .widget = {.name = "TitleRibbon", .rect = RectDef::at(Anchor::Top, {0, -70}, {760, 160}), .color = Color::hex(0xffb347)},
      .style = {.cornerRadius = 80,
                .gradientBottom = Color::hex(0xff6a3d),
                .shadowColor = Color::hex(0xc2410c),
                .shadowOffset = {0, 14},
                .outlineColor = Color::hex(0xffffff, 0.5f),
                .outlineWidth = 6}});
  text(ribbon, "TitleTxt", RectDef::stretch(50, 14, 50, 26), S::TxtDailyReward, 70, Color::hex(0xffffff));

  // Offsets of 30 and -30 push the button 30 units out past the window's top right corner.
  auto& close = window.add<Button>(ButtonDef{
      .widget = {.name = "UIHide", .rect = RectDef::at(Anchor::TopRight, {30, -30}, {120, 120}), .color = Color::hex(0xff7b7b)},
      .style = {.cornerRadius = 60, .gradientBottom = Color::hex(0xe53935), .shadowColor = Color::hex(0x9a1b1b),
                .shadowOffset = {0, 10}, .outlineColor = Color::hex(0xffffff), .outlineWidth = 7}});
  text(close, "CloseX", RectDef::stretch(0, 0, 0, 8), "✕", 64, Color::hex(0xffffff));

  // Four cells fit in a row: 4 * 190 + 3 * 24 = 832 of 860, and a fifth would need 1046. Seven
  // days therefore take two rows, 2 * 240 + 24 = 504 high, within the 520 given.
  auto& days = window.add<LayoutGroup>(LayoutDef{
      .widget = {.name = "DayList", .rect = RectDef::at(Anchor::Top, {0, 140}, {860, 520})},
      .direction = LayoutDirection::Grid,
      .spacing = {24, 24},
      .cellSize = {190, 240}});
  for (int day = 0; day < 7; ++day) {
    // `day` counts from 0, so Day1 and Day2 are collected, Day3 is today and the rest are still to
    // come. The two flags are never both true.
    const bool collected = day < 2, today = day == 2;
    // The cell is given no rect of its own; the grid's cellSize sets how large it is.
    auto& cell = days.add<Cell>(CellDef{
        .button = {.widget = {.name = "Day" + std::to_string(day + 1),
                              .color = today ? Color::hex(0xfff3b0) : collected ? Color::hex(0xd7e3f4) : Color::hex(0xbfe3ff)},
                   .style = {.cornerRadius = 34,
                             .gradientBottom = today ? Color::hex(0xffd166) : collected ? Color::hex(0xb8c7dd) : Color::hex(0x8ecbff),
                             .shadowColor = Color::hex(0x4a6fa5, 0.45f),
                             .shadowOffset = {0, 10}}},
        .index = day});
    cell.setSelected(today);
    // Stretched along the cell's top edge; the negative width means 24 less than the cell, so 190
    // - 24 = 166 units.
    text(cell, "DayTxt", RectDef{{0, 0}, {1, 0}, {0.5f, 0}, {0, 14}, {-24, 60}}, kDays[day]->str(), 40,
         Color::hex(0x27436e));
    cell.add<Image>(ImageDef{.widget = {.name = "Coin", .rect = RectDef::at(Anchor::Center, {0, 10}, {80, 80}),
                                        .color = Color::hex(0xffe259), .alpha = collected ? 0.5f : 1},
                             .style = {.cornerRadius = 40, .gradientBottom = Color::hex(0xffa751),
                                       .outlineColor = Color::hex(0xc77800), .outlineWidth = 5}});
    // Rewards rise by 50 a day, from "X 50" on Day1 to "X 350" on Day7. The rect mirrors the day
    // text at the bottom edge, 14 units up.
    text(cell, "RewardTxt", RectDef{{0, 1}, {1, 1}, {0.5f, 1}, {0, -14}, {-20, 56}}, "X " + std::to_string(50 * (day + 1)),
         42, Color::hex(0x27436e));
  }

  // Made directly because the text helper has no way to turn on wrapping. It starts 30 units below
  // the day list, which ends at 140 + 520 = 660.
  auto& detail = window.add<Label>(LabelDef{
      .widget = {.name = "DetailTxt", .rect = RectDef::at(Anchor::Top, {0, 690}, {800, 130}), .color = Color::hex(0x3b4f72)},
      .text = S::TxtPuzzleRewardDetail.Format(200),
      .fontSize = 46,
      .wrap = true});
  (void)detail;
  // 0.62 is 124 / 200, the figures in the bar's text below; change them together.
  auto& bar = window.add<ProgressBar>(ProgressBarDef{
      .widget = {.name = "PuzzleBar", .rect = RectDef::at(Anchor::Top, {0, 840}, {780, 70})}, .value = 0.62f});
  bar.track().setColor(Color::hex(0x9fb3d1, 0.6f));
  text(bar, "BarTxt", RectDef::stretch(0, 0, 0, 4), "124 / 200", 40, Color::hex(0xffffff));

  // Two buttons of 400 with a gap of 36 take 836 of the 860 units. Both are given the same centred
  // rect, so their places in the row come from this group.
  auto& buttons = window.add<LayoutGroup>(LayoutDef{
      .widget = {.name = "Buttons", .rect = RectDef::at(Anchor::Bottom, {0, -150}, {860, 170})},
      .direction = LayoutDirection::Horizontal,
      .spacing = {36, 0}});
  chunkyButton(buttons, "GetReward", RectDef::at(Anchor::Center, {0, 0}, {400, 150}), Color::hex(0x8ee86b),
               Color::hex(0x3cb043), Color::hex(0x23803a), S::BtnReceive);
  chunkyButton(buttons, "PlayRewardAds", RectDef::at(Anchor::Center, {0, 0}, {400, 150}), Color::hex(0xc58cff),
               Color::hex(0x8a4dff), Color::hex(0x5b2bb8), S::BtnWatch);
  // A plain label and not a button, so a click by its name would be refused.
  text(window, "LaterTxt", RectDef::at(Anchor::Bottom, {0, -40}, {500, 70}), S::BtnLater, 44, Color::hex(0x6b7fa3), false);
}

}  // namespace vt::ui::testing
