/*
 * Checks the painted coin pictures, both straight from the painter and through a set that may
 * paint them ahead. Single pixels are sampled for the look of a picture, and whole surfaces are
 * compared to find which amounts share one. A picture from either source is owned by the caller
 * and freed here with SDL_FreeSurface.
 */
#include "platform/render/coin_picture.hpp"
#include "platform/render/coin_picture_set.hpp"

#include <gtest/gtest.h>

#include "testkit/same_pixels.hpp"

#include <memory>

namespace vt::render {
namespace {

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Picture paint(int size, int amount) { return {PaintCoinPicture(size, amount), SDL_FreeSurface}; }

// Reads four bytes as red, green, blue and alpha. Rows are pitch bytes apart; x and y are not
// checked, so they must lie inside the surface.
SDL_Color at(const SDL_Surface& s, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(CoinPicture, APileOfCoinsOnAClearGroundWithAGoldStarOnAPaleFace) {
  for (int size : {256, 61}) {
    const Picture one = paint(size, 50);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->w, size);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{size - 1, 0}, std::pair{0, size - 1}, std::pair{size - 1, size - 1}}) {
      EXPECT_EQ(at(*one, x, y).a, 0) << "corner " << x << "," << y << " at " << size;
    }
    // The star at the face's middle is gold, the face round it pale.
    const SDL_Color star = at(*one, size / 2, static_cast<int>(size * 0.47f));
    // At size 256 the star is read at row 120 and the face at row 51. Blue tells them apart, as
    // gold has little of it.
    const SDL_Color face = at(*one, size / 2, static_cast<int>(size * 0.2f));
    EXPECT_EQ(star.a, 255);
    EXPECT_EQ(face.a, 255);
    EXPECT_GT(face.b, star.b + 60) << "size " << size;
  }
}

// The piles change between 100 and 101 and between 300 and 301, so both sides of each step are
// compared.
TEST(CoinPicture, AmountsOfOnePileShareAPictureAndPilesDiffer) {
  EXPECT_TRUE(test::SamePixels(*paint(64, 0), *paint(64, 100)));
  EXPECT_TRUE(test::SamePixels(*paint(64, 101), *paint(64, 300)));
  EXPECT_TRUE(test::SamePixels(*paint(64, 301), *paint(64, 5000)));
  EXPECT_FALSE(test::SamePixels(*paint(64, 100), *paint(64, 101)));
  EXPECT_FALSE(test::SamePixels(*paint(64, 300), *paint(64, 301)));
}

TEST(CoinPictureSet, PicturesPaintedAheadAreThosePaintedOnTheSpotAndComeOnceEach) {
  for (bool ahead : {true, false}) {
    CoinPictureSet set(48, ahead);
    // 80 and 100 belong to one pile, so the last take asks for a pile that was already handed out
    // and must still get a picture.
    for (int amount : {80, 250, 400, 100}) {
      const Picture taken{set.take(amount), SDL_FreeSurface};
      ASSERT_TRUE(taken);
      EXPECT_TRUE(test::SamePixels(*taken, *paint(48, amount))) << "amount " << amount << (ahead ? " ahead" : " on the spot");
    }
  }
  // A set dropped with its pictures untaken frees them (the leak checkers' business) and returns.
  CoinPictureSet untaken(32, true);
}

}  // namespace
}  // namespace vt::render
