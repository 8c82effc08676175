/*
 * Starts a shell command on a pipe, drains its output to the end, then collects its exit status.
 */
#include "testkit/run_program.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace vt::testkit {

ProgramRun runProgram(const std::string& commandLine) {
  ProgramRun run;
  FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
  // The result still holds status -1 and no output here.
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace vt::testkit
