#pragma once
// What the player sees of a running game: the world through the scene pass, then the UI canvas
// on top. One view serves one drawing target at a time (the window's renderer, or an offscreen
// one for screenshots); it only reads the game.
#include "platform/engine/frame_change.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/render/model_view_draw.hpp"
#include "platform/render/scene_pass.hpp"
#include "platform/ui/ui_renderer.hpp"

#include <SDL2/SDL_render.h>
#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>

namespace vt {

class Scene;
namespace ui {
class Canvas;
}

struct GameViewDef {
  /// How the world is drawn.
  render::ScenePassDef pass{};
  /// Fonts and caching of the UI drawing.
  ui::UiRendererDef ui{};
  /// Called with each new UI renderer, to give it the game's image textures.
  std::function<void(ui::UiRenderer&)> onUiRenderer{};
};

class GameView {
 public:
  /// Draws `scene` (only read, never changed) with the models of `models` and, when given,
  /// `canvas` over it; all three must outlive the view.
  GameView(Scene& scene, render::ModelLibrary& models, ui::Canvas* canvas, GameViewDef def = {});
  ~GameView();
  GameView(const GameView&) = delete;
  GameView& operator=(const GameView&) = delete;

  /// Moves the world's effects on by the scene's last frame; call after every frame.
  void advance();
  /// Draws one frame into `renderer` at `size` pixels (not presented): the whole of it, or only
  /// `part` of it over the last frame drawn there, which lands the pixels a whole draw would when
  /// changeSinceDraw said only `part` differs. After the first, the models only checked ahead and
  /// not drawn are let go (ModelLibrary::dropUnasked).
  void draw(SDL_Renderer* renderer, glm::ivec2 size, const SDL_Rect* part = nullptr);

  /// How a frame drawn now would differ from the last one drawn into `renderer` at `size`; draws
  /// nothing. The world counts as still when its last two draws were alike (so a world that
  /// starts to move is seen at the next draw); Part: only UI steps within a rect of under 15 %
  /// of the picture differ (the Play button's pulse over the still pitch).
  FrameChange changeSinceDraw(SDL_Renderer* renderer, glm::ivec2 size);

  /// The width of `label`'s text as it would be drawn, in canvas units (0 without a canvas).
  float labelWidth(const ui::Label& label);
  /// Forgets what was made for `renderer`; call before destroying a renderer the view drew into.
  void releaseTarget(SDL_Renderer* renderer);

  /// The world's pass, for its settings.
  render::ScenePass& pass() { return pass_; }
  /// Draws models into the UI (model views, icons) in the world's light.
  render::ModelViewDrawer& modelViews() { return modelViews_; }
  /// The UI renderer drawing into `renderer`, or nullptr before the first draw there.
  ui::UiRenderer* uiRenderer(SDL_Renderer* renderer) const;

 private:
  Scene& scene_;
  ui::Canvas* canvas_;
  GameViewDef def_;
  render::ModelLibrary& models_;
  /// Set once the first frame has been drawn and the models it did not need let go.
  bool modelsSettled_ = false;
  render::ScenePass pass_;
  render::ModelViewDrawer modelViews_;
  ui::UiRenderer& uiFor(SDL_Renderer* renderer);
  void drawFrame(SDL_Renderer* renderer, glm::ivec2 size, const SDL_Rect* part);
  /// The frame (count and real time) whose canvas changeSinceDraw laid out and listed, and for
  /// which renderer: its draw in the same frame need not do it again.
  struct Listed {
    SDL_Renderer* renderer = nullptr;
    long long frame = -1;
    double realTime = -1;
  };
  Listed listed_{};
  bool listedNow(SDL_Renderer* renderer) const;

  /// What was drawn last into one target: the world's keys of its last two draws and the size.
  struct Drawn {
    std::uint64_t worldKeys[2]{1, 2};
    glm::ivec2 size{0};
  };
  /// Each target's, so a screenshot between two of the window's draws leaves the window's alone.
  std::map<SDL_Renderer*, Drawn> drawn_;
  /// One UI renderer per target: each keeps fonts' textures made on its renderer.
  std::map<SDL_Renderer*, std::unique_ptr<ui::UiRenderer>> ui_;
  /// A tiny target to measure text on before anything is drawn (headless runs draw nothing).
  std::unique_ptr<OffscreenTarget> measuring_;
};

}  // namespace vt
