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
  if (!ui_ || uiTarget_ != renderer) {
    ui_.reset();
    ui_ = std::make_unique<ui::UiRenderer>(renderer, def_.ui);
    uiTarget_ = renderer;
    if (def_.onUiRenderer) def_.onUiRenderer(*ui_);
  }
  if (canvas_->screenSize() != size) canvas_->setScreenSize(size);
  canvas_->update();
  ui_->draw(*canvas_);
}

}  // namespace vt
