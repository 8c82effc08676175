# toml++'s headers, copied into the wasm prefix from Debian's libtomlplusplus-dev.
include(${CMAKE_CURRENT_LIST_DIR}/WebImport.cmake)
vt_web_import(tomlplusplus::tomlplusplus HEADER toml++/toml.h)
find_package_handle_standard_args(tomlplusplus REQUIRED_VARS VT_WEB_tomlplusplus__tomlplusplus_INCLUDE_DIR)
