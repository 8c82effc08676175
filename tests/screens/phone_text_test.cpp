// On a phone's 390x844 screen every text of every screen and window is drawn at 12 px or more and
// fits its widget, in every language: a long translation gets room from the layout instead of
// shrinking out of reach.
#include <algorithm>
#include <cmath>
#include <functional>

#include "economy/coins/coins_notice.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/text/localization.hpp"
#include "rewards/puzzle/extra_reward.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/ui_renderer.hpp"
#include "screens_test_support.hpp"
#include "window_kit/screen_support.hpp"
#include "services/language/trans_manager.hpp"

#include <fmt/format.h>

namespace vt::test {
namespace {

constexpr glm::ivec2 kPhone{390, 844};
constexpr int kSmallestPixels = 12;

class PhoneTextTest : public ScreensTest {
 protected:
  PhoneTextTest() {
    draw();  // makes the renderer that measures
    screens->resize(kPhone);
  }

  /// Every shown label with text that is drawn under 12 px or does not fit its rect.
  std::vector<std::string> faults(const std::string& moment) {
    ui::UiRenderer& renderer = *view->uiRenderer(target->renderer());
    ui::Canvas& canvas = screens->canvas();
    canvas.update();
    std::vector<std::string> out;
    std::function<void(ui::Widget&)> visit = [&](ui::Widget& w) {
      if (!w.activeSelf()) return;
      if (w.kind() == ui::WidgetKind::Label && ui::isVisible(w)) {
        const auto& label = static_cast<ui::Label&>(w);
        if (!label.text().empty()) {
          const ui::LabelMetrics m = renderer.measure(label, canvas);
          const ui::Rect px = canvas.toPixels(label.worldRect());
          const ui::Widget* button = w.parent();
          const bool alone = button != nullptr && button->kind() == ui::WidgetKind::Button &&
                             std::ranges::count_if(button->children(), [](const auto& c) { return c->activeSelf(); }) == 1;
          const ui::Rect around = alone ? canvas.toPixels(button->worldRect()) : ui::Rect{};
          if (alone && std::abs((px.x + px.w / 2) - (around.x + around.w / 2)) > 2) {
            // A caption with no icon beside it sits in the middle of its button.
            out.push_back(fmt::format("{}: {} \"{}\" is off the middle of {} by {:.0f} px", moment, label.name(),
                                      label.text(), button->name(), (px.x + px.w / 2) - (around.x + around.w / 2)));
          } else if (m.pixelSize < kSmallestPixels) {
            out.push_back(fmt::format("{}: {} \"{}\" at {} px", moment, label.name(), label.text(), m.pixelSize));
          } else if (m.width > px.w + 1 || m.height > px.h + 1) {
            out.push_back(fmt::format("{}: {} \"{}\" is {}x{} in {:.0f}x{:.0f}", moment, label.name(), label.text(),
                                      m.width, m.height, px.w, px.h));
          }
        }
      }
      for (auto& child : w.children()) visit(*child);
    };
    visit(canvas.root());
    // Within each screen, no text lies over a button it is not part of. The open skin list covers
    // the window under it, so it is looked at alone.
    std::vector<ui::Widget*> screens;
    ui::Widget* list = canvas.find("SkinList");
    if (list != nullptr && list->activeInHierarchy()) {
      screens.push_back(list);
    } else {
      for (auto& screen : canvas.root().children()) screens.push_back(screen.get());
    }
    for (ui::Widget* screen : screens) {
      if (!screen->activeSelf()) continue;
      std::vector<const ui::Widget*> buttons, labels;
      std::function<void(const ui::Widget&)> gather = [&](const ui::Widget& w) {
        if (!w.activeSelf() || !ui::isVisible(w)) return;
        if (w.kind() == ui::WidgetKind::Button) buttons.push_back(&w);
        if (w.kind() == ui::WidgetKind::Label && !static_cast<const ui::Label&>(w).text().empty()) labels.push_back(&w);
        for (const auto& child : w.children()) gather(*child);
      };
      gather(*screen);
      for (const ui::Widget* w : labels) {
        const auto& label = static_cast<const ui::Label&>(*w);
        const ui::Rect text = drawnText(label);
        for (const ui::Widget* button : buttons) {
          // Its own button: one it lies in, or the face of a group it lies in.
          bool own = false;
          for (const ui::Widget* up = w->parent(); up != nullptr && !own; up = up->parent()) {
            own = up == button || (button->parent() == up && button->rect().anchorMin == glm::vec2(0) &&
                                   button->rect().anchorMax == glm::vec2(1));
          }
          const ui::Rect b = canvas.toPixels(button->worldRect());
          const float across = std::min(text.x + text.w, b.x + b.w) - std::max(text.x, b.x);
          const float down = std::min(text.y + text.h, b.y + b.h) - std::max(text.y, b.y);
          if (!own && across > 2 && down > 2) {
            out.push_back(fmt::format("{}: {} \"{}\" lies over {} by {:.0f}x{:.0f} px", moment, label.name(),
                                      label.text(), button->name(), across, down));
          }
        }
      }
    }
    return out;
  }

  /// Where the lines of `label` are drawn, in pixels.
  ui::Rect drawnText(const ui::Label& label) {
    ui::Canvas& canvas = screens->canvas();
    const ui::LabelMetrics m = view->uiRenderer(target->renderer())->measure(label, canvas);
    const ui::Rect px = canvas.toPixels(label.worldRect());
    const auto w = static_cast<float>(m.width), h = static_cast<float>(m.height);
    ui::Rect out{px.x + (px.w - w) / 2, px.y + (px.h - h) / 2, w, h};
    if (label.hAlign() == ui::HAlign::Left) out.x = px.x;
    if (label.hAlign() == ui::HAlign::Right) out.x = px.x + px.w - w;
    if (label.vAlign() == ui::VAlign::Top) out.y = px.y;
    if (label.vAlign() == ui::VAlign::Bottom) out.y = px.y + px.h - h;
    return out;
  }

  /// Empty while the drawn text of `label` lies inside the result card, else what sticks out.
  std::string outsideCard(const ui::Label& label) {
    ui::Canvas& canvas = screens->canvas();
    canvas.update();
    if (!ui::isVisible(label) || label.text().empty()) return {};
    const ui::LabelMetrics m = view->uiRenderer(target->renderer())->measure(label, canvas);
    const ui::Rect px = canvas.toPixels(label.worldRect());
    const ui::Widget* panel = canvas.find("ResultPanel");
    if (panel == nullptr) return "no ResultPanel";
    const ui::Rect card = canvas.toPixels(panel->worldRect());
    const float left = px.x + (px.w - static_cast<float>(m.width)) / 2;  // centred lines
    if (left >= card.x - 1 && left + static_cast<float>(m.width) <= card.x + card.w + 1) return {};
    return fmt::format("\"{}\" is {} px wide in a card of {:.0f}", label.text(), m.width, card.w);
  }
};

TEST_F(PhoneTextTest, EveryTextIsTwelvePixelsOrMoreAndFitsInEveryLanguage) {
  // Each window, opened from the main screen and closed again.
  const std::pair<const char*, const char*> windows[] = {
      {"OpenSettingUI", "SettingManager.UIHide"}, {"OpenRateUI", "RateUsManger.UIHide"},
      {"OpenSkinUI", "SkinManager.UIHide"},       {"OpenBoxUI", "BoxManager.UIHide"},
      {"OpenPuzzleUI", "ExtraReward.UIHide"},     {"OpenMissionUI", "MissionManager.UIHide"},
      {"OpenLevelGiftUI", "LevelGift.UIHide"},
  };
  std::vector<std::string> found;
  auto add = [&found](std::vector<std::string> more) { found.insert(found.end(), more.begin(), more.end()); };
  text::Localization& strings = screens->strings();
  for (const std::string& language : strings.languages()) {
    screens->language().Changelanguage(language);
    MainUI& main = screens->mainUI();
    for (ui::WidgetRef* later : {&main.settingBtn, &main.rateBtn, &main.skinBtn, &main.boxBtn, &main.ballBtn,
                                 &main.puzzleBtn, &main.missionBtn, &main.LevelGiftBtn}) {
      later->get()->setActive(true);
    }
    add(faults(language + " main screen"));
    for (const auto& [open, close] : windows) {
      if (!click(open)) {
        ADD_FAILURE() << open << " is not shown";
        continue;
      }
      seconds(0.5);
      // The video offers too, as where a video is loaded.
      if (auto* puzzle = ExtraReward::Instance) SetShown(puzzle->rewardUI, true);
      // And the skin's buttons that the one in view does not offer.
      if (SkinManager* skins = SkinManager::Instance) {
        for (ui::Ref<ui::Button>* button : {&skins->rewardBtn, &skins->useBtn, &skins->upGradeBtn}) button->get()->setActive(true);
      }
      add(faults(language + " " + open));
      click(close);
      seconds(0.5);
    }
    // The skin list, every skin's caption at once.
    if (click("OpenSkinUI") && click("ShowSkinList")) {
      seconds(0.6);
      add(faults(language + " ShowSkinList"));
      click("SkinManager.UIHide");
      seconds(0.5);
    } else {
      ADD_FAILURE() << "the skin list is not shown";
    }
    if (auto* notice = CoinsNotice::Instance) {
      notice->UIShow();
      SetShown(notice->watchBtn, true);
      seconds(0.5);
      add(faults(language + " coin notice"));
      notice->UIHide();
      seconds(0.5);
    }
    ASSERT_TRUE(click("GameStart"));
    seconds(0.3);
    screens->gameUI().ShowTour03();
    add(faults(language + " HUD"));
    screens->gameUI().HideTour();
    ASSERT_TRUE(click("PauseGame"));
    add(faults(language + " pause"));
    ASSERT_TRUE(click("GamePause.UIHide"));
    auto& result = screens->gameOverUI();
    for (bool pass : {true, false}) {
      result.thisLevel = 1200;
      result.pass = pass;
      result.UIShow();
      // Each step of the countdown swells its line for a moment: at its largest, on every frame,
      // the line stays inside the card.
      const ui::Label& tips = *(pass ? result.winTips : result.failTips).get();
      std::string outside;
      for (int frame = 0; frame < 120; ++frame) {  // two seconds: past the hold and the pop-in, mid countdown
        frames(1);
        if (outside.empty()) outside = outsideCard(tips);
      }
      if (!outside.empty()) found.push_back(fmt::format("{} {}: {}", language, pass ? "passed" : "failed", outside));
      SetShown(result.rewardBtnWin, true);
      SetShown(result.rewardBtnFail, true);
      add(faults(language + (pass ? " passed" : " failed")));
      result.animation.stop();
      result.UIHide();
    }
    screens->mainUI().UIShow();
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
}  // namespace vt::test
