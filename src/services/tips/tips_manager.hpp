#pragma once
// Toasts: short messages shown one at a time in a box that slides in, stays, and slides out.
// Requests made while a toast is up wait in a first-in, first-out queue; one that has waited more
// than two seconds is dropped rather than shown late.
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <utility>

#include "core/registered.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"

namespace vt {

/// One toast request.
struct ATip {
  /// The text to show.
  std::string msg;
  /// Seconds the toast stays before it slides out.
  float duration = 2;
  /// Game clock when it was asked for.
  float requestTime = 0;
};

class TipsManager : public Registered<TipsManager> {
 public:
  /// The one toast box, registered when it is created.
  static inline TipsManager* instance = nullptr;

  /// A request older than this when its turn comes is dropped.
  static constexpr float kMaxWaitSeconds = 2;
  /// Time from Hide() to CompleteHiding(): the slide-out has to fit in it.
  static constexpr float kSlideOutSeconds = 0.75f;
  /// Background width beyond the text's preferred width.
  static constexpr float kBackgroundPadding = 30;

  /// Root of the toast box; active while a toast is up or sliding out.
  ui::WidgetRef TipsUI;
  /// The box's background, resized to the text (the height stays as built).
  ui::WidgetRef backgroundTransform;
  /// The toast's label.
  ui::WidgetRef messageTransform;
  /// A toast is on screen or sliding out.
  bool isShowing = false;
  /// Waiting requests.
  std::queue<ATip> queue;

  /// Seconds of the slide-in animation.
  float slideInSeconds = 0.3f;
  /// Seconds of the slide-out animation (at most kSlideOutSeconds).
  float slideOutSeconds = 0.5f;
  /// How far above its resting place the box starts and ends, in canvas units.
  float slideDistance = 160;
  /// Preferred width of a label's text in canvas units; the app wires it to the UI renderer.
  std::function<float(const ui::Label&)> measureText;
  /// How far down the box must move, in canvas units, so that it covers no window's title when
  /// shown where it is; the screens wire it. Unset: it stays where it was built.
  std::function<float(const ui::Widget& box)> clearOfTitles;

  TipsManager() : Registered(instance, this) {}
  /// The launch hands in both measures: nothing is set on the manager once it is in the scene.
  TipsManager(std::function<float(const ui::Label&)> measure, std::function<float(const ui::Widget& box)> clear)
      : Registered(instance, this), measureText(std::move(measure)), clearOfTitles(std::move(clear)) {}
  /// A toast at rest moves down out of the way of a window that opened under it.
  void update() override;

  /// Queues `msg` for `duration` seconds, then shows the oldest fresh request if the box is free.
  void ShowMessage(std::string msg, float duration);
  /// Shows the oldest request that has not waited too long, if nothing is showing.
  void ShowOldestToast();
  /// Puts one toast on screen.
  void Show(const ATip& aToast);
  /// Sets the text and fits the background's width to it.
  void SetMessage(const std::string& msg);
  /// Starts the slide-out.
  void Hide();
  /// Ends the slide-out and moves on to the next request.
  void CompleteHiding();

  /// The animation's "show" parameter: true slides in, false slides out.
  bool showParameter() const { return show_; }

 private:
  float now() const;
  float textWidth(const ui::Label& label) const;
  void setShowParameter(bool show);

  bool show_ = false;
  bool restKnown_ = false;
  float restY_ = 0;
  // Where the toast on screen rests: below the titles it would cover.
  float shownY_ = 0;
  // The scheduled hide and complete steps, and the box's slide tweens, each under their own owner.
  std::shared_ptr<int> tweens_ = std::make_shared<int>(0);
  std::shared_ptr<int> slides_ = std::make_shared<int>(0);
};

/// Queues a toast through the scene's tips manager; nothing while there is none.
void ShowTip(std::string msg, float duration);

}  // namespace vt
