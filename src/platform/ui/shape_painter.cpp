#include "platform/ui/shape_painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/ui/shape_mesh.hpp"
#include "platform/ui/shape_mesh_memo.hpp"

namespace vt::ui {

ShapeMeshMemo& shapeMeshes() {
  // One per thread: the painters are free functions, called wherever there is a renderer.
  thread_local ShapeMeshMemo kept;
  return kept;
}

namespace {

struct Outline {
  std::vector<SDL_FPoint> points;
  std::vector<SDL_FPoint> normals;
};

int segmentsFor(float radius) { return std::clamp(static_cast<int>(radius / 1.5f), 2, 32); }

// The edge of a rounded rect, clockwise from the top-left corner. Every corner gets the same
// number of points (even when the radius is 0) so that outlines of one rect at different insets
// match point for point; the normals fan out round square corners as well.
Outline outlineOf(const SDL_FRect& r, float radius, int segments) {
  radius = std::clamp(radius, 0.f, std::min(r.w, r.h) / 2);
  const SDL_FPoint centres[4] = {
      {r.x + radius, r.y + radius}, {r.x + r.w - radius, r.y + radius},
      {r.x + r.w - radius, r.y + r.h - radius}, {r.x + radius, r.y + r.h - radius}};
  constexpr float pi = std::numbers::pi_v<float>;
  const float startAngles[4] = {pi, 1.5f * pi, 0.f, 0.5f * pi};
  Outline o;
  for (int c = 0; c < 4; ++c) {
    for (int s = 0; s <= segments; ++s) {
      const float a = startAngles[c] + 0.5f * pi * static_cast<float>(s) / static_cast<float>(segments);
      const SDL_FPoint n{std::cos(a), std::sin(a)};
      o.normals.push_back(n);
      o.points.push_back({centres[c].x + n.x * radius, centres[c].y + n.y * radius});
    }
  }
  return o;
}

SDL_FRect inset(const SDL_FRect& r, float by) {
  return {r.x + by, r.y + by, std::max(0.f, r.w - 2 * by), std::max(0.f, r.h - 2 * by)};
}

SDL_Color mix(SDL_Color a, SDL_Color b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  auto channel = [t](Uint8 x, Uint8 y) {
    return static_cast<Uint8>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Vertices for the outline of `r` pushed out by `push` pixels along the normals.
std::vector<int> addOutline(ShapeMesh& mesh, const Outline& o, float push, const auto& colourAt) {
  std::vector<int> ids;
  ids.reserve(o.points.size());
  for (std::size_t i = 0; i < o.points.size(); ++i) {
    const SDL_FPoint p{o.points[i].x + o.normals[i].x * push, o.points[i].y + o.normals[i].y * push};
    ids.push_back(mesh.vertex(p, colourAt(p)));
  }
  return ids;
}

// Covers the inside of an outline with bands that run from its left side to its right. A software
// renderer spends time on each triangle's bounding box, so a fan from the centre, whose corner
// triangles each span a quarter of the shape, costs many times the shape's area; bands cost about
// twice it, or less where rects fill them. The corners of an outline mirror each other, so point s
// of the top-left arc sits at the height of point (segments - s) of the top-right one, and
// likewise below.
void fillInside(ShapeMesh& mesh, const std::vector<int>& edge) {
  const std::size_t perCorner = edge.size() / 4, last = perCorner - 1;
  auto at = [&](std::size_t corner, std::size_t s) { return edge[corner * perCorner + s]; };
  for (std::size_t s = 0; s < last; ++s) {  // top corners, from the widest band up
    mesh.band(at(0, s), at(1, last - s), at(0, s + 1), at(1, last - s - 1));
  }
  mesh.band(at(0, 0), at(1, last), at(3, last), at(2, 0));  // between the corners
  for (std::size_t s = 0; s < last; ++s) {  // bottom corners, from the widest band down
    mesh.band(at(3, last - s), at(2, s), at(3, last - s - 1), at(2, s + 1));
  }
}

enum Painter : std::int32_t { kFill = 1, kStroke = 2 };

// Draws the mesh of `key`, built by `build` only when no equal one is kept.
template <class Build>
void drawMemoised(SDL_Renderer* renderer, const ShapeMeshKey& key, SDL_Point origin, sdl::TriangleCanvas* canvas,
                  const Build& build) {
  if (!shapeMeshes().keeping()) {
    build().draw(renderer, canvas);
    return;
  }
  if (const ShapeMesh* kept = shapeMeshes().find(key, origin)) {
    kept->draw(renderer, canvas);
    return;
  }
  ShapeMesh mesh = build();
  // keep() moves the mesh only when it keeps it.
  const ShapeMesh* kept = shapeMeshes().keep(key, std::move(mesh));
  (kept ? *kept : mesh).draw(renderer, canvas);
}

}  // namespace

SDL_Color toSdl(const Color& c, float alpha) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

SDL_Point originFor(const SDL_FRect& rect, float reach) {
  const int pad = static_cast<int>(std::ceil(std::max(0.f, reach))) + 1;
  return {static_cast<int>(std::floor(rect.x)) - pad, static_cast<int>(std::floor(rect.y)) - pad};
}

SDL_FRect shifted(const SDL_FRect& rect, SDL_Point origin) {
  return {rect.x - static_cast<float>(origin.x), rect.y - static_cast<float>(origin.y), rect.w, rect.h};
}

void fillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& placed, float radius, SDL_Color top, SDL_Color bottom,
                     float feather, const SDL_Rect& hidden, sdl::TriangleCanvas* canvas) {
  if (placed.w <= 0 || placed.h <= 0) return;
  feather = std::max(0.f, feather);
  const SDL_Point origin = originFor(placed, feather / 2);
  const SDL_FRect rect = shifted(placed, origin);
  // The solid part stops half a feather inside the edge, the fade ends half a feather outside.
  const SDL_FRect core = inset(rect, feather / 2);
  const float coreRadius = std::max(0.f, radius - feather / 2);
  auto gradient = [&](SDL_FPoint p) { return mix(top, bottom, (p.y - rect.y) / rect.h); };
  auto clear = [&](SDL_FPoint p) {
    SDL_Color c = gradient(p);
    c.a = 0;
    return c;
  };

  const bool wholePixels = ShapeMesh::wholePixelRaster(renderer);
  // An empty hidden rect hides nothing wherever it lies.
  const SDL_Rect localHidden = hidden.w > 0 && hidden.h > 0
                                   ? SDL_Rect{hidden.x - origin.x, hidden.y - origin.y, hidden.w, hidden.h}
                                   : SDL_Rect{};
  const ShapeMeshKey key{kFill, wholePixels, rect, radius, feather, top, bottom, localHidden};
  drawMemoised(renderer, key, origin, canvas, [&] {
    const Outline o = outlineOf(core, coreRadius, segmentsFor(radius));
    ShapeMesh mesh(wholePixels, origin);
    mesh.hide(localHidden);
    const std::vector<int> edge = addOutline(mesh, o, 0, gradient);
    fillInside(mesh, edge);
    if (feather > 0) mesh.ring(addOutline(mesh, o, feather, clear), edge);
    return mesh;
  });
}

void strokeRoundedRect(SDL_Renderer* renderer, const SDL_FRect& placed, float radius, float width, SDL_Color color,
                       sdl::TriangleCanvas* canvas) {
  if (width <= 0 || placed.w <= 0 || placed.h <= 0) return;
  const SDL_Point origin = originFor(placed, 0.5f);
  const SDL_FRect rect = shifted(placed, origin);
  const ShapeMeshKey key{kStroke, ShapeMesh::wholePixelRaster(renderer), rect, radius, width, color, color, {}};
  drawMemoised(renderer, key, origin, canvas, [&] {
    const int segments = segmentsFor(radius);
    const Outline outer = outlineOf(inset(rect, 0.5f), std::max(0.f, radius - 0.5f), segments);
    const Outline inner = outlineOf(inset(rect, width), std::max(0.f, radius - width), segments);
    SDL_Color clear = color;
    clear.a = 0;
    auto solid = [&](SDL_FPoint) { return color; };
    auto none = [&](SDL_FPoint) { return clear; };

    ShapeMesh mesh(key.wholePixels != 0, origin);
    const auto outerEdge = addOutline(mesh, outer, 0, solid);
    const auto innerEdge = addOutline(mesh, inner, 0, solid);
    mesh.ring(outerEdge, innerEdge);
    mesh.ring(addOutline(mesh, outer, 1, none), outerEdge);
    mesh.ring(innerEdge, addOutline(mesh, inner, -1, none));
    return mesh;
  });
}

void softShadow(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, float blur, SDL_Color color,
                const SDL_Rect& hidden, sdl::TriangleCanvas* canvas) {
  if (blur <= 1) {
    fillRoundedRect(renderer, rect, radius, color, color, 1.f, hidden, canvas);
    return;
  }
  fillRoundedRect(renderer, rect, radius + blur / 2, color, color, blur, hidden, canvas);
}

SDL_Rect opaqueInside(const SDL_FRect& rect, float radius) {
  // The solid core of a fill with a one-pixel feather, less two pixels for the renderer cutting
  // corners to whole pixels.
  const SDL_FRect core = inset(rect, 0.5f);
  const float r = std::clamp(radius - 0.5f, 0.f, std::min(core.w, core.h) / 2);
  const SDL_FRect wide{core.x, core.y + r, core.w, core.h - 2 * r};
  const SDL_FRect tall{core.x + r, core.y, core.w - 2 * r, core.h};
  const SDL_FRect& inner = wide.w * wide.h >= tall.w * tall.h ? wide : tall;
  constexpr float kMargin = 2;
  const int x0 = static_cast<int>(std::ceil(inner.x + kMargin)), y0 = static_cast<int>(std::ceil(inner.y + kMargin));
  const int x1 = static_cast<int>(std::floor(inner.x + inner.w - kMargin));
  const int y1 = static_cast<int>(std::floor(inner.y + inner.h - kMargin));
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool ShapeLayer::operator==(const ShapeLayer& o) const {
  return kind == o.kind && rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w && rect.h == o.rect.h &&
         radius == o.radius && size == o.size && top == o.top && bottom == o.bottom;
}

void paintLayer(SDL_Renderer* renderer, const ShapeLayer& layer, float alpha, sdl::TriangleCanvas* canvas) {
  switch (layer.kind) {
    case ShapeLayer::Kind::Fill:
      fillRoundedRect(renderer, layer.rect, layer.radius, toSdl(layer.top, alpha), toSdl(layer.bottom, alpha), 1.f, {},
                      canvas);
      break;
    case ShapeLayer::Kind::Outline:
      strokeRoundedRect(renderer, layer.rect, layer.radius, layer.size, toSdl(layer.top, alpha), canvas);
      break;
    case ShapeLayer::Kind::Shadow:
      softShadow(renderer, layer.rect, layer.radius, layer.size, toSdl(layer.top, alpha), layer.hidden, canvas);
      break;
  }
}

SDL_Rect evenInside(const ShapeLayer& layer) {
  switch (layer.kind) {
    case ShapeLayer::Kind::Fill:
      return opaqueInside(layer.rect, layer.radius);
    case ShapeLayer::Kind::Shadow: {
      if (layer.size <= 1) return opaqueInside(layer.rect, layer.radius);
      // The shadow's solid core sits half its blur inside the rect, at the face's own radius.
      const float in = layer.size / 2 - 0.5f;
      return opaqueInside(inset(layer.rect, in), layer.radius + 0.5f);
    }
    case ShapeLayer::Kind::Outline:
      // The hole: inside the band and the pixel over which its inner edge fades.
      return opaqueInside(inset(layer.rect, layer.size + 0.5f), std::max(0.f, layer.radius - layer.size - 0.5f));
  }
  return {};
}

float reachOf(const ShapeLayer& layer) {
  // Fills and shadows fade out half their feather outside the rect; an outline's fade ends half
  // a pixel outside.
  if (layer.kind == ShapeLayer::Kind::Shadow && layer.size > 1) return layer.size / 2;
  return 0.5f;
}

SDL_Point originOf(const ShapeLayer& layer) { return originFor(layer.rect, reachOf(layer)); }

}  // namespace vt::ui
