// The built game played as a player's finger plays it: seeded headless runs of taps held for a
// while, clicks that tap what is visible, and the log the game writes. Each test is one thing a
// tester saw go wrong.
#include "testkit/run_program.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using vt::testkit::TempDir;

std::string voltrane() { return std::string(VT_BINARY_DIR) + "/src/voltrane"; }

/// Runs the game headless on `script` with its save in DIR/data; `before` goes in front of the
/// command line (environment settings), `options` after the usual ones.
vt::testkit::ProgramRun play(const TempDir& dir, const std::string& script, const std::string& options,
                             const std::string& before = "") {
  const auto file = dir / "script.txt";
  std::ofstream(file) << script;
  return vt::testkit::runProgram(fmt::format("{} {} --headless --size 540x960 --script {} --data-dir {} {}", before,
                                             voltrane(), file.string(), (dir / "data").string(), options));
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

/// The log from the first line holding `line` on; empty when there is none.
std::string from(const std::string& log, const std::string& line) {
  const auto at = log.find(line);
  return at == std::string::npos ? std::string() : log.substr(at);
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The rect of the widget line of a `ui` dump whose "click" (or, for other widgets, "name") is
/// `name`; all zero when there is none.
std::array<float, 4> rectIn(const std::string& dump, const std::string& name) {
  std::array<float, 4> r{};
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"click\":\"" + name + "\"") == std::string::npos && !line.starts_with("{\"name\":\"" + name + "\"")) continue;
    const auto at = line.find("\"rect\":[");
    if (at != std::string::npos && std::sscanf(line.c_str() + at, "\"rect\":[%f,%f,%f,%f]", &r[0], &r[1], &r[2], &r[3]) == 4) break;
  }
  return r;
}

bool inside(const std::array<float, 4>& r, float x, float y) { return x >= r[0] && y >= r[1] && x < r[0] + r[2] && y < r[1] + r[3]; }

// Level 1 with seed 5: six balls, each shot 0.68 s after the last, all score; the last one lands
// at 4.6 s, and the result screen's countdown starts level 2 at 7.6 s.
const std::string kPassLevelOne = [] {
  std::string s = "wait 0.3\n";
  for (int i = 0; i < 6; ++i) s += "tap 270 700\nwait 0.6\n";
  return s;
}();
constexpr const char* kSeedFive = "--level 1 --seed 5";

TEST(PlayerPresses, ClosingAWindowWithItsCrossShootsNothing) {
  struct Case {
    const char* window;
    const char* open;
    const char* layer;
    float x, y;
  } cases[] = {
      {"settings", "OpenSettingUI", "SettingManager", 480, 162},
      {"level gift", "OpenLevelGiftUI", "LevelGift", 480, 220},
  };
  // A quick mouse click goes down and up before the next frame.
  for (const auto& [c, hold] : {std::pair{cases[0], "0"}, {cases[0], "0.08"}, {cases[1], "0"}, {cases[1], "0.08"}}) {
    SCOPED_TRACE(fmt::format("{}, held {} s", c.window, hold));
    TempDir dir;
    const auto open = dir / "open.jsonl", closed = dir / "closed.jsonl";
    const auto run = play(dir,
                          fmt::format("wait 0.3\nclick {}\nwait 0.6\nui {}\ntap {} {} {}\nwait 0.5\nui {}\nquit\n", c.open,
                                      open.string(), c.x, c.y, hold, closed.string()),
                          kSeedFive);
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(inside(rectIn(readFile(open), "UIHide"), c.x, c.y)) << "the tap aims at the window's cross";
    EXPECT_EQ(count(readFile(closed), fmt::format("{{\"layer\":\"{}\"", c.layer)), 0u) << "the cross closed the window";
    EXPECT_EQ(count(run.output, "num:"), 0u) << "and the same press shot nothing\n" << run.output;
  }
}

TEST(PlayerPresses, LateTapsOnTheButtonThatStartedALevelShootNothing) {
  struct Case {
    const char* what;
    std::string script;
    const char* options;
    const char* started;
    const char* lost;
  } cases[] = {
      // The countdown runs out; the player meant Next, 0.1 s and 0.25 s late.
      {"Next, late", kPassLevelOne + "wait 3.3\ntap 270 585\nwait 0.067\ntap 270 585\nwait 1\nquit\n", kSeedFive,
       "关卡开始2", "关卡失败2"},
      // A fresh save: the daily reward first, then a slow double click on Play.
      {"Play, twice", "wait 0.3\nclick on_get_reward\nwait 1\nclick GameStart\nwait 0.19\ntap 270 725\nwait 1\nquit\n",
       "--seed 5", "关卡开始1", "关卡失败1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const auto run = play(dir, c.script, c.options);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string level = from(run.output, c.started);
    ASSERT_FALSE(level.empty()) << run.output;
    EXPECT_EQ(count(level, "num:"), 0u) << "a shot\n" << level;
    EXPECT_EQ(count(level, c.lost), 0u) << level;
  }
}

TEST(PlayerPresses, APromoTileOpensItsLinkWindowHoweverLongItIsHeld) {
  // Seed 22: the first shot of level 1 shows a tile, at the left of the field.
  for (const char* hold : {"0", "0.03", "0.25"}) {
    SCOPED_TRACE(hold);
    TempDir dir;
    const auto shown = dir / "tile.jsonl";
    const auto run = play(dir, fmt::format("wait 0.3\ntap 270 700\nwait 0.3\nui {}\ntap 67 420 {}\nwait 0.5\nquit\n", shown.string(), hold),
                          "--level 1 --seed 22");
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(inside(rectIn(readFile(shown), "OpenLinkNotice"), 67, 420)) << "the tap aims at the tile";
    EXPECT_EQ(count(run.output, "!!!!!!!!!!!!!!window4"), 1u) << "the link window opened\n" << run.output;
    EXPECT_EQ(count(run.output, "num:"), 1u) << "the press on the tile shot nothing";
  }
}

TEST(PlayerPresses, TheMainScreenNeverShootsAfterTheLanguageWindow) {
  TempDir dir;
  const auto main = dir / "main.jsonl";
  // Home from the result screen leaves level 2 built behind the main screen.
  const auto run = play(dir,
                        kPassLevelOne + "wait 1.0\nclick BtnHomeWin\nwait 0.6\nclick OpenSettingUI\nwait 0.6\nclick OpenTrans\n"
                                        "wait 0.6\nclick TransManager.UIHide\nwait 0.6\nui " + main.string() +
                            "\ntap 270 450\nwait 1\nquit\n",
                        kSeedFive);
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_NE(count(readFile(main), "{\"layer\":\"MainUI\""), 0u) << "the tap lands on the main screen";
  const std::string behind = from(run.output, "关卡开始2");
  ASSERT_FALSE(behind.empty()) << run.output;
  EXPECT_EQ(count(behind, "num:"), 0u) << behind;
  EXPECT_EQ(count(behind, "关卡失败2"), 0u) << behind;
}

// The last goal is held in view before the result card opens: a press on the place of its Next
// button during the hold finds nothing to press, and Next works once the card is up.
TEST(PlayerPresses, TheResultCardWaitsOutTheHoldAfterTheLastGoal) {
  TempDir dir;
  const auto during = dir / "during.jsonl";
  const auto after = dir / "after.jsonl";
  const auto run = play(dir,
                        kPassLevelOne + "wait 0.2\nui " + during.string() + "\nclick PlayNext\nwait 1.0\nui " + after.string() +
                            "\nclick PlayNext\nwait 0.5\nquit\n",
                        kSeedFive);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(count(readFile(during), "\"click\":\"PlayNext\""), 0u) << "no card yet, so no Next";
  EXPECT_NE(readFile(after).find("\"pressable\":true,\"click\":\"PlayNext\""), std::string::npos) << "the card is up";
  const std::string next = from(run.output, "关卡开始2");
  ASSERT_FALSE(next.empty()) << "Next started level 2\n" << run.output;
  EXPECT_EQ(count(next, "ui: "), 0u) << "level 2 started only after the second look, from the second click\n" << run.output;
}

TEST(PlayerPresses, TapsOnAWindowsDimAreaNeverReachTheLevelUnderIt) {
  TempDir dir;
  const auto open = dir / "open.jsonl";
  // Settings opened while the last ball flies; the result screen and level 2 come under it. Space
  // shoots as a tap in the middle would.
  const auto run = play(dir, kPassLevelOne.substr(0, kPassLevelOne.size() - std::string("wait 0.6\n").size()) +
                                 "click OpenSettingUI\nwait 4.2\nui " + open.string() + "\ntap 270 900\nwait 0.3\ntap 20 500\nwait 0.3\nkey space\nwait 1\nquit\n",
                       kSeedFive);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string under = from(run.output, "关卡开始2");
  ASSERT_FALSE(under.empty()) << "level 2 started under the window\n" << run.output;
  const std::string dump = readFile(open);
  ASSERT_NE(count(dump, "{\"layer\":\"SettingManager\""), 0u) << "the window is still open";
  ASSERT_FALSE(inside(rectIn(dump, "SettingManagerPanel"), 270, 900));
  EXPECT_EQ(count(under, "num:"), 0u) << under;
}

// The reminders' texts as the string table has them in `language`.
std::string reminderText(const std::string& language) {
  std::ifstream in(std::filesystem::path(VT_ASSET_DIR) / "tables" / "strings.tsv");
  std::vector<std::string> header;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    if (header.empty()) {
      header = cells;
    } else if (!cells.empty() && cells[0] == "Notice01") {
      for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) {
        if (header[i] == language) return cells[i];
      }
    }
  }
  return {};
}

TEST(PlayerPresses, RemindersAreInTheLanguageInUseWhenThePlayerLeaves) {
  struct Case {
    const char* what;
    const char* language;
    const char* before;
    const char* options;
    bool stored;
  } cases[] = {
      {"--lang", "Russian", "", "--lang Russian", false},
      {"a German device", "German", "env -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8", "", false},
      {"a stored choice", "German", "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    if (c.stored) {
      const auto set = vt::testkit::runProgram(
          fmt::format("{} prefs set userlanguage German --data-dir {}", voltrane(), (dir / "data").string()));
      ASSERT_EQ(set.status, 0) << set.output;
    }
    const auto run = play(dir, "wait 0.3\nbackground 1\nquit\n", fmt::format("--seed 5 {}", c.options), c.before);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string text = reminderText(c.language);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(count(run.output, "reminder in 4500 s: " + text), 1u) << run.output;
  }
}

// A display of its own, without a window manager, for one window run.
class BareDisplay {
 public:
  BareDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "640x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    close(fds[1]);
    if (pid_ != 0) {
      char number[16] = {};
      const ssize_t n = read(fds[0], number, sizeof number - 1);
      if (n > 0) display_ = ":" + std::string(number, static_cast<std::size_t>(n - (number[n - 1] == '\n' ? 1 : 0)));
    }
    close(fds[0]);
  }
  ~BareDisplay() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  BareDisplay(const BareDisplay&) = delete;
  BareDisplay& operator=(const BareDisplay&) = delete;

  /// DISPLAY's value, empty when no Xvfb could start.
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

TEST(PlayerPresses, AWindowOnADisplayWithoutAWindowManagerStartsUnpaused) {
  BareDisplay x;
  if (x.display().empty()) GTEST_SKIP() << "no Xvfb to open a window on";
  TempDir dir;
  const auto file = dir / "script.txt";
  std::ofstream(file) << "wait 0.5\ntap 270 700\nwait 0.5\nquit\n";
  const auto run = vt::testkit::runProgram(fmt::format("env -u SDL_VIDEODRIVER DISPLAY={} {} --level 1 --seed 5 --script {} --data-dir {}",
                                                       x.display(), voltrane(), file.string(), (dir / "data").string()));
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_NE(count(run.output, "window: 540x960"), 0u) << "a window opened\n" << run.output;
  EXPECT_EQ(count(run.output, "OnApplicationPause"), 0u) << run.output;
  EXPECT_EQ(count(run.output, "reminder in"), 0u) << run.output;
  EXPECT_EQ(count(run.output, "num:"), 1u) << "the game played on\n" << run.output;
}

// The log without its times, without what only a window says (its size, frames, sound), and
// without the video service's loads: they come two seconds in, close to a press, and a window's
// frames, of real length, can land the press a frame either side of them.
std::string playedLines(const std::string& log) {
  std::istringstream in(log);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    const auto space = line.find(' ');
    if (space == std::string::npos || line.find_first_not_of("0123456789.") != space) continue;
    const std::string what = line.substr(space + 1);
    if (what.starts_with("window:") || what.starts_with("[warn] No audio") || what.starts_with("Sounds:") ||
        what.starts_with("Audio:") || what.starts_with("HandleRewardedAdLoaded")) {
      continue;
    }
    out += what + '\n';
  }
  return out;
}

TEST(PlayerPresses, AWindowAndAHeadlessRunOfOneScriptLogTheSame) {
  BareDisplay x;
  if (x.display().empty()) GTEST_SKIP() << "no Xvfb to open a window on";
  // Level 1 has no defenders: every ball scores, whenever in its frame the press lands.
  const std::string script = "wait 0.3\nclick on_get_reward\nwait 1\nclick GameStart\nwait 0.5\ntap 270 700\nwait 0.7\n"
                             "tap 270 700 0.15\nwait 1\nquit\n";
  TempDir headlessDir, windowDir;
  const auto headless = play(headlessDir, script, "--seed 5");
  ASSERT_EQ(headless.status, 0) << headless.output;
  const auto file = windowDir / "script.txt";
  std::ofstream(file) << script;
  const auto window = vt::testkit::runProgram(fmt::format("env -u SDL_VIDEODRIVER DISPLAY={} {} --seed 5 --script {} --data-dir {}",
                                                          x.display(), voltrane(), file.string(), (windowDir / "data").string()));
  ASSERT_EQ(window.status, 0) << window.output;
  EXPECT_EQ(count(headless.output, "num:"), 2u) << headless.output;
  EXPECT_EQ(playedLines(window.output), playedLines(headless.output));
}

}  // namespace
