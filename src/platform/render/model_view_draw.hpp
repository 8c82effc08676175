#pragma once
// Draws character models inside a rectangle of the UI: the models under one holder object (a
// stand with a model or a few side by side), lit by the world's light, posed by their Animator and
// seen by an orthographic camera that fits them into the rect. The UI calls this at the view's
// place in its tree, so widgets drawn later lie on top.
//
// The models are drawn into a texture first and copied in with the tint and opacity, so a fading
// window fades them as one picture and a black tint leaves a clean silhouette. Models that hold
// still (standing idle, not moved) are drawn once and their picture copied on later frames. Without render
// targets they are drawn in place: the tint still applies (through the light), the opacity not.
#include "platform/render/lighting.hpp"

#include <SDL2/SDL_render.h>
#include <glm/glm.hpp>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace vt {
class GameObject;
}  // namespace vt

namespace vt::render {

class ModelLibrary;

struct ModelViewDrawDef {
  /// The key light and ambient; the world pass's, so the models look as they do in a match.
  Light light{};
  /// Share of the rect's limiting side the models' standing bounds fill; above 1 crops them.
  float fill = 0.9f;
  /// Draws through a texture (see above); off draws in place.
  bool offscreen = true;
};

/// Where a model view goes on the target and how it is coloured.
struct ModelViewPlace {
  /// The view's rect in renderer coordinates.
  SDL_FRect rect{};
  /// Nothing is drawn outside this (renderer coordinates, whole pixels).
  SDL_Rect clip{};
  /// Opacity of the view.
  float alpha = 1.f;
  /// Multiplied into every colour of the models; its alpha into the opacity.
  glm::vec4 tint{1.f};
};

class ModelViewDrawer {
 public:
  /// `models` supplies the character models by name and must outlive the drawer.
  explicit ModelViewDrawer(ModelLibrary& models, ModelViewDrawDef def = {});
  ~ModelViewDrawer();
  ModelViewDrawer(const ModelViewDrawer&) = delete;
  ModelViewDrawer& operator=(const ModelViewDrawer&) = delete;

  /// The settings; change them between frames.
  ModelViewDrawDef& def();

  /// Draws the enabled MeshRenderer models on `holder` and its active descendants at `place`.
  /// The holder's own active flag is not asked: whether the view shows is the UI's business.
  /// Leaves the renderer's target, clip and draw colour as it found them.
  void draw(SDL_Renderer* renderer, const GameObject& holder, const ModelViewPlace& place);

  /// Forgets what was made for `renderer` (call before destroying a renderer the drawer drew into).
  void releaseTarget(SDL_Renderer* renderer);

  /// Models drawn by the last draw.
  std::size_t lastModelCount() const { return lastModels_; }

 private:
  struct Target;
  struct Placed;
  Target& targetFor(SDL_Renderer* renderer);
  void collect(const GameObject& object, std::vector<Placed>& out);
  /// Sizes the scratch texture to hold `size` pixels; false when the renderer cannot.
  bool ensureTexture(Target& target, glm::ivec2 size);

  ModelLibrary& models_;
  ModelViewDrawDef def_;
  std::unordered_map<SDL_Renderer*, std::unique_ptr<Target>> targets_;
  std::set<std::string, std::less<>> missingModels_;
  std::size_t lastModels_ = 0;
};

}  // namespace vt::render
