# Installs as desktop games on Linux do: the binary in bin/, its data in share/voltrane/ (found
# from the binary's own place, see src/app/data_paths.hpp), a desktop entry, hicolor icons,
# AppStream metainfo and a section 6 manual page. `cpack -G DEB` packs the same.
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/tools/icon/icon.cmake)

set(VT_APP_ID org.voltrane.Voltrane)
set(VT_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/voltrane)

install(TARGETS voltrane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/scene.toml DESTINATION ${VT_SHARE_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/tables ${PROJECT_SOURCE_DIR}/assets/models DESTINATION ${VT_SHARE_DIR})
get_property(VT_BUILT_SOUNDS GLOBAL PROPERTY VT_SOUND_FILES)
install(FILES ${VT_BUILT_SOUNDS} DESTINATION ${VT_SHARE_DIR}/sounds)

install(FILES ${PROJECT_SOURCE_DIR}/dist/${VT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/${VT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS VT_ICON_SIZES)
  install(FILES ${VT_ICON_DIR}/${size}x${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VT_APP_ID}.png)
endforeach()

# Manual pages ship compressed; -n leaves the time out, so the build is reproducible.
set(VT_MAN_PAGE ${CMAKE_BINARY_DIR}/generated/man/voltrane.6.gz)
add_custom_command(
  OUTPUT ${VT_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/man
  COMMAND sh -c "gzip -9n < '${PROJECT_SOURCE_DIR}/dist/voltrane.6' > '${VT_MAN_PAGE}'"
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/voltrane.6
  VERBATIM)
add_custom_target(vt_man_page ALL DEPENDS ${VT_MAN_PAGE})
install(FILES ${VT_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The package: its library dependencies come from what the binary links (dpkg-shlibdeps); the
# fonts are read at run time, so they are named here.
set(CPACK_PACKAGE_NAME voltrane)
set(CPACK_PACKAGE_VENDOR "The Voltrane developers")
set(CPACK_PACKAGE_CONTACT "The Voltrane developers <games@voltrane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-finger soccer game: shoot through a turning ring of defenders")
set(CPACK_PACKAGE_DESCRIPTION "A goal waits at the top of the screen, a ring of defenders turns below it and a queue
of balls sits at the bottom. Tap to shoot the front ball straight up; score every ball to pass.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY voltrane)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://voltrane.org/")
include(CPack)
