# glm's headers, copied into the wasm prefix from Debian's libglm-dev.
include(${CMAKE_CURRENT_LIST_DIR}/WebImport.cmake)
vt_web_import(glm::glm HEADER glm/glm.hpp)
find_package_handle_standard_args(glm REQUIRED_VARS VT_WEB_glm__glm_INCLUDE_DIR)
