#pragma once
// A window onto 3D character models: the UI renderer hands the widget's place on the screen to a
// draw callback, which the render layer supplies (the UI library knows nothing of models). The
// widget's colour tints the models; black shows a locked skin as a silhouette.
#include <functional>

#include "platform/ui/widget.hpp"

struct SDL_Renderer;

namespace vt::ui {

/// The tint of a locked skin's models.
inline constexpr Color kLockedTint{0, 0, 0, 1};

/// Where and how a model view is to be drawn, handed to its callback.
struct ModelViewFrame {
  /// The renderer the UI is drawing into.
  SDL_Renderer* renderer = nullptr;
  /// The widget's rect in pixels.
  Rect rect{};
  /// Whole pixels the callback may draw into: the rect's pixels inside any clip already in force.
  Rect clip{};
  /// Accumulated opacity of the widget and its parents.
  float alpha = 1;
  /// The widget's colour, multiplied into the models' colours.
  Color tint{};
};

struct ModelViewDef {
  /// Name and placement; `widget.color` is the tint (white shows the models as lit).
  WidgetDef widget{};
  /// Draws the models; empty draws nothing.
  std::function<void(const ModelViewFrame&)> draw{};
};

class ModelView : public Widget {
 public:
  /// What draws the models into a frame.
  using DrawFn = std::function<void(const ModelViewFrame&)>;

  explicit ModelView(ModelViewDef def = {});

  /// The draw callback.
  const DrawFn& drawFn() const { return draw_; }
  void setDrawFn(DrawFn draw) { draw_ = std::move(draw); }
  /// The tint (the widget's colour).
  Color tint() const { return color(); }
  void setTint(Color tint) { setColor(tint); }

 private:
  DrawFn draw_;
};

}  // namespace vt::ui
