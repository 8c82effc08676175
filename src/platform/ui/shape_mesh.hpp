#pragma once
// Triangles and rects of one shape, sent to the renderer in one go.
#include <SDL.h>

#include <vector>

namespace vt::sdl {
class TriangleCanvas;
}  // namespace vt::sdl

namespace vt::ui {


/// Calls `part` with each piece of `rect` outside `hidden`: all of it, or up to four pieces round
/// what they share.
template <typename Part>
void forEachPieceOutside(const SDL_Rect& rect, const SDL_Rect& hidden, const Part& part) {
  SDL_Rect covered{};
  if (SDL_IntersectRect(&rect, &hidden, &covered) == SDL_FALSE) {
    part(rect);
    return;
  }
  const int right = rect.x + rect.w, bottom = rect.y + rect.h;
  const int coveredRight = covered.x + covered.w, coveredBottom = covered.y + covered.h;
  const SDL_Rect pieces[4] = {{rect.x, rect.y, rect.w, covered.y - rect.y},
                              {rect.x, coveredBottom, rect.w, bottom - coveredBottom},
                              {rect.x, covered.y, covered.x - rect.x, covered.h},
                              {coveredRight, covered.y, right - coveredRight, covered.h}};
  for (const SDL_Rect& piece : pieces) {
    if (piece.w > 0 && piece.h > 0) part(piece);
  }
}

class ShapeMesh {
 public:
  /// `wholePixels`: the target cuts triangle corners to whole pixels (see wholePixelRaster), so
  /// wide bands may be filled with rects. Points are given from `origin` on; with whole pixels
  /// they are cut before the origin is added, so the mesh lands alike wherever it is placed.
  explicit ShapeMesh(bool wholePixels, SDL_Point origin = {0, 0}) : wholePixels_(wholePixels), origin_(origin) {}

  /// Adds a vertex; returns its index.
  int vertex(SDL_FPoint p, SDL_Color c);
  /// Adds a triangle of three vertex indices.
  void triangle(int a, int b, int c);
  /// Strip between two outlines of equal length; each point brings its own colour.
  void ring(const std::vector<int>& outer, const std::vector<int>& inner);
  /// The quad between the pair left0-right0 and the pair left1-right1, each pair on one row.
  void band(int left0, int right0, int left1, int right1);
  /// Pixels that an opaque shape drawn later covers (from the origin): rect runs leave them out.
  /// Set before adding.
  void hide(const SDL_Rect& covered) { hidden_ = covered; }
  /// Places the mesh at `origin`: the same pixels as building it there, as points are kept
  /// from the origin on.
  void moveTo(SDL_Point origin) { origin_ = origin; }
  /// Draws everything added with the renderer's draw blend mode; the triangles through
  /// `canvas` when one is given and can (same pixels, several times faster).
  void draw(SDL_Renderer* renderer, sdl::TriangleCanvas* canvas = nullptr) const;

  /// True when `renderer` fills triangles the way rects between whole pixels fill: the software
  /// renderer at scale 1 cuts each corner to whole pixels and fills the pixels whose centres lie
  /// inside, left and top edges included.
  static bool wholePixelRaster(SDL_Renderer* renderer);

 private:
  struct Run {
    SDL_Rect rect;
    SDL_Color color;
  };
  bool splitBand(int left0, int right0, int left1, int right1, bool columns);
  void addRun(const SDL_Rect& rect, SDL_Color color);
  int copy(int id);
  void triangleIfArea(SDL_Point a, SDL_Point b, SDL_Point c, SDL_Color ca, SDL_Color cb, SDL_Color cc);
  void drawTriangles(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& placed, sdl::TriangleCanvas* canvas) const;

  bool wholePixels_;
  SDL_Point origin_;
  SDL_Rect hidden_{};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Run> runs_;
};

}  // namespace vt::ui
