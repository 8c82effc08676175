// Models in one pose and turn share one posed shape: a ring of defenders running in step is posed,
// ordered and shaded once a frame and still looks as when each is drawn on its own.
#include "platform/render/batcher.hpp"
#include "platform/render/model_draw.hpp"
#include "platform/render/model_library.hpp"
#include "platform/render/software_canvas.hpp"
#include "platform/render/transform.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace vt::render {
namespace {

const Camera kCamera = Camera::forViewport({0.f, 0.f, -10.f}, 8.f, {270, 480});
const glm::vec3 kPlaces[] = {{-3.1f, 2.2f, 0.5f}, {0.37f, 3.4f, 0.5f}, {3.3f, 1.9f, 0.5f},
                             {-2.9f, -2.6f, 0.5f}, {0.11f, -3.45f, 0.5f}, {3.05f, -2.15f, 0.5f}};

class ModelDrawerTest : public ::testing::Test {
 protected:
  // Draws the six places with `draw` on a fresh frame of `canvas`.
  void frame(testing::SoftwareCanvas& canvas, const AnimationState& pose,
             const std::function<void(Batcher&, const glm::mat4&, const AnimationState&)>& draw) {
    canvas.clear({40, 110, 50});
    Batcher batcher(canvas.renderer());
    batcher.begin(kCamera);
    for (const glm::vec3& place : kPlaces) draw(batcher, characterWorld(place), pose);
    batcher.flush();
  }
  static long coloured(const testing::SoftwareCanvas& canvas) {
    long count = 0;
    for (int y = 0; y < canvas.size().y; ++y) {
      for (int x = 0; x < canvas.size().x; ++x) count += canvas.pixel(x, y) != glm::ivec3(40, 110, 50);
    }
    return count;
  }

  ModelLibrary models{VT_ASSET_DIR "/models"};
  const ModelAsset& model = models.get("Classic_01");
};

TEST_F(ModelDrawerTest, OnePoseAndTurnIsPosedOnceAFrame) {
  ModelDrawer drawer;
  testing::SoftwareCanvas canvas(270, 480);
  auto shared = [&](Batcher& batcher, const glm::mat4& world, const AnimationState& pose) {
    drawer.draw(batcher, model, world, pose);
  };
  frame(canvas, {"Running", 0.6f, 0.25f}, shared);
  EXPECT_EQ(drawer.shapesMade(), 1u) << "six in step, one shape";
  drawer.endFrame();
  frame(canvas, {"Running", 0.6f, 0.25f + 1.f / 60.f}, shared);
  EXPECT_EQ(drawer.shapesMade(), 2u) << "the next step of the stride is posed anew";
  EXPECT_EQ(drawer.shapeCount(), 2u);
  drawer.endFrame();
  EXPECT_EQ(drawer.shapeCount(), 1u) << "the last frame's shape is gone";

  // One of them turned another way is a shape of its own.
  Batcher batcher(canvas.renderer());
  batcher.begin(kCamera);
  drawer.draw(batcher, model, characterWorld(kPlaces[0]), {"Running", 0.6f, 0.5f});
  drawer.draw(batcher, model, characterWorld(kPlaces[1]) * glm::mat4(glm::mat3(-1.f)), {"Running", 0.6f, 0.5f});
  EXPECT_EQ(drawer.shapesMade(), 4u);
}

TEST_F(ModelDrawerTest, SharedShapesLookAsModelsDrawnOneByOne) {
  testing::SoftwareCanvas alone(270, 480), shared(270, 480);
  ModelDrawer drawer;
  for (const float time : {0.f, 0.13f, 0.41f}) {
    SCOPED_TRACE(time);
    const AnimationState pose{"Running", 0.6f, time};
    frame(alone, pose, [&](Batcher& b, const glm::mat4& world, const AnimationState& p) { drawModel(b, model, world, p); });
    frame(shared, pose, [&](Batcher& b, const glm::mat4& world, const AnimationState& p) { drawer.draw(b, model, world, p); });
    drawer.endFrame();
    // Corners land where drawModel puts them; only where two parts touch so closely that their
    // order is a toss-up may a pixel or two go the other way.
    const long models = coloured(alone);
    ASSERT_GT(models, 6 * 200);
    EXPECT_LE(shared.differingPixels(alone), models / 500);
  }
}

}  // namespace
}  // namespace vt::render
