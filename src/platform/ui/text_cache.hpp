#pragma once
// Rendered lines of text as textures, keyed by (text, size, colour, face) and dropped when unused.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/ui/font_set.hpp"

namespace vt::ui {

/// One rendered line.
struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

class TextCache {
 public:
  /// Entries not drawn for `evictAfterFrames` frames are destroyed at the end of a frame, and so
  /// is an entry drawn on one frame only, once a frame has passed without it: a label that grows
  /// or shrinks (a window popping in) asks for a new size every frame and never for one again.
  TextCache(SDL_Renderer* renderer, FontSet& fonts, int evictAfterFrames);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The texture of `line` in an opaque `color`; rendered on first use. Null for empty text.
  const TextTexture* get(std::string_view line, int pixelSize, SDL_Color color, bool bold);
  /// Closes a frame: evicts what has not been used recently.
  void endFrame();

  /// Entries held now.
  std::size_t size() const { return entries_.size(); }
  /// Lines rendered since creation (cache misses).
  std::uint64_t renders() const { return renders_; }

 private:
  struct Entry {
    TextTexture text;
    std::uint64_t lastFrame;
    /// Drawn on more than one frame.
    bool reused;
  };
  static std::string keyOf(std::string_view line, int pixelSize, SDL_Color color, bool bold);

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  int evictAfterFrames_;
  std::uint64_t frame_ = 0;
  std::uint64_t renders_ = 0;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace vt::ui
