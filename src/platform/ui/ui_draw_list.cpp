#include "platform/ui/ui_draw_list.hpp"

#include <algorithm>

namespace vt::ui {
namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

bool UiStep::sameAs(const UiStep& other) const {
  if (kind != other.kind || clipped != other.clipped || (clipped && !sameRect(clip, other.clip))) return false;
  switch (kind) {
    case Kind::Layer:
      // What a layer leaves out shows until the layer that covers it comes, which may be a later
      // step that is not kept with it.
      return layer == other.layer && sameRect(layer.hidden, other.layer.hidden) && alpha == other.alpha;
    case Kind::Copy:
      return texture == other.texture && textureVersion == other.textureVersion && sameColor(mod, other.mod) &&
             part == other.part && (!part || sameRect(source, other.source)) && sameRect(target, other.target);
    case Kind::Call:
      // What a callback paints cannot be compared, so a Call step ends a shared lead at its place.
      return false;
  }
  return false;
}

double UiStep::area() const {
  if (kind == Kind::Copy) return static_cast<double>(target.w) * target.h;
  if (kind == Kind::Call) return 0;
  // The reach widens the rect on both sides: 100 x 40 with a reach of 10 counts as 120 x 60 =
  // 7200. Pixels in hidden are counted too.
  const float reach = reachOf(layer);
  return static_cast<double>(layer.rect.w + 2 * reach) * (layer.rect.h + 2 * reach);
}

namespace {

SDL_FRect boundsOf(const UiStep& step) {
  if (step.kind == UiStep::Kind::Copy) return step.target;
  const float reach = reachOf(step.layer);
  const SDL_FRect& r = step.layer.rect;
  return {r.x - reach, r.y - reach, r.w + 2 * reach, r.h + 2 * reach};
}

SDL_FRect toFRect(const SDL_Rect& r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

}  // namespace

SDL_FRect unionOf(const SDL_FRect& a, const SDL_FRect& b) {
  const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const float right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
  return {left, top, right - left, bottom - top};
}

std::optional<SDL_FRect> changedBounds(const UiStep& now, const UiStep& before) {
  if (now.sameAs(before)) return std::nullopt;
  const bool onlyHidden = now.kind == UiStep::Kind::Layer && before.kind == UiStep::Kind::Layer &&
                          now.clipped == before.clipped && (!now.clipped || sameRect(now.clip, before.clip)) &&
                          now.layer == before.layer && now.alpha == before.alpha;
  if (onlyHidden) {
    const SDL_Rect& a = now.layer.hidden;
    const SDL_Rect& b = before.layer.hidden;
    if (a.w <= 0 || a.h <= 0) return toFRect(b);
    if (b.w <= 0 || b.h <= 0) return toFRect(a);
    return unionOf(toFRect(a), toFRect(b));
  }
  return unionOf(boundsOf(now), boundsOf(before));
}

std::size_t sharedLead(const UiSteps& a, const UiSteps& b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[i].sameAs(b[i])) ++i;
  return i;
}

}  // namespace vt::ui
