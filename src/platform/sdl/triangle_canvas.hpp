#pragma once
// Colour triangles filled by our own loop instead of SDL's software renderer, which makes and
// blits a scratch surface for every blended triangle and maps a colour per pixel: a shape that
// changes every frame (a window popping in) spends most of its time there. The pixels are the
// ones SDL fills (whole-pixel corners, pixel centres, its top-left rule, colours interpolated
// and rounded down as it does); the triangles are laid over each other in a buffer and the
// touched part is copied in with blending, which lands what SDL's own blits land. A draw is
// filled and copied a band of rows at a time, so the buffer stays a band's size however tall
// the draw.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vt::sdl {

class TriangleCanvas {
 public:
  /// Rows filled and copied at a time unless told otherwise: 540 columns of them are 69 KB.
  static constexpr int kBandRows = 32;

  /// Works for `renderer` only when it is the software renderer at scale 1 (see usable()).
  /// `bandRows` is rounded up to a power of two, at least a 16-pixel tile.
  explicit TriangleCanvas(SDL_Renderer* renderer, int bandRows = kBandRows);
  ~TriangleCanvas();
  TriangleCanvas(const TriangleCanvas&) = delete;
  TriangleCanvas& operator=(const TriangleCanvas&) = delete;

  /// True when draw() can stand in for SDL_RenderGeometry on the renderer as it is now.
  bool usable() const;
  /// Draws the colour triangles `indices` of `vertices` (every three vertices one triangle
  /// when `indices` is empty) as SDL_RenderGeometry would with the renderer's draw blend mode:
  /// blend, where opaque triangles are written as they are (which is what blending them lands),
  /// or none when every triangle is opaque. False when it cannot stand in (nothing drawn then).
  bool draw(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices = {});

  /// Triangles filled here since creation.
  std::uint64_t triangles() const { return triangles_; }
  /// Bytes the calling thread's buffer, shared by its canvases, holds now.
  static std::size_t scratchBytes();

 private:
  struct Mesh;
  bool fillRun(const Mesh& mesh, std::size_t first, std::size_t end, const SDL_Rect& box);
  /// `count`: the first band the triangle reaches, where it is counted in triangles().
  void fill(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2, bool blend, bool count);
  void markTiles(const SDL_Rect& r);
  bool readyTexture(int width);
  bool present();
  /// Lays the touched tiles straight onto the surface the renderer draws into, as its blit would;
  /// false where it cannot (present() copies them through a texture then).
  bool presentDirect();

  /// The bands a triangle reaches, counted from the draw's top; first > last for none.
  struct Reach {
    /// Its first band.
    std::uint16_t first;
    /// Its last band.
    std::uint16_t last;
  };
  /// The buffer a band fills, which 16x16 tiles of it a triangle touched (only those are
  /// copied), and the bands each triangle of a run reaches. Each draw is done with it before it
  /// returns, so every canvas on a thread shares one: the widest band is held once, not once per
  /// canvas.
  struct Scratch {
    /// Straight alpha, ARGB; its first band_.w x band_.h cover band_ (renderer pixels).
    std::vector<Uint32> pixels;
    /// One flag a tile of band_, row by row.
    std::vector<std::uint8_t> touched;
    /// One a triangle of the run being filled.
    std::vector<Reach> reach;
    /// One a band of the run: past the last triangle whose first band is it or any above.
    std::vector<std::uint32_t> ends;
  };
  static Scratch& threadScratch();

  SDL_Renderer* renderer_;
  bool software_ = false;
  // A band is 1 << bandShift_ rows.
  int bandShift_ = 0;
  // One row of tiles at a time goes through it on its way to the target.
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0;
  // The rows of the draw being filled, as wide as the draw; its tiles start at its corner.
  SDL_Rect band_{};
  int tilesX_ = 0, tilesY_ = 0;
  // The calling thread's, during a draw.
  Scratch* scratch_ = nullptr;
  std::uint64_t triangles_ = 0;
};

}  // namespace vt::sdl
