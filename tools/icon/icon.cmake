# The desktop icon, drawn by the game's own look code at the usual hicolor sizes.
set(VT_ICON_DIR ${CMAKE_BINARY_DIR}/generated/icons)
set(VT_ICON_SIZES 16 24 32 48 64 128 256 512)
add_executable(vt_icon_maker ${PROJECT_SOURCE_DIR}/tools/icon/make_icons.cpp)
target_link_libraries(vt_icon_maker PRIVATE vt_game)
vt_warnings(vt_icon_maker)
set(VT_ICON_FILES)
foreach(size IN LISTS VT_ICON_SIZES)
  list(APPEND VT_ICON_FILES ${VT_ICON_DIR}/${size}x${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${VT_ICON_FILES}
  COMMAND vt_icon_maker ${VT_ICON_DIR} ${VT_ICON_SIZES}
  DEPENDS vt_icon_maker
  COMMENT "Drawing the desktop icon"
  VERBATIM)
add_custom_target(vt_icons ALL DEPENDS ${VT_ICON_FILES})
