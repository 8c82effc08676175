#pragma once
// Textured quads of one colour (soft shadows) drawn as copies of a kept image. SDL's software
// renderer fills a blended textured triangle pixel by pixel through a slow general path, dozens
// of times slower than it blends a copy. It cuts every corner to whole pixels, so a quad's pixels
// depend only on its corners relative to each other: drawn once, white and unblended, into a
// texture at its own corner, and copied with its colour as colour and alpha mod, it lands the
// very same pixels wherever it goes. A black quad on the screen goes faster still: a grey stamp
// of one minus its coverage, multiplied in (SDL_BLENDMODE_MOD), darkens each pixel exactly as
// blending black over it does.
#include <SDL2/SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace vt::render {

class StampCache {
 public:
  /// Stamps for `renderer` (which must outlive the cache); those unused for `keepFrames`
  /// frames are dropped.
  StampCache(SDL_Renderer* renderer, int keepFrames);
  ~StampCache();
  StampCache(const StampCache&) = delete;
  StampCache& operator=(const StampCache&) = delete;

  /// True when `renderer` cuts triangle corners to whole pixels (software, unscaled), so that
  /// copies land exactly as the triangles would.
  static bool wholePixelRaster(SDL_Renderer* renderer);

  /// Whether the quad of `a` and `b` (three vertices each, one colour, corners at or right of
  /// and below the target's origin) can be drawn from a stamp.
  bool accepts(const SDL_Vertex (&a)[3], const SDL_Vertex (&b)[3]) const;
  /// Draws the accepted quad of `texture`, blended over what is there; false when no stamp could
  /// be made (the caller then draws the triangles).
  bool draw(SDL_Texture* texture, const SDL_Vertex (&a)[3], const SDL_Vertex (&b)[3]);
  /// Whether the untextured triangles `v` (three vertices each, of one translucent colour, that
  /// do not overlap, corners at or right of and below the origin) can be drawn from a stamp.
  bool acceptsFlat(std::span<const SDL_Vertex> v) const;
  /// Draws the accepted flat triangles blended over what is there: their stamp holds the colour
  /// unblended, and blended in it lands as SDL lands each blended triangle. False when no stamp
  /// could be made (the caller then draws the triangles).
  bool drawFlat(std::span<const SDL_Vertex> v);
  /// Closes a frame: drops stamps not used lately.
  void endFrame();

  /// Stamps held now.
  std::size_t size() const { return entries_.size(); }
  /// Stamps made since creation.
  std::uint64_t made() const { return made_; }

 private:
  /// The quad's texture (null for flat triangles), corners from the stamp's own origin and
  /// texture coordinates.
  struct Key {
    SDL_Texture* texture = nullptr;
    std::vector<int> corners;
    std::vector<float> uv;
    /// Flat triangles' colour as 0xRRGGBBAA.
    Uint32 colour = 0;
    /// For a multiplied stamp, the quad's alpha (its coverage is baked in); 0 for a white one.
    Uint8 alpha = 0;
    bool multiplied = false;
    bool operator==(const Key& other) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    SDL_Texture* stamp = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastFrame = 0;
  };
  bool make(const Key& key, int width, int height, Entry& made);
  /// Draws the triangles of `key`, white (flat ones in their colour) and unblended, into a new
  /// texture target.
  SDL_Texture* capture(const Key& key, int width, int height);
  /// The corners of `v` from the corner of their bounds, the bounds' origin and size.
  static bool place(std::span<const SDL_Vertex> v, Key& key, SDL_Rect& bounds);
  /// Copies the stamp of `key` to `at`, making it first; false when it cannot be made.
  bool copy(const Key& key, const SDL_Rect& at, SDL_Color mod);

  SDL_Renderer* renderer_;
  int keepFrames_;
  bool available_;
  std::uint64_t frame_ = 0;
  std::uint64_t made_ = 0;
  std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace vt::render
