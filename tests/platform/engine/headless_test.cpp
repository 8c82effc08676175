/*
 * Runs an application without a window from small text scripts and checks what the commands lead
 * to. parseScript turns the text into commands that remember their line, or throws a ScriptError.
 * HeadlessRunner then plays them in order against the scene, at 60 frames to a second of game
 * time, until the script ends, quit comes or a time limit is reached. Clicks, key presses, resizes
 * and ui requests go to functions in HeadlessHooks. Without their hooks, clicks, resizes and ui
 * requests end up as log lines.
 */
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/headless_runner.hpp"
#include "platform/engine/key_press.hpp"
#include "platform/engine/script.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/store.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(Script, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
  const auto script = parseScript("# start\nwait 0.5\n\ntap 270 800  # shoot\nclick GameStart\nkey F11\n"
                                  "screenshot out.png\nbackground 2\nquit\nui shown.jsonl\nresize 960 540\n",
                                  "s.txt");
  // The eleven lines of text hold one comment line and one blank line, which leaves nine commands.
  // Parsing goes on after quit, so the ui and resize lines behind it count.
  ASSERT_EQ(script.size(), 9u);
  EXPECT_EQ(script[0].kind, ScriptCommand::Kind::Wait);
  EXPECT_DOUBLE_EQ(script[0].seconds, 0.5);
  EXPECT_EQ(script[1].kind, ScriptCommand::Kind::Tap);
  EXPECT_FLOAT_EQ(script[1].x, 270);
  EXPECT_FLOAT_EQ(script[1].y, 800);
  // Line numbers include the comment and the blank line before the tap, so they match what an
  // editor shows.
  EXPECT_EQ(script[1].line, 4);
  EXPECT_EQ(script[2].text, "GameStart");
  EXPECT_EQ(script[5].kind, ScriptCommand::Kind::Background);
  EXPECT_EQ(script[6].kind, ScriptCommand::Kind::Quit);
  EXPECT_EQ(script[7].kind, ScriptCommand::Kind::Ui);
  EXPECT_EQ(script[7].text, "shown.jsonl");
  EXPECT_EQ(script[8].kind, ScriptCommand::Kind::Resize);
  EXPECT_EQ(script[8].width, 960);
  EXPECT_EQ(script[8].height, 540);
}

TEST(Script, ErrorsNameTheFileLineAndProblem) {
  // The messages are compared whole, so any change of wording has to be made here too. "-1" is
  // read as a number and fails the range, while "nan" is refused as no number at all. 96.5 fails
  // because sizes are whole pixels, and "shift+" because no key follows the modifier.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"wait\n", "s.txt:1: usage: wait SECONDS"},
      {"wait 1\ntap 1\n", "s.txt:2: usage: tap X Y"},
      {"tap 1 y\n", "s.txt:1: expected a pixel y but found \"y\""},
      {"jump 3\n", "s.txt:1: unknown command \"jump\""},
      {"wait -1\n", "s.txt:1: seconds are 0 to 86400, not \"-1\""},
      {"wait nan\n", "s.txt:1: expected seconds but found \"nan\""},
      {"ui\n", "s.txt:1: usage: ui FILE"},
      {"resize 540\n", "s.txt:1: usage: resize W H"},
      {"resize 540 96.5\n", "s.txt:1: expected a height in pixels (a whole number from 1 to 16384) but found \"96.5\""},
      {"resize 0 960\n", "s.txt:1: expected a width in pixels (a whole number from 1 to 16384) but found \"0\""},
      {"key\n", "s.txt:1: usage: key NAME"},
      {"key spacebar\n", "s.txt:1: no key called \"spacebar\" (SDL's key names: space, escape, return, tab, …)"},
      {"key shift+\n", "s.txt:1: no key called \"shift+\" (SDL's key names: space, escape, return, tab, …)"},
      {"pad start2\n", "s.txt:1: no controller button called \"start2\" (a, b, x, y, dpup, dpdown, dpleft, dpright, …)"},
  };
  for (const auto& c : cases) {
    try {
      parseScript(c.text, "s.txt");
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ScriptError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// Records the pause calls in a vector that the test owns and that must outlive the scene's use of
// it. Setting the time scale to 0 is what stops game time here, as a game's own pause handling
// would.
struct PauseListener : Component {
  std::vector<bool>* seen;
  explicit PauseListener(std::vector<bool>* s) : seen(s) {}
  void onApplicationPause(bool paused) override {
    seen->push_back(paused);
    scene().clock().setTimeScale(paused ? 0 : 1);
  }
};

TEST(HeadlessRunner, RunsFramesPausesAndFlushesAroundTheBackground) {
  testkit::TempDir dir;
  auto store = Store::open(dir / "save.db");
  Scene scene;
  std::vector<bool> pauses;
  scene.createObject("listener").addComponent<PauseListener>(&pauses);
  Application app(scene, *store);
  HeadlessRunner runner(app);

  store->setInt("Coins", 5);
  // With no time limit the run ends when the script does, and the application is then quitting.
  runner.run(parseScript("wait 0.5\nbackground 2\nwait 0.5\n", "s"), std::nullopt);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  // The two waits give 0.5 + 0.5 s and the closing frame adds 1/60. The 2 s in the background add
  // nothing, because the listener had set the time scale to 0.
  EXPECT_NEAR(scene.clock().gameTime(), 1.0 + 1.0 / 60, 1e-9) << "game time stood still in the background";
  EXPECT_TRUE(app.quitting());
  // Coins was set before the run, so nothing of it may still be waiting to be written when the run
  // returns.
  EXPECT_FALSE(store->hasUnflushedChanges());
}

TEST(HeadlessRunner, StopsAtTheGameTimeLimitOrAtQuit) {
  auto store = Store::inMemory();
  {
    Scene scene;
    Application app(scene, *store);
    // An empty script does not end the run when a limit is given: it goes on for 2 s * 60 = 120
    // frames.
    HeadlessRunner(app).run({}, 2.0);
    EXPECT_EQ(scene.frameCount(), 120);
  }
  {
    Scene scene;
    Application app(scene, *store);
    // The quit comes after 60 frames, so neither the wait of 5 s nor the limit of 10 s is reached,
    // and no closing frame is added.
    HeadlessRunner(app).run(parseScript("wait 1\nquit\nwait 5\n", "s"), 10.0);
    EXPECT_EQ(scene.frameCount(), 60);
  }
}

TEST(HeadlessRunner, UiCommandsGoToTheirHooksAndAreLoggedOnceWithoutThem) {
  auto store = Store::inMemory();
  const auto script = parseScript("click GameStart\nclick Nowhere\nresize 960 540\nui shown.jsonl\n", "s");
  {
    Scene scene;
    Application app(scene, *store);
    log::Capture capture;
    std::vector<std::string> calls;
    HeadlessHooks hooks;
    hooks.click = [&](const std::string& name) {
      calls.push_back("click " + name);
      // The result says whether the press was accepted. For "Nowhere" it is false, and the runner
      // must still log nothing and go on to the next command.
      return name == "GameStart";
    };
    hooks.resize = [&](glm::ivec2 size) { calls.push_back(fmt::format("resize {}x{}", size.x, size.y)); };
    hooks.ui = [&](const std::string& file) { calls.push_back("ui " + file); };
    HeadlessRunner(app, hooks).run(script, std::nullopt);
    EXPECT_EQ(calls, (std::vector<std::string>{"click GameStart", "click Nowhere", "resize 960x540", "ui shown.jsonl"}));
    EXPECT_TRUE(capture.lines().empty()) << "a refused click is the hook's to explain, once";
  }
  {
    Scene scene;
    Application app(scene, *store);
    log::Capture capture;
    HeadlessRunner(app).run(script, std::nullopt);
    // The two clicks and the ui command make three lines; resize has a message of its own.
    EXPECT_EQ(capture.count("this run has no UI"), 3u);
    EXPECT_EQ(capture.count("\"Nowhere\" not pressed"), 1u);
    EXPECT_EQ(capture.count("resize: this run draws nothing"), 1u);
  }
}

TEST(KeyPress, ScriptNamesBecomeSdlNamesWithTheirModifiers) {
  using Device = KeyPress::Device;
  struct Case {
    const char* text;
    bool pad;
    // Key names are matched without regard to case and become SDL's spelling, so RETURN gives
    // Return, while pad names become lower case. Modifiers turn into flags and leave the name, so
    // ctrl+alt+return has the name Return with alt and ctrl set.
    KeyPress expected;
  } cases[] = {
      {"space", false, {.name = "Space"}},
      {"escape", false, {.name = "Escape"}},
      {"RETURN", false, {.name = "Return"}},
      {"tab", false, {.name = "Tab"}},
      {"Shift+Tab", false, {.name = "Tab", .shift = true}},
      {"ctrl+alt+return", false, {.name = "Return", .alt = true, .ctrl = true}},
      {"a", true, {.device = Device::Pad, .name = "a"}},
      {"DPUP", true, {.device = Device::Pad, .name = "dpup"}},
  };
  for (const Case& c : cases) {
    const auto press = c.pad ? parsePadButton(c.text) : parseKeyPress(c.text);
    // The assertion has to come before the dereference below, since a name that is not recognised
    // gives an empty result.
    ASSERT_TRUE(press) << c.text;
    EXPECT_EQ(*press, c.expected) << c.text << " read as " << press->text();
  }
  EXPECT_TRUE(parseKeyPress("alt+return")->togglesFullscreen());
  EXPECT_TRUE(parseKeyPress("F11")->togglesFullscreen());
  // Return needs alt to toggle fullscreen; on its own it stays an ordinary key.
  EXPECT_FALSE(parseKeyPress("return")->togglesFullscreen());
  EXPECT_FALSE(parsePadButton("a")->togglesFullscreen());
}

TEST(HeadlessRunner, KeysAndPadButtonsGoToTheKeyHookButFullscreenStaysWithTheWindow) {
  auto store = Store::inMemory();
  Scene scene;
  Application app(scene, *store);
  log::Capture capture;
  std::vector<std::string> pressed;
  HeadlessHooks hooks;
  hooks.key = [&](const KeyPress& key) { pressed.push_back(key.text()); };
  HeadlessRunner(app, hooks).run(parseScript("key space\nkey shift+tab\nkey F11\nkey alt+return\npad b\n", "s"), std::nullopt);
  // Of five presses three reach the hook. F11 and alt+return are held back because they toggle
  // fullscreen, and they account for the two log lines. A pad button's text starts with "pad",
  // which tells it from a key of the same name.
  EXPECT_EQ(pressed, (std::vector<std::string>{"Space", "Shift+Tab", "pad b"}));
  EXPECT_EQ(capture.count("no window to make fullscreen"), 2u);
}

TEST(HeadlessRunner, AScriptThatStartsWithAPressMeetsStartedManagers) {
  struct StartMark : Component {
    bool started = false;
    void start() override { started = true; }
  };
  auto store = Store::inMemory();
  Scene scene;
  auto& mark = scene.createObject("screen").addComponent<StartMark>();
  Application app(scene, *store);
  bool startedAtClick = false;
  HeadlessHooks hooks;
  hooks.click = [&](const std::string&) {
    // The flag is copied at the moment of the click. Read after the run it would be true in any
    // case, since frames follow the click.
    startedAtClick = mark.started;
    return true;
  };
  HeadlessRunner(app, hooks).run(parseScript("click GameStart\nwait 1\n", "s"), std::nullopt);
  EXPECT_TRUE(startedAtClick) << "the press came before the screens had started";
  // A script that starts with a press gets a launch frame first, so that start() has run by then.
  // One that starts with a wait gets none, as the 60 frames of the quit test show. Here the sum is
  // 1 + 60 + 1 = 62.
  EXPECT_EQ(scene.frameCount(), 1 + 60 + 1) << "one launch frame, the wait, the closing frame";
}

}  // namespace
}  // namespace vt
