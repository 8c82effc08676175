# SDL2_mixer for wasm; vorbisfile, vorbis and ogg follow it, or ogg_* stays undefined at link.
include(${CMAKE_CURRENT_LIST_DIR}/WebImport.cmake)
vt_web_sdl_satellite(SDL2_mixer SDL2_mixer SDL_mixer.h VtWeb::vorbisfile)
