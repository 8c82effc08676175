#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/headless_runner.hpp"
#include "platform/engine/key_press.hpp"
#include "platform/engine/script.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/store.hpp"
#include "testkit/temp_dir.hpp"

#include <fmt/format.h>
#include <glm/vec4.hpp>
#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(Script, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
  const auto script = parseScript("# start\nwait 0.5\n\ntap 270 800  # shoot\nclick GameStart\nkey F11\n"
                                  "screenshot out.png\nbackground 2\nquit\nui shown.jsonl\nresize 960 540\n"
                                  "tap 10 20 0.3\ndrag 1 2 3 4 0.5\n",
                                  "s.txt");
  ASSERT_EQ(script.size(), 11u);
  EXPECT_DOUBLE_EQ(script[1].seconds, kDefaultTapHold) << "a tap is held as a player's quick one";
  EXPECT_DOUBLE_EQ(script[9].seconds, 0.3);
  EXPECT_EQ(script[10].kind, ScriptCommand::Kind::Drag);
  EXPECT_EQ(glm::vec4(script[10].x, script[10].y, script[10].x2, script[10].y2), glm::vec4(1, 2, 3, 4));
  EXPECT_DOUBLE_EQ(script[10].seconds, 0.5);
  EXPECT_EQ(script[0].kind, ScriptCommand::Kind::Wait);
  EXPECT_DOUBLE_EQ(script[0].seconds, 0.5);
  EXPECT_EQ(script[1].kind, ScriptCommand::Kind::Tap);
  EXPECT_FLOAT_EQ(script[1].x, 270);
  EXPECT_FLOAT_EQ(script[1].y, 800);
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
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"wait\n", "s.txt:1: usage: wait SECONDS"},
      {"wait 1\ntap 1\n", "s.txt:2: usage: tap X Y [HOLD]"},
      {"tap 1 2 3 4\n", "s.txt:1: usage: tap X Y [HOLD]"},
      {"tap 1 2 -1\n", "s.txt:1: seconds are 0 to 86400, not \"-1\""},
      {"drag 1 2 3 4\n", "s.txt:1: usage: drag X1 Y1 X2 Y2 SECONDS"},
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
    hooks.aim = [&](const std::string& name) {
      calls.push_back("aim " + name);
      if (name == "GameStart") return ui::ClickAim{.point = glm::vec2(100, 200), .covered = false, .problem = {}};
      return ui::ClickAim{.point = std::nullopt, .covered = false, .problem = "click: no visible button \"Nowhere\""};
    };
    hooks.press.down = [&](glm::vec2 p) {
      calls.push_back(fmt::format("down {} {}", p.x, p.y));
      return true;
    };
    hooks.press.up = [&](glm::vec2 p) { calls.push_back(fmt::format("up {} {}", p.x, p.y)); };
    hooks.resize = [&](glm::ivec2 size) { calls.push_back(fmt::format("resize {}x{}", size.x, size.y)); };
    hooks.ui = [&](const std::string& file) { calls.push_back("ui " + file); };
    HeadlessRunner runner(app, hooks);
    runner.run(script, std::nullopt);
    EXPECT_EQ(calls, (std::vector<std::string>{"aim GameStart", "down 100 200", "up 100 200", "aim Nowhere",
                                               "resize 960x540", "ui shown.jsonl"}));
    EXPECT_EQ(capture.count("Nowhere"), 1u) << "a refused click is logged once";
    EXPECT_EQ(runner.failures(), 0) << "an unknown name is the script's mistake, not the game's";
  }
  {
    Scene scene;
    Application app(scene, *store);
    log::Capture capture;
    HeadlessRunner(app).run(script, std::nullopt);
    EXPECT_EQ(capture.count("this run has no UI"), 3u);
    EXPECT_EQ(capture.count("\"Nowhere\" not pressed"), 1u);
    EXPECT_EQ(capture.count("resize: this run draws nothing"), 1u);
  }
}

// What the match hears of taps, drags and clicks: the press in the frame it goes down, unless
// the UI took it; held presses take their time; a covered button fails the run.
TEST(HeadlessRunner, PressesAreHeldForTheirTimeAndReachTheMatchOnlyWhenTheUiLeavesThem) {
  struct PressJournal : Component {
    std::vector<std::string>* seen;
    explicit PressJournal(std::vector<std::string>* s) : seen(s) {}
    void update() override {
      for (const auto& p : scene().input().presses()) seen->push_back(fmt::format("match {} {} at frame {}", p.position.x, p.position.y, scene().frameCount()));
    }
  };
  auto store = Store::inMemory();
  Scene scene;
  std::vector<std::string> seen;
  scene.createObject("journal").addComponent<PressJournal>(&seen);
  Application app(scene, *store);
  HeadlessHooks hooks;
  // A button along the top takes presses that start on it.
  hooks.press.down = [&](glm::vec2 p) {
    seen.push_back(fmt::format("ui down {} {}", p.x, p.y));
    return p.y < 100;
  };
  hooks.press.up = [&](glm::vec2 p) { seen.push_back(fmt::format("ui up {} {}", p.x, p.y)); };
  hooks.aim = [](const std::string& name) {
    return ui::ClickAim{.point = std::nullopt, .covered = true, .problem = "click: \"" + name + "\" is covered by Backdrop"};
  };
  log::Capture capture;
  HeadlessRunner runner(app, hooks);
  runner.run(parseScript("tap 10 500\ntap 10 50 0.25\ndrag 10 50 10 600 0.1\ntap 20 700 0\nclick Hidden\n", "s"), std::nullopt);
  EXPECT_EQ(seen, (std::vector<std::string>{"ui down 10 500", "match 10 500 at frame 2", "ui up 10 500",
                                            "ui down 10 50", "ui up 10 50",
                                            "ui down 10 50", "ui up 10 600",
                                            "ui down 20 700", "ui up 20 700", "match 20 700 at frame 28"}))
      << "a tap is held 5 frames by default, the long one 15, the drag 6: the instant one lands in the closing frame";
  EXPECT_EQ(runner.failures(), 1) << "the covered click fails the run";
  EXPECT_TRUE(capture.contains("click: \"Hidden\" is covered by Backdrop"));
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
  hooks.aim = [&](const std::string&) {
    startedAtClick = mark.started;
    return ui::ClickAim{.point = glm::vec2(1, 1), .covered = false, .problem = {}};
  };
  HeadlessRunner(app, hooks).run(parseScript("click GameStart\nwait 1\n", "s"), std::nullopt);
  EXPECT_TRUE(startedAtClick) << "the press came before the screens had started";
  EXPECT_EQ(scene.frameCount(), 1 + 5 + 60 + 1) << "one launch frame, the click's hold, the wait, the closing frame";
}

}  // namespace
}  // namespace vt
