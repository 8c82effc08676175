# vt_layer_root(OUT folder): a folder that holds src/<folder> alone (a link to it), so that an
# include path of it makes "<folder>/..." includes resolve and nothing else of src/.
function(vt_layer_root out folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# vt_library(NAME DIR dir ROOTS root... DEPS ... [EXCLUDE pattern ...]): a static library of every
# .cpp under src/<dir>, but those whose file name matches an EXCLUDE glob (another platform's
# files, a program's main), that includes from the ROOTS folders alone.
function(vt_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;EXCLUDE;ROOTS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${ARG_DIR}/*.cpp)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    file(GLOB_RECURSE excluded CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${ARG_DIR}/${pattern})
    if(excluded)
      list(REMOVE_ITEM sources ${excluded})
    endif()
  endforeach()
  set(roots)
  foreach(folder IN LISTS ARG_ROOTS)
    vt_layer_root(root ${folder})
    list(APPEND roots ${root})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_include_directories(${name} PUBLIC ${roots})
    vt_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_include_directories(${name} INTERFACE ${roots})
  endif()
endfunction()

# vt_module(NAME DIR platform/... DEPS ... [EXCLUDE pattern ...]): a piece of the engine layer,
# which sees platform/ alone.
function(vt_module name)
  vt_library(${name} ROOTS platform ${ARGN})
endfunction()

# vt_layer(NAME DIR folder DEPS ... [SEES folder...] [EXCLUDE pattern ...]): the library of one
# folder of the game. It sees its own folder, the SEES folders of its layer and, through DEPS,
# the libraries below.
function(vt_layer name)
  cmake_parse_arguments(ARG "" "DIR" "SEES" ${ARGN})
  vt_library(${name} DIR ${ARG_DIR} ROOTS ${ARG_DIR} ${ARG_SEES} ${ARG_UNPARSED_ARGUMENTS})
endfunction()

function(vt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(VT_WERROR)
    # GCC 12 at -O3 gives known false positives (std::function inside std::variant as
    # maybe-uninitialized, vector inserts as stringop-overflow, string appends as restrict);
    # they stay warnings.
    target_compile_options(${target} PRIVATE -Werror -Wno-error=maybe-uninitialized -Wno-error=stringop-overflow
                           -Wno-error=restrict)
  endif()
endfunction()

# vt_test_suite(NAME DIR dir DEPS ...): one GoogleTest executable of every .cpp under tests/<dir>.
function(vt_test_suite name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} vt_testkit GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE VT_ASSET_DIR="${PROJECT_SOURCE_DIR}/assets"
                                             VT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  vt_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()
