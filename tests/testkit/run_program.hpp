#pragma once
// Runs a command line through the shell, as a player would type it, and keeps what it printed.
#include <string>

namespace vt::testkit {

/// What a finished program gave.
struct ProgramRun {
  /// The exit code; -1 when it did not exit on its own.
  int status = -1;
  /// Everything it wrote to stdout and stderr, in order.
  std::string output;
};

/// Runs `commandLine` (stderr joined to stdout) and waits for it.
ProgramRun runProgram(const std::string& commandLine);

}  // namespace vt::testkit
