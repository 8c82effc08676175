# SDL2_ttf for wasm, with the HarfBuzz and FreeType it was built on (WebImport.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/WebImport.cmake)
vt_web_sdl_satellite(SDL2_ttf SDL2_ttf SDL_ttf.h VtWeb::harfbuzz VtWeb::freetype)
