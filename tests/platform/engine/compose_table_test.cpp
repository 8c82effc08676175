/*
 * Checks that XCOMPOSEFILE names /dev/null while a ComposeTableSkipped lives and has its earlier
 * state back afterwards, whether it was set or unset.
 */
#include "platform/engine/compose_table.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vt {
namespace {

// Unset is nullopt, not an empty string. The value is copied because a later setenv may invalidate
// getenv's pointer.
std::optional<std::string> composeFile() {
  const char* value = std::getenv("XCOMPOSEFILE");
  return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(ComposeTableSkipped, EmptyWhileItLivesAndTheUsersAfterwards) {
  const std::optional<std::string> before = composeFile();
  for (const char* users : {static_cast<const char*>(nullptr), "/home/player/.XCompose"}) {
    if (users) setenv("XCOMPOSEFILE", users, 1);
    else unsetenv("XCOMPOSEFILE");
    {
      ComposeTableSkipped skipped;
      EXPECT_EQ(composeFile(), std::optional<std::string>("/dev/null"));
    }
    EXPECT_EQ(composeFile(), users ? std::optional<std::string>(users) : std::nullopt);
  }
  // The environment belongs to the whole process, so later tests would see a leftover value.
  if (before) setenv("XCOMPOSEFILE", before->c_str(), 1);
  else unsetenv("XCOMPOSEFILE");
}

}  // namespace
}  // namespace vt
