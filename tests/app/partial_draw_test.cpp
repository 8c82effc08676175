// A frame drawn only where it changed (the Play button's pulse) lands the pixels a whole draw of
// the same frame would: the main screen under its daily reward window, then alone.
#include "app/game_session.hpp"
#include "app/headless_options.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/engine/press_route.hpp"
#include "platform/scene/scene.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

namespace vt::app {
namespace {

constexpr glm::ivec2 kSize{540, 960};
constexpr double kFrame = 1.0 / 60;

class PartialDraw : public ::testing::Test {
 protected:
  PartialDraw() {
    log::setStdoutEnabled(false);
    RunOptions options;
    options.headless = true;
    options.dataDir = dir.path();
    options.assetDir = VT_ASSET_DIR;
    options.seed = 5;
    session = std::make_unique<GameSession>(options, kSize);
  }
  ~PartialDraw() override {
    session->view().releaseTarget(window.renderer());
    session->view().releaseTarget(whole.renderer());
    session.reset();
    log::setStdoutEnabled(true);
  }

  /// Pixels whose colour differs (a window shows no alpha).
  static int differing(const OffscreenTarget& a, const OffscreenTarget& b) {
    int n = 0;
    for (int y = 0; y < kSize.y; ++y) {
      for (int x = 0; x < kSize.x; ++x) n += glm::ivec3(a.pixel(x, y)) != glm::ivec3(b.pixel(x, y));
    }
    return n;
  }

  /// Runs `frames` frames, drawn into `window` as the window draws them (whole, in part or not at
  /// all, as the view says) and the same frames always whole into `whole`. After each part both
  /// pictures must be the same. Returns the parts drawn.
  int playAndCompare(int frames) {
    GameView& view = session->view();
    int parts = 0;
    for (int i = 0; i < frames; ++i) {
      session->application().frame(kFrame);
      const FrameChange change = view.changeSinceDraw(window.renderer(), kSize);
      if (change.kind == FrameChange::Kind::Same) continue;
      view.draw(whole.renderer(), kSize);
      const bool part = change.kind == FrameChange::Kind::Part;
      view.draw(window.renderer(), kSize, part ? &change.part : nullptr);
      if (!part) continue;
      ++parts;
      EXPECT_EQ(differing(window, whole), 0) << "frame " << i << ": part " << change.part.x << "," << change.part.y
                                             << " " << change.part.w << "x" << change.part.h;
      if (HasFailure()) break;
    }
    return parts;
  }

  void click(const std::string& name) {
    const ui::ClickAim aim = session->aimClick(name);
    ASSERT_TRUE(aim.point) << aim.problem;
    PressRoute route(session->scene().input(), session->pressHandlers());
    route.down(*aim.point);
    session->application().frame(kFrame);
    route.up(*aim.point);
  }

  testkit::TempDir dir;
  std::unique_ptr<GameSession> session;
  OffscreenTarget window{kSize}, whole{kSize};
};

TEST_F(PartialDraw, APartDrawnOverTheLastFrameIsWhatAWholeDrawGives) {
  session->view().draw(window.renderer(), kSize);
  // A fresh save greets with the daily reward window over the main screen.
  const int underWindow = playAndCompare(150);
  click("on_get_reward");
  // The window goes and the coins land, then only the Play button pulses.
  const int alone = playAndCompare(240);
  EXPECT_GT(underWindow, 20) << "the pulse under the window is drawn in part";
  EXPECT_GT(alone, 20) << "the pulse on the main screen alone is drawn in part";
}

}  // namespace
}  // namespace vt::app
