#include "platform/engine/game_view.hpp"

#include "platform/render/model_library.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace vt {

GameView::GameView(Scene& scene, render::ModelLibrary& models, ui::Canvas* canvas, GameViewDef def)
    : scene_(scene),
      canvas_(canvas),
      def_(std::move(def)),
      models_(models),
      pass_(models, def_.pass),
      modelViews_(models, {.light = def_.pass.light, .fill = 0.9f, .offscreen = true}) {}

GameView::~GameView() {
  // The UI renderers and batchers go before the targets they were made on.
  ui_.clear();
  if (measuring_) releaseTarget(measuring_->renderer());
}

void GameView::advance() {
  pass_.advance(scene_, scene_.clock().deltaTime());
}

void GameView::draw(SDL_Renderer* renderer, glm::ivec2 size, const SDL_Rect* part) {
  drawFrame(renderer, size, part);
  if (!modelsSettled_) {
    // The rest (other skins' models) are loaded again when a window shows them.
    models_.dropUnasked();
    modelsSettled_ = true;
  }
}

bool GameView::listedNow(SDL_Renderer* renderer) const {
  return listed_.renderer == renderer && listed_.frame == scene_.clock().frameCount() &&
         listed_.realTime == scene_.clock().realTime();
}

void GameView::drawFrame(SDL_Renderer* renderer, glm::ivec2 size, const SDL_Rect* part) {
  // Everything draws through the renderer's clip or within it (the backdrop's runs, the shape
  // bands), so a part drawn over the last frame lands what a whole frame would there.
  if (part) SDL_RenderSetClipRect(renderer, part);
  if (!canvas_) {
    pass_.draw(scene_, renderer, size);
    if (part) SDL_RenderSetClipRect(renderer, nullptr);
    return;
  }
  const bool listed = listedNow(renderer) && canvas_->screenSize() == size;
  if (listed_.renderer == renderer) listed_ = {};
  if (!listed) {
    if (canvas_->screenSize() != size) canvas_->setScreenSize(size);
    canvas_->update();
  }
  ui::UiRenderer& ui = uiFor(renderer);
  // What an opaque window of the UI hides of the world need not be drawn.
  pass_.draw(scene_, renderer, size, ui.opaqueCover(*canvas_));
  ui.draw(*canvas_, pass_.lastDrawKey(), part, listed);
  const auto [last, first] = drawn_.try_emplace(renderer);
  Drawn& drawn = last->second;
  drawn.worldKeys[0] = first ? ~pass_.lastDrawKey() : drawn.worldKeys[1];
  drawn.worldKeys[1] = pass_.lastDrawKey();
  drawn.size = size;
}

FrameChange GameView::changeSinceDraw(SDL_Renderer* renderer, glm::ivec2 size) {
  using Kind = FrameChange::Kind;
  const auto last = drawn_.find(renderer);
  if (!canvas_ || last == drawn_.end() || size != last->second.size ||
      last->second.worldKeys[0] != last->second.worldKeys[1]) {
    return {};
  }
  if (canvas_->screenSize() != size) canvas_->setScreenSize(size);
  canvas_->update();
  const ui::UiRenderer::Change changed = uiFor(renderer).changedSinceDraw(*canvas_);
  listed_ = {renderer, scene_.clock().frameCount(), scene_.clock().realTime()};
  if (!changed.bounded) return {};
  if (!changed.where) return {.kind = Kind::Same, .part = {}};
  // Whole pixels round what differs, one more each side for edges that blend into their neighbours.
  const SDL_FRect& r = *changed.where;
  const int x0 = std::max(0, static_cast<int>(std::floor(r.x)) - 1), y0 = std::max(0, static_cast<int>(std::floor(r.y)) - 1);
  const int x1 = std::min(size.x, static_cast<int>(std::ceil(r.x + r.w)) + 1);
  const int y1 = std::min(size.y, static_cast<int>(std::ceil(r.y + r.h)) + 1);
  if (x1 <= x0 || y1 <= y0) return {.kind = Kind::Same, .part = {}};
  constexpr double kSmallShare = 0.15;
  const double area = static_cast<double>(x1 - x0) * (y1 - y0);
  if (area >= kSmallShare * size.x * size.y) return {};
  return {.kind = Kind::Part, .part = {x0, y0, x1 - x0, y1 - y0}};
}

ui::UiRenderer& GameView::uiFor(SDL_Renderer* renderer) {
  auto& ui = ui_[renderer];
  if (!ui) {
    ui = std::make_unique<ui::UiRenderer>(renderer, def_.ui);
    if (def_.onUiRenderer) def_.onUiRenderer(*ui);
  }
  return *ui;
}

float GameView::labelWidth(const ui::Label& label) {
  if (!canvas_) return 0.f;
  // Fonts measure the same on any target: use one that exists, or make a tiny one.
  ui::UiRenderer* ui = ui_.empty() ? nullptr : ui_.begin()->second.get();
  if (!ui) {
    if (!measuring_) measuring_ = std::make_unique<OffscreenTarget>(glm::ivec2(1, 1));
    ui = &uiFor(measuring_->renderer());
  }
  return static_cast<float>(ui->measure(label, *canvas_).width) / canvas_->scaleFactor();
}

void GameView::releaseTarget(SDL_Renderer* renderer) {
  ui_.erase(renderer);
  drawn_.erase(renderer);
  if (listed_.renderer == renderer) listed_ = {};
  pass_.releaseTarget(renderer);
  modelViews_.releaseTarget(renderer);
}

ui::UiRenderer* GameView::uiRenderer(SDL_Renderer* renderer) const {
  auto it = ui_.find(renderer);
  return it == ui_.end() ? nullptr : it->second.get();
}

}  // namespace vt
