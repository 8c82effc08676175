/*
 * Checks how the data directory is chosen from two environment values. A table drives the pure
 * function that takes both values as arguments, and a second test sets the real variables to show
 * that the default reads them.
 */
#include "platform/store/data_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vt {
namespace {

TEST(DataDir, PicksXdgThenHomeThenLocalFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An empty or relative first value counts as unset, so "relative/data" with "/home/u" gives the
  // path below /home/u.
  const Case cases[] = {
      {"/xdg/data", "/home/u", "/xdg/data/voltrane"},
      {nullptr, "/home/u", "/home/u/.local/share/voltrane"},
      {"", "/home/u", "/home/u/.local/share/voltrane"},
      {"relative/data", "/home/u", "/home/u/.local/share/voltrane"},
      {"relative/data", nullptr, "./voltrane-data"},
      {nullptr, nullptr, "./voltrane-data"},
      {"", "", "./voltrane-data"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dataDirFrom(c.xdg, c.home), std::filesystem::path(c.expected))
        << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
  }
}

TEST(DataDir, DefaultReadsTheEnvironment) {
  // The value is copied into a string because the pointer from getenv may go stale at the next
  // setenv.
  const auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto restore = [](const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  };
  const auto xdg = saved("XDG_DATA_HOME");
  const auto home = saved("HOME");

  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  setenv("HOME", "/tmp/home-test", 1);
  // These checks do not stop the test on failure, so the variables are still restored below.
  EXPECT_EQ(defaultDataDir(), std::filesystem::path("/tmp/xdg-test/voltrane"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(defaultDataDir(), std::filesystem::path("/tmp/home-test/.local/share/voltrane"));

  restore("XDG_DATA_HOME", xdg);
  restore("HOME", home);
}

}  // namespace
}  // namespace vt
