#include "platform/ui/shape_mesh.hpp"

#include <algorithm>

#include "platform/sdl/triangle_canvas.hpp"

namespace vt::ui {
namespace {

// Narrower bands stay two triangles: there a rect and four small triangles cost more.
constexpr int kMinRunWidth = 8;

// A coordinate cut to a whole pixel as the software renderer cuts triangle corners.
int whole(float v) { return static_cast<int>(v); }
SDL_Point wholePoint(SDL_FPoint p) { return {whole(p.x), whole(p.y)}; }

// Translucent runs at least this big are copied from a swatch (see copySwatch).
constexpr int kMinSwatch = 64 * 64;

// On the screen a big translucent run goes several times faster as a copy of a texture of its
// colour, with its alpha as the texture's own, than as a blended fill. Such a copy takes the
// screen for opaque and sets its alpha to full, so it is kept off texture targets.
bool copySwatch(SDL_Renderer* renderer, const SDL_Rect& at, SDL_Color c) {
  SDL_Texture* swatch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, at.w, at.h);
  if (!swatch) return false;
  void* pixels = nullptr;
  int pitch = 0;
  const bool locked = SDL_LockTexture(swatch, nullptr, &pixels, &pitch) == 0;
  if (locked) {
    const Uint32 value = 0xff000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
    for (int y = 0; y < at.h; ++y) std::fill_n(reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch), at.w, value);
    SDL_UnlockTexture(swatch);
    SDL_SetTextureBlendMode(swatch, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(swatch, c.a);
    SDL_RenderCopy(renderer, swatch, nullptr, &at);
  }
  SDL_DestroyTexture(swatch);
  return locked;
}

bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The colour a triangle gives pixel row `y` between rows `top` (colour `a`) and `bottom`
// (colour `b`): the value at the pixel's centre, rounded down as the renderer does.
SDL_Color rowColour(SDL_Color a, SDL_Color b, int top, int bottom, int y) {
  const long up = 2L * bottom - 2L * y - 1, down = 2L * y + 1 - 2L * top, span = 2L * (bottom - top);
  auto channel = [&](Uint8 x, Uint8 z) { return static_cast<Uint8>((x * up + z * down) / span); };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

}  // namespace

bool ShapeMesh::wholePixelRaster(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return false;
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  return scaleX == 1.f && scaleY == 1.f;
}

int ShapeMesh::vertex(SDL_FPoint p, SDL_Color c) {
  vertices_.push_back(SDL_Vertex{p, c, {0, 0}});
  return static_cast<int>(vertices_.size()) - 1;
}

int ShapeMesh::copy(int id) {
  vertices_.push_back(vertices_[static_cast<std::size_t>(id)]);
  return static_cast<int>(vertices_.size()) - 1;
}

void ShapeMesh::triangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

void ShapeMesh::ring(const std::vector<int>& outer, const std::vector<int>& inner) {
  const std::size_t n = outer.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    // The straight sides between the corners are bands too, across rows or across columns.
    if (wholePixels_) {
      const SDL_FPoint oi = vertices_[static_cast<std::size_t>(outer[i])].position;
      const SDL_FPoint oj = vertices_[static_cast<std::size_t>(outer[j])].position;
      const bool columns = whole(oi.x) == whole(oj.x);
      if ((columns || whole(oi.y) == whole(oj.y)) && splitBand(outer[i], outer[j], inner[i], inner[j], columns)) {
        continue;
      }
    }
    triangle(outer[i], outer[j], inner[i]);
    triangle(inner[i], outer[j], inner[j]);
  }
}

void ShapeMesh::band(int left0, int right0, int left1, int right1) {
  if (vertices_[static_cast<std::size_t>(left0)].position.y == vertices_[static_cast<std::size_t>(left1)].position.y) {
    return;  // square corners give bands without height
  }
  if (wholePixels_ && splitBand(left0, right0, left1, right1, false)) return;
  // The two triangles share one vertex index only: the software renderer turns two triangles
  // that share two and make an axis-aligned rect of one colour into a rect fill, which rounds its
  // size apart from its corner and leaves a one-pixel gap beside the feather.
  triangle(left0, right0, right1);
  triangle(copy(left0), right1, left1);
}

// A band covers the pixel rows between its two rows' whole-pixel heights. Between the inner
// ends of its sides every pixel is inside, so rect runs of one colour fill that part, pixel for
// pixel as the triangles would, and cost a fraction of them; triangles fill the two ends. With
// `columns` the same holds turned on its side: two columns, runs of whole columns.
bool ShapeMesh::splitBand(int left0, int right0, int left1, int right1, bool columns) {
  auto at = [this](int id) { return vertices_[static_cast<std::size_t>(id)]; };
  auto turn = [columns](SDL_Point p) { return columns ? SDL_Point{p.y, p.x} : p; };
  const SDL_Vertex l0 = at(left0), r0 = at(right0), l1 = at(left1), r1 = at(right1);
  if (!same(l0.color, r0.color) || !same(l1.color, r1.color)) return false;
  SDL_Point pl0 = turn(wholePoint(l0.position)), pr0 = turn(wholePoint(r0.position));
  SDL_Point pl1 = turn(wholePoint(l1.position)), pr1 = turn(wholePoint(r1.position));
  if (pl0.y != pr0.y || pl1.y != pr1.y) return false;
  if (pl0.x > pr0.x) {  // a band given right to left
    std::swap(pl0, pr0);
    std::swap(pl1, pr1);
  }
  if (pl1.x > pr1.x) return false;  // crossed: not a band
  const int left = std::max(pl0.x, pl1.x), right = std::min(pr0.x, pr1.x);
  if (right - left < kMinRunWidth) return false;

  const SDL_Color c0 = l0.color, c1 = l1.color;
  auto end = [&](SDL_Point a, SDL_Point b, SDL_Point c, SDL_Color ca, SDL_Color cb, SDL_Color cc) {
    triangleIfArea(turn(a), turn(b), turn(c), ca, cb, cc);
  };
  end(pl0, {left, pl0.y}, {left, pl1.y}, c0, c0, c1);
  end(pl0, {left, pl1.y}, pl1, c0, c1, c1);
  end({right, pr0.y}, pr0, pr1, c0, c0, c1);
  end({right, pr0.y}, pr1, {right, pr1.y}, c0, c1, c1);

  const bool down = pl0.y < pl1.y;
  const int top = down ? pl0.y : pl1.y, bottom = down ? pl1.y : pl0.y;
  const SDL_Color topColour = down ? c0 : c1, bottomColour = down ? c1 : c0;
  for (int y = top; y < bottom;) {
    const SDL_Color c = rowColour(topColour, bottomColour, top, bottom, y);
    int next = y + 1;
    while (next < bottom && same(rowColour(topColour, bottomColour, top, bottom, next), c)) ++next;
    const SDL_Rect run{left, y, right - left, next - y};
    addRun(columns ? SDL_Rect{run.y, run.x, run.h, run.w} : run, c);
    y = next;
  }
  return true;
}

// Leaves out the part of the run that a later opaque shape covers.
void ShapeMesh::addRun(const SDL_Rect& rect, SDL_Color color) {
  forEachPieceOutside(rect, hidden_, [&](const SDL_Rect& piece) { runs_.push_back({piece, color}); });
}

void ShapeMesh::triangleIfArea(SDL_Point a, SDL_Point b, SDL_Point c, SDL_Color ca, SDL_Color cb, SDL_Color cc) {
  if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) == 0) return;
  auto point = [](SDL_Point p) { return SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}; };
  const int first = vertex(point(a), ca);
  vertex(point(b), cb);
  vertex(point(c), cc);
  triangle(first, first + 1, first + 2);
}

// Blending an opaque colour lands the colour itself, and the software renderer blends each
// triangle through a scratch surface of its own, so runs of opaque triangles go unblended. Runs
// keep their order, so where triangles overlap the later one still lands on top.
void ShapeMesh::drawTriangles(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& placed,
                              sdl::TriangleCanvas* canvas) const {
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &blend);
  if (canvas && wholePixels_ && canvas->draw(placed, indices_)) return;
  if (blend != SDL_BLENDMODE_BLEND) {
    SDL_RenderGeometry(renderer, nullptr, placed.data(), static_cast<int>(placed.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    return;
  }
  auto opaque = [&](std::size_t first) {
    for (std::size_t k = first; k < first + 3; ++k) {
      if (placed[static_cast<std::size_t>(indices_[k])].color.a != 255) return false;
    }
    return true;
  };
  for (std::size_t first = 0; first < indices_.size();) {
    const bool runOpaque = opaque(first);
    std::size_t end = first + 3;
    while (end < indices_.size() && opaque(end) == runOpaque) end += 3;
    SDL_SetRenderDrawBlendMode(renderer, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, placed.data(), static_cast<int>(placed.size()), &indices_[first],
                       static_cast<int>(end - first));
    first = end;
  }
  SDL_SetRenderDrawBlendMode(renderer, blend);
}

void ShapeMesh::draw(SDL_Renderer* renderer, sdl::TriangleCanvas* canvas) const {
  if (!indices_.empty()) {
    std::vector<SDL_Vertex> placed = vertices_;
    const float dx = static_cast<float>(origin_.x), dy = static_cast<float>(origin_.y);
    for (SDL_Vertex& v : placed) {
      if (wholePixels_) v.position = {static_cast<float>(whole(v.position.x)), static_cast<float>(whole(v.position.y))};
      v.position.x += dx;
      v.position.y += dy;
    }
    drawTriangles(renderer, placed, canvas);
  }
  if (runs_.empty()) return;
  SDL_Color saved{};
  SDL_GetRenderDrawColor(renderer, &saved.r, &saved.g, &saved.b, &saved.a);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &blend);
  const bool blending = blend == SDL_BLENDMODE_BLEND;
  const bool onScreen = wholePixels_ && SDL_GetRenderTarget(renderer) == nullptr;
  for (const Run& run : runs_) {
    const SDL_Rect at{run.rect.x + origin_.x, run.rect.y + origin_.y, run.rect.w, run.rect.h};
    if (blending && run.color.a == 0) continue;  // blends to what is there
    if (blending && onScreen && run.color.a < 255 && at.w * at.h >= kMinSwatch && copySwatch(renderer, at, run.color)) {
      continue;
    }
    // Blending an opaque colour lands the colour itself; copying it is several times faster.
    const bool copy = blending && run.color.a == 255;
    if (copy) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, run.color.r, run.color.g, run.color.b, run.color.a);
    SDL_RenderFillRect(renderer, &at);
    if (copy) SDL_SetRenderDrawBlendMode(renderer, blend);
  }
  SDL_SetRenderDrawColor(renderer, saved.r, saved.g, saved.b, saved.a);
}

}  // namespace vt::ui
