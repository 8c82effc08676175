# The game's sounds are synthesised at build time into generated/sounds/. The game finds them
# through VT_SOUND_DIR and hands vt_audio its synthesiser for whatever is missing, so the generator
# builds from the same synth and sound design sources rather than linking the game (which depends
# on its output).
set(VT_SOUND_DIR ${CMAKE_BINARY_DIR}/generated/sounds)
set(VT_SOUND_NAMES pass fail Button Getcoin Getcard Hit Skinunlock Skinupgrade SuperHit SuperHitPerson
                   NormalBGM SuperBGM)

file(GLOB VT_SYNTH_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/platform/audio/synth/*.cpp
  ${PROJECT_SOURCE_DIR}/src/core/audio/sound_design/*.cpp)
# Synthesis is heavy arithmetic: optimise it even in debug builds, for the build step and for the
# in-process fallback alike.
set_source_files_properties(${VT_SYNTH_SOURCES} PROPERTIES COMPILE_OPTIONS "-O2")
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/core/audio/sound_design/game_sounds.cpp
                            PROPERTIES COMPILE_DEFINITIONS VT_SOUND_DIR="${VT_SOUND_DIR}")

add_executable(vt_sound_generator
  ${PROJECT_SOURCE_DIR}/tools/synth/generate_sounds.cpp
  ${VT_SYNTH_SOURCES}
  ${PROJECT_SOURCE_DIR}/src/platform/audio/clip.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/audio/wav_file.cpp)
target_include_directories(vt_sound_generator PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vt_sound_generator PRIVATE Threads::Threads)
vt_warnings(vt_sound_generator)

set(VT_SOUND_FILES)
foreach(name IN LISTS VT_SOUND_NAMES)
  list(APPEND VT_SOUND_FILES ${VT_SOUND_DIR}/${name}.wav)
endforeach()
add_custom_command(
  OUTPUT ${VT_SOUND_FILES}
  COMMAND vt_sound_generator ${VT_SOUND_DIR}
  DEPENDS vt_sound_generator
  COMMENT "Synthesising the game's sounds into ${VT_SOUND_DIR}"
  VERBATIM)
add_custom_target(vt_sounds DEPENDS ${VT_SOUND_FILES})

add_dependencies(vt_game vt_sounds)
