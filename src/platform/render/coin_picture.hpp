#pragma once
// The coin picture of the wallet and the coin cards, painted pixel by pixel: a gold coin with a
// rim and a star, stacked two or three high for larger amounts.
#include <SDL2/SDL_surface.h>

namespace vt::render {

/// How many coins the picture of `amount` shows: 1 up to 100, 2 up to 300, 3 above.
int CoinsInPicture(int amount);

/// A new `size` x `size` RGBA picture of `amount` coins on a transparent ground; the caller frees
/// it with SDL_FreeSurface. Null when SDL cannot make the surface.
SDL_Surface* PaintCoinPicture(int size, int amount);

}  // namespace vt::render
