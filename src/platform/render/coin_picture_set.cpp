/*
 * Hands out coin pictures, either collected from a future filled by a worker or painted on the
 * spot in take; a future that is still valid marks a picture the set must free.
 */
#include "platform/render/coin_picture_set.hpp"

#include "platform/base/background.hpp"
#include "platform/render/coin_picture.hpp"

namespace vt::render {
namespace {

// The smallest amount each pile shows.
constexpr std::array<int, 3> kPileAmounts{0, 101, 301};

}  // namespace

CoinPictureSet::CoinPictureSet(int size, bool ahead) : size_(size) {
  if (!ahead || !kHasWorkerThreads) return;
  for (std::size_t pile = 0; pile < ahead_.size(); ++pile) {
    // The amount matters to the painting only through its coin count, so one sample amount serves
    // the whole pile.
    ahead_[pile] = startBackground([size, amount = kPileAmounts[pile]] { return PaintCoinPicture(size, amount); });
  }
}

CoinPictureSet::~CoinPictureSet() {
  for (auto& picture : ahead_) {
    if (picture.valid()) SDL_FreeSurface(picture.get());
  }
}

SDL_Surface* CoinPictureSet::take(int amount) {
  // For 250 coins the picture shows two, so slot 1 is used; get() also empties that slot.
  auto& picture = ahead_[static_cast<std::size_t>(CoinsInPicture(amount) - 1)];
  return picture.valid() ? picture.get() : PaintCoinPicture(size_, amount);
}

}  // namespace vt::render
