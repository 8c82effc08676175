#include "platform/ui/ui_renderer.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/base/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/shape_mesh_memo.hpp"
#include "platform/ui/shape_painter.hpp"

#ifndef VT_FONT_DIR
#define VT_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace vt::ui {
namespace {

// Bounds the fit and layout caches; a new text every frame (a timer, say) must not grow them for ever.
constexpr std::size_t kMaxFitEntries = 1024;

SDL_FRect inPixels(const Rect& r, float s) { return {r.x * s, r.y * s, r.w * s, r.h * s}; }

// The smallest whole-pixel rect around r: x = 10.4 with w = 5.2 spans 10.4 to 15.6 and becomes x =
// 10, w = 6.
SDL_Rect outerPixels(const SDL_FRect& r) {
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

// Widgets of these kinds are cast to Image, and those other than Image itself to Button as well,
// so a kind added here must derive from both.
bool isImageLike(WidgetKind kind) {
  return kind == WidgetKind::Image || kind == WidgetKind::Button || kind == WidgetKind::Cell;
}

}  // namespace

std::filesystem::path UiRenderer::fontDirectory() { return VT_FONT_DIR; }

// Throws when SDL_ttf does not start. The eviction age is at least 1: with 0, a texture made on
// demand would be freed at the end of the very frame that drew it.
UiRenderer::UiRenderer(SDL_Renderer* renderer, UiRendererDef def)
    : renderer_(renderer), makeTexture_(std::move(def.makeTexture)), evictAfterFrames_(std::max(1, def.evictAfterFrames)) {
  if (TTF_Init() != 0) throw std::runtime_error(fmt::format("ui: SDL_ttf does not start: {}", TTF_GetError()));
  const auto regular = def.fontPath.empty() ? fontDirectory() / "DejaVuSans.ttf" : def.fontPath;
  const auto bold = def.boldFontPath.empty() ? fontDirectory() / "DejaVuSans-Bold.ttf" : def.boldFontPath;
  try {
    fonts_ = std::make_unique<FontSet>(regular, bold);
  } catch (...) {
    // The destructor does not run when a constructor throws, so TTF_Init is balanced here.
    TTF_Quit();
    throw;
  }
  texts_ = std::make_unique<TextCache>(renderer_, *fonts_, evictAfterFrames_);
  if (def.cacheShapes) {
    shapes_ = std::make_unique<ShapeCache>(renderer_, def.evictAfterFrames);
    still_ = std::make_unique<StillPicture>(renderer_);
  }
}

UiRenderer::~UiRenderer() {
  // holders_ has one entry for each texture however many names share it, so none is destroyed
  // twice. The SDL renderer must still exist at this point.
  for (auto& [texture, holders] : holders_) SDL_DestroyTexture(texture);
  still_.reset();
  shapes_.reset();
  // The text cache refers to the fonts, so it goes before them, and the fonts go before SDL_ttf
  // shuts down.
  texts_.reset();
  fonts_.reset();
  TTF_Quit();
}

// The surface stays the caller's, since SDL copies its pixels into the texture. A null surface is
// logged and gives false.
bool UiRenderer::addTexture(const std::string& name, SDL_Surface* surface) {
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (!texture) {
    log::warn("ui: cannot make texture {}: {}", name, SDL_GetError());
    return false;
  }
  adoptTexture(name, texture);
  return true;
}

// Takes ownership of the texture. The new holder is counted before the old one is released, so
// adopting the same texture again under its own name takes the count from 1 to 2 and back to 1
// instead of destroying it.
void UiRenderer::adoptTexture(const std::string& name, SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++holders_[texture];
  noteMade(name, texture);
  if (auto old = textures_.find(name); old != textures_.end()) release(old->second);
  textures_[name] = texture;
}

// Only names registered while makeTexture_ runs are up for eviction. The frame is stamped at once,
// so a texture made but not yet drawn gets the full waiting time. Registering a name outside the
// callback takes it off the eviction list, as nothing may be able to make it again.
void UiRenderer::noteMade(const std::string& name, SDL_Texture* texture) {
  if (!making_) {
    madeNames_.erase(name);
    return;
  }
  madeNames_.insert(name);
  madeDrawn_[texture] = frame_;
}

// Lets a second name hold the texture of from, and gives false when from is unknown. As in
// adoptTexture(), the new holder is counted before the old texture of name is released, which also
// covers a name that already shares it.
bool UiRenderer::shareTexture(const std::string& name, const std::string& from) {
  const auto shared = textures_.find(from);
  if (shared == textures_.end()) return false;
  SDL_Texture* texture = shared->second;
  ++holders_[texture];
  noteMade(name, texture);
  if (auto old = textures_.find(name); old != textures_.end()) release(old->second);
  textures_[name] = texture;
  return true;
}

// Gives up one holder; the texture is destroyed with the last one. The caller has to remove or
// overwrite the entry in textures_ that pointed to it.
void UiRenderer::release(SDL_Texture* texture) {
  const auto held = holders_.find(texture);
  if (held == holders_.end() || --held->second > 0) return;
  madeDrawn_.erase(texture);
  SDL_DestroyTexture(texture);
  // SDL may put a new texture at the freed address. Image copies carry this count as their
  // version, so a step from before the free does not compare equal to one listed after it.
  ++texturesFreed_;
  holders_.erase(held);
}

bool UiRenderer::loadTexture(const std::string& name, const std::filesystem::path& file) {
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) {
    log::warn("ui: cannot load image {}: {}", file.string(), IMG_GetError());
    return false;
  }
  const bool made = addTexture(name, surface);
  SDL_FreeSurface(surface);
  return made;
}

void UiRenderer::list(const Canvas& canvas) {
  cover_ = {};
  coverOwner_ = nullptr;
  findCover(canvas.root(), canvas.scaleFactor(), cover_, coverOwner_);
  beforeCover_ = coverOwner_ != nullptr;
  steps_.clear();
  walkClip_.reset();
  drawWidget(canvas.root(), canvas.scaleFactor());
}

UiRenderer::Change UiRenderer::changedSinceDraw(const Canvas& canvas) {
  list(canvas);
  listedAhead_ = &canvas;
  // Layers that get their textures this frame change a little where they are: a whole frame.
  if (steps_.size() != drawn_.size() || (shapes_ && shapes_->waiting())) return {};
  Change change{.bounded = true, .where = std::nullopt};
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    if (steps_[i].kind == UiStep::Kind::Call) return {};
    if (const std::optional<SDL_FRect> where = changedBounds(steps_[i], drawn_[i])) {
      change.where = change.where ? unionOf(*change.where, *where) : *where;
    }
  }
  return change;
}

void UiRenderer::draw(const Canvas& canvas, std::optional<std::uint64_t> below, const SDL_Rect* only, bool listed) {
  if (!listed || listedAhead_ != &canvas) list(canvas);
  listedAhead_ = nullptr;
  frameClip_ = only ? std::optional<SDL_Rect>(*only) : std::nullopt;

  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer_, only);
  runClipKnown_ = false;
  const std::size_t first = still_ ? still_->begin(steps_, below) : 0;
  // The layers in the picture keep their textures, so the frame that drops it draws them alike.
  for (std::size_t i = 0; i < first; ++i) {
    if (steps_[i].kind == UiStep::Kind::Layer) shapes_->keep(steps_[i].layer);
  }
  // A picture with layers still waiting for their textures would keep them as painted.
  const bool shapesWaiting = shapes_ && shapes_->waiting();
  const std::optional<std::size_t> takeAt = still_ && !shapesWaiting ? still_->takeAt() : std::nullopt;
  for (std::size_t i = first; i <= steps_.size(); ++i) {
    if (takeAt == i) still_->take(steps_);
    if (i < steps_.size()) run(steps_[i]);
  }
  if (still_) still_->end(steps_);
  drawn_.swap(steps_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  frameClip_.reset();
  texts_->endFrame();
  if (shapes_) shapes_->endFrame();
  shapeMeshes().endFrame();
  evictMadeTextures();
  ++frame_;
}

void UiRenderer::evictMadeTextures() {
  // A made texture shared under several names goes when none of them has been drawn for a while.
  for (auto name = madeNames_.begin(); name != madeNames_.end();) {
    const auto texture = textures_.find(*name);
    const auto drawn = texture == textures_.end() ? madeDrawn_.end() : madeDrawn_.find(texture->second);
    // frame_ has not moved on yet. With a limit of 3, a texture last drawn on frame 10 is kept at
    // the end of frames 10, 11 and 12 and goes at the end of 13.
    if (drawn != madeDrawn_.end() && frame_ - drawn->second < static_cast<std::uint64_t>(evictAfterFrames_)) {
      ++name;
      continue;
    }
    if (texture != textures_.end()) {
      release(texture->second);
      textures_.erase(texture);
    }
    // Forgetting that the name was asked for lets drawImage() have it made again when it is next
    // wanted.
    missingTextures_.erase(*name);
    name = madeNames_.erase(name);
  }
}

void UiRenderer::run(const UiStep& step) {
  if (step.kind != UiStep::Kind::Call) {
    std::optional<SDL_Rect> clip = step.clipped ? std::optional<SDL_Rect>(step.clip) : frameClip_;
    if (step.clipped && frameClip_ && !SDL_IntersectRect(&step.clip, &*frameClip_, &*clip)) {
      // Wholly outside the frame's rect, yet run so that the caches see the frame a whole draw
      // would: an empty clip would turn clipping off, a rect off the target draws nothing.
      clip = SDL_Rect{-2, -2, 1, 1};
    }
    const bool same = runClipKnown_ && runClip_.has_value() == clip.has_value() &&
                      (!clip || (clip->x == runClip_->x && clip->y == runClip_->y && clip->w == runClip_->w &&
                                 clip->h == runClip_->h));
    if (!same) SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
    runClip_ = clip;
    runClipKnown_ = true;
  }
  switch (step.kind) {
    case UiStep::Kind::Layer:
      runLayer(step.layer, step.alpha);
      break;
    case UiStep::Kind::Copy:
      SDL_SetTextureColorMod(step.texture, step.mod.r, step.mod.g, step.mod.b);
      SDL_SetTextureAlphaMod(step.texture, step.mod.a);
      SDL_RenderCopyF(renderer_, step.texture, step.part ? &step.source : nullptr, &step.target);
      break;
    case UiStep::Kind::Call:
      step.call();
      // The callback draws with its own blend modes and clip; the rest of the UI expects ours.
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      runClipKnown_ = false;
      break;
  }
}

// Copies the walk's current clip into the step. The reference points into steps_ and is good only
// until the next step is added.
UiStep& UiRenderer::addStep(UiStep::Kind kind) {
  UiStep& step = steps_.emplace_back();
  step.kind = kind;
  step.clipped = walkClip_.has_value();
  if (walkClip_) step.clip = *walkClip_;
  return step;
}

void UiRenderer::addCopy(SDL_Texture* texture, std::uint64_t version, SDL_Color mod, const SDL_Rect* source,
                         const SDL_FRect& target) {
  UiStep& step = addStep(UiStep::Kind::Copy);
  step.texture = texture;
  step.textureVersion = version;
  step.mod = mod;
  step.part = source != nullptr;
  if (source) step.source = *source;
  step.target = target;
}

void UiRenderer::drawLayer(const ShapeLayer& given, float alpha) {
  UiStep& step = addStep(UiStep::Kind::Layer);
  step.layer = given;
  step.alpha = alpha;
  // Under the opaque face still to come nothing shows; the larger of what is hidden is left out.
  ShapeLayer& layer = step.layer;
  // A layer can leave out one rect only. With 300 x 200 hidden under its own face and a cover of
  // 800 x 600, 60000 is less than 480000, so the cover's rect is used.
  if (beforeCover_ && static_cast<long>(cover_.w) * cover_.h > static_cast<long>(layer.hidden.w) * layer.hidden.h) {
    layer.hidden = cover_;
  }
}

void UiRenderer::runLayer(const ShapeLayer& layer, float alpha) {
  // A flat, opaque, square-cornered fill on whole pixels (a full-window backdrop) is a plain fill:
  // far cheaper on the software renderer than blending a cached picture of it.
  const SDL_Color top = toSdl(layer.top, alpha);
  if (layer.kind == ShapeLayer::Kind::Fill && layer.radius <= 0 && top.a == 255 && layer.top == layer.bottom &&
      layer.rect.x == std::floor(layer.rect.x) && layer.rect.y == std::floor(layer.rect.y) &&
      layer.rect.w == std::floor(layer.rect.w) && layer.rect.h == std::floor(layer.rect.h)) {
    // An opaque fill needs no blending. The mode is put back afterwards because the other drawing
    // expects BLEND.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, top.r, top.g, top.b, 255);
    SDL_RenderFillRectF(renderer_, &layer.rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  if (shapes_) shapes_->draw(layer, alpha);
  else paintLayer(renderer_, layer, alpha);
}

// Lists a widget before its children, so children are painted on top. An inactive widget takes its
// whole subtree with it.
void UiRenderer::drawWidget(const Widget& widget, float scaleFactor) {
  if (!widget.activeSelf()) return;
  // The covering widget itself and what comes after it in the walk must be listed in full.
  if (&widget == coverOwner_) beforeCover_ = false;
  const SDL_FRect rect = inPixels(widget.worldRect(), scaleFactor);
  if (widget.worldAlpha() > 0.001f && !(beforeCover_ && hiddenByCover(widget, rect, scaleFactor))) {
    if (isImageLike(widget.kind())) drawImage(static_cast<const Image&>(widget), rect, scaleFactor);
    else if (widget.kind() == WidgetKind::Label) drawLabel(static_cast<const Label&>(widget), rect, scaleFactor);
    else if (widget.kind() == WidgetKind::ModelView) drawModelView(static_cast<const ModelView&>(widget), rect);
  }
  // Children are visited even when the widget itself was left out, as they may reach beyond the
  // cover.
  for (const auto& child : widget.children()) drawWidget(*child, scaleFactor);
}

bool UiRenderer::hiddenByCover(const Widget& widget, const SDL_FRect& rect, float scaleFactor) const {
  // What the widget can paint: its rect, and for images their shadow and outline around it. A
  // label's text and a model view stay inside their rect as drawn here.
  float grow = 0;
  SDL_FPoint shift{0, 0};
  if (isImageLike(widget.kind())) {
    const ImageStyle& style = static_cast<const Image&>(widget).style();
    const float unit = scaleFactor * widget.worldScale().x;
    if (style.shadowColor.a > 0) {
      grow = style.shadowBlur * unit;
      shift = {std::fabs(style.shadowOffset.x) * unit, std::fabs(style.shadowOffset.y) * unit};
    }
    grow += style.outlineWidth * unit;
  } else if (widget.kind() == WidgetKind::Label) {
    const auto& label = static_cast<const Label&>(widget);
    shift = {std::fabs(label.shadowOffset().x) * scaleFactor, std::fabs(label.shadowOffset().y) * scaleFactor};
  }
  // The shift is added on both sides whichever way the shadow falls, plus one pixel for rounding.
  // At unit 1, x = 100 and w = 50 with blur 8, outline 2 and offset 4 span 85 to 165.
  const float x0 = rect.x - grow - shift.x - 1, y0 = rect.y - grow - shift.y - 1;
  const float x1 = rect.x + rect.w + grow + shift.x + 1, y1 = rect.y + rect.h + grow + shift.y + 1;
  return x0 >= static_cast<float>(cover_.x) && y0 >= static_cast<float>(cover_.y) &&
         x1 <= static_cast<float>(cover_.x + cover_.w) && y1 <= static_cast<float>(cover_.y + cover_.h);
}

SDL_Rect UiRenderer::opaqueCover(const Canvas& canvas) const {
  SDL_Rect best{};
  const Widget* owner = nullptr;
  findCover(canvas.root(), canvas.scaleFactor(), best, owner);
  return best;
}

// Walks in the same order as drawWidget(), so the owner found is met again there. best and owner
// are updated together and stay as given when no opaque face is found.
void UiRenderer::findCover(const Widget& widget, float scaleFactor, SDL_Rect& best, const Widget*& owner) const {
  if (!widget.activeSelf()) return;
  if (isImageLike(widget.kind()) && widget.worldAlpha() > 0.001f) {
    // A face as drawImage fills it: whole, untextured, in colours that stay opaque.
    const auto& image = static_cast<const Image&>(widget);
    const ImageStyle& style = image.style();
    Color face = image.color();
    if (image.kind() != WidgetKind::Image && static_cast<const Button&>(image).isPressed()) {
      face = face * static_cast<const Button&>(image).pressedTint();
    }
    const Color bottom = style.gradientBottom ? *style.gradientBottom : face;
    const float alpha = image.worldAlpha();
    // This must agree with how drawImage() paints the face. If a face that lets something through
    // passed here, the widgets below it would be left out and a gap would show.
    if (style.texture.empty() && image.fillAmount() >= 1 && toSdl(face, alpha).a == 255 && toSdl(bottom, alpha).a == 255) {
      const SDL_FRect rect = inPixels(image.worldRect(), scaleFactor);
      const SDL_Rect inside = opaqueInside(rect, style.cornerRadius * scaleFactor * image.worldScale().x);
      // Strictly larger, so of two equal faces the earlier one stays, and an empty rect never
      // becomes the cover.
      if (static_cast<long>(inside.w) * inside.h > static_cast<long>(best.w) * best.h) {
        best = inside;
        owner = &widget;
      }
    }
  }
  for (const auto& child : widget.children()) findCover(*child, scaleFactor, best, owner);
}

void UiRenderer::drawImage(const Image& image, const SDL_FRect& rect, float scaleFactor) {
  if (image.fillAmount() <= 0 || rect.w <= 0 || rect.h <= 0) return;
  const ImageStyle& style = image.style();
  const float unit = scaleFactor * image.worldScale().x;
  const float alpha = image.worldAlpha();
  Color face = image.color();
  if (image.kind() != WidgetKind::Image) {
    const auto& button = static_cast<const Button&>(image);
    if (button.isPressed()) face = face * button.pressedTint();
  }
  const float radius = style.cornerRadius * unit;
  const Color bottom = style.gradientBottom ? *style.gradientBottom : face;

  // The shadow stays whole: a half-filled bar still sits on its full base.
  if (style.shadowColor.a > 0) {
    const SDL_FRect shadow{rect.x + style.shadowOffset.x * unit, rect.y + style.shadowOffset.y * unit, rect.w, rect.h};
    // Under an opaque face the shadow's middle never shows.
    const bool faceHides = style.texture.empty() && image.fillAmount() >= 1 && toSdl(face, alpha).a == 255 &&
                           toSdl(bottom, alpha).a == 255;
    drawLayer({.kind = ShapeLayer::Kind::Shadow, .rect = shadow, .radius = radius, .size = style.shadowBlur * unit,
               .top = style.shadowColor, .hidden = faceHides ? opaqueInside(rect, radius) : SDL_Rect{}},
              alpha);
  }

  const bool clipped = image.fillAmount() < 1;
  if (clipped) {
    SDL_Rect clip = outerPixels(rect);
    // Only the right edge follows the fill: x = 10.4 and w = 100 at 0.25 end at round(35.4) = 35,
    // so the clip is 10 to 35, 25 wide. The face keeps its full rect and is cut, not squeezed.
    clip.w = static_cast<int>(std::lround(rect.x + rect.w * image.fillAmount())) - clip.x;
    if (clip.w <= 0) return;
    // From here on addStep() puts this clip on the face and the outline. It is reset at the end,
    // so the children are not cut.
    walkClip_ = clip;
  }

  if (!style.texture.empty()) {
    auto texture = textures_.find(style.texture);
    if (texture == textures_.end() && missingTextures_.insert(style.texture).second) {
      // Asked once: textures made on demand (icons) come here the first time they are wanted.
      making_ = true;
      const bool made = makeTexture_ && makeTexture_(*this, style.texture);
      making_ = false;
      if (made) {
        texture = textures_.find(style.texture);
      } else {
        log::warn("ui: image {} wants texture {}, which is not loaded", image.name(), style.texture);
      }
    }
    if (texture != textures_.end()) {
      // Stamped during the walk, not in run(), so an image that a kept picture stands in for is
      // not evicted meanwhile.
      if (auto made = madeDrawn_.find(texture->second); made != madeDrawn_.end()) made->second = frame_;
      SDL_Rect source{};
      if (style.textureRect) {
        const Rect& s = *style.textureRect;
        source = {static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(s.w), static_cast<int>(s.h)};
      }
      addCopy(texture->second, texturesFreed_, toSdl(face, alpha), style.textureRect ? &source : nullptr, rect);
    }
  } else {
    drawLayer({.kind = ShapeLayer::Kind::Fill, .rect = rect, .radius = radius, .top = face, .bottom = bottom}, alpha);
  }
  if (style.outlineColor.a > 0 && style.outlineWidth > 0) {
    drawLayer({.kind = ShapeLayer::Kind::Outline, .rect = rect, .radius = radius, .size = style.outlineWidth * unit,
               .top = style.outlineColor},
              alpha);
  }
  walkClip_.reset();
}

void UiRenderer::drawModelView(const ModelView& view, const SDL_FRect& rect) {
  if (!view.drawFn() || rect.w <= 0 || rect.h <= 0) return;
  SDL_Rect clip = outerPixels(rect);
  // Read during the walk, before run() sets a clip for this frame. A view that lies wholly outside
  // the clip found here adds no step.
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_Rect outer{};
  if (clipped) {
    SDL_RenderGetClipRect(renderer_, &outer);
    if (!SDL_IntersectRect(&clip, &outer, &clip)) return;
  }
  const auto whole = [](const SDL_Rect& r) {
    return Rect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
  };
  const ModelViewFrame frame{.renderer = renderer_,
                             .rect = {rect.x, rect.y, rect.w, rect.h},
                             .clip = whole(clip),
                             .alpha = view.worldAlpha(),
                             .tint = view.tint()};
  // The function and the frame are copied into the step, because it runs after the walk and its
  // list is kept beyond this frame.
  addStep(UiStep::Kind::Call).call = [draw = view.drawFn(), frame] { draw(frame); };
}

// Finds the pixel size and line breaks for a label in its box. Without shrinkToFit the largest
// size is used even if it overflows; with it, the smallest size is the fallback when nothing fits.
LabelMetrics UiRenderer::fit(const Label& label, const SDL_FRect& rect, float scaleFactor) {
  const float unit = scaleFactor * label.worldScale().y;
  const int largest = std::max(1, static_cast<int>(std::lround(label.fontSize() * unit)));
  const int smallest = std::clamp(static_cast<int>(std::lround(label.minFontSize() * unit)), 1, largest);
  const int boxW = static_cast<int>(rect.w), boxH = static_cast<int>(rect.h);
  const int wrapWidth = label.wrap() ? boxW : 0;

  auto layoutAt = [&](int px) { return layout(label.text(), px, label.bold(), wrapWidth); };
  if (!label.shrinkToFit()) return layoutAt(largest);

  // Holds all that the search depends on, with the text last so that a | in it cannot blur the
  // other fields. Only the chosen size is cached; the lines come from layout().
  const std::string key =
      fmt::format("{}|{}|{}|{}|{}|{}|{}", largest, smallest, boxW, boxH, label.bold(), label.wrap(), label.text());
  if (auto cached = fitCache_.find(key); cached != fitCache_.end()) return layoutAt(cached->second);

  auto fits = [&](const LabelMetrics& m) { return m.width <= boxW && m.height <= boxH; };
  int best = smallest;
  if (fits(layoutAt(largest))) {
    best = largest;
  } else {
    // Halving relies on a larger size not fitting where a smaller one fails. With sizes 10 to 20
    // and 14 the largest that fits, 20 fails first, then 14 fits, 17 and 15 fail, and best stays
    // 14.
    int lo = smallest, hi = largest - 1;  // find the largest size that fits
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      if (fits(layoutAt(mid))) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  // Emptied as a whole when full; the sizes still in use are searched for again on their next
  // draw.
  if (fitCache_.size() >= kMaxFitEntries) fitCache_.clear();
  fitCache_.emplace(key, best);
  return layoutAt(best);
}

LabelMetrics UiRenderer::layout(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
  // Measuring asks the font for every line, and every word when wrapping; a still label, or one
  // whose size comes round again in a scale animation, is measured once.
  std::string key = fmt::format("{}|{}|{}|{}", pixelSize, bold, wrapWidth, text);
  if (auto cached = layouts_.find(key); cached != layouts_.end()) return cached->second;
  LabelMetrics m;
  m.pixelSize = pixelSize;
  m.lines = fonts_->breakLines(text, pixelSize, bold, wrapWidth);
  for (const auto& line : m.lines) m.width = std::max(m.width, fonts_->lineWidth(line, pixelSize, bold));
  // Every line counts with the full line skip, the same step drawLabel() moves down by, so
  // vertical alignment matches what is drawn.
  m.height = static_cast<int>(m.lines.size()) * fonts_->lineSkip(pixelSize, bold);
  if (layouts_.size() >= kMaxFitEntries) layouts_.clear();
  layouts_.emplace(std::move(key), m);
  return m;
}

// Goes through the same fit() as drawLabel(), so the size and lines reported are those that would
// be drawn, and both share the caches.
LabelMetrics UiRenderer::measure(const Label& label, const Canvas& canvas) {
  return fit(label, inPixels(label.worldRect(), canvas.scaleFactor()), canvas.scaleFactor());
}

void UiRenderer::drawLabel(const Label& label, const SDL_FRect& rect, float scaleFactor) {
  if (label.text().empty()) return;
  const LabelMetrics m = fit(label, rect, scaleFactor);
  const int skip = fonts_->lineSkip(m.pixelSize, label.bold());
  float y = rect.y;
  // A text 30 high in a box of 50 starts 10 down. One taller than the box starts above it and
  // overflows evenly at both ends.
  if (label.vAlign() == VAlign::Middle) y += (rect.h - static_cast<float>(m.height)) / 2;
  if (label.vAlign() == VAlign::Bottom) y += rect.h - static_cast<float>(m.height);
  const float alpha = label.worldAlpha();
  const float unit = scaleFactor * label.worldScale().y;

  for (const std::string& line : m.lines) {
    auto place = [&](const TextTexture& t) {
      float x = rect.x;
      if (label.hAlign() == HAlign::Center) x += (rect.w - static_cast<float>(t.width)) / 2;
      if (label.hAlign() == HAlign::Right) x += rect.w - static_cast<float>(t.width);
      // Whole-pixel positions and the texture's own size keep the glyphs from being resampled.
      return SDL_FRect{std::round(x), std::round(y), static_cast<float>(t.width), static_cast<float>(t.height)};
    };
    auto blit = [&](const TextTexture& t, SDL_FRect at, float a) {
      // A line's texture lives while it is drawn, so its address names it.
      addCopy(t.texture, 0, {255, 255, 255, static_cast<Uint8>(std::lround(std::clamp(a, 0.f, 1.f) * 255))}, nullptr, at);
    };
    if (label.shadowColor().a > 0) {
      if (const TextTexture* shadow = texts_->get(line, m.pixelSize, toSdl(label.shadowColor()), label.bold())) {
        SDL_FRect at = place(*shadow);
        at.x += std::round(label.shadowOffset().x * unit);
        at.y += std::round(label.shadowOffset().y * unit);
        // Alpha goes into the copy and not into the text cache, so a fading label reuses one
        // texture instead of rendering the line again on each frame.
        blit(*shadow, at, label.shadowColor().a * alpha);
      }
    }
    if (const TextTexture* text = texts_->get(line, m.pixelSize, toSdl(label.color()), label.bold())) {
      blit(*text, place(*text), label.color().a * alpha);
    }
    // An empty line gets no texture from the cache and adds no step, but it still takes up its
    // height here.
    y += static_cast<float>(skip);
  }
}

}  // namespace vt::ui
