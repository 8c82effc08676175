// The match as the scene pass draws it with the game's look: pitch, goal around the goal mouth,
// and the balls, on a small hand-built scene.
#include "core/look/match_drawing.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/render/model_library.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/scene/scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace vt::look {
namespace {

using render::Camera;
using render::ScenePass;

// Renders a scene into a memory canvas, then judges it by pixel colours and by the pass's own
// count of background redraws. The fixture builds the objects afresh for each test and keeps
// pointers to the sprite, ball and mesh; a test changes them, calls draw() and then samples with
// at() or mean(). Both samplers project through the camera as the scene holds it at that moment,
// so a camera moved after the last draw would make them read the wrong pixels.
constexpr glm::ivec2 kViewport{540, 960};

/// The colour's strongest channels: which of r, g, b are well above the weakest one.
bool dominatedBy(glm::ivec3 pixel, glm::bvec3 strong) {
  // Strong channels count as 255 here, so the minimum comes from the others. For (200, 40, 30)
  // with only red strong it is 30, and red passes because 200 is at least 90.
  const int weakest = std::min({strong.r ? 255 : pixel.r, strong.g ? 255 : pixel.g, strong.b ? 255 : pixel.b});
  for (int i = 0; i < 3; ++i) {
    if (strong[i] && pixel[i] < weakest + 60) return false;
  }
  return true;
}

// The lambda keeps the pointer and reads the radius at each call, so a later change to the float
// is seen; the float must outlive every use of the lambda.
MatchDrawingDef drawingOf(float* centreCircle) {
  MatchDrawingDef def;
  def.goalMouthName = "DestroyerCollider";
  def.ballModelName = "ball";
  def.centreCircleRadius = [centreCircle] { return *centreCircle; };
  return def;
}

class MatchDrawingTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order, so models and centreCircle must stay declared above
  // pass, which receives both.
  MatchDrawingTest() : models(VT_ASSET_DIR "/models"), pass(models, matchDrawing(drawingOf(&centreCircle))) {
    GameObject& cam = scene.createObject("Main Camera");
    cam.setPosition({0.f, 0.f, -10.f});
    cam.addComponent<vt::Camera>().orthographicSize = 10.f;

    GameObject& goal = scene.createObject("Goal");
    goal.setPosition({0.f, 7.5f, 0.f});
    GameObject& mouth = scene.createObject("DestroyerCollider", &goal);
    mouth.setLocalScale({2.f, 0.5f, 2.f});
    mouthSprite = &mouth.addComponent<SpriteRenderer>();
    // With the object's scale of (2, 0.5) this gives a world size of 3.2 x 0.4, centred on the
    // parent goal at y 7.5.
    mouthSprite->size = {1.6f, 0.8f};
    mouthSprite->color = {1.f, 0.f, 1.f, 1.f};

    ball = &scene.createObject("Ball");
    ball->setPosition({2.f, -5.f, 0.f});
    // The mesh sits on a child, while ball points to the parent, so moving or deactivating the
    // parent carries over to what is drawn.
    GameObject& model = scene.createObject("Ball", ball);
    model.setLocalScale(glm::vec3(1.2f));
    ballMesh = &model.addComponent<MeshRenderer>();
    ballMesh->modelName = "ball";
    ballMesh->tint = {1.f, 0.1f, 0.1f, 1.f};
  }

  glm::ivec3 at(glm::vec3 world) {
    const glm::vec3 p = ScenePass::cameraFor(scene, kViewport).worldToPixel(world);
    return glm::ivec3(canvas.pixel(static_cast<int>(p.x), static_cast<int>(p.y)));
  }

  /// The mean colour over the world rectangle [lo, hi].
  glm::ivec3 mean(glm::vec2 lo, glm::vec2 hi) {
    const Camera camera = ScenePass::cameraFor(scene, kViewport);
    // World y grows upwards and pixel y downwards, so the top left pixel comes from lo.x with
    // hi.y. Using lo.y there would leave the loops empty.
    const glm::ivec2 a(camera.worldToPixel({lo.x, hi.y, 0.f})), b(camera.worldToPixel({hi.x, lo.y, 0.f}));
    glm::ivec3 sum(0);
    int n = 0;
    for (int y = a.y; y < b.y; ++y) {
      for (int x = a.x; x < b.x; ++x, ++n) sum += glm::ivec3(canvas.pixel(x, y));
    }
    // A rectangle that covers no pixel yields black instead of a division by zero, and black fails
    // the colour checks used here.
    return n ? sum / n : sum;
  }

  void draw() { pass.draw(scene, canvas.renderer(), kViewport); }

  Scene scene;
  render::ModelLibrary models;
  float centreCircle = 0.f;
  ScenePass pass;
  OffscreenTarget canvas{kViewport};
  // These pointers own nothing; the constructor aims them at objects and components that live in
  // scene.
  SpriteRenderer* mouthSprite = nullptr;
  GameObject* ball = nullptr;
  MeshRenderer* ballMesh = nullptr;
};

TEST_F(MatchDrawingTest, TheGoalMouthShowsItsSpriteColour) {
  // The mouth spans x -1.6..1.6 and y 7.3..7.7; the net lies over it, so look at its mean colour.
  const glm::vec2 lo{-1.4f, 7.35f}, hi{1.4f, 7.65f};
  draw();
  EXPECT_TRUE(dominatedBy(mean(lo, hi), {true, false, true})) << "magenta expected";
  mouthSprite->color = {0.f, 0.9f, 1.f, 1.f};
  draw();
  EXPECT_TRUE(dominatedBy(mean(lo, hi), {false, true, true})) << "cyan expected after the palette changed";
  // This band ends 0.8 below the mouth's lower edge at 7.3, so cyan here would mean the colour had
  // spread.
  EXPECT_FALSE(dominatedBy(mean({-1.4f, 6.f}, {1.4f, 6.5f}), {false, true, true})) << "and only inside the mouth";
}

// The count is cumulative, so each step changes one thing and expects exactly one more redraw than
// the step before; reordering or inserting steps shifts the later numbers.
TEST_F(MatchDrawingTest, ThePitchIsDrawnAgainOnlyWhenWhatItShowsChanges) {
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
  // Two draws follow this change but the count rises only from 3 to 4, which shows that a steady
  // radius does not cause further redraws.
  centreCircle = 1.f;
  draw();
  draw();
  EXPECT_EQ(pass.backgroundRedraws(r), 4) << "the centre circle follows the game";
  centreCircle = 0.f;
  draw();
  EXPECT_EQ(pass.backgroundRedraws(r), 5) << "no radius from the game: the pitch's own";
}

TEST_F(MatchDrawingTest, ABallShowsItsTintAtItsProjectedPositionAndHidesWithItsObject) {
  draw();
  EXPECT_TRUE(dominatedBy(at(ball->position()), {true, false, false})) << "a red ball at (2, -5)";
  // Taken at the ball's height so that the reference lies in the same horizontal stripe as the
  // spot compared with it below.
  const glm::ivec3 grass = at({-3.f, -5.f, 0.f});

  ball->setActive(false);
  draw();
  EXPECT_FALSE(dominatedBy(at(ball->position()), {true, false, false})) << "an inactive ball is not drawn";

  // The object is switched back on first, so that only the disabled renderer can account for the
  // missing ball.
  ball->setActive(true);
  ballMesh->enabled = false;
  draw();
  const glm::ivec3 there = at(ball->position());
  EXPECT_LT(glm::abs(there.r - grass.r) + glm::abs(there.b - grass.b), 60) << "a disabled renderer shows grass";
}

TEST_F(MatchDrawingTest, EveryObjectWhoseNameHoldsTheMouthNameIsAGoalMouth) {
  GameObject& second = scene.createObject("DestroyerCollider (2)");
  second.setPosition({0.f, -8.f, 0.f});
  auto& sprite = second.addComponent<SpriteRenderer>();
  // This object has no scale, so the size is already in world units and matches the first mouth: y
  // runs from -8.2 to -7.8.
  sprite.size = {3.2f, 0.4f};
  sprite.color = {0.f, 0.9f, 1.f, 1.f};
  draw();
  EXPECT_TRUE(dominatedBy(mean({-1.4f, 7.35f}, {1.4f, 7.65f}), {true, false, true})) << "the first mouth";
  EXPECT_TRUE(dominatedBy(mean({-1.4f, -8.15f}, {1.4f, -7.85f}), {false, true, true})) << "the second one";
  // A goal stands around each: its white crossbar lies along the mouth's front edge.
  const glm::ivec3 crossbar = at({1.f, -8.2f, 0.f});
  EXPECT_GT(crossbar.r + crossbar.g + crossbar.b, 3 * 200) << crossbar.r << "," << crossbar.g << "," << crossbar.b;
}

}  // namespace
}  // namespace vt::look
