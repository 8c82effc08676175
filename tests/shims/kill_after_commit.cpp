// Preloaded into the built game by the crash tests: kills the process (SIGKILL, no clean-up of
// any kind) right after its k-th committed save transaction, k from VT_KILL_AFTER_COMMIT. The
// save's own commits are the clock, so a test can stop a run at every point where the file
// changed, and nothing in the game has to know about it.
#include <sqlite3.h>

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

using Step = int (*)(sqlite3_stmt*);

Step realStep() {
  static const Step step = reinterpret_cast<Step>(dlsym(RTLD_NEXT, "sqlite3_step"));
  return step;
}

long killAt() {
  static const long at = [] {
    const char* text = std::getenv("VT_KILL_AFTER_COMMIT");
    return text ? std::strtol(text, nullptr, 10) : 0L;
  }();
  return at;
}

long commits = 0;

}  // namespace

extern "C" int sqlite3_step(sqlite3_stmt* statement) {
  const int result = realStep()(statement);
  const char* sql = sqlite3_sql(statement);
  if (result == SQLITE_DONE && sql && std::strncmp(sql, "COMMIT", 6) == 0 && ++commits == killAt()) {
    ::kill(::getpid(), SIGKILL);
  }
  return result;
}
