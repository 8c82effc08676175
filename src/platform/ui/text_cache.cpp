/*
 * Turns single lines of text into SDL textures and keeps them in a map, so that a line shown again
 * costs a lookup instead of a render. get() stamps an entry with the current frame, and endFrame()
 * judges its age by that stamp before it moves the frame number on. The cache owns the textures,
 * so endFrame() belongs after the last use of those handed out in the frame.
 */
#include "platform/ui/text_cache.hpp"

#include <fmt/format.h>

#include "platform/base/log.hpp"

namespace vt::ui {

TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts, int evictAfterFrames)
    : renderer_(renderer), fonts_(fonts), evictAfterFrames_(evictAfterFrames) {}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.text.texture);
}

std::string TextCache::keyOf(std::string_view line, int pixelSize, SDL_Color color, bool bold) {
  // The text goes last, so a | inside it cannot be taken for a separator. Alpha is left out
  // because get() forces it to 255.
  return fmt::format("{}|{}|{:02x}{:02x}{:02x}|{}", pixelSize, bold ? 'b' : 'r', color.r, color.g, color.b, line);
}

const TextTexture* TextCache::get(std::string_view line, int pixelSize, SDL_Color color, bool bold) {
  if (line.empty()) return nullptr;
  color.a = 255;
  const std::string key = keyOf(line, pixelSize, color, bold);
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.reused = it->second.reused || it->second.lastFrame != frame_;
    it->second.lastFrame = frame_;
    return &it->second.text;
  }
  TTF_Font* font = fonts_.font(pixelSize, bold);
  if (!font) return nullptr;
  const std::string text(line);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  if (!surface) {
    log::warn("ui: cannot render text \"{}\": {}", text, TTF_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const TextTexture made{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++renders_;
  return &entries_.emplace(key, Entry{.text = made, .lastFrame = frame_, .reused = false}).first->second.text;
}

void TextCache::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    const std::uint64_t unused = frame_ - it->second.lastFrame;
    // With a limit of 3, a reused line last drawn on frame 10 goes at the end of frame 13; one
    // drawn on frame 10 alone goes at the end of 11.
    if (unused >= static_cast<std::uint64_t>(evictAfterFrames_) || (unused >= 1 && !it->second.reused)) {
      SDL_DestroyTexture(it->second.text.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace vt::ui
