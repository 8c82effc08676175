# Imported targets over the wasm libraries that scripts/web/build-web-deps.sh installs in the
# prefix (found through CMAKE_FIND_ROOT_PATH). Our own, because the libraries' installed configs
# export only their -static names, leave static link dependencies out or point at missing paths.
include_guard(GLOBAL)
include(FindPackageHandleStandardArgs)

# vt_web_library(TARGET LIB [HEADER h] [SUFFIX dir] [LINK deps...]): a static library LIB; its
# include dir is where HEADER is found (under include/SUFFIX); LINK lists what it needs at link.
function(vt_web_library target lib)
  cmake_parse_arguments(arg "" "HEADER;SUFFIX" "LINK" ${ARGN})
  if(TARGET ${target})
    return()
  endif()
  string(MAKE_C_IDENTIFIER "${target}" id)
  find_library(VT_WEB_${id}_LIBRARY NAMES ${lib} NO_DEFAULT_PATH PATHS ${CMAKE_PREFIX_PATH}
    PATH_SUFFIXES lib REQUIRED)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${VT_WEB_${id}_LIBRARY}")
  if(arg_HEADER)
    find_path(VT_WEB_${id}_INCLUDE_DIR ${arg_HEADER} NO_DEFAULT_PATH PATHS ${CMAKE_PREFIX_PATH}
      PATH_SUFFIXES include/${arg_SUFFIX} REQUIRED)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${VT_WEB_${id}_INCLUDE_DIR}")
  endif()
  if(arg_LINK)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${arg_LINK}")
  endif()
endfunction()

# vt_web_headers(TARGET HEADER [LINK deps...] [DEFINES defs...]): a header-only library.
function(vt_web_headers target header)
  cmake_parse_arguments(arg "" "" "LINK;DEFINES" ${ARGN})
  if(TARGET ${target})
    return()
  endif()
  string(MAKE_C_IDENTIFIER "${target}" id)
  find_path(VT_WEB_${id}_INCLUDE_DIR ${header} NO_DEFAULT_PATH PATHS ${CMAKE_PREFIX_PATH}
    PATH_SUFFIXES include REQUIRED)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${VT_WEB_${id}_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${arg_LINK}" INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}")
endfunction()

# The libraries the SDL satellites link statically.
macro(vt_web_codecs)
  vt_web_library(VtWeb::zlib z HEADER zlib.h)
  vt_web_library(VtWeb::png png16 HEADER png.h LINK VtWeb::zlib)
  vt_web_library(VtWeb::freetype freetype HEADER ft2build.h SUFFIX freetype2 LINK VtWeb::zlib)
  vt_web_library(VtWeb::harfbuzz harfbuzz HEADER hb.h SUFFIX harfbuzz LINK VtWeb::freetype)
  vt_web_library(VtWeb::ogg ogg HEADER ogg/ogg.h)
  vt_web_library(VtWeb::vorbis vorbis HEADER vorbis/codec.h LINK VtWeb::ogg)
  vt_web_library(VtWeb::vorbisfile vorbisfile HEADER vorbis/vorbisfile.h LINK VtWeb::vorbis)
endmacro()

# find_package(SDL2_x) for a satellite library LIB with header HEADER linking LINK.
macro(vt_web_sdl_satellite name lib header)
  find_package(SDL2 CONFIG REQUIRED)
  vt_web_codecs()
  vt_web_library(${name}::${name} ${lib} HEADER ${header} SUFFIX SDL2 LINK SDL2::SDL2 ${ARGN})
  set(${name}_LIBRARY "${VT_WEB_${name}__${name}_LIBRARY}")
  find_package_handle_standard_args(${name} REQUIRED_VARS ${name}_LIBRARY)
endmacro()
