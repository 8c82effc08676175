// The window's renderer as the built program chooses it and says why (SDL's dummy video driver,
// so no display is needed; there the software renderer is the one that opens).
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct RunResult {
  int status = -1;
  std::string out;
};

RunResult runWindowed(const std::string& environment, const std::string& arguments) {
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + environment + " " +
                              std::string(VT_BINARY_DIR) + "/src/voltrane " + arguments + " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.out.append(buffer.data(), n);
  result.status = pclose(pipe);
  return result;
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
    const RunResult r = runWindowed(env, std::string(c.option) + " --seed 3 --script " + (dir / "script.txt").string() +
                                             " --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.status, 0) << c.option << c.environment << "\n" << r.out;
    EXPECT_NE(r.out.find(c.logged), std::string::npos) << c.option << c.environment << "\n" << r.out;
  }
}

TEST(WindowRenderer, AnUnknownRendererStopsBeforeTheWindowOpens) {
  vt::testkit::TempDir dir;
  const RunResult r = runWindowed("", "--renderer vulkan --data-dir " + (dir / "data").string());
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find("--renderer"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("window: "), std::string::npos) << r.out;
}

}  // namespace
