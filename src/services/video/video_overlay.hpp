#pragma once
// The desktop's rewarded video: a full-window showcase of the game's skins over everything, with
// a countdown and a close control. Watched to the end it reports a reward; closed early, not.
#include "core/registered.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"

#include <functional>

namespace vt {

class UiSheet;

class VideoOverlay : public Registered<VideoOverlay> {
 public:
  /// The live overlay, or null while the scene has none.
  static inline VideoOverlay* Instance = nullptr;

  /// The root over the whole window, and what plays on it.
  ui::WidgetRef root;
  ui::Ref<ui::Image> showcase;
  ui::Ref<ui::Label> caption;
  ui::Ref<ui::Label> countdown;
  /// Seconds each skin is shown for.
  float secondsPerSkin = 0.8f;

  VideoOverlay() : Registered(Instance, this) {}
  void update() override;

  /// Plays a video of `seconds`; `done(true)` once it ran to its end, `done(false)` if closed.
  void Play(double seconds, std::function<void(bool watched)> done);
  /// The close control: ends the video early.
  void CloseVideo();
  /// True while a video plays.
  bool IsPlaying() const { return static_cast<bool>(done_); }

 private:
  void finish(bool watched);
  void showFrame();

  double remaining_ = 0;
  double played_ = 0;
  std::function<void(bool)> done_;
};

/// The overlay under `root`, hidden; it lies over every widget built before it.
void BuildVideoOverlay(ui::Widget& root, const UiSheet& sheet, VideoOverlay& overlay);

}  // namespace vt
