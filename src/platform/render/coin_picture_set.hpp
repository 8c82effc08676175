#pragma once
// The coin pictures of every pile (one, two and three coins) at one size, painted on workers
// from the moment the set is made, so that a frame that first shows them only uploads them.
#include <SDL2/SDL_surface.h>

#include <array>
#include <future>

namespace vt::render {

class CoinPictureSet {
 public:
  /// Starts painting the three pictures at `size` pixels when `ahead` and there are worker
  /// threads; otherwise each is painted when taken.
  CoinPictureSet(int size, bool ahead);
  /// Waits for the workers and frees what was never taken.
  ~CoinPictureSet();
  CoinPictureSet(const CoinPictureSet&) = delete;
  CoinPictureSet& operator=(const CoinPictureSet&) = delete;

  /// The picture of `amount` coins, as PaintCoinPicture makes it; the caller frees it. A pile
  /// painted ahead is handed out once (waiting for its worker if need be); later it is painted anew.
  SDL_Surface* take(int amount);

 private:
  int size_;
  /// By pile, one to three coins; empty once taken, or when not painted ahead.
  std::array<std::future<SDL_Surface*>, 3> ahead_;
};

}  // namespace vt::render
