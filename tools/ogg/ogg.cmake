# The Ogg Vorbis encoder of the sound build step, on Debian's libvorbisenc.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
add_executable(vt_ogg_encoder
  ${PROJECT_SOURCE_DIR}/tools/ogg/encode_ogg.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/audio/clip.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/audio/wav_file.cpp)
target_include_directories(vt_ogg_encoder PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vt_ogg_encoder PRIVATE PkgConfig::VORBISENC)
vt_warnings(vt_ogg_encoder)
