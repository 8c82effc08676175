// The script commands that see and drive the UI, in a headless run of the program's own code.
#include "app/headless_command.hpp"
#include "platform/base/log.hpp"
#include "testkit/temp_dir.hpp"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace vt::app {
namespace {

// One widget of a `ui` dump: its raw JSON line, kept for substring checks, and the rect read out
// of it.
struct DumpLine {
  std::string text;
  float x = 0, y = 0, w = 0, h = 0;
};

/// The lines of a `ui` file by widget name, with their rects; a layer's line as "layer NAME".
std::map<std::string, DumpLine> readDump(const std::filesystem::path& file) {
  std::map<std::string, DumpLine> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    EXPECT_EQ(line.front(), '{');
    EXPECT_EQ(line.back(), '}');
    if (line.starts_with("{\"layer\":\"")) {
      out["layer " + line.substr(10, line.find('"', 10) - 10)] = DumpLine{.text = line};
      continue;
    }
    const auto name = line.find("{\"name\":\"");
    const auto end = line.find('"', 9);
    EXPECT_EQ(name, 0u) << line;
    DumpLine d{.text = line};
    const auto rect = line.find("\"rect\":[");
    EXPECT_NE(rect, std::string::npos) << line;
    EXPECT_EQ(std::sscanf(line.c_str() + rect, "\"rect\":[%f,%f,%f,%f]", &d.x, &d.y, &d.w, &d.h), 4) << line;
    out[line.substr(9, end - 9)] = d;
  }
  return out;
}

/// Runs `script` headless in the program's own way, with its data in `dir`; the run's exit code.
int runScript(const testkit::TempDir& dir, const std::string& text) {
  const auto script = dir / "script.txt";
  // The temporary stream closes at the end of this statement, so the script is on disk before
  // runGame reads it.
  std::ofstream(script) << text;
  RunOptions options;
  options.headless = true;
  options.script = script.string();
  options.dataDir = dir / "data";
  options.assetDir = VT_ASSET_DIR;
  log::setStdoutEnabled(false);
  const int code = runGame(options);
  log::setStdoutEnabled(true);
  return code;
}

TEST(ScriptCommands, KeysReachTheScreensThroughTheProgramsOwnRoute) {
  testkit::TempDir dir;
  // The first dump is taken before any key and the second after Tab. The escape key and the pad
  // press are checked only through the exit code.
  ASSERT_EQ(runScript(dir, "wait 0.2\nui " + (dir / "before.jsonl").string() + "\nkey tab\nwait 0.1\nui " +
                               (dir / "ring.jsonl").string() + "\nkey escape\npad dpleft\nquit\n"),
            0);
  EXPECT_FALSE(readDump(dir / "before.jsonl").count("FocusRing")) << "no ring before a key";
  EXPECT_TRUE(readDump(dir / "ring.jsonl").count("FocusRing")) << "Tab showed the ring";
}

TEST(ScriptCommands, UiResizeAndClickSeeAndDriveTheScreens) {
  testkit::TempDir dir;
  log::Capture capture;
  // A first launch shows the daily reward over the main screen: it is collected first.
  ASSERT_EQ(runScript(dir, "wait 0.2\nui " + (dir / "first.jsonl").string() + "\nclick on_get_reward\nwait 1\nui " +
                               (dir / "main.jsonl").string() + "\nclick Nowhere\nresize 960 540\n" +
                               "screenshot " + (dir / "wide.png").string() + "\nui " + (dir / "wide.jsonl").string() +
                               "\nclick GameStart\nwait 0.5\nui " + (dir / "hud.jsonl").string() + "\nquit\n"),
            0);

  auto first = readDump(dir / "first.jsonl");
  ASSERT_TRUE(first.count("GameStart"));
  EXPECT_NE(first["GameStart"].text.find(R"("pressable":false,"click":"GameStart","covered":true)"), std::string::npos)
      << first["GameStart"].text;
  ASSERT_TRUE(first.count("layer PanelDailyReward")) << "the panel over it takes taps";
  EXPECT_NE(first["layer PanelDailyReward"].text.find("\"PanelDailyRewardBackdrop\""), std::string::npos);

  auto main = readDump(dir / "main.jsonl");
  ASSERT_TRUE(main.count("GameStart")) << capture.lines().size();
  EXPECT_NE(main["GameStart"].text.find(R"("kind":"button")"), std::string::npos);
  EXPECT_NE(main["GameStart"].text.find(R"("pressable":true,"click":"GameStart","covered":false,"takes_input":true})"),
            std::string::npos)
      << main["GameStart"].text;
  EXPECT_NE(main["GameStartText"].text.find(R"("kind":"label")"), std::string::npos);
  EXPECT_NE(main["GameStartText"].text.find(R"("text":"Play")"), std::string::npos);
  EXPECT_FALSE(main.count("GameUI")) << "the hidden HUD is not listed";
  EXPECT_NEAR(main["MainUI"].w, 540, 0.01f);
  EXPECT_NEAR(main["MainUI"].h, 960, 0.01f);

  EXPECT_EQ(capture.count("Nowhere"), 1u) << "a refused click is logged once";
  EXPECT_TRUE(capture.contains("click: no visible button \"Nowhere\"; shown: GameStart"));

  auto wide = readDump(dir / "wide.jsonl");
  EXPECT_NEAR(wide["MainUI"].w, 960, 0.01f);
  EXPECT_NEAR(wide["MainUI"].h, 540, 0.01f);
  EXPECT_GT(wide["GameStart"].y, wide["Title"].y + wide["Title"].h) << "the start button stays under the title";
  EXPECT_LE(wide["GameStart"].y + wide["GameStart"].h, 540);
  SDL_Surface* image = IMG_Load((dir / "wide.png").c_str());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 960);
  EXPECT_EQ(image->h, 540);
  SDL_FreeSurface(image);

  auto hud = readDump(dir / "hud.jsonl");
  EXPECT_TRUE(hud.count("GameUI"));
  EXPECT_FALSE(hud.count("MainUI"));
}

}  // namespace
}  // namespace vt::app
