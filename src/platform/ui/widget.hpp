#pragma once
// The widget tree: every UI element is a Widget that owns its children.
#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.hpp"
#include "platform/ui/rect_def.hpp"

namespace vt::ui {

/// What a widget is, for the renderer's dispatch.
enum class WidgetKind { Group, Label, Image, ProgressBar, Button, Cell, Layout, ModelView };

/// The fields every widget is created with.
struct WidgetDef {
  /// Object name; buttons are named after the operation they call.
  std::string name{};
  /// Placement inside the parent.
  RectDef rect{};
  /// Tint (labels: the text colour; images: the fill colour).
  Color color{};
  /// Opacity of this widget and everything under it.
  float alpha = 1;
  /// Scale about the pivot, applied to the widget and its children.
  glm::vec2 scale{1, 1};
  /// Active flag of the widget itself.
  bool active = true;
};

class Widget;

/// A weak reference to a widget that knows when the widget is gone.
class WidgetRef {
 public:
  WidgetRef() = default;
  /// The widget, or nullptr once it has been destroyed.
  Widget* get() const { return alive_.expired() ? nullptr : widget_; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  friend class Widget;
  WidgetRef(Widget* widget, std::weak_ptr<void> alive) : widget_(widget), alive_(std::move(alive)) {}
  Widget* widget_ = nullptr;
  std::weak_ptr<void> alive_;
};

/// Where a parent places its children, filled by the layout pass.
struct LayoutFrame {
  /// Canvas position of the parent's top-left corner.
  glm::vec2 origin{0, 0};
  /// Accumulated scale of the parent.
  glm::vec2 scale{1, 1};
  /// The parent's unscaled size.
  glm::vec2 size{0, 0};
  /// Accumulated opacity of the parent.
  float alpha = 1;
};

class Widget {
 public:
  explicit Widget(WidgetDef def = {}, WidgetKind kind = WidgetKind::Group);
  virtual ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  /// The object name.
  const std::string& name() const { return name_; }
  /// The kind, for drawing.
  WidgetKind kind() const { return kind_; }

  /// The widget's own active flag.
  bool activeSelf() const { return active_; }
  /// Active itself and every ancestor active.
  bool activeInHierarchy() const;
  /// Shows or hides the widget (and so its subtree).
  void setActive(bool active) { active_ = active; }

  /// The parent, or nullptr for a root.
  Widget* parent() const { return parent_; }
  /// The children, in drawing order (later ones lie on top).
  const std::vector<std::unique_ptr<Widget>>& children() const { return children_; }
  /// Creates a child of type T from its definition and returns it.
  template <typename T, typename Def>
  T& add(Def def) {
    auto child = std::make_unique<T>(std::move(def));
    T& ref = *child;
    adopt(std::move(child));
    return ref;
  }
  /// Takes ownership of `child` as the last child.
  Widget& adopt(std::unique_ptr<Widget> child);
  /// Destroys a direct child and its subtree; false if `child` is not one.
  bool destroyChild(Widget& child);
  /// The first descendant (depth first) called `name`, or nullptr.
  Widget* find(std::string_view name);
  /// find() cast to T; nullptr if missing or of another type.
  template <typename T>
  T* findAs(std::string_view name) {
    return dynamic_cast<T*>(find(name));
  }

  /// Placement inside the parent; changes take effect at the next layout pass.
  RectDef& rect() { return rect_; }
  const RectDef& rect() const { return rect_; }
  /// Tint colour.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  /// Own opacity.
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = alpha; }
  /// Own scale about the pivot.
  glm::vec2 scale() const { return scale_; }
  void setScale(glm::vec2 scale) { scale_ = scale; }

  /// Whether taps stop at this widget (images and buttons do, groups and labels do not).
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool target) { raycastTarget_ = target; }

  /// The rect on the canvas after the last layout pass (reference units, scales applied).
  const Rect& worldRect() const { return worldRect_; }
  /// Accumulated scale after the last layout pass.
  glm::vec2 worldScale() const { return worldScale_; }
  /// Accumulated opacity after the last layout pass.
  float worldAlpha() const { return worldAlpha_; }
  /// The unscaled size after the last layout pass (reference units).
  glm::vec2 localSize() const { return localSize_; }

  /// Places this widget and its active subtree inside `parent`.
  void layout(const LayoutFrame& parent);

  /// A reference that turns null when this widget is destroyed.
  WidgetRef ref() { return WidgetRef(this, lifeline_); }

 protected:
  /// Lets containers move their children before they are placed.
  virtual void arrangeChildren() {}
  /// The scale used for layout; buttons shrink a little while pressed.
  virtual glm::vec2 layoutScale() const { return scale_; }

 private:
  std::string name_;
  WidgetKind kind_;
  bool active_;
  RectDef rect_;
  Color color_;
  float alpha_;
  glm::vec2 scale_;
  bool raycastTarget_ = false;
  Widget* parent_ = nullptr;
  std::vector<std::unique_ptr<Widget>> children_;
  Rect worldRect_;
  glm::vec2 localSize_{0, 0};
  glm::vec2 worldScale_{1, 1};
  float worldAlpha_ = 1;
  std::shared_ptr<int> lifeline_ = std::make_shared<int>(0);
};

/// Seen after the last layout: not faded out, and with an area (the active flags aside).
inline bool isVisible(const Widget& w) { return w.worldAlpha() > 0.001f && w.worldRect().w > 0 && w.worldRect().h > 0; }

/// A plain container.
class Group : public Widget {
 public:
  explicit Group(WidgetDef def = {}) : Widget(std::move(def), WidgetKind::Group) {}
};

/// A weak reference to a widget of type T: a manager's field that knows its widget's type, so
/// nothing casts it at each use.
template <typename T>
class Ref {
 public:
  Ref() = default;
  /// Refers to `widget` until it is destroyed.
  Ref(T& widget) : ref_(widget.ref()), widget_(&widget) {}  // NOLINT(google-explicit-constructor)

  /// The widget, or nullptr once it has been destroyed (or for an empty reference).
  T* get() const { return ref_.get() ? widget_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  /// The same reference without its type, for code that handles any widget.
  operator const WidgetRef&() const { return ref_; }  // NOLINT(google-explicit-constructor)

 private:
  WidgetRef ref_;
  T* widget_ = nullptr;
};

}  // namespace vt::ui
