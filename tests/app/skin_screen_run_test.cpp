// The skin screen played through the program as a player would: the list jumps to a skin far down
// the catalogue, which is bought with coins and chosen, and the save holds the outcome.
#include "testkit/game_binary.hpp"
#include "testkit/run_program.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

vt::testkit::ProgramRun runVoltrane(const std::string& arguments) {
  return vt::testkit::runProgram(vt::testkit::voltraneCommand(arguments));
}

TEST(SkinScreenRun, TheListJumpsToAFarSkinWhichIsBoughtAndChosen) {
  vt::testkit::TempDir dir;
  const std::string data = " --data-dir " + (dir / "data").string();
  ASSERT_EQ(runVoltrane("prefs set Coins 5000" + data).status, 0);
  {
    std::ofstream script(dir / "script.txt");
    // The first launch's daily reward (50 coins) first, then the skin screen.
    script << "wait 1\nclick on_get_reward\nwait 1\nclick OpenSkinUI\nwait 0.5\n"
              "click ShowSkinList\nwait 0.2\nclick Lava.JumpTo\nwait 0.2\n"
              "click UnlockCoins\nwait 0.2\nclick UseButton\nwait 0.2\n"
              "click ShowSkinList\nwait 0.2\nclick HideSkinList\nwait 0.2\nquit\n";
  }
  const vt::testkit::ProgramRun run = runVoltrane("--headless --seed 24 --script " + (dir / "script.txt").string() + data);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("[warn] click:"), std::string::npos) << "every press found its button\n" << run.output;

  // Lava, the twelfth skin, costs 3450 coins.
  const std::pair<const char*, const char*> saved[] = {
      {"Lava_Level", "int\t1\n"}, {"SkinTheme", "int\t11\n"}, {"Coins", "int\t1600\n"}, {"Classic_Level", "int\t1\n"}};
  for (const auto& [key, value] : saved) {
    const vt::testkit::ProgramRun get = runVoltrane(std::string("prefs get ") + key + data);
    EXPECT_EQ(get.output, value) << key;
  }
  std::ifstream events(dir / "data" / "analytics.jsonl");
  const std::string all((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find(R"({"event": "Uplock", "param": "11", "value": 1})"), std::string::npos) << all;
}

}  // namespace
