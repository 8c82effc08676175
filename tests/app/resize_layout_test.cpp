// The layout refits on every size change: after a resize to another shape, nothing the screens
// show leaves the window, and no button lies over another button or over text that is not its own.
#include "app/game_session.hpp"
#include "core/match/dot_manager.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/match_world.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/shown_widgets.hpp"
#include "app/game_screens.hpp"
#include "screens/game_ui.hpp"
#include "screens/main_ui.hpp"
#include "testkit/later_managers.hpp"
#include "testkit/temp_dir.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vt::app {
namespace {

bool isText(const ui::ShownWidget& s) {
  return s.widget->kind() == ui::WidgetKind::Label && !static_cast<const ui::Label&>(*s.widget).text().empty();
}

bool inside(const ui::Widget& w, const ui::Widget& ancestor) {
  for (const ui::Widget* p = w.parent(); p; p = p->parent()) {
    if (p == &ancestor) return true;
  }
  return false;
}

/// The screen or window a widget belongs to: its ancestor just under the canvas root.
const ui::Widget* screenOf(const ui::Widget& w) {
  const ui::Widget* at = &w;
  while (at->parent() && at->parent()->parent()) at = at->parent();
  return at;
}

float overlapArea(const ui::Rect& a, const ui::Rect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

std::string describe(const ui::ShownWidget& s) {
  return fmt::format("{} [{:.0f}, {:.0f}, {:.0f}, {:.0f}]", s.widget->name(), s.rect.x, s.rect.y, s.rect.w, s.rect.h);
}

/// What is wrong with the shown layout on a `screen` of pixels, one line a fault: a widget out of
/// the screen, or a button over another button or another text of its screen.
std::vector<std::string> layoutFaults(const std::vector<ui::ShownWidget>& shown, glm::ivec2 screen) {
  std::vector<std::string> faults;
  constexpr float kSlack = 1;  // rounding of the canvas scale
  for (const ui::ShownWidget& s : shown) {
    if (s.rect.x < -kSlack || s.rect.y < -kSlack || s.rect.x + s.rect.w > screen.x + kSlack ||
        s.rect.y + s.rect.h > screen.y + kSlack) {
      faults.push_back(describe(s) + " leaves the screen");
    }
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!shown[i].pressable) continue;
    for (std::size_t j = 0; j < shown.size(); ++j) {
      const ui::ShownWidget& other = shown[j];
      if (j == i || !(other.pressable || isText(other))) continue;
      if (other.pressable && j < i) continue;  // each pair of buttons once
      if (inside(*other.widget, *shown[i].widget) || inside(*shown[i].widget, *other.widget)) continue;
      // A window may cover the screen under it.
      if (screenOf(*other.widget) != screenOf(*shown[i].widget)) continue;
      if (overlapArea(shown[i].rect, other.rect) > 1) faults.push_back(describe(shown[i]) + " lies over " + describe(other));
    }
  }
  return faults;
}

// Every later window's button is shown, so the fullest screens are checked.
class ResizedLayout : public test::LaterManagers, public ::testing::Test {
 protected:
  ResizedLayout() { log::setStdoutEnabled(false); }
  ~ResizedLayout() override {
    session.reset();
    log::setStdoutEnabled(true);
  }

  /// A new run at `size`, on its main screen with every window's button and badge.
  void launch(glm::ivec2 size) {
    session.reset();
    RunOptions options;
    options.headless = true;
    options.dataDir = dir / fmt::format("run{}", ++runs);
    options.assetDir = VT_ASSET_DIR;
    options.seed = 7;
    session = std::make_unique<GameSession>(options, size);
    frames(1);  // the screens start
    session->screens().mainUI().ShowSkinRed();
    session->screens().mainUI().ShowPuzzleRed();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) session->application().frame(MatchWorld::kFrameSeconds);
  }
  GameManager& gm() { return session->world().game(); }

  /// The faults of what is shown now, at every size, each resized to from the last.
  void expectFitsEverySize(const std::string& moment) {
    const glm::ivec2 sizes[] = {{540, 960}, {960, 540}, {1080, 1350}, {400, 1000}, {1920, 1080}, {720, 1600}, {540, 960}};
    for (const glm::ivec2 size : sizes) {
      session->resize(size);
      for (const std::string& fault : layoutFaults(ui::shownWidgets(*session->canvas()), size)) {
        ADD_FAILURE() << moment << " at " << size.x << "x" << size.y << ": " << fault;
      }
    }
  }

  /// Names and rects of what is shown now.
  std::vector<std::string> shownNow() {
    std::vector<std::string> out;
    for (const ui::ShownWidget& s : ui::shownWidgets(*session->canvas())) out.push_back(describe(s));
    return out;
  }

  testkit::TempDir dir;
  int runs = 0;
  std::unique_ptr<GameSession> session;
};

TEST_F(ResizedLayout, EveryScreenFitsEveryShape) {
  launch({540, 960});
  expectFitsEverySize("the main screen");

  session->click("GameStart");
  frames(30);
  session->screens().gameUI().LevelGiftBtn.get()->setActive(true);
  session->screens().gameUI().LevelGiftRed.get()->setActive(true);
  expectFitsEverySize("the HUD with the first hint");
  session->click("HideTour");
  session->screens().gameUI().ShowTour03();
  frames(30);
  expectFitsEverySize("the HUD with the last hint");
  session->click("HideTour");

  while (!gm().BallsList.empty() && !gm().isGameOver) {
    DotManager* ball = gm().BallsList.front().get();
    gm().ShootDot(*ball);
    gm().OnDespawnedDotOnTarget(*ball);
  }
  frames(80);
  expectFitsEverySize("the passed result");

  frames(6 * 60);  // the countdown builds the next level
  session->click("HideTour");  // its hint
  gm().GameOver();
  frames(80);
  expectFitsEverySize("the failed result");
}

TEST_F(ResizedLayout, AResizedWindowLooksAsOneOpenedAtThatSize) {
  for (const glm::ivec2 size : {glm::ivec2(960, 540), glm::ivec2(1080, 1350), glm::ivec2(400, 1000)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    launch({540, 960});
    session->resize(size);
    const std::vector<std::string> resized = shownNow();
    launch(size);
    EXPECT_EQ(resized, shownNow());
  }
}

// A wide window plays the portrait play area with bars beside it: a level built wide has the ring
// of one built in portrait, kept when the window goes back, and the bars follow every resize.
TEST_F(ResizedLayout, AWideWindowKeepsThePortraitPlayAreaWithBarsBesideIt) {
  launch({540, 960});
  session->click("GameStart");
  frames(10);
  const float portraitRing = gm().positionTouchBorder;

  for (const glm::ivec2 wide : {glm::ivec2(960, 540), glm::ivec2(1920, 1080)}) {
    SCOPED_TRACE(fmt::format("{}x{}", wide.x, wide.y));
    launch({540, 960});
    session->resize(wide);
    session->click("GameStart");
    frames(10);
    EXPECT_FLOAT_EQ(gm().positionTouchBorder, portraitRing) << "built wide, the ring has its portrait size";
    ui::Canvas& canvas = *session->canvas();
    canvas.update();
    const ui::Rect left = canvas.toPixels(canvas.find("PlayAreaBarLeft")->worldRect());
    const ui::Rect right = canvas.toPixels(canvas.find("PlayAreaBarRight")->worldRect());
    const float play = static_cast<float>(wide.y) * 9.f / 16.f;
    EXPECT_NEAR(left.x, 0, 1);
    EXPECT_NEAR(left.w, (static_cast<float>(wide.x) - play) / 2, 2);
    EXPECT_NEAR(right.x + right.w, static_cast<float>(wide.x), 1);
    EXPECT_NEAR(right.w, left.w, 1);
    session->resize({540, 960});
    frames(1);
    EXPECT_FLOAT_EQ(gm().positionTouchBorder, portraitRing) << "back in portrait, the same ring";
    EXPECT_FALSE(canvas.find("PlayAreaBarLeft")->activeInHierarchy()) << "no bars where the play area fills the window";
  }
}

}  // namespace
}  // namespace vt::app
