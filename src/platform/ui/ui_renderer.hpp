#pragma once
// Draws a laid-out canvas on an SDL renderer (a window's, or a software one on a surface).
// It only reads the widget tree: lay the canvas out with Canvas::update() before drawing.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/ui/canvas.hpp"
#include "platform/ui/font_set.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/model_view.hpp"
#include "platform/ui/shape_cache.hpp"
#include "platform/ui/still_picture.hpp"
#include "platform/ui/ui_draw_list.hpp"
#include "platform/ui/text_cache.hpp"

namespace vt::ui {

class UiRenderer;

struct UiRendererDef {
  /// Regular face; empty picks DejaVuSans.ttf in the configured font folder.
  std::filesystem::path fontPath{};
  /// Bold face; empty picks DejaVuSans-Bold.ttf there.
  std::filesystem::path boldFontPath{};
  /// Text and shape textures, and image textures made on demand, unused for this many frames are
  /// dropped.
  int evictAfterFrames = 120;
  /// Keeps shapes that hold still in textures on the software renderer (see ShapeCache); off
  /// paints every shape on every frame.
  bool cacheShapes = true;
  /// Asked once for each image texture that is wanted but not loaded; it may make it (addTexture
  /// or adoptTexture) and says whether it did. Empty: a missing texture is only logged. What it
  /// makes is dropped once not drawn for evictAfterFrames frames, and asked for again when wanted.
  std::function<bool(UiRenderer&, const std::string& name)> makeTexture{};
};

/// How a label's text is set in its rect.
struct LabelMetrics {
  /// Font size in pixels after shrink-to-fit.
  int pixelSize = 0;
  /// The lines after wrapping.
  std::vector<std::string> lines;
  /// Size of the text block in pixels.
  int width = 0;
  int height = 0;
};

class UiRenderer {
 public:
  /// Throws std::runtime_error when a font cannot be opened.
  explicit UiRenderer(SDL_Renderer* renderer, UiRendererDef def = {});
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  /// Draws every active widget of `canvas` over what the renderer holds, then ends the frame.
  /// `below` stands for what the renderer holds before (the world drawn under the canvas): the
  /// same key, the same pixels. With one, what holds still under a window may be copied in as one
  /// picture (see StillPicture); without one, everything is drawn. `only`: nothing is drawn
  /// outside that rect. `listed`: the canvas is as changedSinceDraw last listed it (not laid out
  /// since), so its steps are drawn without walking it again.
  void draw(const Canvas& canvas, std::optional<std::uint64_t> below = std::nullopt, const SDL_Rect* only = nullptr,
            bool listed = false);

  /// How drawing `canvas` now would differ from the last draw.
  struct Change {
    /// False when it differs in a way that cannot be bounded (another number of steps, a model view).
    bool bounded = false;
    /// When bounded, where the steps that differ paint, in pixels; none: the same picture.
    std::optional<SDL_FRect> where;
  };
  /// Compares what drawing `canvas` now would paint with the last draw. Draws nothing.
  Change changedSinceDraw(const Canvas& canvas);

  /// Makes `surface` drawable as the image texture `name` (the surface stays the caller's).
  bool addTexture(const std::string& name, SDL_Surface* surface);
  /// Takes `texture` (made on this renderer) as the image texture `name`; the renderer frees it.
  void adoptTexture(const std::string& name, SDL_Texture* texture);
  /// Makes `name` draw the texture already loaded as `from` (one picture under several names, held
  /// once); false when `from` is not loaded.
  bool shareTexture(const std::string& name, const std::string& from);
  /// The renderer drawn into.
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  /// Loads a PNG as the image texture `name`.
  bool loadTexture(const std::string& name, const std::filesystem::path& file);

  /// The largest rect of whole pixels that drawing `canvas` surely covers with opaque colour (an
  /// opaque window's face), or an empty rect; what lies under it before the canvas is drawn does
  /// not show.
  SDL_Rect opaqueCover(const Canvas& canvas) const;

  /// Font size and lines `label` is drawn with on `canvas` (after the canvas's last layout).
  LabelMetrics measure(const Label& label, const Canvas& canvas);

  /// The text texture cache, for inspection.
  const TextCache& textCache() const { return *texts_; }
  /// The shape texture cache, for inspection; null when shapes are painted every frame.
  const ShapeCache* shapeCache() const { return shapes_.get(); }
  /// The picture of what holds still, for inspection; null when shapes are painted every frame.
  const StillPicture* stillPicture() const { return still_.get(); }

  /// Where the default fonts are looked for.
  static std::filesystem::path fontDirectory();

 private:
  void drawWidget(const Widget& widget, float scaleFactor);
  /// True when all `widget` can paint at `rect` lies under this frame's opaque cover, still to come.
  bool hiddenByCover(const Widget& widget, const SDL_FRect& rect, float scaleFactor) const;
  void findCover(const Widget& widget, float scaleFactor, SDL_Rect& best, const Widget*& owner) const;
  void drawImage(const Image& image, const SDL_FRect& rect, float scaleFactor);
  void drawLabel(const Label& label, const SDL_FRect& rect, float scaleFactor);
  void drawModelView(const ModelView& view, const SDL_FRect& rect);
  /// Lists a step of `kind` under the walk's clip, to be filled in.
  UiStep& addStep(UiStep::Kind kind);
  /// Lists a copy of `texture` at `target` (the whole texture, or `source` of it).
  void addCopy(SDL_Texture* texture, std::uint64_t version, SDL_Color mod, const SDL_Rect* source, const SDL_FRect& target);
  /// Draws one listed step.
  void run(const UiStep& step);
  LabelMetrics fit(const Label& label, const SDL_FRect& rect, float scaleFactor);
  LabelMetrics layout(const std::string& text, int pixelSize, bool bold, int wrapWidth);
  /// Lists a shape layer, leaving out what the opaque face still to come covers.
  void drawLayer(const ShapeLayer& layer, float alpha);
  void runLayer(const ShapeLayer& layer, float alpha);

  SDL_Renderer* renderer_;
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<ShapeCache> shapes_;
  std::unique_ptr<StillPicture> still_;
  /// Drops one name's hold on `texture`, freeing it with the last.
  void release(SDL_Texture* texture);

  std::map<std::string, SDL_Texture*, std::less<>> textures_;
  /// How many names hold each texture.
  std::map<SDL_Texture*, int> holders_;
  /// Counts the image textures freed, so a new one at a freed one's address is told apart.
  std::uint64_t texturesFreed_ = 0;
  std::unordered_map<std::string, int> fitCache_;
  std::unordered_map<std::string, LabelMetrics> layouts_;
  std::set<std::string, std::less<>> missingTextures_;
  std::function<bool(UiRenderer&, const std::string& name)> makeTexture_;
  /// Counts `name` as made on demand while makeTexture_ runs, and as loaded otherwise.
  void noteMade(const std::string& name, SDL_Texture* texture);
  /// Drops the textures made on demand that have not been drawn for evictAfterFrames_ frames.
  void evictMadeTextures();
  int evictAfterFrames_;
  std::uint64_t frame_ = 0;
  /// True while makeTexture_ runs: the names it adds are made on demand.
  bool making_ = false;
  std::set<std::string, std::less<>> madeNames_;
  /// The frame each texture made on demand was last drawn on.
  std::unordered_map<SDL_Texture*, std::uint64_t> madeDrawn_;
  /// This frame's opaque cover and the widget whose face makes it; layers drawn before that
  /// widget leave out what it covers.
  SDL_Rect cover_{};
  const Widget* coverOwner_ = nullptr;
  bool beforeCover_ = false;
  /// Walks `canvas` into steps_.
  void list(const Canvas& canvas);
  /// This frame's steps, listed by the walk over the tree and then drawn.
  UiSteps steps_;
  /// The steps of the last draw, to tell a frame that would paint the same.
  UiSteps drawn_;
  /// The clip the walk is listing steps under.
  std::optional<SDL_Rect> walkClip_;
  /// The clip set on the renderer while drawing the steps (unknown after a callback).
  std::optional<SDL_Rect> runClip_;
  bool runClipKnown_ = false;
  /// The rect the frame being drawn stays inside, if any.
  std::optional<SDL_Rect> frameClip_;
  /// The canvas changedSinceDraw listed into steps_, until the next draw.
  const Canvas* listedAhead_ = nullptr;
};

}  // namespace vt::ui
