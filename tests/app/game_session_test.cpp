// The game as the program runs it: the session, its drawing and the headless screenshot hook.
#include "app/game_session.hpp"
#include "app/headless_options.hpp"
#include "core/match/dot_manager.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/match_juice.hpp"
#include "core/match/match_world.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/render/scene_pass.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/scene/scene.hpp"
#include "testkit/temp_dir.hpp"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace vt::app {
namespace {

// Runs whole sessions headless and judges them by pixels, files, logs and exit codes. DrawnMatch
// builds a GameSession, steps it frame by frame, draws into an offscreen target and reads colours
// back at projected world positions; the screenshot tests instead drive runGame with a script file
// and look at the image or log it leaves. The window-size parser is tested on its own. Session,
// draw call, camera and target share this one size, or a projected pixel would not be where the
// object was drawn.
constexpr glm::ivec2 kSize{540, 960};

TEST(WindowSize, ParsesWidthByHeightAndNamesWhatIsWrong) {
  EXPECT_EQ(parseWindowSize("540x960"), std::make_pair(540, 960));
  EXPECT_EQ(parseWindowSize("1080X1920"), std::make_pair(1080, 1920));
  for (const char* bad : {"540", "x960", "540x", "ax9", "0x10", "-5x10", "540x960x2", "540 x 960", ""}) {
    try {
      parseWindowSize(bad);
      // ADD_FAILURE does not throw, so the loop goes on with the remaining inputs. An exception of
      // a type other than invalid_argument is not caught here and fails the test.
      ADD_FAILURE() << "accepted \"" << bad << "\"";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + bad + "\""), std::string::npos) << e.what();
    }
  }
}

/// The colour's strongest channels are well above its weakest one.
bool dominatedBy(glm::ivec3 c, glm::bvec3 strong) {
  // Starts at the channel maximum so that each weak channel can only lower it.
  int weakest = 255;
  for (int i = 0; i < 3; ++i) {
    if (!strong[i]) weakest = std::min(weakest, c[i]);
  }
  for (int i = 0; i < 3; ++i) {
    // For example, (200, 90, 180) with red and blue strong has 90 as its weakest, so both need at
    // least 150 and pass; (140, 90, 180) fails on red.
    if (strong[i] && c[i] < weakest + 60) return false;
  }
  return true;
}

// Owns a session at level 5 with a fixed seed and the offscreen target it is drawn to. The log
// switch is shared by the whole process, so the destructor turns it on again for later tests.
class DrawnMatch : public ::testing::Test {
 protected:
  DrawnMatch() {
    log::setStdoutEnabled(false);
    RunOptions options;
    options.headless = true;
    options.dataDir = dir.path();
    options.assetDir = VT_ASSET_DIR;
    options.seed = 99;
    options.level = 5;  // past the main screen, with the HUD up
    session = std::make_unique<GameSession>(options, kSize);
  }
  ~DrawnMatch() override {
    // The view lets go of the target's renderer while both still exist. Left to member order,
    // target, declared last, would be destroyed before the session.
    session->view().releaseTarget(target.renderer());
    session.reset();
    log::setStdoutEnabled(true);
  }

  /// Builds level 5 (six defenders) again with a palette whose only drawable colour is `color`.
  void playWithPalette(glm::vec4 color) {
    GameManager& gm = session->world().game();
    // The palette has to be in place before StartLevel, which builds the level with it.
    gm.aaColors = {{color, color}, {glm::vec4(1.f), glm::vec4(1.f)}};
    session->world().StartLevel(5);
    // Thirty fixed steps run the new level forward; only the state after them is drawn, and the
    // pixel checks read that one draw.
    for (int i = 0; i < 30; ++i) session->application().frame(MatchWorld::kFrameSeconds);
    session->view().draw(target.renderer(), kSize);
  }

  glm::ivec3 pixelAt(glm::vec3 world) {
    // The camera is derived from the scene at the size used for drawing. The result is cut to
    // whole pixels and not clamped, so the position passed in must be on screen.
    const glm::vec3 p = render::ScenePass::cameraFor(session->scene(), kSize).worldToPixel(world);
    return glm::ivec3(target.pixel(static_cast<int>(p.x), static_cast<int>(p.y)));
  }

  /// Mean colour of the part of the goal mouth that lies on screen.
  glm::ivec3 mouthColour() {
    const auto [lo, hi] = session->world().game().destroyerCollider->worldBounds();
    const render::Camera camera = render::ScenePass::cameraFor(session->scene(), kSize);
    // World y grows upwards and pixel y downwards, so a is the top left corner (lo.x, hi.y) and b
    // the bottom right. A strip of 0.3 world units is left out on both sides.
    const glm::vec3 a = camera.worldToPixel({lo.x + 0.3f, hi.y, 0.f}), b = camera.worldToPixel({hi.x - 0.3f, lo.y, 0.f});
    glm::ivec3 sum(0);
    int n = 0;
    // Rows above the screen are skipped, as the mouth may reach past the top edge.
    for (int y = std::max(0, static_cast<int>(a.y)); y < static_cast<int>(b.y); ++y) {
      for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x, ++n) sum += glm::ivec3(target.pixel(x, y));
    }
    EXPECT_GT(n, 200) << "the mouth is on screen";
    // The check above records a failure without leaving the function, so an empty area must not
    // reach the division.
    return n ? sum / n : sum;
  }

  testkit::TempDir dir;
  std::unique_ptr<GameSession> session;
  OffscreenTarget target{kSize};
};

// Both palettes run on one session, so the second also shows that a rebuilt level takes new
// colours. In the blue case green is middling and left unmarked; red is the weakest channel the
// margin is measured from.
TEST_F(DrawnMatch, TheGoalMouthAndTheBallsShowThePaletteColour) {
  struct Case {
    glm::vec4 palette;
    glm::bvec3 strong;
    const char* name;
  } cases[] = {
      {{1.f, 0.1f, 0.9f, 1.f}, {true, false, true}, "magenta"},
      {{0.1f, 0.5f, 1.f, 1.f}, {false, false, true}, "blue"},
  };
  for (const Case& c : cases) {
    playWithPalette(c.palette);
    EXPECT_TRUE(dominatedBy(mouthColour(), c.strong)) << c.name << " goal mouth";
    const GameManager& gm = session->world().game();
    ASSERT_FALSE(gm.BallsList.empty());
    const DotManager* front = gm.BallsList.front().get();
    ASSERT_NE(front, nullptr);
    // No frame runs between the draw and this read, so the ball is still where it was painted.
    EXPECT_TRUE(dominatedBy(pixelAt(front->Ball->position()), c.strong)) << c.name << " front ball";
  }
}

TEST(HeadlessRun, AScreenshotCommandWritesTheFrameAtTheRunSize) {
  testkit::TempDir dir;
  const auto script = dir / "shots.txt";
  const auto shot = dir / "out" / "main.png";
  // The folder must exist beforehand, since the screenshot command makes none.
  std::filesystem::create_directory(dir / "out");
  // The unnamed stream closes at the end of the statement, so the script is complete on disk
  // before the run reads it.
  std::ofstream(script) << "wait 0.2\nscreenshot " << shot.string() << "\nquit\n";
  log::Capture capture;
  EXPECT_EQ(runGame(headlessOptions(dir, script, "360x640")), 0);
  SDL_Surface* image = IMG_Load(shot.c_str());
  ASSERT_NE(image, nullptr) << capture.contains("screenshot");
  EXPECT_EQ(image->w, 360);
  EXPECT_EQ(image->h, 640);
  SDL_FreeSurface(image);
}

// A screenshot goes only where it can go whole: no folder is made for it, and a write that fails
// (a full disk) is a failed command, which fails the run.
TEST(HeadlessRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
  testkit::TempDir dir;
  struct Case {
    std::filesystem::path file;
    const char* logged;
  };
  // /dev/full is a Linux device that can be opened but refuses data as a full disk would, so the
  // second case reaches the write itself while the first stops at the missing folder.
  const Case cases[] = {
      {dir / "no" / "such" / "folder" / "shot.png", "there is no folder"},
      {"/dev/full", "cannot write /dev/full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    const auto script = dir / "shot.txt";
    std::ofstream(script) << "screenshot " << c.file.string() << "\nquit\n";
    log::Capture capture;
    EXPECT_EQ(runGame(headlessOptions(dir, script, "90x160")), 1);
    EXPECT_TRUE(capture.contains(c.logged));
    EXPECT_TRUE(capture.contains("script: 1 commands failed"));
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "no"));
}

// The screenshot key asks the match, which reaches the view through what the launch handed it.
TEST(HeadlessRun, TheScreenshotKeyWritesTheDrawnFrameIntoTheDataFolder) {
  testkit::TempDir dir;
  const auto script = dir / "keys.txt";
  std::ofstream(script) << "wait 0.2\nkey F12\nkey F12\nquit\n";
  log::Capture capture;
  EXPECT_EQ(runGame(headlessOptions(dir, script, "360x640")), 0);
  for (const char* name : {"screen 0.png", "screen 1.png"}) {
    SDL_Surface* image = IMG_Load((dir / "data" / name).c_str());
    ASSERT_NE(image, nullptr) << name << ": " << capture.contains("screenshot");
    EXPECT_EQ(image->w, 360);
    EXPECT_EQ(image->h, 640);
    SDL_FreeSurface(image);
  }
  EXPECT_FALSE(capture.contains("nothing is drawn"));
}

// The player's desktop config reaches the hit feedback as the launch makes it.
TEST(GameSessionLaunch, TheDesktopConfigsReducedEffectsCalmTheHitFeedback) {
  struct Case {
    const char* config;
    bool calm;
  };
  const Case cases[] = {{"reduced_effects = true\n", true}, {"reduced_effects = false\n", false}, {nullptr, false}};
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::optional<std::string> kept = old ? std::optional<std::string>(old) : std::nullopt;
  log::setStdoutEnabled(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config ? c.config : "no config");
    testkit::TempDir dir;
    if (c.config) {
      std::filesystem::create_directories(dir / "voltrane");
      std::ofstream(dir / "voltrane" / "config.toml") << c.config;
    }
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    RunOptions options;
    options.headless = true;
    options.dataDir = dir / "data";
    std::filesystem::create_directories(options.dataDir);
    options.assetDir = VT_ASSET_DIR;
    GameSession session(options, kSize);
    ASSERT_NE(MatchJuice::Instance, nullptr);
    MatchJuice::Instance->DefenderHit();
    EXPECT_EQ(MatchJuice::Instance->flashLevel() == 0.f, c.calm);
  }
  log::setStdoutEnabled(true);
  if (kept) setenv("XDG_CONFIG_HOME", kept->c_str(), 1);
  else unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace vt::app
