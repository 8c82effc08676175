# The browser build (configured through emcmake, see scripts/web.sh): the game as WebAssembly with
# its data packed beside it, read at fixed places of the page's file system.
#
# The sounds are made by the desktop build's tools (a wasm program cannot run at build time):
# VT_WEB_HOST_SOUNDS names the folder they were built into.

set(VT_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(VT_BUILD_BENCH OFF CACHE BOOL "" FORCE)
set(VT_FUZZ OFF CACHE BOOL "" FORCE)
set(VT_WEB_HOST_SOUNDS "" CACHE PATH "The desktop build's generated/sounds folder")
set(VT_WEB_OGG_ENCODER "" CACHE FILEPATH "The desktop build's vt_ogg_encoder, for the short effects")
set(VT_WEB_FONTS "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where the DejaVu fonts are read at build time")

# Where the page's file system holds the data: the installed layout, so the game finds it as an
# installed binary would.
set(VT_WEB_SHARE /share/voltrane)
set(VT_FONT_DIR ${VT_WEB_SHARE}/fonts CACHE PATH "" FORCE)
set(VT_SOUND_DIR ${VT_WEB_SHARE}/sounds)

# Exceptions are how the game reports bad data and failed services; the old library keeps
# coroutines under std::experimental.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# The fonts are most of the first download: on a phone network every 100 KB is half a second.
# They keep the glyphs of the scripts of the game's languages (Latin, Cyrillic), the punctuation and
# currency blocks, and every character of its tables, its scene and its sources (the symbols the
# code draws), with their hinting and kerning: what is drawn is drawn as before. Without
# fonttools' pyftsubset they are copied whole.
set(VT_WEB_FONT_RANGES "U+0020-007E,U+00A0-024F,U+0400-052F,U+2000-206F,U+20A0-20CF,U+FFFD")
function(vt_web_fonts destination)
  find_program(VT_PYFTSUBSET pyftsubset)
  set(fonts DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT VT_PYFTSUBSET)
    message(STATUS "pyftsubset not found: the web build carries the whole fonts")
    foreach(font IN LISTS fonts)
      file(COPY ${VT_WEB_FONTS}/${font} DESTINATION ${destination})
    endforeach()
    return()
  endif()
  file(GLOB tables ${PROJECT_SOURCE_DIR}/assets/tables/*)
  file(GLOB_RECURSE code ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.hpp)
  set(text "")
  foreach(source IN LISTS tables code ITEMS ${PROJECT_SOURCE_DIR}/assets/scene.toml)
    file(READ ${source} content)
    string(APPEND text "${content}")
  endforeach()
  set(text_file ${CMAKE_BINARY_DIR}/web-font-text.txt)
  file(WRITE ${text_file} "${text}")
  foreach(font IN LISTS fonts)
    execute_process(
      COMMAND ${VT_PYFTSUBSET} ${VT_WEB_FONTS}/${font} --unicodes=${VT_WEB_FONT_RANGES} --text-file=${text_file}
              --output-file=${destination}/${font}
      RESULT_VARIABLE failed ERROR_VARIABLE why)
    if(failed)
      message(FATAL_ERROR "pyftsubset could not cut ${VT_WEB_FONTS}/${font}: ${why}")
    endif()
  endforeach()
endfunction()

# vt_web_site(TARGET): links TARGET as the page's program and packs its data.
function(vt_web_site target)
  if(NOT VT_WEB_HOST_SOUNDS OR NOT EXISTS ${VT_WEB_HOST_SOUNDS})
    message(FATAL_ERROR "VT_WEB_HOST_SOUNDS must name the desktop build's generated/sounds folder (scripts/web.sh builds it)")
  endif()
  # Only the sounds the game asks for: the folder may also hold older builds' files. The music
  # stays out of the packed data: the page fetches it after the first frame (web-music/).
  set(data ${CMAKE_BINARY_DIR}/web-data)
  set(music ${CMAKE_BINARY_DIR}/web-music)
  set(late_sounds NormalBGM SuperBGM)
  set(sounds)
  set(short_effects)
  set(music_files)
  foreach(name IN LISTS VT_SOUND_NAMES)
    if(name IN_LIST late_sounds)
      list(APPEND music_files ${VT_WEB_HOST_SOUNDS}/${name}.ogg)
    elseif(name IN_LIST VT_OGG_SOUND_NAMES)
      list(APPEND sounds ${VT_WEB_HOST_SOUNDS}/${name}.ogg)
    elseif(VT_WEB_OGG_ENCODER)
      list(APPEND short_effects ${name})
    else()
      list(APPEND sounds ${VT_WEB_HOST_SOUNDS}/${name}.wav)
    endif()
  endforeach()
  file(REMOVE_RECURSE ${data} ${music})
  file(MAKE_DIRECTORY ${data}/fonts ${data}/sounds ${music})
  file(COPY ${music_files} DESTINATION ${music})
  # The short effects the desktop keeps as WAV were two fifths of the packed data, which brotli
  # hardly shrinks; as Ogg (the game takes either) they are a tenth of that.
  foreach(name IN LISTS short_effects)
    execute_process(
      COMMAND ${VT_WEB_OGG_ENCODER} ${VT_OGG_EFFECT_QUALITY} ${VT_WEB_HOST_SOUNDS}/${name}.wav ${data}/sounds/${name}.ogg
      RESULT_VARIABLE failed ERROR_VARIABLE why)
    if(failed)
      message(FATAL_ERROR "${VT_WEB_OGG_ENCODER} could not encode ${VT_WEB_HOST_SOUNDS}/${name}.wav: ${why}")
    endif()
  endforeach()
  file(COPY ${PROJECT_SOURCE_DIR}/assets/scene.toml ${PROJECT_SOURCE_DIR}/assets/tables ${PROJECT_SOURCE_DIR}/assets/models
       DESTINATION ${data})
  file(COPY ${sounds} DESTINATION ${data}/sounds)
  vt_web_fonts(${data}/fonts)

  # The data is packed by the link: a changed scene, table, font or sound links again.
  file(GLOB_RECURSE packed ${data}/*)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" LINK_DEPENDS "${packed}")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sMIN_WEBGL_VERSION=1
    -sFORCE_FILESYSTEM=1
    -sEXIT_RUNTIME=0
    -sMINIFY_HTML=0
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_voltrane_resize,_voltrane_ui,_voltrane_music_arrived,_voltrane_save_now
    -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8,addRunDependency,removeRunDependency
    # SDL's audio resumes the page's audio context at the first tap; its helpers are kept here
    # (a JSON list, since the $ in their names does not survive the build tools' quoting).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library_functions.json
    -lidbfs.js
    --preload-file ${data}@${VT_WEB_SHARE})
endfunction()
