#pragma once
// Anti-aliased rounded rectangles, vertical gradients, outlines and soft shadows on SDL geometry.
#include <SDL.h>

#include <cstdint>

#include "platform/ui/geometry.hpp"

namespace vt::sdl {
class TriangleCanvas;
}  // namespace vt::sdl

namespace vt::ui {

class ShapeMeshMemo;

/// The meshes the painters below keep for shapes drawn again unchanged (this thread's); its
/// endFrame() closes each frame drawn.
ShapeMeshMemo& shapeMeshes();

/// A colour in 8-bit channels, its alpha times `alpha`.
SDL_Color toSdl(const Color& c, float alpha = 1);

/// Fills a rounded rect whose colour runs from `top` to `bottom`; edges fade over `feather` pixels.
/// Pixels in `hidden`, which an opaque shape drawn later covers, may be left out. The painters
/// fill their triangles through `canvas` when one is given (see sdl::TriangleCanvas).
void fillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, SDL_Color top, SDL_Color bottom,
                     float feather = 1.f, const SDL_Rect& hidden = {}, sdl::TriangleCanvas* canvas = nullptr);

/// Draws a band of `width` pixels just inside the edge of a rounded rect.
void strokeRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, float width, SDL_Color color,
                       sdl::TriangleCanvas* canvas = nullptr);

/// A shadow: the rounded rect fading out over `blur` pixels around its edge; `hidden` as above.
void softShadow(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, float blur, SDL_Color color,
                const SDL_Rect& hidden = {}, sdl::TriangleCanvas* canvas = nullptr);

/// Whole pixels that fillRoundedRect of `rect` in opaque colours surely covers (its largest
/// inner rect, kept clear of the edge's fade).
SDL_Rect opaqueInside(const SDL_FRect& rect, float radius);

/// One layer of an image's look in pixels; two equal layers at whole-pixel distances draw the same pixels.
struct ShapeLayer {
  enum class Kind : std::uint8_t { Fill, Outline, Shadow };
  Kind kind = Kind::Fill;
  /// Where it is drawn, in pixels (for a shadow: the rect that casts it, already offset).
  SDL_FRect rect{};
  /// Corner radius in pixels.
  float radius = 0;
  /// Outline width or shadow blur in pixels; unused for a fill.
  float size = 0;
  /// Fill colour at the top edge, or the one colour of an outline or shadow.
  Color top{};
  /// Fill colour at the bottom edge.
  Color bottom{};
  /// Pixels an opaque layer drawn later covers, which painting may leave out; not part of the
  /// look, as the finished picture is the same.
  SDL_Rect hidden{};

  bool operator==(const ShapeLayer& other) const;
};

/// Paints `layer` with the painters above, every colour's alpha times `alpha`.
void paintLayer(SDL_Renderer* renderer, const ShapeLayer& layer, float alpha = 1, sdl::TriangleCanvas* canvas = nullptr);

/// Whole pixels inside `layer` that all get one alpha: the solid middle of a fill or shadow, the
/// hole of an outline (empty when there is none to speak of).
SDL_Rect evenInside(const ShapeLayer& layer);

/// How far the pixels of `layer` reach outside its rect.
float reachOf(const ShapeLayer& layer);

/// The whole pixel that the painters work from when drawing `rect`, whose pixels reach `reach`
/// beyond it: a little up and left, so that the shape's own coordinates are small and positive.
/// Worked out from there, a shape cuts to the same whole pixels wherever it is drawn, so it can
/// be painted into a texture whose corner is that pixel and copied to the screen unchanged.
SDL_Point originFor(const SDL_FRect& rect, float reach);
/// `rect` in coordinates that start at `origin`.
SDL_FRect shifted(const SDL_FRect& rect, SDL_Point origin);
/// originFor() of a layer's rect and reach.
SDL_Point originOf(const ShapeLayer& layer);

}  // namespace vt::ui
