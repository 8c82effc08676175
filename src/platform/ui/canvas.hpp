#pragma once
// The canvas: root of a widget tree laid out in reference units and mapped to window pixels.
//
// The reference resolution is scaled to the window by width (match 0), by height (match 1) or
// a blend between them; the canvas then spans the whole window in reference units, so stretched
// widgets follow the window's shape while fixed sizes keep their proportions.
#include <glm/vec2.hpp>

#include <string_view>

#include "platform/ui/button.hpp"
#include "platform/ui/widget.hpp"

namespace vt::ui {

struct CanvasDef {
  /// The resolution the UI is designed for.
  glm::vec2 referenceResolution{1080, 1920};
  /// 0 fits the reference width to the window, 1 the reference height.
  float match = 0;
  /// Window size in pixels.
  glm::ivec2 screenSize{1080, 1920};
};

class Canvas {
 public:
  explicit Canvas(CanvasDef def = {});

  /// The root group; it always spans the whole canvas.
  Group& root() { return root_; }
  const Group& root() const { return root_; }
  /// The first widget called `name` under the root, or nullptr.
  Widget* find(std::string_view name) { return root_.find(name); }
  template <typename T>
  T* findAs(std::string_view name) {
    return root_.findAs<T>(name);
  }

  glm::vec2 referenceResolution() const { return reference_; }
  /// The width-or-height match, 0..1.
  float match() const { return match_; }
  /// Sets the match, clamped to 0..1.
  void setMatch(float match);
  /// Window size in pixels.
  glm::ivec2 screenSize() const { return screen_; }
  void setScreenSize(glm::ivec2 pixels);

  /// Window pixels per reference unit.
  float scaleFactor() const;
  /// The window's size in reference units.
  glm::vec2 size() const;
  /// A window pixel position in reference units.
  glm::vec2 toCanvas(glm::vec2 pixel) const { return pixel / scaleFactor(); }
  /// A rect in reference units in window pixels.
  Rect toPixels(const Rect& r) const;

  /// Lays out the whole active tree; call after changing widgets and before drawing.
  void update();

  /// The top-most active widget under `pixel` that stops taps, or nullptr. Lays the tree out
  /// first unless `layOut` is false (many probes after one update()).
  Widget* widgetAt(glm::vec2 pixel, bool layOut = true);
  /// The interactable button that a tap at `pixel` would press, or nullptr (nothing there, or
  /// something in front of the button stops the tap); `layOut` as above.
  Button* buttonAt(glm::vec2 pixel, bool layOut = true);

  /// A pointer goes down; true if the UI took it (the match should then ignore it).
  bool pointerDown(glm::vec2 pixel);
  /// The pointer comes up; clicks the button it went down on if still over it. True if taken.
  bool pointerUp(glm::vec2 pixel);
  /// Down and up at the same place; true if the UI took it.
  bool tap(glm::vec2 pixel);

  /// Clicks the shown button that `name` finds (see shown_widgets.hpp: its name, or
  /// "Class.Operation" among several of one name). A name that finds no button, more than one,
  /// or one that is not interactable clicks nothing: false and one log line naming what is shown.
  bool click(std::string_view name);

 private:
  Group root_;
  glm::vec2 reference_;
  float match_;
  glm::ivec2 screen_;
  WidgetRef pressed_;
};

}  // namespace vt::ui
