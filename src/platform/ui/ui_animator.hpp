#pragma once
// Plays one UI clip at a time and calls the operations its events name.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ui_clip.hpp"

namespace vt::ui {

class UiAnimator {
 public:
  /// Adds a clip (replacing one of the same name).
  void addClip(UiClip clip);
  /// Registers the operation that events called `name` run.
  void setOperation(std::string name, std::function<void()> operation);

  /// Starts `clip` from its beginning, stopping any other; false (and a log line) if unknown.
  bool play(std::string_view clip);
  /// Stops where it is; no further events fire.
  void stop();
  /// True while a clip plays.
  bool isPlaying() const { return playing_ != nullptr; }
  /// True while the clip called `clip` plays.
  bool isPlaying(std::string_view clip) const;
  /// Seconds since the playing clip started (0 when stopped).
  float time() const { return time_; }

  /// Moves the playing clip on by the delta of its clock; fires each event once as it passes.
  void update(double gameDelta, double realDelta);

 private:
  void fire(const std::string& operation);

  std::vector<UiClip> clips_;
  std::map<std::string, std::function<void()>, std::less<>> operations_;
  std::set<std::string, std::less<>> warned_;
  const UiClip* playing_ = nullptr;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
  unsigned generation_ = 0;
};

}  // namespace vt::ui
