// The painters' shortcuts on the software renderer leave the picture as it was: bands filled with
// rect runs land pixel for pixel where their triangles would, a shape lands alike at any whole
// pixel offset, and a shadow that leaves out what its opaque face hides ends up the same.
#include "platform/ui/shape_mesh.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/shape_painter.hpp"
#include "software_target.hpp"

namespace vt::ui {
namespace {

constexpr SDL_Color kClear{0, 0, 0, 0};
constexpr SDL_Color kGround{40, 90, 60, 255};

// The blend mode set here governs both rect fills and untextured triangles, so the two ways of
// drawing a band always start from the same state.
void prepare(testing::SoftwareTarget& target, SDL_Color background, SDL_BlendMode blend) {
  target.clear(background);
  SDL_SetRenderDrawBlendMode(target.renderer(), blend);
}

// A band between two edges: left0 and right0 share colour0, left1 and right1 share colour1, and
// the colour runs from one edge to the other. Edge 0 need not be the upper one, nor left lie left
// of right.
struct BandCase {
  const char* name;
  SDL_FPoint left0, right0, left1, right1;
  SDL_Color colour0, colour1;
};

// The corners sit mostly at fractions of a pixel, where rounding decides which pixels belong to
// the band. The second case runs upwards, from y 140.6 to 100.1, the third swaps its sides, and
// the fifth starts at negative coordinates, so its first rows and columns fall outside the target.
const BandCase kBands[] = {
    {"tall gradient at fractions of a pixel", {10.7f, 20.3f}, {180.4f, 20.3f}, {10.7f, 250.8f}, {180.4f, 250.8f},
     {255, 255, 255, 255}, {227, 236, 250, 255}},
    {"translucent trapezoid going up", {30.2f, 140.6f}, {170.9f, 140.6f}, {22.5f, 100.1f}, {178.3f, 100.1f},
     {200, 40, 40, 140}, {40, 40, 200, 90}},
    {"given right to left", {170.9f, 60.6f}, {30.2f, 60.6f}, {178.3f, 80.1f}, {22.5f, 80.1f}, {9, 200, 90, 200},
     {9, 200, 90, 200}},
    {"one row", {5.5f, 30.5f}, {120.5f, 30.5f}, {4.5f, 31.6f}, {121.5f, 31.6f}, {255, 255, 255, 0},
     {255, 255, 255, 255}},
    {"above and left of the target", {-30.4f, -12.7f}, {90.6f, -12.7f}, {-34.2f, 40.2f}, {95.1f, 40.2f},
     {120, 60, 30, 255}, {20, 160, 230, 180}},
    {"steep sides", {60.f, 10.f}, {140.f, 10.f}, {20.f, 120.f}, {190.f, 120.f}, {0, 0, 0, 255}, {255, 255, 255, 255}},
};

// The flag picks the path under test: true allows rect runs cut to whole pixels, false keeps plain
// triangles. Vertices must be added before the band, which refers to them by index.
void drawBand(SDL_Renderer* renderer, const BandCase& band, bool wholePixels) {
  ShapeMesh mesh(wholePixels);
  const int l0 = mesh.vertex(band.left0, band.colour0), r0 = mesh.vertex(band.right0, band.colour0);
  const int l1 = mesh.vertex(band.left1, band.colour1), r1 = mesh.vertex(band.right1, band.colour1);
  mesh.band(l0, r0, l1, r1);
  mesh.draw(renderer);
}

TEST(ShapeMesh, BandsOfRectRunsMatchTheirTriangles) {
  testing::SoftwareTarget runs(200, 260), triangles(200, 260);
  for (const BandCase& band : kBands) {
    SCOPED_TRACE(band.name);
    // Unblended, each pixel holds exactly what the band gave it.
    for (auto* target : {&runs, &triangles}) prepare(*target, kClear, SDL_BLENDMODE_NONE);
    // Both targets get the same band and differ only in the flag, so a difference here means that
    // the runs chose other pixels or other colours than the triangles.
    drawBand(runs.renderer(), band, true);
    drawBand(triangles.renderer(), band, false);
    EXPECT_EQ(runs.maxDifference(triangles, true), 0);
    // Blended, rect fills and triangles round a little apart.
    for (auto* target : {&runs, &triangles}) prepare(*target, kGround, SDL_BLENDMODE_BLEND);
    // The targets were cleared again just before, otherwise the unblended band would still lie
    // underneath and be blended over.
    drawBand(runs.renderer(), band, true);
    drawBand(triangles.renderer(), band, false);
    EXPECT_LE(runs.maxDifference(triangles), 2);
  }
}

// The inner rectangle lies 14.5 pixels inside the outer one on every side, so each side of the
// ring is a trapezoid with slanted ends, its alpha rising from 0 at the outer edge to 160 at the
// inner.
TEST(ShapeMesh, StraightSidesOfARingMatchTheirTriangles) {
  testing::SoftwareTarget runs(200, 200), triangles(200, 200);
  const SDL_FPoint outer[] = {{10.3f, 12.6f}, {185.2f, 12.6f}, {185.2f, 170.9f}, {10.3f, 170.9f}};
  const SDL_FPoint inner[] = {{24.8f, 27.1f}, {170.7f, 27.1f}, {170.7f, 156.4f}, {24.8f, 156.4f}};
  auto draw = [&](SDL_Renderer* renderer, bool wholePixels) {
    ShapeMesh mesh(wholePixels);
    std::vector<int> out, in;
    // Both outlines start at the top left and go round the same way, so equal positions in the two
    // lists are matching corners.
    for (const SDL_FPoint& p : outer) out.push_back(mesh.vertex(p, {30, 60, 120, 0}));
    for (const SDL_FPoint& p : inner) in.push_back(mesh.vertex(p, {30, 60, 120, 160}));
    mesh.ring(out, in);
    mesh.draw(renderer);
  };
  for (auto* target : {&runs, &triangles}) prepare(*target, kClear, SDL_BLENDMODE_NONE);
  draw(runs.renderer(), true);
  draw(triangles.renderer(), false);
  EXPECT_EQ(runs.maxDifference(triangles, true), 0);
  // Two blank targets would match as well, so the drawn area is checked too. The ring covers about
  // 174.9 x 158.3 - 145.9 x 129.3 = 8822 pixels, and losing even its smallest side, some 2085
  // pixels, would fall below 8000.
  EXPECT_GT(runs.countDifferent(0, 0, 200, 200, kClear), 8000) << "the ring was drawn";
}

// At scale 2 a unit of the mesh is no longer one pixel, so rows worked out in mesh units would not
// match the rows on the target, and the shortcut has to be refused.
TEST(ShapeMesh, OnlyTheSoftwareRendererAtScaleOneCutsToWholePixels) {
  testing::SoftwareTarget target(8, 8);
  EXPECT_TRUE(ShapeMesh::wholePixelRaster(target.renderer()));
  SDL_RenderSetScale(target.renderer(), 2, 2);
  EXPECT_FALSE(ShapeMesh::wholePixelRaster(target.renderer()));
}

struct ShapeCase {
  const char* name;
  ShapeLayer layer;
};

const ShapeCase kShapes[] = {
    {"gradient fill", {.kind = ShapeLayer::Kind::Fill, .rect = {20.37f, 30.81f, 150.6f, 90.2f}, .radius = 24.3f,
                       .top = Color::hex(0xffffff), .bottom = Color::hex(0x2f7fe0, 0.6f)}},
    {"outline", {.kind = ShapeLayer::Kind::Outline, .rect = {12.5f, 40.25f, 170.f, 60.f}, .radius = 30, .size = 3.4f,
                 .top = Color::hex(0xffffff, 0.5f)}},
    {"soft shadow", {.kind = ShapeLayer::Kind::Shadow, .rect = {30.9f, 22.1f, 120.3f, 100.7f}, .radius = 16, .size = 28,
                     .top = Color::hex(0x0b1c3d, 0.35f)}},
    {"pill", {.kind = ShapeLayer::Kind::Fill, .rect = {8.66f, 50.5f, 180.1f, 41.3f}, .radius = 20.65f,
              .top = Color::hex(0x8ee86b), .bottom = Color::hex(0x3cb043)}},
};

// Draws each shape twice on one target, the second time 37 pixels right and 211 down, then
// compares every pixel of the upper part with its shifted partner. The target's 440 rows hold both
// parts, as 2 x 211 = 422.
TEST(ShapePainter, AShapeLandsAlikeAtAnyWholePixelOffset) {
  constexpr int kDx = 37, kDy = 211;
  testing::SoftwareTarget target(260, 440);
  for (const ShapeCase& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    prepare(target, kClear, SDL_BLENDMODE_BLEND);
    ShapeLayer moved = shape.layer;
    moved.rect.x += kDx;
    moved.rect.y += kDy;
    paintLayer(target.renderer(), shape.layer);
    paintLayer(target.renderer(), moved);
    int differing = 0;
    for (int y = 0; y < kDy; ++y) {
      // Stops where the partner would pass the right edge: with a width of 260, x ends at 222,
      // whose partner is column 259.
      for (int x = 0; x + kDx < 260; ++x) {
        const SDL_Color a = target.pixel(x, y), b = target.pixel(x + kDx, y + kDy);
        // Adds 1 for a pixel that differs in any channel, alpha included, however small the
        // difference.
        differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(target.countDifferent(0, 0, 260, kDy, kClear), 500) << "the shape was drawn";
  }
}

// Paints shadow and face twice, once with the whole shadow and once without the part under the
// face, and expects equal pictures. This relies on the face being fully opaque and painted after
// the shadow: where it covers a pixel completely, nothing of what lay below remains.
TEST(ShapePainter, AShadowLeavingOutWhatItsFaceHidesEndsUpTheSame) {
  testing::SoftwareTarget whole(260, 200), holed(260, 200);
  struct Face {
    SDL_FRect rect;
    float radius;
  };
  const Face faces[] = {{{40.3f, 30.6f, 180.2f, 120.7f}, 24}, {{20.5f, 60.5f, 220.f, 60.f}, 30}, {{70.f, 20.f, 90.f, 150.f}, 0}};
  for (const Face& face : faces) {
    SCOPED_TRACE(face.radius);
    // Shifted by 3 and 9.5 pixels, the shadow is not centred under its face, so the hidden area
    // has to be taken from the face's rectangle and not from the shadow's.
    const SDL_FRect shadow{face.rect.x + 3, face.rect.y + 9.5f, face.rect.w, face.rect.h};
    for (auto* target : {&whole, &holed}) prepare(*target, kGround, SDL_BLENDMODE_BLEND);
    const SDL_Rect hidden = opaqueInside(face.rect, face.radius);
    // With an empty area both shadows would be painted alike and the comparison would prove
    // nothing.
    ASSERT_GT(hidden.w * hidden.h, 0);
    softShadow(whole.renderer(), shadow, face.radius, 20, {0, 0, 0, 120});
    softShadow(holed.renderer(), shadow, face.radius, 20, {0, 0, 0, 120}, hidden);
    for (auto* target : {&whole, &holed}) {
      fillRoundedRect(target->renderer(), face.rect, face.radius, {255, 200, 80, 255}, {200, 60, 20, 255});
    }
    EXPECT_EQ(whole.maxDifference(holed), 0);
    const SDL_Color inside = holed.pixel(hidden.x + hidden.w / 2, hidden.y + hidden.h / 2);
    // The face's red runs from 255 down to 200, while the ground has only 40 and a black shadow
    // can only darken it. A value above 190 therefore shows the face and not a hole left in the
    // shadow.
    EXPECT_GT(inside.r, 190) << "the face covers the hidden part";
  }
}

}  // namespace
}  // namespace vt::ui
