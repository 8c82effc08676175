/*
 * Keeps one process-wide log state and sends entries to the innermost live Capture and to stdout.
 * An entry must pass the level test, then goes to the capture, then to stdout if that is on, so
 * tests can collect lines with stdout off.
 */
#include "platform/base/log.hpp"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace vt::log {
namespace {

// Entries may come from two threads at once (a window's launch builds the game on a worker), so
// everything here is behind the mutex.
struct LogState {
  std::mutex mutex;
  std::function<double()> timeSource;
  Level minimum = Level::Info;
  bool stdoutEnabled = true;
  Capture* capture = nullptr;
  std::shared_ptr<spdlog::logger> out;

  // The _st sink does no locking and relies on the mutex above. The pattern is bare because
  // write() adds the time and tag itself, and flushing from trace up puts entries out at once.
  LogState() {
    out = std::make_shared<spdlog::logger>("voltrane", std::make_shared<spdlog::sinks::stdout_sink_st>());
    out->set_pattern("%v");
    out->set_level(spdlog::level::trace);
    out->flush_on(spdlog::level::trace);
  }
};

LogState& state() {
  static LogState s;
  return s;
}

std::string_view levelTag(Level level) {
  switch (level) {
    case Level::Debug: return "[debug] ";
    case Level::Info: return "";
    case Level::Warn: return "[warn] ";
    case Level::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void setTimeSource(std::function<double()> source) {
  LogState& s = state();
  const std::lock_guard lock(s.mutex);
  s.timeSource = std::move(source);
}
void setMinimumLevel(Level level) {
  LogState& s = state();
  const std::lock_guard lock(s.mutex);
  s.minimum = level;
}
void setStdoutEnabled(bool enabled) {
  LogState& s = state();
  const std::lock_guard lock(s.mutex);
  s.stdoutEnabled = enabled;
}

bool wanted(Level level) {
  LogState& s = state();
  const std::lock_guard lock(s.mutex);
  return level >= s.minimum && (s.capture != nullptr || s.stdoutEnabled);
}

// Repeats the tests of wanted(), whose lock is gone by now, so settings may have changed in
// between.
void write(Level level, std::string_view message) {
  LogState& s = state();
  const std::lock_guard lock(s.mutex);
  if (level < s.minimum) return;
  if (s.capture) s.capture->lines_.emplace_back(message);
  if (!s.stdoutEnabled) return;
  // Called with the mutex held, so a time source must not log itself. A warning at 1.5 s starts
  // "1.500 [warn] ".
  const double t = s.timeSource ? s.timeSource() : 0.0;
  s.out->info("{:.3f} {}{}", t, levelTag(level), message);
}

Capture::Capture() {
  LogState& s = state();
  const std::lock_guard lock(s.mutex);
  // Captures nest: the inner one takes the entries until it ends, so they must end in reverse
  // order.
  previous_ = s.capture;
  s.capture = this;
}
Capture::~Capture() {
  LogState& s = state();
  const std::lock_guard lock(s.mutex);
  s.capture = previous_;
}

bool Capture::contains(std::string_view fragment) const { return count(fragment) > 0; }

std::size_t Capture::count(std::string_view fragment) const {
  std::size_t n = 0;
  for (const auto& line : lines_) {
    if (line.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace vt::log
