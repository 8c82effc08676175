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
    scriptHooks.aim = [this](const std::string& name) {
      journal.push_back("aim " + name);
      if (name == "GameStart") return ui::ClickAim{.point = glm::vec2(100, 200), .covered = false, .problem = {}};
      return ui::ClickAim{.point = std::nullopt, .covered = true, .problem = "click: \"" + name + "\" is covered by Backdrop"};
    };
    scriptHooks.ui = [this](const std::string& file, float scale) { journal.push_back(fmt::format("ui {} {}", file, scale)); };
    WindowScript script(*window, app, parseScript(text, "s"), scriptHooks);
    WindowLoopHooks hooks;
    hooks.press.down = [this](glm::vec2 p) {
      journal.push_back(fmt::format("ui press {} {}", p.x, p.y));
      return false;
    };
    hooks.press.up = [this](glm::vec2 p) { journal.push_back(fmt::format("ui release {} {}", p.x, p.y)); };
    hooks.resized = [this](glm::ivec2 size) { journal.push_back(fmt::format("resized {}x{}", size.x, size.y)); };
    hooks.key = [this](const KeyPress& key) { journal.push_back("key " + key.text()); };
    hooks.beforeFrame = [&script](double seconds) { script.beforeFrame(seconds); };
    WindowLoop loop(*window, app, hooks);
    for (int i = 0; i < frames && loop.step(1.0 / 60); ++i) {
    }
    finished = script.finished();
    failures = script.failures();
  }

  std::unique_ptr<Store> store = Store::inMemory();
  Scene scene;
  Application app{scene, *store};
  std::vector<std::string> journal;
  std::unique_ptr<Window> window;
  bool finished = false;
  int failures = 0;
};

TEST_F(WindowScriptTest, CommandsRunBetweenFramesAndWaitsCountFrames) {
  play("tap 120 800 0.05\nwait 0.05\nkey Escape\nui shown.jsonl\nwait 1\n", 8);
  EXPECT_EQ(journal, (std::vector<std::string>{"resized 540x960", "frame",
                                                "ui press 120 800", "press 120 800", "frame", "frame", "frame",
                                                "ui release 120 800", "frame", "frame", "frame",
                                                "ui shown.jsonl 1", "key Escape", "frame"}))
      << "the script starts after the first frame; the tap is a mouse button held three frames, the wait three more";
  EXPECT_TRUE(finished) << "the last wait is still going, but every command has run";
  EXPECT_FALSE(app.quitting());
}

TEST_F(WindowScriptTest, ClicksTapWhereTheyAimAndACoveredButtonFailsTheScript) {
  play("click GameStart\nclick Covered\ndrag 10 20 40 80 0.05\nquit\n", 20);
  EXPECT_EQ(journal, (std::vector<std::string>{"resized 540x960", "frame", "aim GameStart",
                                                "ui press 100 200", "press 100 200", "frame", "frame", "frame", "frame", "frame",
                                                "aim Covered", "ui release 100 200", "ui press 10 20", "press 10 20", "frame",
                                                "frame", "frame", "ui release 40 80"}))
      << "a click is a held tap; nothing is pressed under a cover, and the drag comes up where it ends";
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(app.quitting());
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
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 3),
            (std::vector<std::string>{"resized 540x960", "frame", "aim GameStart"}));
}

}  // namespace
}  // namespace vt
