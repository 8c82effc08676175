// The player's desktop settings: defaults without a file, reduced_effects read from it, and a
// malformed value refused with the file, line and key named.
#include "platform/engine/config_reader.hpp"
#include "platform/engine/desktop_config.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace vt {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// the path is returned. Opening it empties the file, so calls with the same directory replace the
// earlier text.
fs::path writeConfig(const fs::path& dir, const std::string& text) {
  const fs::path file = dir / "config.toml";
  std::ofstream(file) << text;
  return file;
}

TEST(DesktopConfigTest, ReadsReducedEffectsAndKeepsTheDefaultsOtherwise) {
  testkit::TempDir dir;
  struct Case {
    const char* text;  // nullptr: no file at all
    bool reduced;
  };
  // An empty file, a key set to false and an unknown key beside it all load without an error.
  for (const Case c : {Case{nullptr, false}, Case{"", false}, Case{"reduced_effects = true\n", true},
                       Case{"reduced_effects = false\nsomething_else = 3\n", false}}) {
    // The case without a file uses a directory that does not exist, since the other cases write
    // config.toml into the temporary one.
    const fs::path file = c.text ? writeConfig(dir.path(), c.text) : dir.path() / "missing" / "config.toml";
    EXPECT_EQ(LoadDesktopConfig(file).reducedEffects, c.reduced) << (c.text ? c.text : "no file");
  }
}

TEST(DesktopConfigTest, AMalformedValueStopsWithTheFileLineAndKey) {
  testkit::TempDir dir;
  const fs::path file = writeConfig(dir.path(), "# calm\nreduced_effects = \"yes\"\n");
  try {
    LoadDesktopConfig(file);
    FAIL() << "a string is not a switch";
  } catch (const ConfigError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("config.toml"), std::string::npos) << message;
    EXPECT_NE(message.find(":2"), std::string::npos) << message;
    EXPECT_NE(message.find("reduced_effects"), std::string::npos) << message;
  }
}

TEST(DesktopConfigTest, TheFileLivesUnderTheConfigHome) {
  const char* before = std::getenv("XDG_CONFIG_HOME");
  // The value is copied before setenv, which may invalidate the pointer from getenv. Afterwards
  // the pointer tells only whether the variable was set, which decides between restoring and
  // unsetting it.
  const std::string saved = before ? before : "";
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(desktopConfigFile(), fs::path("/tmp/cfg/voltrane/config.toml"));
  if (before) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace vt
