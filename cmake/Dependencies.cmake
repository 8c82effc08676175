# Every dependency is a Debian package (scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(box2d 2.4 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(tomlplusplus REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
if(EMSCRIPTEN)
  # Static libraries: what vorbisfile needs is linked too.
  pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
else()
  pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
endif()
# The desktop's notifications (freedesktop), for the reminders of an absent player; a browser has
# its own.
if(NOT EMSCRIPTEN)
  pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET libnotify)
endif()
if(VT_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(VT_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# tweeny ships headers only, without a CMake package.
find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
add_library(tweeny INTERFACE)
target_include_directories(tweeny SYSTEM INTERFACE ${TWEENY_INCLUDE_DIR})

set(VT_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where the DejaVu fonts live")
