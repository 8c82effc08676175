#pragma once
// The engine log: one entry a line, prefixed with the game time in seconds.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vt::log {

enum class Level { Debug, Info, Warn, Error };

/// Where the time prefix comes from; the engine installs its game clock here.
void setTimeSource(std::function<double()> source);

/// Entries below this level are dropped (default Info).
void setMinimumLevel(Level level);

/// Turns the stdout sink on or off (on by default; tests usually turn it off).
void setStdoutEnabled(bool enabled);

void write(Level level, std::string_view message);

/// False when an entry of this level would go nowhere; the helpers below then format nothing.
bool wanted(Level level);

template <typename... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  if (!wanted(Level::Debug)) return;
  write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  if (!wanted(Level::Info)) return;
  write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
  if (!wanted(Level::Warn)) return;
  write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  if (!wanted(Level::Error)) return;
  write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the messages written while it lives (without the time prefix), for tests.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view fragment) const;
  std::size_t count(std::string_view fragment) const;
  void clear() { lines_.clear(); }

 private:
  friend void write(Level, std::string_view);
  std::vector<std::string> lines_;
  Capture* previous_;
};

}  // namespace vt::log
