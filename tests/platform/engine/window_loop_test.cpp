// The frame loop on a real SDL window (the dummy video driver, so no display is needed).
#include "platform/engine/application.hpp"
#include "platform/engine/browser_page.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/engine/window.hpp"
#include "platform/engine/window_loop.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/store.hpp"
#include "testkit/temp_dir.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace vt {
namespace {

// Copies the positions out during update(), because the scene's presses last for one frame only.
// The vector is borrowed from the fixture.
struct PressRecorder : Component {
  std::vector<glm::vec2>* seen;
  explicit PressRecorder(std::vector<glm::vec2>* s) : seen(s) {}
  void update() override {
    for (const auto& p : scene().input().presses()) seen->push_back(p.position);
  }
};

// SDL_PushEvent wants a non-const pointer, hence the copy. It returns 1 when the event is queued,
// 0 when a filter drops it and a negative number on error, so a lost event fails here and not
// later as a puzzling result.
void push(const SDL_Event& event) {
  SDL_Event copy = event;
  ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

class WindowLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the window is made, since SDL reads the driver's name when its video part
    // starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    store = Store::open(dir / "save.db");
    scene.createObject("recorder").addComponent<PressRecorder>(&scenePresses);
    window = std::make_unique<Window>(WindowDef{});
    // Making a window can queue events of its own, such as shown or focus gained. They are pumped
    // in and thrown away so that a test's first step sees just what the test pushed.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  WindowLoopHooks recordingHooks() {
    WindowLoopHooks hooks;
    // The UI here is a bar along the top: a press that starts on it is the UI's alone.
    hooks.press.down = [this](glm::vec2 p) {
      uiPresses.push_back(p);
      return p.y < 100;
    };
    hooks.press.up = [this](glm::vec2 p) { uiReleases.push_back(p); };
    hooks.resized = [this](glm::ivec2 size) { sizes.push_back(size); };
    hooks.draw = [this](SDL_Renderer* renderer, glm::ivec2 size) {
      EXPECT_EQ(renderer, window->renderer());
      drawnAt.push_back(size);
    };
    return hooks;
  }

  // Members are destroyed in reverse order, so the window goes first and the folder last, after
  // the store that has its file there.
  testkit::TempDir dir;
  std::unique_ptr<Store> store;
  Scene scene;
  std::vector<glm::vec2> scenePresses, uiPresses, uiReleases;
  std::vector<glm::ivec2> sizes, drawnAt;
  std::unique_ptr<Window> window;
};

TEST_F(WindowLoopTest, APressReachesTheUiAndOnlyWhatTheUiLeavesReachesTheScene) {
  Application app(scene, *store);
  WindowLoop loop(*window, app, recordingHooks());
  ASSERT_EQ(sizes, std::vector<glm::ivec2>{glm::ivec2(540, 960)}) << "the size is known before the first frame";
  EXPECT_EQ(scene.input().screenSize(), glm::ivec2(540, 960));

  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 120;
  down.button.y = 800;
  push(down);
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  push(up);
  ASSERT_TRUE(loop.step(1.0 / 60));
  EXPECT_EQ(scenePresses, std::vector<glm::vec2>{glm::vec2(120, 800)});
  EXPECT_EQ(uiPresses, std::vector<glm::vec2>{glm::vec2(120, 800)});
  EXPECT_EQ(uiReleases, std::vector<glm::vec2>{glm::vec2(120, 800)});

  ASSERT_TRUE(loop.step(1.0 / 60));
  EXPECT_EQ(scenePresses.size(), 1u) << "a press is heard in one frame only";
  EXPECT_EQ(drawnAt, (std::vector<glm::ivec2>{{540, 960}, {540, 960}}));
  EXPECT_EQ(loop.framesPresented(), 2);

  // Down on the bar, dragged off it into the field, up there: still the bar's.
  down.button.y = 50;
  push(down);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.state = SDL_BUTTON_LMASK;
  move.motion.x = 120;
  move.motion.y = 600;
  push(move);
  up.button.y = 600;
  push(up);
  ASSERT_TRUE(loop.step(1.0 / 60));
  EXPECT_EQ(scenePresses.size(), 1u) << "a press that starts on the UI never reaches the match";
  EXPECT_EQ(uiPresses.back(), glm::vec2(120, 50));
  EXPECT_EQ(uiReleases.back(), glm::vec2(120, 600));
}

TEST_F(WindowLoopTest, LosingFocusPausesTheApplicationAndMinimisedFramesAreNotDrawn) {
  Application app(scene, *store);
  WindowLoop loop(*window, app, recordingHooks());
  store->setInt("Coins", 7);
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  ASSERT_TRUE(loop.step(1.0 / 60));
  EXPECT_TRUE(app.paused());
  EXPECT_FALSE(store->hasUnflushedChanges()) << "going away flushes the save";

  push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  ASSERT_TRUE(loop.step(1.0 / 60));
  // Still 1 from the step before: losing focus pauses the game but its frame is drawn, and only
  // minimising stops the drawing.
  EXPECT_EQ(drawnAt.size(), 1u) << "a minimised window draws nothing";

  // Both reasons for the pause have to end before the application resumes, so both events go in
  // before the step.
  push(windowEvent(SDL_WINDOWEVENT_RESTORED));
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  ASSERT_TRUE(loop.step(1.0 / 60));
  EXPECT_FALSE(app.paused());
  EXPECT_EQ(drawnAt.size(), 2u);
}

TEST_F(WindowLoopTest, ClosingTheWindowQuitsAndFlushesTheSave) {
  Application app(scene, *store);
  WindowLoop loop(*window, app, recordingHooks());
  ASSERT_TRUE(loop.step(1.0 / 60));
  store->setInt("Coins", 12);
  push(windowEvent(SDL_WINDOWEVENT_CLOSE));
  // The step that meets the close event returns false, and the save must be flushed by the time it
  // does.
  EXPECT_FALSE(loop.step(1.0 / 60));
  EXPECT_TRUE(app.quitting());
  EXPECT_FALSE(store->hasUnflushedChanges());
  // A second store on the same file reads what reached the disk, not what the first one holds in
  // memory.
  EXPECT_EQ(Store::open(dir / "save.db")->getInt("Coins", 0), 12);
}

TEST_F(WindowLoopTest, ALongStallIsToldToTheGameAsOneShortFrame) {
  Application app(scene, *store);
  WindowLoop loop(*window, app, recordingHooks());
  ASSERT_TRUE(loop.step(3.0));
  // The scene's clock starts at zero, so after one step it holds exactly what that step was told:
  // the cap, not 3 seconds.
  EXPECT_DOUBLE_EQ(scene.clock().realTime(), WindowLoop::kMaxFrameSeconds);
}

TEST_F(WindowLoopTest, AStillPictureRestsAndAnEventOrAChangeDrawsAtOnce) {
  using Kind = FrameChange::Kind;
  const SDL_Rect pulse{40, 500, 120, 60};
  struct Case {
    const char* what;
    Kind change;
    bool event;
    bool partHook;
    /// Waits out the small motion's period before the frame.
    bool waited;
    long long presented;
    int partsDrawn;
  };
  // Frames follow each other within a few milliseconds here, far under the rests' periods.
  const Case cases[] = {
      {"the same picture is not drawn again", Kind::Same, false, true, false, 0, 0},
      {"a small motion waits for its lower rate", Kind::Part, false, true, false, 0, 0},
      {"a small motion is drawn in part alone at its rate", Kind::Part, false, true, true, 1, 1},
      {"a small motion is drawn whole at its rate where it cannot be drawn in part", Kind::Part, false, false, true, 1, 0},
      {"a whole change is drawn at once", Kind::Whole, false, true, false, 1, 0},
      {"a window event is drawn at once, the same picture or not", Kind::Same, true, true, false, 1, 0},
      {"a window event draws the whole frame at once even when only a part changed", Kind::Part, true, true, false, 1, 0},
  };
  for (const Case& c : cases) {
    Application app(scene, *store);
    WindowLoopHooks hooks = recordingHooks();
    FrameChange change{.kind = Kind::Whole, .part = {}};
    hooks.change = [&change](SDL_Renderer*, glm::ivec2) { return change; };
    std::vector<SDL_Rect> parts;
    if (c.partHook) {
      hooks.drawPart = [&parts](SDL_Renderer*, glm::ivec2, const SDL_Rect& part) { parts.push_back(part); };
    }
    std::vector<bool> ended;
    hooks.afterFrame = [&ended](bool drawn) { ended.push_back(drawn); };
    WindowLoop loop(*window, app, hooks);
    ASSERT_TRUE(loop.step(1.0 / 60));
    EXPECT_EQ(loop.framesPresented(), 1) << "the first frame is drawn whatever the game says";
    ASSERT_TRUE(window->presentsParts()) << "the dummy video driver's window has the software renderer";

    change = {.kind = c.change, .part = pulse};
    if (c.event) push(windowEvent(SDL_WINDOWEVENT_EXPOSED));
    if (c.waited) SDL_Delay(1000 / WindowLoop::kSmallMotionFps + 10);
    const std::size_t wholeBefore = drawnAt.size();
    const double gameTime = scene.clock().realTime();
    ASSERT_TRUE(loop.step(1.0 / 60));
    EXPECT_EQ(loop.framesPresented() - 1, c.presented) << c.what;
    EXPECT_EQ(static_cast<int>(parts.size()), c.partsDrawn) << c.what;
    EXPECT_EQ(static_cast<long long>(drawnAt.size() - wholeBefore), c.presented - c.partsDrawn) << c.what;
    for (const SDL_Rect& part : parts) {
      EXPECT_TRUE(part.x == pulse.x && part.y == pulse.y && part.w == pulse.w && part.h == pulse.h) << c.what;
    }
    EXPECT_GT(scene.clock().realTime(), gameTime) << c.what << ": the game's frame runs drawn or not";
    EXPECT_EQ(ended, (std::vector<bool>{true, c.presented == 1})) << c.what << ": the frame's end is told whether it drew";
  }
}

TEST_F(WindowLoopTest, AStillPictureIsDrawnAgainNowAndThen) {
  Application app(scene, *store);
  WindowLoopHooks hooks = recordingHooks();
  hooks.change = [](SDL_Renderer*, glm::ivec2) { return FrameChange{.kind = FrameChange::Kind::Same, .part = {}}; };
  WindowLoop loop(*window, app, hooks);
  ASSERT_TRUE(loop.step(1.0 / 60));
  ASSERT_TRUE(loop.step(1.0 / 60));
  EXPECT_EQ(loop.framesPresented(), 1);
  SDL_Delay(static_cast<Uint32>(WindowLoop::kStillRedrawSeconds * 1000) + 20);
  ASSERT_TRUE(loop.step(1.0 / 60));
  EXPECT_EQ(loop.framesPresented(), 2) << "a still picture is drawn again now and then, so a world that starts moving is seen";
}

TEST(OffscreenTarget, DrawsIntoMemoryAndWritesAPng) {
  testkit::TempDir dir;
  OffscreenTarget target({64, 32});
  EXPECT_EQ(target.size(), glm::ivec2(64, 32));
  SDL_SetRenderDrawColor(target.renderer(), 10, 200, 30, 255);
  SDL_RenderClear(target.renderer());
  const SDL_Rect square{40, 8, 8, 8};
  SDL_SetRenderDrawColor(target.renderer(), 250, 20, 20, 255);
  SDL_RenderFillRect(target.renderer(), &square);
  // (2, 2) lies outside the square and keeps the clear colour. The square covers 40 to 47 across
  // and 8 to 15 down, so (44, 12) is inside it.
  EXPECT_EQ(target.pixel(2, 2), glm::ivec4(10, 200, 30, 255));
  EXPECT_EQ(target.pixel(44, 12), glm::ivec4(250, 20, 20, 255));

  // Nothing here makes the "shots" folder, so savePng has to.
  const auto file = dir / "shots" / "frame.png";
  ASSERT_TRUE(target.savePng(file));
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  // A PNG begins with a byte that is not text, followed by the letters PNG, so the comparison
  // starts at the second byte.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

// The page drives the frames: they run until the game quits, then the run's end comes once.
TEST_F(WindowLoopTest, APageDrivenRunStepsUntilQuitThenFinishesOnce) {
  Application app(scene, *store);
  WindowLoopHooks hooks = recordingHooks();
  int frames = 0;
  hooks.beforeFrame = [&](double seconds) {
    EXPECT_GE(seconds, 0.0);
    // Quitting in the fifth call, before that frame is drawn, leaves four frames presented.
    if (++frames == 5) app.quit();
  };
  WindowLoop loop(*window, app, hooks);
  int finished = 0;
  loop.runInBrowser([&] { ++finished; });
  // Can be checked at once because in this build runInBrowser returns after the run has ended.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(loop.framesPresented(), 4) << "the quitting frame is not drawn";
}

// The page sizes the canvas; a hidden page pauses at once and saves what the store still holds,
// and the window's own hidden event, when the frames come back, changes nothing more.
TEST_F(WindowLoopTest, ThePageResizesTheWindowAndAHiddenPageSaves) {
  Application app(scene, *store);
  WindowLoop loop(*window, app, recordingHooks());
  BrowserPage page(loop, *window, app);
  page.resize(300, 600);
  page.resize(0, 600);  // a page not laid out yet: ignored
  loop.step(1.0 / 60);
  EXPECT_EQ(window->windowSize(), glm::ivec2(300, 600));
  EXPECT_EQ(sizes.back(), glm::ivec2(300, 600));

  store->setInt("LEVEL_PLAYED", 4);
  ASSERT_TRUE(store->hasUnflushedChanges());
  // No step follows before the checks: a hidden page may get no more frames, so the pause and the
  // save cannot wait for one.
  page.hidden();
  EXPECT_TRUE(app.paused());
  EXPECT_FALSE(store->hasUnflushedChanges());
  EXPECT_EQ(Store::open(dir / "save.db")->getInt("LEVEL_PLAYED", 1), 4);

  // The hidden event finds the game already paused, and the shown event must lift the page's pause
  // too, or the game would stay stopped.
  push(windowEvent(SDL_WINDOWEVENT_HIDDEN));
  push(windowEvent(SDL_WINDOWEVENT_SHOWN));
  loop.step(1.0 / 60);
  EXPECT_FALSE(app.paused()) << "back on the page, the game goes on";
}

}  // namespace
}  // namespace vt
