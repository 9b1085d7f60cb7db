# Per-target build settings shared by every library, program and test.
# Nothing here touches the global flags; each target opts in.
#
# Header visibility follows the link graph. There is no include root for the
# whole source tree: a library publishes only its own directory, through an
# include root in the build tree that holds one link named after that
# directory (build/qx_include/<dir>/<dir> -> source/<dir>). A target sees
# the headers of the libraries it links (PUBLIC, so transitively) and its own,
# and includes keep their "kernel/word.h" form.
#
# A new library takes part by calling qx_target_defaults on it in its
# directory's CMakeLists.txt, after add_library, and linking what it uses:
#   add_library(rules STATIC rules.cpp)
#   qx_target_defaults(rules)
#   target_link_libraries(rules PUBLIC translation)
# The layering test (tools/check_layers.sh) holds the order of the layers.

option(QX_WERROR "Treat compiler warnings as errors" OFF)

# Publishes dir (a directory below the source root, as "translation/finder")
# as an include root of target.
function(qx_publish_headers target dir)
  string(REPLACE "/" "_" root_name "${dir}")
  set(root ${PROJECT_BINARY_DIR}/qx_include/${root_name})
  get_filename_component(parent ${root}/${dir} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${dir})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  elseif(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# Warnings, sanitizers, and the target's own headers: a library publishes
# its directory (see above); a program sees its own directory's headers.
function(qx_target_defaults target)
  get_target_property(type ${target} TYPE)
  file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(dir)
    qx_publish_headers(${target} ${dir})
  endif()
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(QX_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  # The fuzz build: every target is instrumented for libFuzzer's coverage
  # and checked by the sanitizers; the fuzz programs add the fuzzer itself.
  if(QX_FUZZ)
    target_compile_options(${target} PRIVATE
      -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  # In the builds with the sanitizers, a rebuild of the word array that an
  # action leaves out is made all the same and compared (see
  # translation/parser/parser.h). Every target gets it: it changes the
  # parser's layout.
  if(QX_SANITIZE OR QX_FUZZ)
    target_compile_definitions(${target} PRIVATE QX_CHECK_REBUILD_SKIPS)
  endif()
endfunction()

# A GoogleTest binary registered with CTest (a library has one or several).
# Tests see the headers of what they link and of tests/ (shared fixtures).
# Test sources are compiled without optimization in every build type: they
# compile in well under half the time, and what they test, the libraries,
# keeps the build type's optimization.
#   qx_add_test(name sources... [SLOW gtest-filter])
# Tests that match the SLOW filter (they wait in real time) get the CTest
# label "slow", so that a local loop can leave them out (ctest -LE slow).
function(qx_add_test name)
  cmake_parse_arguments(ARG "" "SLOW" "" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  qx_target_defaults(${name})
  target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O0>)
  qx_publish_headers(${name} tests)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  set(env "QX_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  if(ARG_SLOW)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${ARG_SLOW}"
      PROPERTIES ENVIRONMENT "${env}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${ARG_SLOW}"
      PROPERTIES ENVIRONMENT "${env}" LABELS slow)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${env}")
  endif()
endfunction()
