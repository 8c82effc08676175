# CLI11's headers, copied into the wasm prefix from Debian's libcli11-dev.
include(${CMAKE_CURRENT_LIST_DIR}/WebImport.cmake)
vt_web_import(CLI11::CLI11 HEADER CLI/CLI.hpp)
find_package_handle_standard_args(CLI11 REQUIRED_VARS VT_WEB_CLI11__CLI11_INCLUDE_DIR)
