/*
 * Forks a child that gives up root, runs the check and sends any problem text through a pipe,
 * which the parent drains before it reaps the child.
 */
#include "testkit/unprivileged.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace vt::testkit {

std::string runUnprivileged(const std::function<std::string()>& check) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "cannot make a pipe";
  const pid_t child = fork();
  if (child < 0) return "cannot fork";
  if (child == 0) {
    close(pipeEnds[0]);
    constexpr uid_t kNobody = 65534;
    std::string problem;
    // The group changes first, since after setuid the process has no right to change it.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) problem = "cannot drop to nobody";
    if (problem.empty()) problem = check();
    if (!problem.empty()) {
      [[maybe_unused]] const auto written = write(pipeEnds[1], problem.data(), problem.size());
    }
    close(pipeEnds[1]);
    // Skips the exit handlers and stdio buffers inherited from the parent.
    std::_Exit(problem.empty() ? 0 : 1);
  }
  // While the parent held this end open, its read would never reach end of file.
  close(pipeEnds[1]);
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the check died";
  if (WEXITSTATUS(status) != 0 && said.empty()) return "the check failed without a word";
  return said;
}

}  // namespace vt::testkit
