// The scene pass on a small hand-built scene, drawn into a software surface.
#include "platform/base/log.hpp"
#include "platform/render/model_library.hpp"
#include "platform/render/scene_pass.hpp"
#include "platform/render/software_canvas.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/scene/scene.hpp"

#include <gtest/gtest.h>

namespace vt::render {
namespace {

constexpr glm::ivec2 kViewport{540, 960};

/// The colour's strongest channels: which of r, g, b are well above the weakest one.
bool dominatedBy(glm::ivec3 pixel, glm::bvec3 strong) {
  const int weakest = std::min({strong.r ? 255 : pixel.r, strong.g ? 255 : pixel.g, strong.b ? 255 : pixel.b});
  for (int i = 0; i < 3; ++i) {
    if (strong[i] && pixel[i] < weakest + 60) return false;
  }
  return true;
}

class ScenePassTest : public ::testing::Test {
 protected:
  ScenePassTest() : models(VT_ASSET_DIR "/models"), pass(models) {
    GameObject& cam = scene.createObject("Main Camera");
    cam.setPosition({0.f, 0.f, -10.f});
    cam.addComponent<vt::Camera>().orthographicSize = 10.f;

    GameObject& goal = scene.createObject("Goal");
    goal.setPosition({0.f, 7.5f, 0.f});
    GameObject& mouth = scene.createObject("DestroyerCollider", &goal);
    mouth.setLocalScale({2.f, 0.5f, 2.f});
    mouthSprite = &mouth.addComponent<SpriteRenderer>();
    mouthSprite->size = {1.6f, 0.8f};
    mouthSprite->color = {1.f, 0.f, 1.f, 1.f};

    ball = &scene.createObject("Ball");
    ball->setPosition({2.f, -5.f, 0.f});
    GameObject& model = scene.createObject("Ball", ball);
    model.setLocalScale(glm::vec3(1.2f));
    ballMesh = &model.addComponent<MeshRenderer>();
    ballMesh->modelName = "Ball";
    ballMesh->tint = {1.f, 0.1f, 0.1f, 1.f};
  }

  glm::ivec3 at(glm::vec3 world) {
    const glm::vec3 p = ScenePass::cameraFor(scene, kViewport).worldToPixel(world);
    return canvas.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  /// The mean colour over the world rectangle [lo, hi].
  glm::ivec3 mean(glm::vec2 lo, glm::vec2 hi) {
    const Camera camera = ScenePass::cameraFor(scene, kViewport);
    const glm::ivec2 a(camera.worldToPixel({lo.x, hi.y, 0.f})), b(camera.worldToPixel({hi.x, lo.y, 0.f}));
    glm::ivec3 sum(0);
    int n = 0;
    for (int y = a.y; y < b.y; ++y) {
      for (int x = a.x; x < b.x; ++x, ++n) sum += canvas.pixel(x, y);
    }
    return n ? sum / n : sum;
  }

  void draw() { pass.draw(scene, canvas.renderer(), kViewport); }

  Scene scene;
  ModelLibrary models;
  ScenePass pass;
  testing::SoftwareCanvas canvas{kViewport.x, kViewport.y};
  SpriteRenderer* mouthSprite = nullptr;
  GameObject* ball = nullptr;
  MeshRenderer* ballMesh = nullptr;
};

TEST_F(ScenePassTest, TheGoalMouthShowsItsSpriteColour) {
  // The mouth spans x -1.6..1.6 and y 7.3..7.7; the net lies over it, so look at its mean colour.
  const glm::vec2 lo{-1.4f, 7.35f}, hi{1.4f, 7.65f};
  draw();
  EXPECT_TRUE(dominatedBy(mean(lo, hi), {true, false, true})) << "magenta expected";
  mouthSprite->color = {0.f, 0.9f, 1.f, 1.f};
  draw();
  EXPECT_TRUE(dominatedBy(mean(lo, hi), {false, true, true})) << "cyan expected after the palette changed";
  EXPECT_FALSE(dominatedBy(mean({-1.4f, 6.f}, {1.4f, 6.5f}), {false, true, true})) << "and only inside the mouth";
}

TEST_F(ScenePassTest, ThePitchIsDrawnAgainOnlyWhenWhatItShowsChanges) {
  SDL_Renderer* r = canvas.renderer();
  draw();
  draw();
  EXPECT_EQ(pass.backgroundRedraws(r), 1) << "an unchanged pitch is copied";
  mouthSprite->color = {0.f, 0.9f, 1.f, 1.f};
  draw();
  EXPECT_EQ(pass.backgroundRedraws(r), 2) << "a new goal mouth colour";
  scene.find("Main Camera")->setPosition({0.f, 1.f, -10.f});
  draw();
  EXPECT_EQ(pass.backgroundRedraws(r), 3) << "the camera moved";
  pass.def().pitch.centreCircleRadius = 1.f;
  draw();
  draw();
  EXPECT_EQ(pass.backgroundRedraws(r), 4) << "new pitch markings";
}

TEST_F(ScenePassTest, ABallShowsItsTintAtItsProjectedPositionAndHidesWithItsObject) {
  draw();
  EXPECT_TRUE(dominatedBy(at(ball->position()), {true, false, false})) << "a red ball at (2, -5)";
  const glm::ivec3 grass = at({-3.f, -5.f, 0.f});

  ball->setActive(false);
  draw();
  EXPECT_FALSE(dominatedBy(at(ball->position()), {true, false, false})) << "an inactive ball is not drawn";

  ball->setActive(true);
  ballMesh->enabled = false;
  draw();
  const glm::ivec3 there = at(ball->position());
  EXPECT_LT(glm::abs(there.r - grass.r) + glm::abs(there.b - grass.b), 60) << "a disabled renderer shows grass";
}

TEST_F(ScenePassTest, ParticlesAndTrailsFollowTheirComponentsAndNeverTouchTheGame) {
  GameObject& fx = scene.createObject("HitGoalPS");
  auto& emitter = fx.addComponent<ParticleEmitter>();
  emitter.startColor = {1.f, 0.8f, 0.2f, 1.f};
  GameObject& trailObject = scene.createObject("trail", ball);
  auto& trail = trailObject.addComponent<TrailRenderer>();
  trail.startColor = {0.3f, 0.8f, 1.f, 1.f};

  Scene reference;
  scene.runFrame(1.0 / 60);
  pass.advance(scene, 1.0 / 60);
  EXPECT_EQ(pass.particleSystemCount(), 1u) << "one system per emitter, even before its first play";
  EXPECT_EQ(pass.trailCount(), 1u);

  emitter.Play();
  scene.runFrame(1.0 / 60);
  pass.advance(scene, 1.0 / 60);
  draw();
  const std::size_t withBurst = pass.lastTriangleCount();

  fx.setActive(false);
  trailObject.setActive(false);
  scene.runFrame(1.0 / 60);
  pass.advance(scene, 1.0 / 60);
  EXPECT_EQ(pass.particleSystemCount(), 0u) << "an inactive effect's particles go with it";
  EXPECT_EQ(pass.trailCount(), 0u);
  draw();
  EXPECT_LT(pass.lastTriangleCount(), withBurst);

  // The pass draws its own randomness: the game's generator is where it would be without it.
  for (int i = 0; i < 3; ++i) reference.runFrame(1.0 / 60);
  EXPECT_EQ(scene.random().range(0, 1 << 30), reference.random().range(0, 1 << 30));
  EXPECT_EQ(scene.frameCount(), 3);
}

TEST_F(ScenePassTest, AModelThatCannotBeLoadedIsSkippedWithOneLogLine) {
  GameObject& chara = scene.createObject("Nobody");
  chara.addComponent<MeshRenderer>().modelName = "No_Such_Model";
  vt::log::Capture capture;
  draw();
  draw();
  EXPECT_EQ(capture.count("render: model \"No_Such_Model\" is not drawn"), 1u);
  EXPECT_TRUE(dominatedBy(at(ball->position()), {true, false, false})) << "the rest of the frame still draws";
}

}  // namespace
}  // namespace vt::render
