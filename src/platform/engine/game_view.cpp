#include "platform/engine/game_view.hpp"

#include "platform/render/model_library.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"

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

void GameView::draw(SDL_Renderer* renderer, glm::ivec2 size) {
  drawFrame(renderer, size);
  if (!modelsSettled_) {
    // The rest (other skins' models) are loaded again when a window shows them.
    models_.dropUnasked();
    modelsSettled_ = true;
  }
}

void GameView::drawFrame(SDL_Renderer* renderer, glm::ivec2 size) {
  if (!canvas_) {
    pass_.draw(scene_, renderer, size);
    return;
  }
  if (canvas_->screenSize() != size) canvas_->setScreenSize(size);
  canvas_->update();
  ui::UiRenderer& ui = uiFor(renderer);
  // What an opaque window of the UI hides of the world need not be drawn.
  pass_.draw(scene_, renderer, size, ui.opaqueCover(*canvas_));
  ui.draw(*canvas_, pass_.lastDrawKey());
  // A screenshot's target between two of the window's draws says nothing of the window.
  worldKeys_[0] = renderer == drawnInto_ ? worldKeys_[1] : ~pass_.lastDrawKey();
  worldKeys_[1] = pass_.lastDrawKey();
  drawnSize_ = size;
  drawnInto_ = renderer;
}

FrameChange GameView::changeSinceDraw(SDL_Renderer* renderer, glm::ivec2 size) {
  using Change = FrameChange;
  if (!canvas_ || renderer != drawnInto_ || size != drawnSize_ || worldKeys_[0] != worldKeys_[1]) return Change::Whole;
  if (canvas_->screenSize() != size) canvas_->setScreenSize(size);
  canvas_->update();
  const std::optional<double> changed = uiFor(renderer).changedSinceDraw(*canvas_);
  if (!changed) return Change::Whole;
  if (*changed == 0) return Change::Same;
  constexpr double kSmallShare = 0.15;
  return *changed < kSmallShare * size.x * size.y ? Change::Small : Change::Whole;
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
  pass_.releaseTarget(renderer);
  modelViews_.releaseTarget(renderer);
}

ui::UiRenderer* GameView::uiRenderer(SDL_Renderer* renderer) const {
  auto it = ui_.find(renderer);
  return it == ui_.end() ? nullptr : it->second.get();
}

}  // namespace vt
