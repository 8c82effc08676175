# The game's sounds are synthesised at build time into generated/sounds/. The game finds them
# through VT_SOUND_DIR and hands vt_audio its synthesiser for whatever is missing, so the generator
# links the same synth and sound design libraries (vt_synth, vt_sound_design) rather than the game
# (which depends on its output).
set(VT_SOUND_DIR ${CMAKE_BINARY_DIR}/generated/sounds)
include(${PROJECT_SOURCE_DIR}/tools/synth/sound_names.cmake)

file(GLOB VT_SYNTH_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/platform/audio/synth/*.cpp
  ${PROJECT_SOURCE_DIR}/src/core/audio/sound_design/*.cpp)
# Synthesis is heavy arithmetic: optimise it even in debug builds, for the build step and for the
# in-process fallback alike.
set_source_files_properties(${VT_SYNTH_SOURCES} PROPERTIES COMPILE_OPTIONS "-O2")
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/core/audio/sound_design/game_sounds.cpp
                            PROPERTIES COMPILE_DEFINITIONS VT_SOUND_DIR="${VT_SOUND_DIR}")

add_executable(vt_sound_generator ${PROJECT_SOURCE_DIR}/tools/synth/generate_sounds.cpp)
target_link_libraries(vt_sound_generator PRIVATE vt_sound_design)
vt_warnings(vt_sound_generator)

# The generator writes every sound as WAV into generated/synth/; the music and the effects longer
# than a second are then encoded as Ogg Vorbis (tools/ogg/), the short ones copied as they are,
# into generated/sounds/, which the game reads and the install ships.
set(VT_SYNTH_DIR ${CMAKE_BINARY_DIR}/generated/synth)
include(${PROJECT_SOURCE_DIR}/tools/ogg/ogg.cmake)

set(VT_SYNTH_FILES)
foreach(name IN LISTS VT_SOUND_NAMES)
  list(APPEND VT_SYNTH_FILES ${VT_SYNTH_DIR}/${name}.wav)
endforeach()
add_custom_command(
  OUTPUT ${VT_SYNTH_FILES}
  COMMAND vt_sound_generator ${VT_SYNTH_DIR}
  DEPENDS vt_sound_generator
  COMMENT "Synthesising the game's sounds into ${VT_SYNTH_DIR}"
  VERBATIM)

set(VT_SOUND_FILES)
foreach(name IN LISTS VT_SOUND_NAMES)
  if(name IN_LIST VT_OGG_SOUND_NAMES)
    set(quality ${VT_OGG_EFFECT_QUALITY})
    if(name MATCHES "BGM$")
      set(quality ${VT_OGG_MUSIC_QUALITY})
    endif()
    add_custom_command(
      OUTPUT ${VT_SOUND_DIR}/${name}.ogg
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VT_SOUND_DIR}
      COMMAND vt_ogg_encoder ${quality} ${VT_SYNTH_DIR}/${name}.wav ${VT_SOUND_DIR}/${name}.ogg
      DEPENDS vt_ogg_encoder ${VT_SYNTH_DIR}/${name}.wav
      COMMENT "Encoding ${name} as Ogg Vorbis"
      VERBATIM)
    list(APPEND VT_SOUND_FILES ${VT_SOUND_DIR}/${name}.ogg)
  else()
    add_custom_command(
      OUTPUT ${VT_SOUND_DIR}/${name}.wav
      COMMAND ${CMAKE_COMMAND} -E copy ${VT_SYNTH_DIR}/${name}.wav ${VT_SOUND_DIR}/${name}.wav
      DEPENDS ${VT_SYNTH_DIR}/${name}.wav
      VERBATIM)
    list(APPEND VT_SOUND_FILES ${VT_SOUND_DIR}/${name}.wav)
  endif()
endforeach()
add_custom_target(vt_sounds DEPENDS ${VT_SOUND_FILES})
set_property(GLOBAL PROPERTY VT_SOUND_FILES ${VT_SOUND_FILES})  # installed by cmake/Install.cmake

add_dependencies(vt_core vt_sounds)
