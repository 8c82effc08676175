/*
 * Draws the shipped models as a grid, a row for each skin and a column for each of its three
 * players. The skin list sets both the number of rows and the model names that are asked for, so
 * each name in it needs three models in the library.
 */
#include "platform/render/showcase.hpp"

#include "platform/render/model_draw.hpp"
#include "platform/render/transform.hpp"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace vt::render::testing {

const std::vector<std::string>& shippedSkins() {
  static const std::vector<std::string> skins = {"Classic", "Blaze", "Ocean", "Forest", "Royal", "Sunset"};
  return skins;
}

void drawModelLineup(SDL_Renderer* renderer, glm::ivec2 viewport, ModelLibrary& models) {
  const Camera camera = Camera::forViewport({0.f, 0.f, -10.f}, 4.f, viewport);
  SDL_SetRenderDrawColor(renderer, 60, 70, 110, 255);
  SDL_RenderClear(renderer);
  Batcher batcher(renderer);
  batcher.begin(camera);
  const auto& skins = shippedSkins();
  const float rowHeight = camera.visibleHeight() / static_cast<float>(skins.size());
  for (std::size_t row = 0; row < skins.size(); ++row) {
    // Models stand on their origin, so this puts the feet just above the row's lower edge, 95% of
    // the way down it.
    const float y = camera.visibleRect().max.y - rowHeight * (static_cast<float>(row) + 0.95f);
    for (int column = 0; column < 3; ++column) {
      // Centres the three columns on x = -1.3, 0 and 1.3.
      const float x = (static_cast<float>(column) - 1.f) * 1.3f;
      // Turned a little, as a display stand would show them.
      const glm::mat4 world = glm::translate(glm::mat4(1.f), {x, y, 0.f}) * lookRotation({0.35f, -0.1f, -1.f}) *
                              glm::scale(glm::mat4(1.f), glm::vec3(1.2f));
      drawModel(batcher, models.get(fmt::format("{}_0{}", skins[row], column + 1)), world, {});
    }
  }
  batcher.flush();
}

}  // namespace vt::render::testing
