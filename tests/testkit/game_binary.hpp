#pragma once
// The built game's command line, for tests that run it as a player would.
#include <string>

namespace vt::testkit {

/// `arguments` after the path of the game this build made (VT_BINARY_DIR comes from the test suite).
inline std::string voltraneCommand(const std::string& arguments) {
  return std::string(VT_BINARY_DIR) + "/src/voltrane " + arguments;
}

}  // namespace vt::testkit
