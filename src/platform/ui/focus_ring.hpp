#pragma once
// A focus ring for playing without a pointer: it marks one button that Enter (or a pad's A)
// presses, and keys move it. It knows no screens or windows: the buttons it moves between are
// the ones a tap could press right now (shown, interactable, and not covered at their centre by
// anything that stops taps), so a window's backdrop keeps it on that window, and a window added
// later needs nothing of its own.
//
//   hidden  (launch; a pointer was used)            --show / a move-->  on the default button
//   shown   a move goes Tab-wise (reading order, wrapping) or to the nearest button that way
//   shown   its button covered (a window opened over it): to the window's default; the covered
//           button is remembered and gets the ring back once it is uncovered
//   shown   its button gone: back to a remembered one, else the default of what is up now
//
// The default is the largest button (a screen's main action), the first in reading order on a tie.
// The ring is a widget of the canvas, made at its first show and drawn over everything else, so
// a run that never shows it has nothing more to lay out or draw.
#include <optional>
#include <vector>

#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/geometry.hpp"

namespace vt::ui {

/// How the ring looks: a bright band between two dark edges, so it shows on light and dark faces.
struct FocusRingLook {
  /// The band's colour.
  Color color{1.f, 0.85f, 0.2f, 1.f};
  /// The band's width, in reference units.
  float width = 8;
  /// The colour of the thin edges on each side of the band.
  Color edge{0.05f, 0.11f, 0.25f, 1.f};
  /// Each edge's width, in reference units (0: no edges).
  float edgeWidth = 3;
  /// Space between the button's outline and the ring, in reference units.
  float gap = 10;
};

/// Ways to move the ring.
enum class FocusMove { Next, Previous, Up, Down, Left, Right };

/// The buttons a tap could press now, in reading order (rows top to bottom, then left to right).
/// Lays the canvas out first.
std::vector<Button*> focusableButtons(Canvas& canvas);

class FocusRing {
 public:
  /// Name of the ring's widget under the canvas root.
  static constexpr const char* kWidgetName = "FocusRing";

  /// A ring over `canvas`, which must outlive it.
  explicit FocusRing(Canvas& canvas, FocusRingLook look = {});
  ~FocusRing();
  FocusRing(const FocusRing&) = delete;
  FocusRing& operator=(const FocusRing&) = delete;

  /// True while the ring marks a button.
  bool shown() const { return focused() != nullptr; }
  /// The marked button, or nullptr.
  Button* focused() const;

  /// Shows the ring on the default button when it is hidden; true when it marks one.
  bool show();
  /// Shows the ring, or moves it when already shown; false when there is no button to mark.
  bool move(FocusMove move);
  /// Presses the marked button; false when the ring is hidden or the button refused.
  bool press();
  /// Takes the ring away (a pointer was used) and forgets the remembered buttons.
  void hide();

  /// Keeps the ring on a button a tap could press, after what the frame changed; then lays
  /// its widget over the button. `keepShown` false hides the ring instead when its button went
  /// away. Does nothing (not even a layout) while the ring is hidden.
  void update(bool keepShown = true);

 private:
  void focus(Button* button);
  /// True when a tap at the centre of `button` would press it (canvas laid out).
  bool reachable(const Button& button) const;
  void placeWidget();
  Widget& widget();

  Canvas& canvas_;
  FocusRingLook look_;
  WidgetRef focused_;
  /// Buttons the ring left because something covered them, the latest last, at most kRemembered.
  std::vector<WidgetRef> covered_;
  static constexpr std::size_t kRemembered = 8;
  /// The ring: its dark edges, and the band inside them.
  WidgetRef widget_, band_;
};

}  // namespace vt::ui
