# Imported targets over the wasm libraries that scripts/web/build-web-deps.sh installs in the
# prefix (found through CMAKE_FIND_ROOT_PATH). Our own, because the libraries' installed configs
# export only their -static names, leave static link dependencies out or point at missing paths.
include_guard(GLOBAL)
include(FindPackageHandleStandardArgs)

# vt_web_import(TARGET [LIB lib] [HEADER h] [SUFFIX dir] [LINK deps...] [DEFINES defs...]): the
# static library LIB, or headers only without it; the include dir is where HEADER is found (under
# include/SUFFIX); LINK lists what it needs at link.
function(vt_web_import target)
  cmake_parse_arguments(arg "" "LIB;HEADER;SUFFIX" "LINK;DEFINES" ${ARGN})
  if(TARGET ${target})
    return()
  endif()
  string(MAKE_C_IDENTIFIER "${target}" id)
  if(arg_LIB)
    find_library(VT_WEB_${id}_LIBRARY NAMES ${arg_LIB} NO_DEFAULT_PATH PATHS ${CMAKE_PREFIX_PATH}
      PATH_SUFFIXES lib REQUIRED)
    add_library(${target} STATIC IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${VT_WEB_${id}_LIBRARY}")
  else()
    add_library(${target} INTERFACE IMPORTED GLOBAL)
  endif()
  find_path(VT_WEB_${id}_INCLUDE_DIR ${arg_HEADER} NO_DEFAULT_PATH PATHS ${CMAKE_PREFIX_PATH}
    PATH_SUFFIXES include/${arg_SUFFIX} REQUIRED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${VT_WEB_${id}_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${arg_LINK}" INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}")
endfunction()

# The libraries the SDL satellites link statically.
macro(vt_web_codecs)
  vt_web_import(VtWeb::zlib LIB z HEADER zlib.h)
  vt_web_import(VtWeb::png LIB png16 HEADER png.h LINK VtWeb::zlib)
  vt_web_import(VtWeb::freetype LIB freetype HEADER ft2build.h SUFFIX freetype2 LINK VtWeb::zlib)
  vt_web_import(VtWeb::harfbuzz LIB harfbuzz HEADER hb.h SUFFIX harfbuzz LINK VtWeb::freetype)
  vt_web_import(VtWeb::ogg LIB ogg HEADER ogg/ogg.h)
  vt_web_import(VtWeb::vorbis LIB vorbis HEADER vorbis/codec.h LINK VtWeb::ogg)
  vt_web_import(VtWeb::vorbisfile LIB vorbisfile HEADER vorbis/vorbisfile.h LINK VtWeb::vorbis)
endmacro()

# find_package(SDL2_x) for a satellite library LIB with header HEADER linking LINK.
macro(vt_web_sdl_satellite name lib header)
  find_package(SDL2 CONFIG REQUIRED)
  vt_web_codecs()
  vt_web_import(${name}::${name} LIB ${lib} HEADER ${header} SUFFIX SDL2 LINK SDL2::SDL2 ${ARGN})
  set(${name}_LIBRARY "${VT_WEB_${name}__${name}_LIBRARY}")
  find_package_handle_standard_args(${name} REQUIRED_VARS ${name}_LIBRARY)
endmacro()
