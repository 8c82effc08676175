#pragma once
// Straight-alpha pixels laid over a surface by our own loop, landing exactly what SDL's blit of a
// blended ARGB8888 surface lands there: the copy through a texture costs a lock, a copy into it
// and SDL's blit, for every row of tiles a triangle draw touches. SDL's blend is one of two forms
// (its MMX one, or its plain C one); which this SDL uses is found once per pixel format by
// blending a sample both ways, and where neither matches, nothing is done here.
#include <SDL2/SDL.h>

namespace vt::sdl {

/// Lays `count` ARGB8888 pixels of `source` over `target`, pixels of a surface in `format`
/// (ARGB8888 or RGB888), as SDL_BlitSurface with SDL_BLENDMODE_BLEND would. False, with nothing
/// written, where this SDL blends otherwise.
bool overLikeSdl(Uint32* target, const Uint32* source, int count, Uint32 format);

}  // namespace vt::sdl
