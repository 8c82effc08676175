#pragma once
// Pictures painted pixel by pixel: the coin of the wallet and the coin cards (a gold coin with a
// rim and a star, stacked two or three high for larger amounts), and the promoted games' icons.
#include <SDL2/SDL_surface.h>

namespace vt::render {

/// How many coins the picture of `amount` shows: 1 up to 100, 2 up to 300, 3 above.
int CoinsInPicture(int amount);

/// A new `size` x `size` RGBA picture of `amount` coins on a transparent ground; the caller frees
/// it with SDL_FreeSurface. Null when SDL cannot make the surface.
SDL_Surface* PaintCoinPicture(int size, int amount);

/// The icon of one of the maker's other games, `number` choosing its colours and emblem: a
/// rounded square in a gradient with a white star, ball or ring. Freed as above.
SDL_Surface* PaintGameIcon(int size, int number);

}  // namespace vt::render
