// Where two frames' steps paint differently: the window draws again only when a step changed, and
// at a lower rate when the change is small (a pulsing button over a still screen).
#include "platform/ui/ui_draw_list.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace vt::ui {
namespace {

UiStep fill(SDL_FRect rect, SDL_Rect hidden = {}) {
  UiStep step;
  step.kind = UiStep::Kind::Layer;
  step.layer.rect = rect;
  step.layer.top = step.layer.bottom = Color{0.2f, 0.6f, 0.3f, 1.f};
  step.layer.hidden = hidden;
  return step;
}

UiStep copy(SDL_FRect target) {
  UiStep step;
  step.kind = UiStep::Kind::Copy;
  step.target = target;
  return step;
}

TEST(ChangedBounds, OnlyWhereTheStepsPaintDifferently) {
  struct Case {
    const char* what;
    UiStep now, before;
    std::optional<SDL_FRect> bounds;
  };
  const Case cases[] = {
      {"the same step", fill({0, 0, 540, 960}), fill({0, 0, 540, 960}), std::nullopt},
      {"a screen-wide shade under a cover that grew: only the covers", fill({0, 0, 540, 960}, {100, 700, 340, 80}),
       fill({0, 0, 540, 960}, {110, 705, 320, 70}), SDL_FRect{100, 700, 340, 80}},
      {"a shade whose cover went: only where the cover was", fill({0, 0, 540, 960}),
       fill({0, 0, 540, 960}, {110, 705, 320, 70}), SDL_FRect{110, 705, 320, 70}},
      {"a text moved: both places", copy({10, 10, 50, 20}), copy({30, 40, 50, 20}), SDL_FRect{10, 10, 70, 50}},
  };
  for (const Case& c : cases) {
    const std::optional<SDL_FRect> got = changedBounds(c.now, c.before);
    ASSERT_EQ(got.has_value(), c.bounds.has_value()) << c.what;
    if (!got) continue;
    EXPECT_FLOAT_EQ(got->x, c.bounds->x) << c.what;
    EXPECT_FLOAT_EQ(got->y, c.bounds->y) << c.what;
    EXPECT_FLOAT_EQ(got->w, c.bounds->w) << c.what;
    EXPECT_FLOAT_EQ(got->h, c.bounds->h) << c.what;
  }
}

}  // namespace
}  // namespace vt::ui
