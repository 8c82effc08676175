// A script in a window run: its taps, keys and resizes take the player's path through the loop.
#include "platform/engine/application.hpp"
#include "platform/engine/window.hpp"
#include "platform/engine/window_loop.hpp"
#include "platform/engine/window_script.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/store.hpp"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace vt {
namespace {

// Plays short text scripts against a window loop on SDL's dummy video driver and checks the order
// in which things happen. A component in the scene and the hooks of both the loop and the script
// write into one shared journal, so input, callbacks and frames can be compared as a single
// sequence. The script gets its turn from the loop's beforeFrame hook. A press the scene sees is
// written before the "frame" entry of the same update.
struct FrameJournal : Component {
  std::vector<std::string>* journal;
  explicit FrameJournal(std::vector<std::string>* j) : journal(j) {}
  void update() override {
    for (const auto& p : scene().input().presses()) journal->push_back(fmt::format("press {} {}", p.position.x, p.position.y));
    journal->push_back("frame");
  }
  void onApplicationPause(bool paused) override { journal->push_back(paused ? "pause" : "resume"); }
};

class WindowScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before the Window is made, since SDL picks its video driver when its video
    // part starts; the 1 overwrites a value from the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    scene.createObject("journal").addComponent<FrameJournal>(&journal);
    window = std::make_unique<Window>(WindowDef{});
    // Pumping moves the events raised by creating the window into SDL's queue and the flush drops
    // them, so they cannot show up in the journal.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  /// Plays `text` in the loop for `frames` frames of 1/60 s.
  void play(const std::string& text, int frames) {
    WindowScriptHooks scriptHooks;
    scriptHooks.click = [this](const std::string& name) {
      journal.push_back("click " + name);
      return true;
    };
    scriptHooks.ui = [this](const std::string& file, float scale) { journal.push_back(fmt::format("ui {} {}", file, scale)); };
    // Made before the loop because the beforeFrame hook keeps a reference to it. It ends with this
    // call, so its finished state is copied into the fixture.
    WindowScript script(*window, app, parseScript(text, "s"), scriptHooks);
    WindowLoopHooks hooks;
    hooks.pressed = [this](glm::vec2 p) { journal.push_back(fmt::format("ui press {} {}", p.x, p.y)); };
    hooks.released = [this](glm::vec2 p) { journal.push_back(fmt::format("ui release {} {}", p.x, p.y)); };
    hooks.resized = [this](glm::ivec2 size) { journal.push_back(fmt::format("resized {}x{}", size.x, size.y)); };
    hooks.key = [this](const KeyPress& key) { journal.push_back("key " + key.text()); };
    hooks.beforeFrame = [&script](double seconds) { script.beforeFrame(seconds); };
    WindowLoop loop(*window, app, hooks);
    // The frame count is an upper limit: a false from step ends the run early.
    for (int i = 0; i < frames && loop.step(1.0 / 60); ++i) {
    }
    finished = script.finished();
  }

  // The store and scene come before app, which is built from references to both; members are
  // initialised in the order of declaration.
  std::unique_ptr<Store> store = Store::inMemory();
  Scene scene;
  Application app{scene, *store};
  std::vector<std::string> journal;
  std::unique_ptr<Window> window;
  bool finished = false;
};

TEST_F(WindowScriptTest, CommandsRunBetweenFramesAndWaitsCountFrames) {
  play("tap 120 800\nwait 0.05\nclick GameStart\nkey Escape\nui shown.jsonl\nwait 1\n", 5);
  // The wait of 0.05 s covers frames two to four, the tap's own among them, so the click comes
  // before the fifth. The key stands before ui in the script but after it here: the click and ui
  // hooks are called while the script runs, the key reaches the loop's hook afterwards.
  EXPECT_EQ(journal, (std::vector<std::string>{"resized 540x960", "frame",
                                                "ui press 120 800", "ui release 120 800", "press 120 800", "frame",
                                                "frame", "frame",
                                                "click GameStart", "ui shown.jsonl 1", "key Escape", "frame"}))
      << "the script starts after the first frame; the tap is a mouse click in the window, the wait three frames long";
  EXPECT_TRUE(finished) << "the last wait is still going, but every command has run";
  EXPECT_FALSE(app.quitting());
}

TEST_F(WindowScriptTest, KeysWithModifiersAndPadButtonsArriveAsTheDevicesWouldSendThem) {
  play("key shift+tab\nkey alt+return\npad dpdown\nkey space\nwait 0.02\n", 3);
  std::vector<std::string> keys;
  // Only key entries are compared, so frames and size changes cannot disturb the check of their
  // order.
  std::copy_if(journal.begin(), journal.end(), std::back_inserter(keys), [](const std::string& e) { return e.starts_with("key "); });
  EXPECT_EQ(keys, (std::vector<std::string>{"key Shift+Tab", "key pad dpdown", "key Space"}));
  EXPECT_TRUE(window->fullscreen()) << "Alt+Enter is the window's own, so the game never hears it";
}

TEST_F(WindowScriptTest, ResizeChangesTheWindowAndTheLoopHearsIt) {
  play("resize 960 540\nwait 0.02\nquit\n", 10);
  EXPECT_EQ(window->windowSize(), glm::ivec2(960, 540));
  EXPECT_EQ(journal.front(), "resized 540x960");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "resized 960x540"), 1);
  EXPECT_EQ(scene.input().screenSize(), glm::ivec2(960, 540));
  EXPECT_TRUE(app.quitting());
}

TEST_F(WindowScriptTest, BackgroundPausesForItsLength) {
  play("background 0.05\nquit\n", 10);
  // Three frames of 1/60 s make up the 0.05 s, and they keep running between pause and resume. The
  // quit then ends the run without another frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"resized 540x960", "frame", "pause", "frame", "frame", "frame", "resume"}));
  EXPECT_TRUE(app.quitting());
}

// The first frame starts every manager; a click before it would have a start undo it (the main
// screen's start closes the touch gate the start button had opened).
TEST_F(WindowScriptTest, TheScriptStartsOnceStartUpIsComplete) {
  play("click GameStart\nquit\n", 3);
  EXPECT_EQ(journal, (std::vector<std::string>{"resized 540x960", "frame", "click GameStart"}));
  EXPECT_TRUE(app.quitting());
}

}  // namespace
}  // namespace vt
