#pragma once
// What drawing a canvas puts on the screen, one step at a time: the widget tree is walked first
// and its steps listed, then the steps are drawn. Steps compare equal when they paint the same
// pixels, so a frame can tell which of its first steps are the same as the frame before.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/shape_painter.hpp"

namespace vt::ui {

struct UiStep {
  enum class Kind : std::uint8_t {
    Layer,  ///< a shape layer (fill, outline or shadow)
    Copy,   ///< a texture copied in (an image or a line of text)
    Call,   ///< drawn by a callback (a model view): never the same as another frame's
  };
  Kind kind = Kind::Layer;
  /// Drawn inside `clip` only.
  bool clipped = false;
  /// The clip rect in pixels, when clipped.
  SDL_Rect clip{};

  /// Layer: the shape, its pixels to leave out included.
  ShapeLayer layer{};
  /// Layer: its alpha times this.
  float alpha = 1;

  /// Copy: the texture.
  SDL_Texture* texture = nullptr;
  /// Copy: tells apart textures held at one address one after the other.
  std::uint64_t textureVersion = 0;
  /// Copy: the colour and alpha it is modulated with.
  SDL_Color mod{255, 255, 255, 255};
  /// Copy: whether only `source` of the texture is copied.
  bool part = false;
  /// Copy: the part of the texture, when `part`.
  SDL_Rect source{};
  /// Copy: where it goes, in pixels.
  SDL_FRect target{};

  /// Call: draws the step.
  std::function<void()> call;

  /// True when both paint the same pixels on the same picture.
  bool sameAs(const UiStep& other) const;
  /// About how many pixels the step covers, to weigh what keeping a picture of it saves.
  double area() const;
};

/// The steps of one frame, in drawing order.
using UiSteps = std::vector<UiStep>;

/// Where `now` and `before` (the same place in two frames' steps) may paint differently, or
/// nullopt when they paint the same. A layer that only leaves out another part (under a cover
/// that moved) differs only there.
std::optional<SDL_FRect> changedBounds(const UiStep& now, const UiStep& before);
/// The smallest rect holding both.
SDL_FRect unionOf(const SDL_FRect& a, const SDL_FRect& b);

/// How many leading steps `a` and `b` share.
std::size_t sharedLead(const UiSteps& a, const UiSteps& b);

}  // namespace vt::ui
