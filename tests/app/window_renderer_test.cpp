// The window's renderer as the built program chooses it and says why (SDL's dummy video driver,
// so no display is needed; there the software renderer is the one that opens).
#include "testkit/game_binary.hpp"
#include "testkit/run_program.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

vt::testkit::ProgramRun runWindowed(const std::string& environment, const std::string& arguments) {
  return vt::testkit::runProgram("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + environment + " " +
                                 vt::testkit::voltraneCommand(arguments));
}

TEST(WindowRenderer, TheLogSaysWhichRendererAndWhy) {
  vt::testkit::TempDir dir;
  std::ofstream(dir / "script.txt") << "wait 0.2\nquit\n";
  struct Case {
    const char* environment;
    const char* option;
    const char* logged;
  };
  const Case cases[] = {
      {"", "--renderer software", "window: renderer software: asked for"},
      {"SDL_RENDER_DRIVER=software", "", "window: renderer software: SDL_RENDER_DRIVER asks for it"},
      // The game's own choice: no GL draws on the dummy display, so software, with its reason.
      {"", "", "window: renderer software: "},
  };
  for (const Case& c : cases) {
    const std::string env = std::string("XDG_CONFIG_HOME=") + (dir / "config").string() + " " + c.environment;
    const vt::testkit::ProgramRun r = runWindowed(env, std::string(c.option) + " --seed 3 --script " + (dir / "script.txt").string() +
                                             " --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.status, 0) << c.option << c.environment << "\n" << r.output;
    EXPECT_NE(r.output.find(c.logged), std::string::npos) << c.option << c.environment << "\n" << r.output;
  }
}

TEST(WindowRenderer, AnUnknownRendererStopsBeforeTheWindowOpens) {
  vt::testkit::TempDir dir;
  const vt::testkit::ProgramRun r = runWindowed("", "--renderer vulkan --data-dir " + (dir / "data").string());
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("--renderer"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("window: "), std::string::npos) << r.output;
}

}  // namespace
