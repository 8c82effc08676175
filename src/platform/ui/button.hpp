#pragma once
// Buttons and tappable cells.
//
// Input rules, per pointer:
//   press   on a button: it looks pressed (darker, a little smaller) until release.
//   release over the same button: its onClick runs once. Released elsewhere: nothing.
//   click(name) on the canvas presses and releases at once, without a pointer.
#include <functional>

#include "platform/ui/image.hpp"

namespace vt::ui {

struct ButtonDef {
  /// Name (the operation it calls), placement; `widget.color` is the face colour.
  WidgetDef widget{};
  /// Look of the face.
  ImageStyle style{};
  /// Called once per click.
  std::function<void()> onClick{};
  /// Multiplied into the face colour while pressed.
  Color pressedTint{0.82f, 0.82f, 0.82f, 1};
  /// Scale while pressed.
  float pressedScale = 0.95f;
  /// A button that is not interactable ignores taps and clicks.
  bool interactable = true;
};

/// A button or a tappable cell: what taps and clicks press.
inline bool isButton(const Widget& w) { return w.kind() == WidgetKind::Button || w.kind() == WidgetKind::Cell; }

class Button : public Image {
 public:
  explicit Button(ButtonDef def);

  /// Runs the click handler if interactable; false otherwise.
  bool press();
  /// Replaces the click handler.
  void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
  /// Whether taps and clicks reach the handler.
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  /// True while a pointer holds it down.
  bool isPressed() const { return pressed_; }
  /// Set by the canvas while a pointer holds it down.
  void setPressed(bool pressed) { pressed_ = pressed; }
  /// The face tint while pressed.
  Color pressedTint() const { return pressedTint_; }

 protected:
  Button(ButtonDef def, WidgetKind kind);
  glm::vec2 layoutScale() const override;
  /// Runs before onClick; cells pass their index on from here.
  virtual void clicked() {}

 private:
  std::function<void()> onClick_;
  Color pressedTint_;
  float pressedScale_;
  bool interactable_;
  bool pressed_ = false;
};

struct CellDef {
  /// The face, placement and plain click handler.
  ButtonDef button{};
  /// Position of the item in its list.
  int index = 0;
  /// Called with the index on every tap.
  std::function<void(int)> onTap{};
  /// Outline colour while selected.
  Color selectedOutline = Color::hex(0xffd54a);
};

/// A tappable item of a list or carousel, with an index and a selected state.
class Cell : public Button {
 public:
  explicit Cell(CellDef def);

  int index() const { return index_; }
  bool selected() const { return selected_; }
  /// Selecting draws the selection outline.
  void setSelected(bool selected);

 protected:
  void clicked() override;

 private:
  int index_;
  std::function<void(int)> onTap_;
  Color selectedOutline_;
  Color plainOutline_;
  float plainOutlineWidth_;
  bool selected_ = false;
};

}  // namespace vt::ui
