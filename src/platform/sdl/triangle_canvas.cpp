#include "platform/sdl/triangle_canvas.hpp"

#include "platform/sdl/blend_fill.hpp"
#include "platform/sdl/pixel_over.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace vt::sdl {
namespace {

constexpr int kTile = 16;

// SDL works in fixed point with one fraction bit, so that pixel centres are whole.
struct Fixed {
  long long x, y;
};

Fixed fixedOf(const SDL_Vertex& v) {
  return {static_cast<long long>(static_cast<int>(v.position.x)) * 2, static_cast<long long>(static_cast<int>(v.position.y)) * 2};
}

long long cross(const Fixed& a, const Fixed& b, long long cx, long long cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// SDL's top-left rule: pixels on a top or left edge are in, those on the others out.
bool topLeft(const Fixed& a, const Fixed& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

Uint32 pack(int r, int g, int b, int a) {
  return (static_cast<Uint32>(a) << 24) | (static_cast<Uint32>(r) << 16) | (static_cast<Uint32>(g) << 8) | static_cast<Uint32>(b);
}

// `src` laid over `dst`, both straight alpha.
Uint32 over(Uint32 src, Uint32 dst) {
  const Uint32 sa = src >> 24, da = dst >> 24;
  if (sa == 255 || da == 0) return src;
  if (sa == 0) return dst;
  const Uint32 under = da * (255 - sa);  // dst's share, times 255
  const Uint32 outA255 = sa * 255 + under;
  auto channel = [&](int shift) {
    const Uint32 s = (src >> shift) & 0xff, d = (dst >> shift) & 0xff;
    return (s * sa * 255 + d * under + outA255 / 2) / outA255;
  };
  return ((outA255 + 127) / 255 << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}


bool samePlace(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y;
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Whether two triangles sharing two corners make an axis-aligned rect of one colour: their
// corners on two columns and two rows, three different ones in each.
bool isRect(const SDL_Vertex& a0, const SDL_Vertex& a1, const SDL_Vertex& a2, const SDL_Vertex& b0, const SDL_Vertex& b1,
            const SDL_Vertex& b2) {
  const SDL_Vertex* all[6] = {&a0, &a1, &a2, &b0, &b1, &b2};
  float xs[2]{}, ys[2]{};
  int nx = 0, ny = 0;
  for (const SDL_Vertex* v : all) {
    if (!sameColour(v->color, a0.color)) return false;
    const float x = v->position.x, y = v->position.y;
    if (!(nx > 0 && xs[0] == x) && !(nx > 1 && xs[1] == x)) {
      if (nx == 2) return false;
      xs[nx++] = x;
    }
    if (!(ny > 0 && ys[0] == y) && !(ny > 1 && ys[1] == y)) {
      if (ny == 2) return false;
      ys[ny++] = y;
    }
  }
  auto corners = [](const SDL_Vertex& p, const SDL_Vertex& q, const SDL_Vertex& r) {
    return !samePlace(p, q) && !samePlace(q, r) && !samePlace(p, r);
  };
  return nx == 2 && ny == 2 && corners(a0, a1, a2) && corners(b0, b1, b2);
}

}  // namespace

// The triangles of a draw: every three indices, or without indices every three vertices.
struct TriangleCanvas::Mesh {
  const std::vector<SDL_Vertex>& vertices;
  const std::vector<int>& indices;

  const SDL_Vertex& operator[](std::size_t n) const {
    return vertices[indices.empty() ? n : static_cast<std::size_t>(indices[n])];
  }
  bool opaque(std::size_t k) const {
    return (*this)[k].color.a == 255 && (*this)[k + 1].color.a == 255 && (*this)[k + 2].color.a == 255;
  }
  // The rows [top, bottom) of `within` that a triangle's box reaches, in whole pixels as fill()
  // cuts it; top >= bottom when it misses `within`.
  std::pair<int, int> rows(std::size_t k, const SDL_Rect& within) const {
    const SDL_FPoint a = (*this)[k].position, b = (*this)[k + 1].position, c = (*this)[k + 2].position;
    const int ax = static_cast<int>(a.x), bx = static_cast<int>(b.x), cx = static_cast<int>(c.x);
    const int ay = static_cast<int>(a.y), by = static_cast<int>(b.y), cy = static_cast<int>(c.y);
    const int x0 = std::max(std::min({ax, bx, cx}), within.x), x1 = std::min(std::max({ax, bx, cx}), within.x + within.w);
    const int y0 = std::max(std::min({ay, by, cy}), within.y), y1 = std::min(std::max({ay, by, cy}), within.y + within.h);
    return x0 < x1 ? std::pair{y0, y1} : std::pair{0, 0};
  }
};

TriangleCanvas::TriangleCanvas(SDL_Renderer* renderer, int bandRows)
    : renderer_(renderer) {
  while ((1 << bandShift_) < std::max(kTile, bandRows)) ++bandShift_;
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TriangleCanvas::~TriangleCanvas() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool TriangleCanvas::usable() const {
  if (!software_) return false;
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  return sx == 1.f && sy == 1.f && view.x == 0 && view.y == 0;
}

bool TriangleCanvas::draw(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  const std::size_t count = indices.empty() ? vertices.size() : indices.size();
  const Mesh mesh{vertices, indices};
  auto vertex = [&](std::size_t n) -> const SDL_Vertex& { return mesh[n]; };
  SDL_BlendMode mode{};
  SDL_GetRenderDrawBlendMode(renderer_, &mode);
  if (count < 3 || !usable()) return false;
  if (mode == SDL_BLENDMODE_NONE) {
    for (std::size_t k = 0; k + 2 < count; k += 3) {
      if (!mesh.opaque(k)) return false;  // written with its alpha, which a copy cannot do
    }
  } else if (mode != SDL_BLENDMODE_BLEND) {
    return false;
  }
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
  for (std::size_t n = 0; n < count; ++n) {
    const SDL_FPoint p = vertex(n).position;
    x0 = std::min(x0, static_cast<int>(p.x));
    y0 = std::min(y0, static_cast<int>(p.y));
    x1 = std::max(x1, static_cast<int>(p.x));
    y1 = std::max(y1, static_cast<int>(p.y));
  }
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  const SDL_Rect all{x0, y0, x1 - x0, y1 - y0};
  SDL_Rect bounds{0, 0, view.w, view.h};
  // Only what the clip lets through is filled (a frame drawn in part fills its part alone).
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return true;
  }
  SDL_Rect box{};
  if (!SDL_IntersectRect(&all, &bounds, &box)) return true;  // nothing on the target
  scratch_ = &threadScratch();
  // SDL fills two triangles in a row that make an axis-aligned rect of one colour as a rect
  // (whose size it cuts apart from its corner), by rules of its own: such pairs go to SDL, what
  // is filled here before them landing first.
  // The corners two triangles share, by index or, without indices, by place.
  auto shared = [&](std::size_t a, std::size_t b, const SDL_Vertex* (&both)[3]) {
    int n = 0;
    for (std::size_t i = a; i < a + 3; ++i) {
      for (std::size_t j = b; j < b + 3; ++j) {
        if (indices.empty() ? samePlace(vertex(i), vertex(j)) : indices[i] == indices[j]) {
          both[std::min(n, 2)] = &vertex(i);
          ++n;
          break;
        }
      }
    }
    return n;
  };
  // SDL takes them for a rect only when they share its top-left and bottom-right corners.
  auto rectPair = [&](std::size_t a, std::size_t b) {
    const SDL_Vertex* both[3]{};
    if (shared(a, b, both) != 2 ||
        !isRect(vertex(a), vertex(a + 1), vertex(a + 2), vertex(b), vertex(b + 1), vertex(b + 2))) {
      return false;
    }
    const SDL_FPoint p = both[0]->position, q = both[1]->position;
    return (p.x < q.x) == (p.y < q.y);
  };
  std::vector<SDL_Vertex> pair;
  std::size_t run = 0;  // the first triangle not yet filled
  for (std::size_t k = 0; k + 2 < count; k += 3) {
    if (k + 5 < count && rectPair(k, k + 3)) {
      if (!fillRun(mesh, run, k, box)) return false;
      pair.assign({vertex(k), vertex(k + 1), vertex(k + 2), vertex(k + 3), vertex(k + 4), vertex(k + 5)});
      SDL_RenderGeometry(renderer_, nullptr, pair.data(), 6, nullptr, 0);
      k += 3;
      run = k + 3;
    }
  }
  return fillRun(mesh, run, count - count % 3, box);
}

// The triangles [first, end) of a run between rect pairs, band by band down `box`: each band
// takes the triangles that reach its rows, in order, and is copied in before the next is filled.
// Bands start a whole number of bands below the draw's top, so tiles fall where one buffer of
// the whole draw would put them.
bool TriangleCanvas::fillRun(const Mesh& mesh, std::size_t first, std::size_t end, const SDL_Rect& box) {
  if (first >= end) return true;
  if (!readyTexture(box.w)) return false;
  // Each triangle's first and last band, worked out once; none for one that misses the box.
  std::vector<Reach>& reach = scratch_->reach;
  reach.clear();
  int top = 1 << 16, bottom = -1;
  for (std::size_t k = first; k < end; k += 3) {
    const auto [from, to] = mesh.rows(k, box);
    if (from >= to) {
      reach.push_back({1, 0});
      continue;
    }
    const Reach bands{static_cast<std::uint16_t>((from - box.y) >> bandShift_), static_cast<std::uint16_t>((to - 1 - box.y) >> bandShift_)};
    reach.push_back(bands);
    top = std::min(top, static_cast<int>(bands.first));
    bottom = std::max(bottom, static_cast<int>(bands.last));
  }
  // Past the last triangle starting in or above each band, none reaches it.
  std::vector<std::uint32_t>& ends = scratch_->ends;
  ends.assign(static_cast<std::size_t>(std::max(bottom + 1, 0)), 0);
  for (std::size_t i = 0; i < reach.size(); ++i) {
    if (reach[i].first <= reach[i].last) ends[reach[i].first] = static_cast<std::uint32_t>(i + 1);
  }
  tilesX_ = (box.w + kTile - 1) / kTile;
  std::size_t live = 0;  // triangles before it end above the band
  for (int b = top; b <= bottom; ++b) {
    if (b > 0) ends[b] = std::max(ends[b], ends[b - 1]);
    const int y = box.y + (b << bandShift_);
    band_ = {box.x, y, box.w, std::min(1 << bandShift_, box.y + box.h - y)};
    tilesY_ = (band_.h + kTile - 1) / kTile;
    scratch_->touched.assign(static_cast<std::size_t>(tilesX_) * static_cast<std::size_t>(tilesY_), 0);
    // Only grown: untouched tiles are never read, and touched ones are cleared first.
    const std::size_t size = static_cast<std::size_t>(band_.w) * static_cast<std::size_t>(band_.h);
    if (scratch_->pixels.size() < size) scratch_->pixels.resize(size);
    while (live < reach.size() && reach[live].last < b) ++live;
    for (std::size_t i = live; i < ends[b]; ++i) {
      if (reach[i].first > b || reach[i].last < b) continue;
      const std::size_t k = first + 3 * i;
      fill(mesh[k], mesh[k + 1], mesh[k + 2], !mesh.opaque(k), reach[i].first == b);
    }
    if (!present()) return false;
  }
  return true;
}

TriangleCanvas::Scratch& TriangleCanvas::threadScratch() {
  thread_local Scratch scratch;
  return scratch;
}

std::size_t TriangleCanvas::scratchBytes() {
  const Scratch& scratch = threadScratch();
  return scratch.pixels.capacity() * sizeof(Uint32) + scratch.touched.capacity() + scratch.reach.capacity() * sizeof(Reach) +
         scratch.ends.capacity() * sizeof(std::uint32_t);
}

void TriangleCanvas::markTiles(const SDL_Rect& r) {
  const int tx0 = (r.x - band_.x) / kTile, ty0 = (r.y - band_.y) / kTile;
  const int tx1 = (r.x + r.w - 1 - band_.x) / kTile, ty1 = (r.y + r.h - 1 - band_.y) / kTile;
  for (int ty = ty0; ty <= ty1; ++ty) {
    for (int tx = tx0; tx <= tx1; ++tx) {
      std::uint8_t& t = scratch_->touched[static_cast<std::size_t>(ty * tilesX_ + tx)];
      if (t) continue;
      t = 1;
      // A tile is cleared when first touched, so the buffer is never cleared whole.
      const int px = tx * kTile, py = ty * kTile;
      const int w = std::min(kTile, band_.w - px), h = std::min(kTile, band_.h - py);
      for (int y = 0; y < h; ++y) {
        std::memset(&scratch_->pixels[static_cast<std::size_t>((py + y) * band_.w + px)], 0, static_cast<std::size_t>(w) * 4);
      }
    }
  }
}

// SDL_SW_FillTriangle's loop: edge functions at pixel centres in steps, a bias for the
// top-left rule, and colours weighted by the edge functions over the area, rounded down.
void TriangleCanvas::fill(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2, bool blend, bool count) {
  const Fixed d0 = fixedOf(v0), d1 = fixedOf(v1), d2 = fixedOf(v2);
  long long area = cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;
  const long long minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
  const long long minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
  SDL_Rect r{static_cast<int>(minX >> 1), static_cast<int>(minY >> 1), static_cast<int>((maxX - minX) >> 1),
             static_cast<int>((maxY - minY) >> 1)};
  if (!SDL_IntersectRect(&r, &band_, &r)) return;
  if (count) ++triangles_;
  markTiles(r);

  const bool clockwise = area > 0;
  area = clockwise ? area : -area;
  const long long sign = clockwise ? 1 : -1;
  const long long step0x = sign * (d1.y - d2.y) * 2, step1x = sign * (d2.y - d0.y) * 2, step2x = sign * (d0.y - d1.y) * 2;
  const long long step0y = sign * (d2.x - d1.x) * 2, step1y = sign * (d0.x - d2.x) * 2, step2y = sign * (d1.x - d0.x) * 2;
  const long long px = static_cast<long long>(r.x) * 2 + 1, py = static_cast<long long>(r.y) * 2 + 1;
  long long row0 = sign * cross(d1, d2, px, py), row1 = sign * cross(d2, d0, px, py), row2 = sign * cross(d0, d1, px, py);
  const long long bias0 = topLeft(d1, d2, clockwise) ? 0 : -1;
  const long long bias1 = topLeft(d2, d0, clockwise) ? 0 : -1;
  const long long bias2 = topLeft(d0, d1, clockwise) ? 0 : -1;

  const SDL_Color c0 = v0.color, c1 = v1.color, c2 = v2.color;
  const bool uniform = c0.r == c1.r && c1.r == c2.r && c0.g == c1.g && c1.g == c2.g && c0.b == c1.b && c1.b == c2.b &&
                       c0.a == c1.a && c1.a == c2.a;
  const Uint32 flat = pack(c0.r, c0.g, c0.b, c0.a);
  for (int y = 0; y < r.h; ++y) {
    // The row's inside, worked out from the three edges instead of testing every pixel.
    long long first = 0, last = r.w - 1;
    for (const auto& [w, step] : {std::pair{row0 + bias0, step0x}, std::pair{row1 + bias1, step1x}, std::pair{row2 + bias2, step2x}}) {
      if (step > 0 && w < 0) first = std::max(first, (-w + step - 1) / step);
      if (step < 0) last = w < 0 ? -1 : std::min(last, w / -step);
      if (step == 0 && w < 0) last = -1;
    }
    Uint32* line = &scratch_->pixels[static_cast<std::size_t>((r.y + y - band_.y) * band_.w + (r.x - band_.x))];
    if (uniform) {
      if (!blend || c0.a == 255) {
        if (first <= last) std::fill(line + first, line + last + 1, flat);
      } else {
        for (long long x = first; x <= last; ++x) line[x] = over(flat, line[x]);
      }
    } else {
      long long w0 = row0 + step0x * first, w1 = row1 + step1x * first, w2 = row2 + step2x * first;
      for (long long x = first; x <= last; ++x) {
        auto mixed = [&](Uint8 a, Uint8 b, Uint8 cc) { return static_cast<int>((w0 * a + w1 * b + w2 * cc) / area); };
        const Uint32 c = pack(mixed(c0.r, c1.r, c2.r), mixed(c0.g, c1.g, c2.g), mixed(c0.b, c1.b, c2.b), mixed(c0.a, c1.a, c2.a));
        line[x] = blend ? over(c, line[x]) : c;
        w0 += step0x;
        w1 += step1x;
        w2 += step2x;
      }
    }
    row0 += step0y;
    row1 += step1y;
    row2 += step2y;
  }
}

bool TriangleCanvas::readyTexture(int width) {
  if (!texture_ || textureW_ < width) {
    if (texture_) SDL_DestroyTexture(texture_);
    textureW_ = std::max(textureW_, width);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, textureW_, kTile);
    if (!texture_) return false;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture_, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture_, 255);
  return true;
}

bool TriangleCanvas::presentDirect() {
  DirectSurface target;
  if (!directSurface(renderer_, target) || target.viewport.x != 0 || target.viewport.y != 0) return false;
  const std::vector<std::uint8_t>& touched = scratch_->touched;
  SDL_Surface* surface = target.surface;
  const SDL_Rect& bound = target.bound;
  for (int ty = 0; ty < tilesY_; ++ty) {
    const int py = ty * kTile, h = std::min(kTile, band_.h - py);
    for (int tx = 0; tx < tilesX_;) {
      if (!touched[static_cast<std::size_t>(ty * tilesX_ + tx)]) {
        ++tx;
        continue;
      }
      int end = tx + 1;
      while (end < tilesX_ && touched[static_cast<std::size_t>(ty * tilesX_ + end)]) ++end;
      const int px = tx * kTile;
      const SDL_Rect run{band_.x + px, band_.y + py, std::min(end * kTile, band_.w) - px, h};
      SDL_Rect cut{};
      if (SDL_IntersectRect(&run, &bound, &cut)) {
        for (int y = cut.y; y < cut.y + cut.h; ++y) {
          auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch) + cut.x;
          const Uint32* from = &scratch_->pixels[static_cast<std::size_t>((y - band_.y) * band_.w + (cut.x - band_.x))];
          if (!overLikeSdl(to, from, cut.w, surface->format->format)) return false;
        }
      }
      tx = end;
    }
  }
  return true;
}

bool TriangleCanvas::present() {
  // The first row decides: where this SDL blends otherwise, nothing has been written yet.
  if (presentDirect()) return true;
  const std::vector<std::uint8_t>& touched = scratch_->touched;
  auto isTouched = [&](int tx, int ty) { return touched[static_cast<std::size_t>(ty * tilesX_ + tx)] != 0; };
  for (int ty = 0; ty < tilesY_; ++ty) {
    const int py = ty * kTile, h = std::min(kTile, band_.h - py);
    bool any = false;
    for (int tx = 0; tx < tilesX_ && !any; ++tx) any = isTouched(tx, ty);
    if (!any) continue;
    // Locking waits for the copies of the row before, which read the same texture.
    void* locked = nullptr;
    int pitch = 0;
    const SDL_Rect row{0, 0, band_.w, h};
    if (SDL_LockTexture(texture_, &row, &locked, &pitch) != 0) return false;
    for (int tx = 0; tx < tilesX_; ++tx) {
      if (!isTouched(tx, ty)) continue;
      const int px = tx * kTile, w = std::min(kTile, band_.w - px);
      for (int y = 0; y < h; ++y) {
        std::memcpy(static_cast<Uint8*>(locked) + y * pitch + px * 4,
                    &scratch_->pixels[static_cast<std::size_t>((py + y) * band_.w + px)], static_cast<std::size_t>(w) * 4);
      }
    }
    SDL_UnlockTexture(texture_);
    // Runs of touched tiles in the row go in one copy.
    for (int tx = 0; tx < tilesX_;) {
      if (!isTouched(tx, ty)) {
        ++tx;
        continue;
      }
      int end = tx + 1;
      while (end < tilesX_ && isTouched(end, ty)) ++end;
      const int px = tx * kTile;
      const SDL_Rect from{px, 0, std::min(end * kTile, band_.w) - px, h};
      const SDL_Rect to{band_.x + px, band_.y + py, from.w, h};
      SDL_RenderCopy(renderer_, texture_, &from, &to);
      tx = end;
    }
  }
  return true;
}

}  // namespace vt::sdl
