# spdlog header-only over the wasm fmt (Debian's headers; its compiled library is native only).
include(${CMAKE_CURRENT_LIST_DIR}/WebImport.cmake)
find_package(fmt CONFIG REQUIRED)
vt_web_import(spdlog::spdlog HEADER spdlog/spdlog.h LINK fmt::fmt DEFINES SPDLOG_FMT_EXTERNAL)
find_package_handle_standard_args(spdlog REQUIRED_VARS VT_WEB_spdlog__spdlog_INCLUDE_DIR)
