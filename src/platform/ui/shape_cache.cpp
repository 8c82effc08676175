#include "platform/ui/shape_cache.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/base/log.hpp"
#include "platform/ui/shape_mesh.hpp"
#include "platform/ui/shape_mesh_memo.hpp"
#include "platform/sdl/blend_fill.hpp"
#include "platform/sdl/render_target_scope.hpp"

namespace vt::ui {
namespace {

// An ARGB pixel whose colour was multiplied by its alpha, with the colour divided back out.
Uint32 straightAlpha(Uint32 pixel) {
  const Uint32 a = pixel >> 24;
  if (a == 0) return 0;
  auto channel = [a](Uint32 v) { return std::min<Uint32>(255, (v * 255 + a / 2) / a); };
  return (a << 24) | (channel((pixel >> 16) & 0xff) << 16) | (channel((pixel >> 8) & 0xff) << 8) | channel(pixel & 0xff);
}

// Smaller even middles are not worth copying apart.
constexpr int kMinMiddle = 64 * 64;
// Columns kept of a middle whose rows are each one colour; it is copied in tiles this wide.
constexpr int kTileWidth = 32;
// Copies of a strip's tile across its straight part, at the most.
constexpr int kMaxTileCopies = 8;
// A middle of more column bands than this is kept whole.
constexpr std::size_t kMaxBands = 16;

Uint8 alphaByte(float alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.f, 1.f) * 255.f)); }

// Calls fill(rows, colour) for each run of rows of one colour in `part` of a middle band whose
// rows from `top` on have the colours from `colours`.
template <class Fill>
void eachRowRun(const Uint32* colours, int top, const SDL_Rect& part, Fill&& fill) {
  auto colour = [&](int y) { return colours[y - top]; };
  for (int y = part.y; y < part.y + part.h;) {
    const Uint32 c = colour(y);
    int next = y + 1;
    while (next < part.y + part.h && colour(next) == c) ++next;
    fill(SDL_Rect{part.x, y, part.w, next - y}, c);
    y = next;
  }
}

}  // namespace

std::size_t ShapeCache::KeyHash::operator()(const ShapeLayer& layer) const {
  std::size_t h = static_cast<std::size_t>(layer.kind);
  auto mix = [&h](float v) { h ^= std::hash<float>{}(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  for (float v : {layer.rect.x, layer.rect.y, layer.rect.w, layer.rect.h, layer.radius, layer.size}) mix(v);
  for (const Color& c : {layer.top, layer.bottom}) {
    for (float v : {c.r, c.g, c.b, c.a}) mix(v);
  }
  return h;
}

ShapeCache::ShapeCache(SDL_Renderer* renderer, int evictAfterFrames, bool compact)
    : renderer_(renderer),
      evictAfterFrames_(std::max(1, evictAfterFrames)),
      compact_(compact),
      available_(false) {
  // A graphics card draws triangles for next to nothing, and reading a texture back from it
  // stalls; only the software renderer gains from textures.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return;
  available_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
  if (available_) shapeMeshes().holdOff();
  canvas_ = std::make_unique<sdl::TriangleCanvas>(renderer_);
  maxWidth_ = info.max_texture_width > 0 ? info.max_texture_width : maxWidth_;
  maxHeight_ = info.max_texture_height > 0 ? info.max_texture_height : maxHeight_;
}

ShapeCache::~ShapeCache() {
  if (available_) shapeMeshes().resume();
  for (auto& [key, entry] : entries_) destroy(entry);
}

void ShapeCache::destroy(Entry& entry) {
  for (Piece& piece : entry.frame) {
    if (piece.texture) SDL_DestroyTexture(piece.texture);
  }
  if (entry.middleTile) SDL_DestroyTexture(entry.middleTile);
}

void ShapeCache::paint(const ShapeLayer& layer, float alpha) { paintLayer(renderer_, layer, alpha, canvas_.get()); }

void ShapeCache::draw(const ShapeLayer& layer, float alpha) {
  // A scaled renderer would stretch the textures; it paints in place.
  if (!available_ || layer.rect.w <= 0 || layer.rect.h <= 0 || !ShapeMesh::wholePixelRaster(renderer_)) {
    paint(layer, alpha);
    return;
  }
  const float reach = reachOf(layer);
  const SDL_Point origin = originOf(layer);
  const ShapeLayer local = placed(layer);
  const int w = static_cast<int>(std::ceil(local.rect.x + local.rect.w + reach)) + 1;
  const int h = static_cast<int>(std::ceil(local.rect.y + local.rect.h + reach)) + 1;

  if (w > maxWidth_ || h > maxHeight_) {
    paint(layer, alpha);
    return;
  }

  auto entry = entries_.find(local);
  if (entry == entries_.end()) {
    // Only a layer that holds still (or repeats within a frame) is worth a texture.
    auto seen = seen_.find(local);
    const long area = static_cast<long>(w) * h;
    const bool overBudget = renderedThisFrame_ > 0 && renderedThisFrame_ + area > kRenderPixelsPerFrame;
    if (seen == seen_.end() || frame_ - seen->second > 1 || overBudget) {
      // Over the frame's budget the layer waits for the next frame, painted in place meanwhile.
      seen_[local] = frame_;
      deferred_ = deferred_ || overBudget;
      paint(layer, alpha);
      return;
    }
    seen_.erase(seen);
    renderedThisFrame_ += area;
    renderedPixels_ += static_cast<std::uint64_t>(area);
    Entry made;
    if (!render(local, w, h, made)) {
      paint(layer, alpha);
      return;
    }
    bytes_ += made.bytes;
    entry = entries_.emplace(local, std::move(made)).first;
  }
  Entry& kept = entry->second;
  kept.lastFrame = frame_;
  // A middle of rows of many colours has no alpha of its own to keep on a texture target.
  const bool manyColoursARow = kept.middleAlpha > 0 && kept.bandEnds.size() != 1;
  if ((SDL_GetRenderTarget(renderer_) && manyColoursARow) || !copy(kept, origin, alphaByte(alpha), layer.hidden)) {
    paint(layer, alpha);
  }
}

ShapeLayer ShapeCache::placed(const ShapeLayer& layer) {
  // The texture's corner is the pixel the painters work from, so the layer keeps its fraction of
  // a pixel in it and its edges fall on the same pixels as when painted in place.
  ShapeLayer local = layer;
  local.hidden = {};  // the texture may be copied where nothing covers it
  local.rect = shifted(layer.rect, originOf(layer));
  return local;
}

void ShapeCache::keep(const ShapeLayer& layer) {
  if (auto entry = entries_.find(placed(layer)); entry != entries_.end()) entry->second.lastFrame = frame_;
}

bool ShapeCache::copy(Entry& entry, SDL_Point origin, Uint8 alpha, const SDL_Rect& hidden) {
  auto place = [&](const SDL_Rect& at) { return SDL_Rect{origin.x + at.x, origin.y + at.y, at.w, at.h}; };
  // The fade scales the middle's one alpha as it scales each pixel's.
  const int middleAlpha = entry.middleAlpha * alpha / 255;
  const bool middle = entry.middle.w > 0 && middleAlpha > 0;
  const SDL_Rect m = place(entry.middle);
  // Bands go straight into a surface the renderer is known to draw into; elsewhere a copy needs
  // their texture, made before anything is drawn so that a failure draws nothing.
  const bool filled = middle && compact_ && fillBands(entry, m, middleAlpha, hidden);
  if (middle && !filled && !SDL_GetRenderTarget(renderer_) && !entry.middleTile && !bandTexture(entry)) return false;
  for (const Piece& piece : entry.frame) {
    if (!piece.texture) continue;
    SDL_SetTextureAlphaMod(piece.texture, alpha);
    copy(piece, origin);
  }
  if (!middle || filled) return true;
  if (SDL_GetRenderTarget(renderer_)) {
    // A copy without per-pixel alpha takes what is under it for opaque and sets alpha to full,
    // which on a texture target, whose alpha counts, would be wrong: rows of one colour are
    // filled instead.
    SDL_BlendMode blend{};
    SDL_GetRenderDrawBlendMode(renderer_, &blend);
    SDL_Color before{};
    SDL_GetRenderDrawColor(renderer_, &before.r, &before.g, &before.b, &before.a);
    SDL_SetRenderDrawBlendMode(renderer_, middleAlpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    eachRowRun(entry.bandColours.data(), m.y, m, [&](const SDL_Rect& rows, Uint32 c) {
      SDL_SetRenderDrawColor(renderer_, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff, static_cast<Uint8>(middleAlpha));
      SDL_RenderFillRect(renderer_, &rows);
    });
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_SetRenderDrawColor(renderer_, before.r, before.g, before.b, before.a);
    return true;
  }
  SDL_SetTextureBlendMode(entry.middleTile, middleAlpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(entry.middleTile, static_cast<Uint8>(middleAlpha));
  int tileW = 0, tileH = 0;
  SDL_QueryTexture(entry.middleTile, nullptr, nullptr, &tileW, &tileH);
  // In a tile every column of the middle is alike, so any part of it comes from its first columns.
  const bool tiled = entry.bandEnds.size() == 1;
  auto tiles = [&](const SDL_Rect& part) {
    for (int x = 0; x < part.w; x += tileW) {
      const SDL_Rect from{tiled ? 0 : part.x - m.x + x, part.y - m.y, std::min(tileW, part.w - x), part.h};
      const SDL_Rect at{part.x + x, part.y, from.w, part.h};
      SDL_RenderCopy(renderer_, entry.middleTile, &from, &at);
    }
  };
  // What an opaque shape drawn later covers (a face over its shadow) is left out, as painting
  // leaves it out.
  forEachPieceOutside(m, hidden, tiles);
  return true;
}

void ShapeCache::copy(const Piece& piece, SDL_Point origin) {
  const SDL_Rect at{origin.x + piece.at.x, origin.y + piece.at.y, piece.at.w, piece.at.h};
  if (piece.tile == 0) {
    SDL_RenderCopy(renderer_, piece.texture, nullptr, &at);
    return;
  }
  // The texture holds the lines before the run, `tile` of the run, then the lines after it.
  auto part = [&](int from, int to, int lines) {
    const SDL_Rect src = piece.down ? SDL_Rect{0, from, at.w, lines} : SDL_Rect{from, 0, lines, at.h};
    const SDL_Rect dst = piece.down ? SDL_Rect{at.x, at.y + to, at.w, lines} : SDL_Rect{at.x + to, at.y, lines, at.h};
    SDL_RenderCopy(renderer_, piece.texture, &src, &dst);
  };
  if (piece.from > 0) part(0, 0, piece.from);
  for (int x = piece.from; x < piece.to; x += piece.tile) part(piece.from, x, std::min(piece.tile, piece.to - x));
  const int length = piece.down ? at.h : at.w;
  if (piece.to < length) part(piece.from + piece.tile, piece.to, length - piece.to);
}

bool ShapeCache::strip(const std::vector<Uint32>& pixels, int w, const SDL_Rect& rect, Piece& piece, Entry& made) {
  // Along a straight edge a strip repeats one line: a column of a wide strip, a row of a tall one.
  piece = {nullptr, rect};
  piece.down = rect.h > rect.w;
  const int length = piece.down ? rect.h : rect.w, breadth = piece.down ? rect.w : rect.h;
  auto at = [&](int along, int across) {
    const int x = rect.x + (piece.down ? across : along), y = rect.y + (piece.down ? along : across);
    return pixels[static_cast<std::size_t>(y * w + x)];
  };
  auto alike = [&](int a, int b) {
    for (int i = 0; i < breadth; ++i) {
      if (at(a, i) != at(b, i)) return false;
    }
    return true;
  };
  for (int a = 0; compact_ && a < length;) {
    int b = a + 1;
    while (b < length && alike(a, b)) ++b;
    if (b - a > piece.to - piece.from) {
      piece.from = a;
      piece.to = b;
    }
    a = b;
  }
  // Shorter runs are not worth the extra copies; a long one takes a longer tile, for a few copies at most.
  if (piece.to - piece.from < 2 * kTileWidth) piece.from = piece.to = 0;
  piece.tile = piece.to > 0 ? std::max(kTileWidth, (piece.to - piece.from + kMaxTileCopies - 1) / kMaxTileCopies) : 0;
  const int kept = length - (piece.to - piece.from) + piece.tile;
  const int keptW = piece.down ? breadth : kept, keptH = piece.down ? kept : breadth;
  std::vector<Uint32> compact(static_cast<std::size_t>(keptW) * static_cast<std::size_t>(keptH));
  for (int along = 0; along < kept; ++along) {
    // The first `tile` lines of the run stand for all of it.
    const int from = along < piece.from + piece.tile ? along : along - piece.from - piece.tile + piece.to;
    for (int i = 0; i < breadth; ++i) {
      compact[static_cast<std::size_t>(piece.down ? along * keptW + i : i * keptW + along)] = at(from, i);
    }
  }
  piece.texture = texture(compact, keptW, {0, 0, keptW, keptH}, SDL_PIXELFORMAT_ARGB8888, made);
  return piece.texture != nullptr;
}

bool ShapeCache::fillBands(const Entry& entry, const SDL_Rect& m, int alpha, const SDL_Rect& hidden) {
  sdl::DirectSurface target;
  if (entry.bandEnds.empty() || !sdl::directSurface(renderer_, target)) return false;
  // The pixels a copy would land: opaque, the colour with alpha full; translucent, the blend of
  // an RGB888 copy with an alpha mod.
  const SDL_Rect bound{target.bound.x - target.viewport.x, target.bound.y - target.viewport.y, target.bound.w, target.bound.h};
  SDL_Surface* surface = target.surface;
  auto row = [&](int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + (y + target.viewport.y) * surface->pitch) + x +
           target.viewport.x;
  };
  auto fill = [&](const SDL_Rect& rows, Uint32 c) {
    if (alpha == 255) {
      for (int y = rows.y; y < rows.y + rows.h; ++y) std::fill_n(row(rows.x, y), rows.w, c | 0xff000000u);
      return;
    }
    const SDL_Color colour{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), static_cast<Uint8>(alpha)};
    // Full rows with nothing between them are one run (a full-screen veil: one call).
    if (rows.w == surface->w && surface->pitch == surface->w * 4) {
      sdl::blendPixels(row(rows.x, rows.y), rows.w * rows.h, colour);
      return;
    }
    for (int y = rows.y; y < rows.y + rows.h; ++y) sdl::blendPixels(row(rows.x, y), rows.w, colour);
  };
  const auto height = static_cast<std::size_t>(entry.middle.h);
  forEachPieceOutside(m, hidden, [&](const SDL_Rect& piece) {
    SDL_Rect part{};
    if (!SDL_IntersectRect(&piece, &bound, &part)) return;
    int start = 0;
    for (std::size_t b = 0; b < entry.bandEnds.size(); start = entry.bandEnds[b++]) {
      const SDL_Rect band{m.x + start, part.y, entry.bandEnds[b] - start, part.h};
      SDL_Rect cut{};
      if (SDL_IntersectRect(&band, &part, &cut)) eachRowRun(&entry.bandColours[b * height], m.y, cut, fill);
    }
  });
  return true;
}

bool ShapeCache::bandTexture(Entry& entry) {
  // One band needs only a tile of its first columns.
  const SDL_Rect& m = entry.middle;
  const int w = entry.bandEnds.size() == 1 ? std::min(m.w, kTileWidth) : m.w;
  std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(m.h));
  for (int y = 0; y < m.h; ++y) {
    int start = 0;
    for (std::size_t b = 0; b < entry.bandEnds.size() && start < w; start = entry.bandEnds[b++]) {
      const Uint32 c = entry.bandColours[b * static_cast<std::size_t>(m.h) + static_cast<std::size_t>(y)];
      std::fill(&pixels[static_cast<std::size_t>(y * w + start)], &pixels[static_cast<std::size_t>(y * w + std::min(w, entry.bandEnds[b]))], c);
    }
  }
  const std::size_t before = entry.bytes;
  entry.middleTile = texture(pixels, w, {0, 0, w, m.h}, SDL_PIXELFORMAT_RGB888, entry);
  bytes_ += entry.bytes - before;
  if (!entry.middleTile) {
    log::warn("ui: no {}x{} shape texture ({}); painting shapes every frame", w, m.h, SDL_GetError());
    available_ = false;
  }
  return entry.middleTile != nullptr;
}

SDL_Texture* ShapeCache::texture(const std::vector<Uint32>& pixels, int w, const SDL_Rect& rect, Uint32 format, Entry& made) {
  if (rect.w <= 0 || rect.h <= 0) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, rect.w, rect.h);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, &pixels[static_cast<std::size_t>(rect.y * w + rect.x)], w * 4);
  made.bytes += static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h) * 4;
  return texture;
}

bool ShapeCache::render(const ShapeLayer& local, int w, int h, Entry& made) {
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) {
    log::warn("ui: no {}x{} shape texture ({}); painting shapes every frame", w, h, SDL_GetError());
    available_ = false;
    return false;
  }
  // Painted with blending onto clear pixels, where the painter's triangles overlap they add up
  // as they do on the screen. What lands there is colour times coverage; divided back out, the
  // texture copied with blending puts the same on the screen.
  std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  bool read = false;
  {
    const sdl::TargetScope scope(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    paintLayer(renderer_, local);
    read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
  }
  SDL_DestroyTexture(target);
  if (!read) {
    log::warn("ui: cannot read a shape texture back ({}); painting shapes every frame", SDL_GetError());
    available_ = false;
    return false;
  }
  for (Uint32& pixel : pixels) pixel = straightAlpha(pixel);
  findMiddle(local, pixels, w, h, made);
  // Only what lies round the middle is kept with per-pixel alpha: the strips above and below
  // it, and left and right of it.
  const SDL_Rect& m = made.middle;
  const std::array<SDL_Rect, 4> strips = m.w > 0 ? std::array<SDL_Rect, 4>{{{0, 0, w, m.y},
                                                               {0, m.y + m.h, w, h - m.y - m.h},
                                                               {0, m.y, m.x, m.h},
                                                               {m.x + m.w, m.y, w - m.x - m.w, m.h}}}
                                     : std::array<SDL_Rect, 4>{{{0, 0, w, h}, {}, {}, {}}};
  for (std::size_t i = 0; i < 4; ++i) {
    if (strips[i].w <= 0 || strips[i].h <= 0) continue;
    Piece& piece = made.frame[i];
    if (!strip(pixels, w, strips[i], piece, made)) {
      log::warn("ui: no {}x{} shape texture ({}); painting shapes every frame", strips[i].w, strips[i].h, SDL_GetError());
      destroy(made);
      available_ = false;
      return false;
    }
    SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
  }
  ++renders_;
  return true;
}

void ShapeCache::findMiddle(const ShapeLayer& local, const std::vector<Uint32>& pixels, int w, int h, Entry& made) {
  SDL_Rect m = evenInside(local);
  const SDL_Rect all{0, 0, w, h};
  if (!SDL_IntersectRect(&m, &all, &m) || m.w * m.h < kMinMiddle) return;
  auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * w + x)]; };
  const Uint32 alpha = at(m.x, m.y) >> 24;
  for (int y = m.y; y < m.y + m.h; ++y) {
    for (int x = m.x; x < m.x + m.w; ++x) {
      if (at(x, y) >> 24 != alpha) return;  // not even after all
    }
  }
  if (alpha > 0) {
    // The middle is copied in tiles of its rows, so each row must be one colour; at its ends,
    // where the painter's triangles meet its rects, a pixel may round apart, and the middle
    // gives up those columns to the strips.
    const int mid = m.x + m.w / 2;
    auto sameColumns = [&](int a, int b) {
      for (int y = m.y; y < m.y + m.h; ++y) {
        if (at(a, y) != at(b, y)) return false;
      }
      return true;
    };
    auto columnFits = [&](int x) { return sameColumns(x, mid); };
    int left = m.x, right = m.x + m.w;
    while (left < mid && !columnFits(left)) ++left;
    while (right > mid && !columnFits(right - 1)) --right;
    // Columns given up go to the strips, copied pixel by pixel: only a few may go.
    bool tiled = right - left >= m.w - kTileWidth / 4;
    for (int x = left; tiled && x < right; ++x) tiled = columnFits(x);
    if (tiled) {
      m = {left, m.y, right - left, m.h};
      made.bandEnds = {m.w};
    } else if (compact_) {
      // Rows of many colours: where the painter's triangles meet, the middle is a few bands of
      // alike columns, each with its own row colours.
      for (int x = m.x + 1; x <= m.x + m.w && made.bandEnds.size() <= kMaxBands; ++x) {
        if (x == m.x + m.w || !sameColumns(x - 1, x)) made.bandEnds.push_back(x - m.x);
      }
      if (made.bandEnds.size() > kMaxBands) made.bandEnds.clear();
    }
    int start = 0;
    for (int end : made.bandEnds) {
      for (int y = m.y; y < m.y + m.h; ++y) made.bandColours.push_back(at(m.x + (tiled ? mid - m.x : start), y));
      start = end;
    }
    made.bytes += made.bandColours.size() * sizeof(Uint32) + made.bandEnds.size() * sizeof(int);
    // Too many bands: the whole middle is kept as a texture.
    if (made.bandEnds.empty() && !(made.middleTile = texture(pixels, w, m, SDL_PIXELFORMAT_RGB888, made))) return;
  }
  made.middle = m;
  made.middleAlpha = static_cast<Uint8>(alpha);
}

void ShapeCache::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastFrame >= static_cast<std::uint64_t>(evictAfterFrames_)) {
      bytes_ -= it->second.bytes;
      destroy(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(seen_, [this](const auto& item) { return item.second < frame_; });
  renderedThisFrame_ = 0;
  waiting_ = deferred_;
  deferred_ = false;
  ++frame_;
}

}  // namespace vt::ui
