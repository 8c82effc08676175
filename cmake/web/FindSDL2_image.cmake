# SDL2_image for wasm, PNG through libpng (WebImport.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/WebImport.cmake)
vt_web_sdl_satellite(SDL2_image SDL2_image SDL_image.h VtWeb::png)
