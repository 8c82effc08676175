#include "platform/engine/game_view.hpp"

#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"

namespace vt {

GameView::GameView(Scene& scene, render::ModelLibrary& models, ui::Canvas* canvas, GameViewDef def)
    : scene_(scene), canvas_(canvas), def_(std::move(def)), pass_(models, def_.pass) {}

GameView::~GameView() = default;

void GameView::advance() {
  pass_.advance(scene_, scene_.clock().deltaTime());
}

void GameView::draw(SDL_Renderer* renderer, glm::ivec2 size) {
  pass_.draw(scene_, renderer, size);
  if (!canvas_) return;
  auto& ui = ui_[renderer];
  if (!ui) {
    ui = std::make_unique<ui::UiRenderer>(renderer, def_.ui);
    if (def_.onUiRenderer) def_.onUiRenderer(*ui);
  }
  if (canvas_->screenSize() != size) canvas_->setScreenSize(size);
  canvas_->update();
  ui->draw(*canvas_);
}

void GameView::releaseTarget(SDL_Renderer* renderer) {
  ui_.erase(renderer);
  pass_.releaseTarget(renderer);
}

ui::UiRenderer* GameView::uiRenderer(SDL_Renderer* renderer) const {
  auto it = ui_.find(renderer);
  return it == ui_.end() ? nullptr : it->second.get();
}

}  // namespace vt
