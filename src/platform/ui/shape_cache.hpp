#pragma once
// Shape layers kept as textures on the software renderer: painted once into a texture and copied
// from then on, so a still screen costs one copy per layer instead of hundreds of triangles. A
// layer that changes every frame (a pulsing bubble, a panel sliding in) is painted directly and
// never kept.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/shape_painter.hpp"
#include "platform/sdl/triangle_canvas.hpp"

namespace vt::ui {

class ShapeCache {
 public:
  /// Textures not drawn for `evictAfterFrames` frames are destroyed at the end of a frame.
  /// `compact` false keeps each strip whole and a middle of many colours a row as a texture,
  /// always copied: the plain form the compact one must match pixel for pixel.
  ShapeCache(SDL_Renderer* renderer, int evictAfterFrames, bool compact = true);
  /// Texture pixels painted in one frame, at the most: a screen of still layers seen for the
  /// first time gets its textures over a few frames, not all in one long frame. The first
  /// layer of a frame is always painted into its texture, whatever its size.
  static constexpr long kRenderPixelsPerFrame = 128 * 1024;
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  /// Draws `layer` with its alpha times `alpha`: from its texture once the same layer was asked
  /// for on the frame before too, painted directly until then.
  void draw(const ShapeLayer& layer, float alpha);
  /// Keeps the texture of `layer`, if there is one, as if it had been drawn this frame (a layer
  /// that stays on the screen in a picture of it).
  void keep(const ShapeLayer& layer);
  /// Closes a frame: evicts what has not been used recently.
  void endFrame();

  /// Layers held now.
  std::size_t size() const { return entries_.size(); }
  /// Bytes held now: the textures and the middles' band colours.
  std::size_t bytes() const { return bytes_; }
  /// Layers painted into textures since creation.
  std::uint64_t renders() const { return renders_; }
  /// Whether the frame before left still layers waiting for their textures: the next frame
  /// copies some of them, so it does not look like that one.
  bool waiting() const { return waiting_; }
  /// Texture pixels painted since creation.
  std::uint64_t renderedPixels() const { return renderedPixels_; }
  /// False off the software renderer, or when it cannot draw into textures; every layer is then
  /// painted directly.
  bool available() const { return available_; }

 private:
  struct KeyHash {
    std::size_t operator()(const ShapeLayer& layer) const;
  };
  /// A piece of a layer's texture and where it goes, from the layer's corner.
  struct Piece {
    SDL_Texture* texture = nullptr;
    SDL_Rect at{};
    /// Columns (rows when `down`) `from` to `to` of `at` are alike, kept once as `tile` of them
    /// copied side by side across (0: the texture is the whole piece).
    int from = 0, to = 0, tile = 0;
    bool down = false;
  };
  struct Entry {
    /// The layer round its even middle (the whole layer when it has none), colour and coverage
    /// per pixel, in up to four strips.
    Piece frame[4]{};
    /// A part inside where every pixel has `middleAlpha` (empty: none),
    /// copied apart from the rest without per-pixel alpha, which is several times faster; with
    /// alpha 0 it is skipped.
    SDL_Rect middle{};
    Uint8 middleAlpha = 0;
    /// The middle's colours as a texture (null until needed, or when there is no middle or it is
    /// clear): of bands of one column band only a few columns, copied side by side across it.
    SDL_Texture* middleTile = nullptr;
    /// Where each column band of the middle ends, from its left (empty: the middle is kept whole
    /// in `middleTile`); the columns of a band are alike.
    std::vector<int> bandEnds;
    /// Each band's row colours, band after band (the middle's height each).
    std::vector<Uint32> bandColours;
    /// Bytes held by the textures and the band colours.
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
  };
  /// `layer` placed in its texture: the key it is kept under.
  static ShapeLayer placed(const ShapeLayer& layer);
  /// Paints `local` into a new texture of `w` x `h`; false on failure.
  bool render(const ShapeLayer& local, int w, int h, Entry& made);
  /// Copies `entry` with its corner at `origin`, its alpha times `alpha`, leaving out of its
  /// middle the pixels of `hidden` (as ShapeLayer::hidden); false (nothing drawn) when the
  /// middle's texture is needed and cannot be made.
  bool copy(Entry& entry, SDL_Point origin, Uint8 alpha, const SDL_Rect& hidden);
  /// Fills the bands of `entry`'s middle at `m` outside `hidden` straight into the surface the
  /// renderer draws into, by `alpha`; false (nothing drawn) where it draws elsewhere.
  bool fillBands(const Entry& entry, const SDL_Rect& m, int alpha, const SDL_Rect& hidden);
  /// Copies `piece` with the layer's corner at `origin`.
  void copy(const Piece& piece, SDL_Point origin);
  /// Keeps the `rect` part of `pixels` (w pixels a row), its longest run of alike lines once; false on failure.
  bool strip(const std::vector<Uint32>& pixels, int w, const SDL_Rect& rect, Piece& piece, Entry& made);
  /// Makes the texture of `entry`'s bands; false on failure.
  bool bandTexture(Entry& entry);
  /// Finds the layer's even middle in its straight-alpha `pixels` (w pixels a row) and its bands.
  void findMiddle(const ShapeLayer& local, const std::vector<Uint32>& pixels, int w, int h, Entry& made);
  /// A texture of the `rect` part of `pixels` (w pixels a row) in `format`; null on failure.
  SDL_Texture* texture(const std::vector<Uint32>& pixels, int w, const SDL_Rect& rect, Uint32 format, Entry& made);
  static void destroy(Entry& entry);
  /// Paints `layer` in place, its triangles through the canvas.
  void paint(const ShapeLayer& layer, float alpha);

  SDL_Renderer* renderer_;
  int evictAfterFrames_;
  bool compact_;
  bool available_;
  // The renderer's largest texture; 0 from SDL means no limit.
  int maxWidth_ = 1 << 14;
  int maxHeight_ = 1 << 14;
  std::uint64_t frame_ = 0;
  std::uint64_t renders_ = 0;
  // Texture pixels painted this frame, against kRenderPixelsPerFrame.
  long renderedThisFrame_ = 0;
  std::uint64_t renderedPixels_ = 0;
  bool deferred_ = false;
  bool waiting_ = false;
  std::size_t bytes_ = 0;
  // Layers that move are painted every frame; this fills their triangles.
  std::unique_ptr<sdl::TriangleCanvas> canvas_;
  // Keyed by the layer placed in its texture, so a layer moved by whole pixels finds its texture.
  std::unordered_map<ShapeLayer, Entry, KeyHash> entries_;
  // Layers asked for but not kept yet, with the frame they were last asked for.
  std::unordered_map<ShapeLayer, std::uint64_t, KeyHash> seen_;
};

}  // namespace vt::ui
