// The result screen: a card over a dimmed field, with a gold ribbon and stars after a pass or a
// red ribbon and cross after a loss, the countdown line, and big friendly buttons. Each panel's
// clip pops the card in, bounces the countdown on each of its four steps and calls those steps.
#include <vector>

#include "platform/ui/ui_clip.hpp"
#include "screens/game_over_ui.hpp"
#include "screens/screen_layouts.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {
namespace {

namespace S = R3::strings;
constexpr const char* kScreen = "result";

// Handed from a panel builder to its clip. The pointers don't own; the widgets belong to the
// card's tree.
struct Panel {
  ui::Group* root = nullptr;
  ui::Label* tips = nullptr;
  std::vector<ui::Widget*> pops;  // bounce in one after the other as the card lands
};

ui::Button& bigButton(ui::Widget& parent, const UiSheet& sheet, const char* look, const std::string& name,
                      const text::TextKey& caption, std::function<void()> onClick) {
  UiBox face = sheet.box(kScreen, look, "primary");
  ui::Button& button = AddButton(parent, face, name, std::move(onClick));
  AddKeyLabel(button, sheet.box(kScreen, "primary_text"), name + "Text", std::string(caption.key()));
  return button;
}

// The icon goes into a local copy of the small_icon box, so one sheet entry serves each small
// button.
ui::Button& smallButton(ui::Widget& parent, const UiSheet& sheet, const char* place, const std::string& name,
                        const char* icon, std::function<void()> onClick) {
  ui::Button& button = AddButton(parent, sheet.box(kScreen, place, "small"), name, std::move(onClick));
  UiBox iconBox = sheet.box(kScreen, "small_icon");
  iconBox.text = icon;
  AddTextLabel(button, iconBox, name + "Icon");
  return button;
}

// Its caption says what the video gives; the screen writes it when it fills.
ui::Button& videoButton(ui::Widget& parent, const UiSheet& sheet, const std::string& name,
                        std::function<void()> onClick, ui::Ref<ui::Label>& caption) {
  ui::Button& button = AddButton(parent, sheet.box(kScreen, "video"), name, std::move(onClick), false);
  caption = AddTextLabel(button, sheet.box(kScreen, "video_text"), name + "Text");
  return button;
}

ui::Image& ribbon(ui::Widget& panel, const UiSheet& sheet, const char* look, const text::TextKey& title) {
  ui::Image& band = AddImage(panel, sheet.box(kScreen, look), std::string(title.key()) + "Ribbon");
  AddKeyLabel(band, sheet.box(kScreen, "ribbon_text"), std::string(title.key()), std::string(title.key()));
  return band;
}

Panel winPanel(ui::Widget& card, const UiSheet& sheet, GameOverUI& result) {
  Panel p;
  p.root = &card.add<ui::Group>(ui::WidgetDef{.name = "winUI", .rect = ui::RectDef::stretch(), .active = false});
  p.pops.push_back(&ribbon(*p.root, sheet, "win_ribbon", S::TxtYouWin));
  ui::Group& stars = AddGroup(*p.root, sheet.box(kScreen, "stars"), "Stars");
  const UiBox star = sheet.box(kScreen, "star");
  const float raise = sheet.number(kScreen, "star_raise");
  const float spacing = (stars.rect().size.x - star.rect.size.x) / 2;
  for (int i = 0; i < 3; ++i) {
    UiBox at = star;
    at.rect.offset = {spacing * static_cast<float>(i - 1), i == 1 ? -raise : 0.f};
    p.pops.push_back(&AddTextLabel(stars, at, "Star" + std::to_string(i + 1)));
  }
  p.tips = &AddTextLabel(*p.root, sheet.box(kScreen, "tips"), "TxtPassTips", S::TxtPassTips.Format(3));
  bigButton(*p.root, sheet, "next", "PlayNext", S::BtnNext, [&result] { result.PlayNext(); });
  smallButton(*p.root, sheet, "home", "BtnHomeWin", "⌂", [&result] { result.BtnHomeWin(); });
  smallButton(*p.root, sheet, "replay_small", "RePlay", "↻", [&result] { result.RePlay(); });
  result.rewardBtnWin = videoButton(*p.root, sheet, "PlayRewardAdsWin", [&result] { result.PlayRewardAdsWin(); }, result.rewardTxtWin).ref();
  return p;
}

Panel failPanel(ui::Widget& card, const UiSheet& sheet, GameOverUI& result) {
  Panel p;
  p.root = &card.add<ui::Group>(ui::WidgetDef{.name = "FailUI", .rect = ui::RectDef::stretch(), .active = false});
  p.pops.push_back(&ribbon(*p.root, sheet, "fail_ribbon", S::TxtFail));
  ui::Image& mark = AddImage(*p.root, sheet.box(kScreen, "fail_mark"), "FailMark");
  AddTextLabel(mark, sheet.box(kScreen, "fail_mark_text"), "FailMarkText");
  p.pops.push_back(&mark);
  p.tips = &AddTextLabel(*p.root, sheet.box(kScreen, "tips"), "TxtFailTips", S::TxtFailTips.Format(3));
  bigButton(*p.root, sheet, "replay_big", "RePlay", S::BtnReplay, [&result] { result.RePlay(); });
  smallButton(*p.root, sheet, "home", "BtnHomeFail", "⌂", [&result] { result.BtnHomeFail(); });
  result.rewardBtnFail =
      videoButton(*p.root, sheet, "PlayRewardAdsFail", [&result] { result.PlayRewardAdsFail(); }, result.rewardTxtFail)
          .ref();
  return p;
}

// The screen stays clear for `hold` seconds, so the player sees the goal or the hit that ended the
// match; then the card pops in, its decorations follow, and the countdown bounces on each step.
ui::UiClip countdownClip(std::string_view name, ui::Widget& veil, ui::Widget& card, const Panel& panel,
                         std::vector<float> steps, float pop, float hold, const char* stepStem) {
  using ui::ClipEase;
  using ui::ClipProperty;
  for (float& step : steps) step += hold;
  ui::UiClip clip({.name = std::string(name), .duration = steps.back() + 0.2f});
  clip.track(veil, ClipProperty::Alpha, {{0, 0.f}, {hold, 0.f}, {hold + pop * 0.5f, 1.f, ClipEase::EaseOut}});
  clip.track(card, ClipProperty::Scale, {{0, 0.6f}, {hold, 0.6f}, {hold + pop, 1.f, ClipEase::OutBack}});
  clip.track(card, ClipProperty::Alpha, {{0, 0.f}, {hold, 0.f}, {hold + pop * 0.5f, 1.f, ClipEase::EaseOut}});
  for (std::size_t i = 0; i < panel.pops.size(); ++i) {
    const float at = hold + pop * (0.6f + 0.35f * static_cast<float>(i));
    clip.track(*panel.pops[i], ClipProperty::Scale, {{at, 0.f}, {at + pop, 1.f, ClipEase::OutBack}});
  }
  std::vector<ui::Keyframe> bounce;
  for (float step : steps) {
    bounce.push_back({step, 1.25f});
    bounce.push_back({step + 0.3f, 1.f, ClipEase::EaseOut});
  }
  clip.track(*panel.tips, ClipProperty::Scale, std::move(bounce));
  for (std::size_t i = 0; i < steps.size(); ++i) clip.event(steps[i], fmt::format("{}{:02}", stepStem, i + 1));
  return clip;
}

// Four evenly spaced times, one for each countdown step: a first step at 1 with 0.5 between steps
// gives 1, 1.5, 2 and 2.5.
std::vector<float> stepTimes(const UiSheet& sheet) {
  const float first = sheet.number(kScreen, "clip_first_step");
  const float apart = sheet.number(kScreen, "clip_step_seconds");
  return {first, first + apart, first + 2 * apart, first + 3 * apart};
}

}  // namespace

void BuildGameOverUI(ui::Widget& root, const UiSheet& sheet, GameOverUI& result) {
  ui::Group& screen =
      root.add<ui::Group>(ui::WidgetDef{.name = "GameOverUI", .rect = ui::RectDef::stretch(), .active = false});
  result.gameOverUI = screen.ref();
  ui::Image& backdrop = AddImage(screen, sheet.box(kScreen, "backdrop"), "ResultBG");
  backdrop.setRaycastTarget(true);  // the field behind is out of reach while the result is up

  ui::Group& card = AddGroup(screen, sheet.box(kScreen, "card"), "ResultCard");
  AddImage(card, sheet.box(kScreen, "panel"), "ResultPanel");
  result.LevelTitle = AddTextLabel(card, sheet.box(kScreen, "title"), "LevelTitle");
  const Panel win = winPanel(card, sheet, result);
  const Panel fail = failPanel(card, sheet, result);
  result.winUI = win.root->ref();
  result.FailUI = fail.root->ref();
  result.winTips = *win.tips;
  result.failTips = *fail.tips;

  const std::vector<float> steps = stepTimes(sheet);
  const float pop = sheet.number(kScreen, "clip_pop_seconds");
  result.animation.addClip(countdownClip(GameOverUI::kWinClip, backdrop, card, win, steps, pop,
                                         sheet.table(kScreen).getFloat("goal_hold_seconds", 0.f, 5.f), "winAni"));
  result.animation.addClip(countdownClip(GameOverUI::kFailClip, backdrop, card, fail, steps, pop,
                                         sheet.table(kScreen).getFloat("hit_hold_seconds", 0.f, 5.f), "failAni"));
}

}  // namespace vt
