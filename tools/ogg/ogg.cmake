# The Ogg Vorbis encoder of the sound build step, on Debian's libvorbisenc.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
add_executable(vt_ogg_encoder ${PROJECT_SOURCE_DIR}/tools/ogg/encode_ogg.cpp)
target_link_libraries(vt_ogg_encoder PRIVATE vt_synth PkgConfig::VORBISENC)
vt_warnings(vt_ogg_encoder)
