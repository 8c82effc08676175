#include "app/icon_textures.hpp"

#include "platform/base/log.hpp"
#include "platform/render/coin_picture.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/ui/ui_renderer.hpp"

#include <SDL2/SDL_render.h>

#include <fmt/format.h>

#include <charconv>

namespace vt::app {
namespace {

// The number after `prefix` in a picture's name, or -1 when the name is not one of those.
int numberAfter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return -1;
  const std::string_view digits = name.substr(prefix.size());
  int amount = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || amount < 0) return -1;
  return amount;
}

// Makes `picture` (which it frees) the texture `name`.
bool addPicture(ui::UiRenderer& ui, const std::string& name, SDL_Surface* picture) {
  const bool made = ui.addTexture(name, picture);
  if (picture) SDL_FreeSurface(picture);
  return made;
}

}  // namespace

IconTextures::IconTextures(render::ModelViewDrawer& drawer, std::map<std::string, std::string> iconModels,
                           std::unique_ptr<render::CoinPictureSet> coins)
    : iconModels_(std::move(iconModels)), coins_(std::move(coins)), drawer_(drawer) {
  stand_ = &stage_.createObject("IconStand");
  GameObject& model = stage_.createObject("IconModel", stand_);
  // Turned to face the camera, as the models of the skin screen stand.
  model.setLocalEulerAngles({0.f, 180.f, 0.f});
  model.addComponent<Animator>();
  mesh_ = &model.addComponent<MeshRenderer>();
}

bool IconTextures::make(ui::UiRenderer& ui, const std::string& name) {
  if (const int amount = numberAfter(name, kCoinPrefix); amount >= 0) return makeCoinIcon(ui, name, amount);
  if (const int game = numberAfter(name, kGamePrefix); game >= 0) return addPicture(ui, name, render::PaintGameIcon(kIconSize, game));
  if (auto skin = iconModels_.find(name); skin != iconModels_.end()) return makeSkinIcon(ui, name, skin->second);
  return false;
}

bool IconTextures::makeCoinIcon(ui::UiRenderer& ui, const std::string& name, int amount) {
  // Held under a name no image asks for, shared by every amount of the same pile.
  const std::string pile = fmt::format("coin pile {}", render::CoinsInPicture(amount));
  if (ui.shareTexture(name, pile)) return true;
  SDL_Surface* picture = coins_ ? coins_->take(amount) : render::PaintCoinPicture(kIconSize, amount);
  return addPicture(ui, pile, picture) && ui.shareTexture(name, pile);
}

bool IconTextures::makeSkinIcon(ui::UiRenderer& ui, const std::string& name, const std::string& model) {
  SDL_Renderer* renderer = ui.sdlRenderer();
  SDL_Texture* icon =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kIconSize, kIconSize);
  if (!icon) {
    log::warn("icons: cannot make the icon {}: {}", name, SDL_GetError());
    return false;
  }
  // The icon is made between other drawing, which must find the renderer as it left it.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer, &blend);
  SDL_Color colour{};
  SDL_GetRenderDrawColor(renderer, &colour.r, &colour.g, &colour.b, &colour.a);
  SDL_SetRenderTarget(renderer, icon);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_RenderClear(renderer);
  mesh_->modelName = model;
  constexpr float kSide = static_cast<float>(kIconSize);
  drawer_.draw(renderer, *stand_, {.rect = {0, 0, kSide, kSide}, .clip = {0, 0, kIconSize, kIconSize}});
  SDL_SetRenderTarget(renderer, previous);
  SDL_SetRenderDrawBlendMode(renderer, blend);
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
  ui.adoptTexture(name, icon);
  return true;
}

}  // namespace vt::app
