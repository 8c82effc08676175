// A character model shown inside a UI window: a backdrop image, a panel, a model view over both
// and a badge drawn after it, all through the UI renderer into an offscreen target.
#include "platform/base/log.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/render/model_library.hpp"
#include "platform/render/model_view_draw.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/model_view.hpp"
#include "platform/ui/ui_renderer.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace vt {
namespace {

constexpr glm::ivec2 kScreen{540, 960};

// Pixel rects (the canvas is 1080 x 1920 reference units on 540 x 960 pixels, half a pixel each).
struct PixelRect {
  int x0, y0, x1, y1;
  bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};
constexpr PixelRect kView{130, 280, 410, 630};
constexpr PixelRect kPanel{50, 200, 270, 700};
constexpr PixelRect kBadge{240, 560, 300, 600};
// The badge less its edge pixels, which it covers only in part.
constexpr PixelRect kBadgeInside{241, 561, 299, 599};

/// Every pixel of a frame, row by row.
struct Frame {
  std::vector<glm::ivec4> pixels;
  const glm::ivec4& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * kScreen.x + x)]; }
};

Frame snapshot(const OffscreenTarget& target) {
  Frame frame;
  frame.pixels.reserve(static_cast<std::size_t>(kScreen.x * kScreen.y));
  for (int y = 0; y < kScreen.y; ++y) {
    for (int x = 0; x < kScreen.x; ++x) frame.pixels.push_back(target.pixel(x, y));
  }
  return frame;
}

/// Where two frames differ.
struct Difference {
  std::vector<glm::ivec2> where;
  int countIn(const PixelRect& r) const {
    return static_cast<int>(std::count_if(where.begin(), where.end(), [&](glm::ivec2 p) { return r.contains(p.x, p.y); }));
  }
};

Difference compare(const Frame& a, const Frame& b) {
  Difference d;
  for (int y = 0; y < kScreen.y; ++y) {
    for (int x = 0; x < kScreen.x; ++x) {
      if (glm::ivec3(a.at(x, y)) != glm::ivec3(b.at(x, y))) d.where.push_back({x, y});
    }
  }
  return d;
}

// A backdrop picture: a dusk gradient with faint diagonal stripes.
SDL_Surface* makeBackdrop() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const int stripe = ((x + y) / 8) % 2 ? 12 : 0;
      const Uint32 value = SDL_MapRGBA(surface->format, static_cast<Uint8>(40 + y + stripe), static_cast<Uint8>(70 + stripe),
                                       static_cast<Uint8>(150 - y), 255);
      static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] = value;
    }
  }
  return surface;
}

ui::RectDef pixelRect(const PixelRect& r) {
  return ui::RectDef::at(ui::Anchor::TopLeft, {2.f * static_cast<float>(r.x0), 2.f * static_cast<float>(r.y0)},
                         {2.f * static_cast<float>(r.x1 - r.x0), 2.f * static_cast<float>(r.y1 - r.y0)});
}

struct DrawCase {
  std::string name;
  /// Through a texture (true) or straight into the target.
  bool offscreen;
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

class ModelViewTest : public ::testing::TestWithParam<DrawCase> {
 protected:
  ModelViewTest() : models(VT_ASSET_DIR "/models"), drawer(models, {.offscreen = GetParam().offscreen}) {
    log::setStdoutEnabled(false);
    SDL_Surface* backdrop = makeBackdrop();
    renderer.addTexture("backdrop", backdrop);
    SDL_FreeSurface(backdrop);

    holder = &scene.createObject("SkinStand");
    for (int i = 0; i < 3; ++i) {
      GameObject& model = scene.createObject("Model" + std::to_string(i), holder);
      // Side by side, turned to face the camera (the models face +z, the camera looks along it).
      model.setLocalPosition({1.2f * static_cast<float>(i - 1), 0.f, 0.f});
      model.setLocalEulerAngles({0.f, 180.f, 0.f});
      model.addComponent<Animator>();
      model.addComponent<MeshRenderer>().modelName = "Classic_0" + std::to_string(i + 1);
      model.setActive(i == 1);
    }

    auto& root = canvas.root();
    root.add<ui::Image>(ui::ImageDef{.widget = {.name = "Backdrop", .rect = ui::RectDef::stretch()},
                                     .style = {.texture = "backdrop"}});
    root.add<ui::Image>(ui::ImageDef{
        .widget = {.name = "Panel", .rect = pixelRect(kPanel), .color = ui::Color::hex(0x4a5560)}});
    view = &root.add<ui::ModelView>(ui::ModelViewDef{.widget = {.name = "Stand", .rect = pixelRect(kView)}});
    badge = &root.add<ui::Image>(
        ui::ImageDef{.widget = {.name = "Badge", .rect = pixelRect(kBadge), .color = ui::Color::hex(0xffd040)}});
    // Translucent, so a blend mode left behind by the models would show in it.
    root.add<ui::Image>(ui::ImageDef{
        .widget = {.name = "Veil", .rect = pixelRect({0, 800, 540, 860}), .color = ui::Color::hex(0xffffff, 0.5f)}});
  }

  void showModels() {
    view->setDrawFn([this](const ui::ModelViewFrame& f) {
      drawer.draw(f.renderer, *holder,
                  {.rect = {f.rect.x, f.rect.y, f.rect.w, f.rect.h},
                   .clip = {static_cast<int>(f.clip.x), static_cast<int>(f.clip.y), static_cast<int>(f.clip.w),
                            static_cast<int>(f.clip.h)},
                   .alpha = f.alpha,
                   .tint = {f.tint.r, f.tint.g, f.tint.b, f.tint.a}});
    });
  }

  Frame draw(const std::string& png = {}) {
    SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(target.renderer());
    canvas.update();
    renderer.draw(canvas);
    if (!png.empty()) {
      EXPECT_TRUE(target.savePng(std::filesystem::path(VT_BINARY_DIR) / "screenshots" / (png + "_" + GetParam().name + ".png")));
    }
    return snapshot(target);
  }

  /// The frame without any model in the view.
  Frame reference() {
    const ui::ModelView::DrawFn none;
    const ui::ModelView::DrawFn kept = view->drawFn();
    view->setDrawFn(none);
    // The first frame paints the still shapes that later ones copy from the shape cache, a
    // shade apart at their edges.
    draw();
    Frame frame = draw();
    view->setDrawFn(kept);
    return frame;
  }

  Scene scene;
  render::ModelLibrary models;
  render::ModelViewDrawer drawer;
  GameObject* holder = nullptr;
  OffscreenTarget target{kScreen};
  ui::Canvas canvas{{.screenSize = kScreen}};
  ui::UiRenderer renderer{target.renderer()};
  ui::ModelView* view = nullptr;
  ui::Image* badge = nullptr;
};

TEST_P(ModelViewTest, TheModelStandsInTheViewOverPanelAndBackdropUnderLaterWidgets) {
  const Frame empty = reference();
  showModels();
  const Frame shown = draw("model_view");
  EXPECT_EQ(drawer.lastModelCount(), 1u);

  const Difference model = compare(empty, shown);
  const int area = (kView.x1 - kView.x0) * (kView.y1 - kView.y0);
  EXPECT_GT(model.countIn(kView), area / 20) << "model pixels inside the view";
  EXPECT_EQ(model.countIn(kView), static_cast<int>(model.where.size())) << "nothing outside the view changes";
  // The view straddles the panel's right edge: the model covers some of each.
  const PixelRect overPanel{kView.x0, kView.y0, kPanel.x1, kView.y1};
  const PixelRect overBackdrop{kPanel.x1, kView.y0, kView.x1, kView.y1};
  EXPECT_GT(model.countIn(overPanel), 500);
  EXPECT_GT(model.countIn(overBackdrop), 500);
  // The red shirt of Classic_01 shows, lit.
  const int shirt = static_cast<int>(std::count_if(model.where.begin(), model.where.end(), [&](glm::ivec2 p) {
    const glm::ivec4 c = shown.at(p.x, p.y);
    return c.r > c.g + 80 && c.r > c.b + 80;
  }));
  EXPECT_GT(shirt, 300);

  // The badge, drawn after the view, hides the model's legs.
  EXPECT_EQ(model.countIn(kBadgeInside), 0);
  badge->setActive(false);
  const Frame uncovered = draw();
  EXPECT_GT(compare(empty, uncovered).countIn(kBadgeInside), (kBadge.x1 - kBadge.x0) * (kBadge.y1 - kBadge.y0) / 10)
      << "without the badge the model shows where it was";
}

TEST_P(ModelViewTest, ModelsLargerThanTheViewAreCutAtItsEdges) {
  drawer.def().fill = 2.5f;
  const Frame empty = reference();
  showModels();
  const Difference model = compare(empty, draw("model_view_cropped"));
  EXPECT_EQ(model.countIn(kView), static_cast<int>(model.where.size())) << "nothing outside the view changes";
  const auto touches = [&](const PixelRect& edge) { return model.countIn(edge) > 0; };
  EXPECT_TRUE(touches({kView.x0, kView.y0, kView.x1, kView.y0 + 1})) << "cut at the top";
  EXPECT_TRUE(touches({kView.x0, kView.y1 - 1, kView.x1, kView.y1})) << "cut at the bottom";
}

TEST_P(ModelViewTest, ALockedTintLeavesADarkSilhouetteOfTheSameShape) {
  const Frame empty = reference();
  showModels();
  const Difference lit = compare(empty, draw());
  view->setTint(ui::kLockedTint);
  const Frame locked = draw("model_view_locked");
  const Difference dark = compare(empty, locked);
  // Drawn in place, the software renderer fills one-colour triangles by another rule than shaded
  // ones, so a black silhouette may lose a seam of pixels; through a texture it is the same shape.
  std::set<std::pair<int, int>> litPixels;
  for (const glm::ivec2 p : lit.where) litPixels.insert({p.x, p.y});
  for (const glm::ivec2 p : dark.where) ASSERT_TRUE(litPixels.count({p.x, p.y})) << p.x << "," << p.y;
  if (GetParam().offscreen) {
    EXPECT_EQ(dark.where.size(), lit.where.size());
  }
  EXPECT_GT(dark.where.size(), lit.where.size() * 99 / 100);
  // Black only takes light away; where a translucent part (the cheeks) lies over the panel, or
  // the badge's edge over the model, the pixel is darkened rather than black.
  int black = 0;
  for (const glm::ivec2 p : dark.where) {
    const glm::ivec4 c = locked.at(p.x, p.y), behind = empty.at(p.x, p.y);
    ASSERT_TRUE(c.r <= behind.r && c.g <= behind.g && c.b <= behind.b) << p.x << "," << p.y;
    if (std::max({c.r, c.g, c.b}) <= 4) ++black;
  }
  EXPECT_GT(black, static_cast<int>(dark.where.size()) * 98 / 100);
}

TEST_P(ModelViewTest, ThreeModelsStandSideBySideAndHiddenOnesAreLeftOut) {
  const Frame empty = reference();
  showModels();
  const auto spread = [&](const Difference& d) {
    int lo = kScreen.x, hi = -1;
    for (const glm::ivec2 p : d.where) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    return hi - lo;
  };
  const int one = spread(compare(empty, draw()));
  for (const auto& child : holder->children()) child->setActive(true);
  const Difference three = compare(empty, draw("model_view_three"));
  EXPECT_EQ(drawer.lastModelCount(), 3u);
  // One model is as tall as the view allows; three side by side are as wide as it allows.
  EXPECT_LT(one, (kView.x1 - kView.x0) * 8 / 10);
  EXPECT_GT(spread(three), (kView.x1 - kView.x0) * 8 / 10);
  EXPECT_EQ(three.countIn(kView), static_cast<int>(three.where.size()));
  // Between the models the panel or the backdrop shows through.
  const int middleOfGaps[] = {kView.x0 + (kView.x1 - kView.x0) / 3, kView.x0 + 2 * (kView.x1 - kView.x0) / 3};
  for (const int x : middleOfGaps) {
    const PixelRect column{x - 1, kView.y0, x + 2, kView.y1};
    EXPECT_LT(three.countIn(column), (kView.y1 - kView.y0) / 4) << "x " << x;
  }

  holder->children()[0]->setActive(false);
  draw();
  EXPECT_EQ(drawer.lastModelCount(), 2u);
}

// The drawer alone, straight onto a plain target.
class ModelViewDrawerTest : public ::testing::Test {
 protected:
  ModelViewDrawerTest() : models(VT_ASSET_DIR "/models"), drawer(models) {
    log::setStdoutEnabled(false);
    GameObject& player = scene.createObject("Model", &stand);
    player.setLocalEulerAngles({0.f, 180.f, 0.f});
    player.addComponent<MeshRenderer>().modelName = "Classic_01";
  }

  /// A magenta frame with the model drawn at `place` (nothing for alpha 0).
  Frame drawAt(const render::ModelViewPlace& place) {
    SDL_SetRenderDrawBlendMode(target.renderer(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target.renderer(), 200, 40, 160, 255);
    SDL_RenderClear(target.renderer());
    if (place.alpha > 0) drawer.draw(target.renderer(), stand, place);
    return snapshot(target);
  }

  static constexpr SDL_FRect kRect{130, 280, 280, 350};
  static constexpr SDL_Rect kWhole{130, 280, 280, 350};

  Scene scene;
  GameObject& stand = scene.createObject("SkinStand");
  render::ModelLibrary models;
  render::ModelViewDrawer drawer;
  OffscreenTarget target{kScreen};
};

TEST_F(ModelViewDrawerTest, AFadingViewFadesTheModelAsOnePicture) {
  // Only through a texture: the picture is blended in once, so parts behind others never show.
  const Frame behind = drawAt({kRect, kWhole, 0}), whole = drawAt({kRect, kWhole, 1}), half = drawAt({kRect, kWhole, 0.5f});
  const Difference model = compare(behind, whole);
  ASSERT_GT(model.where.size(), 1000u);
  for (const glm::ivec2 p : model.where) {
    const glm::ivec3 expected = (glm::ivec3(whole.at(p.x, p.y)) + glm::ivec3(behind.at(p.x, p.y))) / 2;
    const glm::ivec3 off = glm::abs(glm::ivec3(half.at(p.x, p.y)) - expected);
    ASSERT_LE(std::max({off.r, off.g, off.b}), 3) << p.x << "," << p.y;
  }
}

TEST_F(ModelViewDrawerTest, AClipNarrowerThanTheViewCutsThePictureAndIsPutBack) {
  for (const bool offscreen : {true, false}) {
    SCOPED_TRACE(offscreen ? "offscreen" : "in place");
    drawer.def().offscreen = offscreen;
    const Frame behind = drawAt({kRect, kWhole, 0});
    const SDL_Rect leftHalf{130, 280, 140, 350};
    const Difference model = compare(behind, drawAt({kRect, leftHalf, 1}));
    const PixelRect left{130, 280, 270, 630};
    EXPECT_GT(model.countIn({260, 280, 270, 630}), 100) << "the body reaches the cut";
    EXPECT_EQ(model.countIn(left), static_cast<int>(model.where.size()));

    SDL_Renderer* renderer = target.renderer();
    EXPECT_EQ(SDL_GetRenderTarget(renderer), nullptr);
    EXPECT_EQ(SDL_RenderIsClipEnabled(renderer), SDL_FALSE);
    SDL_BlendMode blend{};
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_NONE);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    EXPECT_EQ(glm::ivec4(r, g, b, a), glm::ivec4(200, 40, 160, 255));
  }
}

INSTANTIATE_TEST_SUITE_P(Drawing, ModelViewTest,
                         ::testing::Values(DrawCase{"offscreen", true}, DrawCase{"in_place", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vt
