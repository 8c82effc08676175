// The scene pass on a small hand-built scene, drawn into a software surface.
#include "platform/base/log.hpp"
#include "platform/render/model_library.hpp"
#include "platform/render/scene_pass.hpp"
#include "platform/render/shapes.hpp"
#include "platform/render/software_canvas.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/scene/scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace vt::render {
namespace {

constexpr glm::ivec2 kViewport{540, 960};
constexpr glm::vec4 kGround{0.1f, 0.5f, 0.1f, 1.f};

/// The colour's strongest channels: which of r, g, b are well above the weakest one.
bool dominatedBy(glm::ivec3 pixel, glm::bvec3 strong) {
  // Strong channels count as 255 here, so the minimum comes from the others alone. For (200, 30,
  // 40) with only red strong the weakest is 30, and red passes because 200 is at least 90. Marking
  // all three strong can never pass.
  const int weakest = std::min({strong.r ? 255 : pixel.r, strong.g ? 255 : pixel.g, strong.b ? 255 : pixel.b});
  for (int i = 0; i < 3; ++i) {
    if (strong[i] && pixel[i] < weakest + 60) return false;
  }
  return true;
}

// A test backdrop: one ground colour over the view, and each claimed sprite's rectangle in its
// colour on it.
struct Ground final : Backdrop {
  glm::vec4 color = kGround;
  // Not compared in sameAs(), so a moved camera has to be noticed by the pass itself, as the
  // redraw test expects.
  Rect view;
  std::vector<std::pair<Rect, glm::vec4>> patches;

  // Tells the pass whether a picture it has already painted still fits. A colour or patch that
  // paint() uses but this ignored would leave an old picture on screen. The sizes are compared
  // before the loop, so the index stays within both lists.
  bool sameAs(const Backdrop& other) const override {
    const auto* ground = dynamic_cast<const Ground*>(&other);
    if (!ground || ground->color != color || ground->patches.size() != patches.size()) return false;
    for (std::size_t i = 0; i < patches.size(); ++i) {
      const auto& [rect, tint] = patches[i];
      if (rect.min != ground->patches[i].first.min || rect.max != ground->patches[i].first.max) return false;
      if (tint != ground->patches[i].second) return false;
    }
    return true;
  }
  // The ground and the patches share one depth, so only the order of adding puts the patches on
  // top. That is why triangle sorting is off and the ground goes first.
  void paint(Batcher& batcher) const override {
    GroupDef group;
    group.layer = Layer::Ground;
    group.sortTriangles = false;
    batcher.beginGroup(group);
    fillRect(batcher, view, kGroundZ, color);
    for (const auto& [rect, tint] : patches) fillRect(batcher, rect, kGroundZ, tint);
  }
};

// Builds a small scene with a camera, a magenta patch the backdrop claims, a blue marker drawn as
// a plain sprite, and a red disc drawn by a custom mesh drawer. Tests change these objects or the
// pass definition, call draw(), and then probe pixels by world position or read the pass's
// counters. The pass and canvas last for the whole test, so redraw counts add up from one draw to
// the next.
class ScenePassTest : public ::testing::Test {
 protected:
  ScenePassTest() : models(VT_ASSET_DIR "/models"), pass(models, groundPass()) {
    GameObject& cam = scene.createObject("Main Camera");
    cam.setPosition({0.f, 0.f, -10.f});
    cam.addComponent<vt::Camera>().orthographicSize = 10.f;

    GameObject& patch = scene.createObject("Patch");
    patch.setPosition({0.f, 7.5f, 0.f});
    patchSprite = &patch.addComponent<SpriteRenderer>();
    patchSprite->size = {3.f, 1.f};
    patchSprite->color = {1.f, 0.f, 1.f, 1.f};

    GameObject& marker = scene.createObject("Marker");
    marker.setPosition({-3.f, 0.f, 0.f});
    markerSprite = &marker.addComponent<SpriteRenderer>();
    markerSprite->size = {1.f, 1.f};
    markerSprite->color = {0.f, 0.f, 1.f, 1.f};

    disc = &scene.createObject("Disc");
    disc->setPosition({2.f, -5.f, 0.f});
    // The mesh sits on a child that has the same name as its parent. Tests move and hide the
    // parent, which shows that the child's drawing follows it.
    GameObject& model = scene.createObject("Disc", disc);
    discMesh = &model.addComponent<MeshRenderer>();
    discMesh->modelName = "Disc";
    discMesh->tint = {1.f, 0.1f, 0.1f, 1.f};
  }

  // Claims the sprites of objects named "Patch" for the ground, and draws "Disc" meshes as flat
  // discs of their tint.
  ScenePassDef groundPass() {
    // The backdrop function captures the fixture and reads groundColor on each call, so a test can
    // change the ground without building a new pass. Calling this from the constructor's
    // initialiser list is fine, because it only stores the pointer and reads no member yet.
    ScenePassDef def;
    def.claimsSprite = [](const GameObject& object) { return object.name() == "Patch"; };
    def.backdrop = [this](const BackdropFrame& frame) {
      ++backdropsMade;
      auto ground = std::make_shared<Ground>();
      ground->color = groundColor;
      ground->view = frame.camera.visibleRect();
      for (const SpriteRenderer* sprite : frame.sprites) {
        const auto [lo, hi] = sprite->worldBounds();
        // Bounds and colour are copied into the backdrop, so it keeps describing the sprites as
        // they were in this frame. Comparing it with a later one then reveals a change.
        ground->patches.push_back({{lo, hi}, sprite->color});
      }
      return ground;
    };
    def.meshDrawers["Disc"] = [](Batcher& batcher, const MeshRenderer& mesh) {
      batcher.beginGroup({});
      fillDisc(batcher, glm::vec2(mesh.gameObject().position()), 0.5f, 0.f, mesh.tint);
    };
    return def;
  }

  // Asks for the scene's camera on each call, so a probe follows a camera that a test has moved.
  // The pixel position is cut down to whole numbers, and the world point must lie inside the view
  // because nothing clamps it.
  glm::ivec3 at(glm::vec3 world) {
    const glm::vec3 p = ScenePass::cameraFor(scene, kViewport).worldToPixel(world);
    return canvas.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  void draw() { pass.draw(scene, canvas.renderer(), kViewport); }

  Scene scene;
  ModelLibrary models;
  glm::vec4 groundColor = kGround;
  int backdropsMade = 0;
  // Declared after `models`, which its constructor takes, because members are initialised in the
  // order of their declaration.
  ScenePass pass;
  testing::SoftwareCanvas canvas{kViewport.x, kViewport.y};
  SpriteRenderer* patchSprite = nullptr;
  SpriteRenderer* markerSprite = nullptr;
  GameObject* disc = nullptr;
  MeshRenderer* discMesh = nullptr;
};

TEST_F(ScenePassTest, TheBackdropShowsWhatItClaimsUnderTheOtherSprites) {
  draw();
  EXPECT_EQ(backdropsMade, 1);
  EXPECT_TRUE(dominatedBy(at({0.f, 7.5f, 0.f}), {true, false, true})) << "the claimed patch, painted by the backdrop";
  EXPECT_TRUE(dominatedBy(at({-3.f, 0.f, 0.f}), {false, false, true})) << "an unclaimed sprite, drawn as one";
  EXPECT_TRUE(dominatedBy(at({3.f, 3.f, 0.f}), {false, true, false})) << "the ground everywhere else";

  // Without the claim the patch is an ordinary sprite: the backdrop no longer sees it.
  pass.def().claimsSprite = nullptr;
  // Yellow instead of magenta, so that a leftover of the earlier painted patch could not pass for
  // the sprite.
  patchSprite->color = {1.f, 1.f, 0.f, 1.f};
  draw();
  EXPECT_TRUE(dominatedBy(at({0.f, 7.5f, 0.f}), {true, true, false})) << "the patch drawn as a sprite";
}

TEST_F(ScenePassTest, TheBackdropIsPaintedAgainOnlyWhenWhatItShowsChanges) {
  SDL_Renderer* r = canvas.renderer();
  draw();
  draw();
  // The count is a running total for this renderer, so each later check expects exactly one more
  // than the one before.
  EXPECT_EQ(pass.backgroundRedraws(r), 1) << "an unchanged backdrop is copied";
  patchSprite->color = {0.f, 0.9f, 1.f, 1.f};
  draw();
  EXPECT_EQ(pass.backgroundRedraws(r), 2) << "a claimed sprite changed colour";
  EXPECT_TRUE(dominatedBy(at({0.f, 7.5f, 0.f}), {false, true, true}));
  scene.find("Main Camera")->setPosition({0.f, 1.f, -10.f});
  draw();
  EXPECT_EQ(pass.backgroundRedraws(r), 3) << "the camera moved";
  pass.def().light.ambient *= 0.5f;
  draw();
  EXPECT_EQ(pass.backgroundRedraws(r), 4) << "the light changed";
  groundColor = {0.6f, 0.4f, 0.1f, 1.f};
  draw();
  // The second draw has the same new ground colour, so it must not add to the count.
  draw();
  EXPECT_EQ(pass.backgroundRedraws(r), 5) << "the backdrop itself changed";
}

TEST_F(ScenePassTest, AShakingViewMovesTheStillBackdropByWholePixels) {
  // Only the backdrop, with a patch on its top left corner, so the uncovered edges show what
  // they repeat.
  scene.find("Marker")->setActive(false);
  disc->setActive(false);
  // The patch is 3 by 1 units, so it covers x from -6.125 to -3.125 and y from 9 to 10, reaching
  // over the left edge and up to the top one.
  scene.find("Patch")->setPosition({-4.625f, 9.5f, 0.f});
  SDL_Renderer* r = canvas.renderer();
  const auto frame = [&] {
    std::vector<glm::ivec3> pixels;
    for (int y = 0; y < kViewport.y; ++y) {
      for (int x = 0; x < kViewport.x; ++x) pixels.push_back(canvas.pixel(x, y));
    }
    return pixels;
  };
  draw();
  const std::vector<glm::ivec3> still = frame();
  vt::Camera& camera = *scene.findObjectOfType<vt::Camera>();
  const float unit = ScenePass::cameraFor(scene, kViewport).pixelsPerUnit();
  // The view moves right and up by `pixels`: the picture moves left and down.
  for (const glm::ivec2 pixels : {glm::ivec2(5, 3), glm::ivec2(-4, -2), glm::ivec2(0, 7), glm::ivec2(-9, 0)}) {
    SCOPED_TRACE(::testing::Message() << "view moved " << pixels.x << ", " << pixels.y);
    // The shake is in world units, so dividing by the pixels per unit makes the picture move by
    // whole pixels, which an exact comparison needs.
    camera.shake = glm::vec2(pixels) / unit;
    draw();
    const std::vector<glm::ivec3> shaken = frame();
    long wrong = 0;
    for (int y = 0; y < kViewport.y; ++y) {
      for (int x = 0; x < kViewport.x; ++x) {
        // Each shaken pixel should equal the still one the view moved onto, with y subtracted
        // because rows count downwards. For a move of (5, 3), pixel (0, 0) comes from (5, -3),
        // which the clamp turns into (5, 0). The clamp stands for the repeated edge where the old
        // picture has run out.
        const int fromX = std::clamp(x + pixels.x, 0, kViewport.x - 1);
        const int fromY = std::clamp(y - pixels.y, 0, kViewport.y - 1);
        const auto index = [](int px, int py) { return static_cast<std::size_t>(py * kViewport.x + px); };
        wrong += shaken[index(x, y)] != still[index(fromX, fromY)];
      }
    }
    EXPECT_EQ(wrong, 0);
  }
  camera.shake = glm::vec2(0.f);
  draw();
  EXPECT_EQ(frame(), still) << "back at rest";
  EXPECT_EQ(pass.backgroundRedraws(r), 1) << "the shake never paints the backdrop again";
  // The shake acts on the view alone; the camera object itself must not have moved.
  EXPECT_EQ(scene.find("Main Camera")->position(), glm::vec3(0.f, 0.f, -10.f));
}

TEST_F(ScenePassTest, WithoutABackdropTheFrameIsClearedFirst) {
  pass.def().clearColor = {0.f, 0.f, 1.f, 1.f};
  for (const bool none : {true, false}) {
    SCOPED_TRACE(none ? "no backdrop" : "a backdrop that gives none");
    // White differs from the blue clear colour in red and green, so a frame that was not cleared
    // fails the exact check below.
    canvas.clear({255, 255, 255});
    if (none) {
      pass.def().backdrop = nullptr;
    } else {
      // A backdrop function may return a null pointer; the pass must then clear the frame just as
      // if no function were set.
      pass.def().backdrop = [](const BackdropFrame&) { return std::shared_ptr<const Backdrop>(); };
    }
    draw();
    EXPECT_EQ(at({3.f, 3.f, 0.f}), glm::ivec3(0, 0, 255));
    EXPECT_TRUE(dominatedBy(at(disc->position()), {true, false, false})) << "the scene still draws on it";
    EXPECT_EQ(pass.backgroundRedraws(canvas.renderer()), 0);
  }
}

TEST_F(ScenePassTest, AMeshDrawerDrawsItsModelNameAndHidesWithItsObject) {
  draw();
  EXPECT_TRUE(dominatedBy(at(disc->position()), {true, false, false})) << "a red disc at (2, -5)";
  // A spot at the disc's height but away from the disc and the marker. The ground is one flat
  // colour, so this is exactly what must show once the disc is hidden.
  const glm::ivec3 ground = at({-3.f, -5.f, 0.f});

  disc->setActive(false);
  draw();
  EXPECT_EQ(at(disc->position()), ground) << "an inactive object is not drawn";

  disc->setActive(true);
  // The object is active again here, so only the renderer's own flag can hide the disc.
  discMesh->enabled = false;
  draw();
  EXPECT_EQ(at(disc->position()), ground) << "nor is a disabled renderer";
}

TEST_F(ScenePassTest, ParticlesAndTrailsFollowTheirComponentsAndNeverTouchTheGame) {
  GameObject& fx = scene.createObject("HitGoalPS");
  auto& emitter = fx.addComponent<ParticleEmitter>();
  emitter.startColor = {1.f, 0.8f, 0.2f, 1.f};
  GameObject& trailObject = scene.createObject("trail", disc);
  auto& trail = trailObject.addComponent<TrailRenderer>();
  trail.startColor = {0.3f, 0.8f, 1.f, 1.f};

  // An empty scene that runs the same three frames without a pass, to give the generator state to
  // compare with.
  Scene reference;
  scene.runFrame(1.0 / 60);
  pass.advance(scene, 1.0 / 60);
  EXPECT_EQ(pass.particleSystemCount(), 1u) << "one system per emitter, even before its first play";
  EXPECT_EQ(pass.trailCount(), 1u);

  emitter.Play();
  scene.runFrame(1.0 / 60);
  pass.advance(scene, 1.0 / 60);
  draw();
  // Taken while the burst and the trail are active, so the later count must be lower once both are
  // gone.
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
  // Equal draws from so wide a range mean, in practice, that both generators have advanced equally
  // far.
  EXPECT_EQ(scene.random().range(0, 1 << 30), reference.random().range(0, 1 << 30));
  EXPECT_EQ(scene.frameCount(), 3);
}

TEST_F(ScenePassTest, AModelThatCannotBeLoadedIsSkippedWithOneLogLine) {
  GameObject& chara = scene.createObject("Nobody");
  chara.addComponent<MeshRenderer>().modelName = "No_Such_Model";
  vt::log::Capture capture;
  draw();
  // The second draw meets the same missing model again, and the count of one shows that the
  // failure is not logged every frame.
  draw();
  EXPECT_EQ(capture.count("render: model \"No_Such_Model\" is not drawn"), 1u);
  EXPECT_TRUE(dominatedBy(at(disc->position()), {true, false, false})) << "the rest of the frame still draws";
}

}  // namespace
}  // namespace vt::render
