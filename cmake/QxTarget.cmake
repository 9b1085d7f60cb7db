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
set(QX_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/qx_include CACHE PATH "Where the include links are made (internal)")
mark_as_advanced(QX_INCLUDE_ROOT)

# Publishes dir (a directory below the source root, as "translation/finder")
# as an include root of target.
function(qx_publish_headers target dir)
  string(REPLACE "/" "_" root_name "${dir}")
  set(root ${QX_INCLUDE_ROOT}/${root_name})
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
#   qx_target_defaults(target [TEST])
# A TEST target (a test program's own sources) takes the sanitizers but not
# the fuzzer's coverage instrumentation: no fuzzer runs its code.
function(qx_target_defaults target)
  set(test_code FALSE)
  if(ARGV1 STREQUAL "TEST")
    set(test_code TRUE)
  endif()
  get_target_property(type ${target} TYPE)
  file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(dir)
    qx_publish_headers(${target} ${dir})
  endif()
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(NOT test_code)
    qx_profile_target(${target})
  endif()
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
  if(QX_FUZZ AND NOT test_code)
    target_compile_options(${target} PRIVATE
      -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  elseif(QX_FUZZ)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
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
# Test sources are compiled without optimization and with line tables only
# (enough for a stack trace) in every build type but Debug: they compile in
# well under half the time, and what they test, the libraries, keeps the
# build type's optimization and debug information.
#   qx_add_test(name sources... [SLOW gtest-filter])
# Tests that match the SLOW filter (they wait in real time) get the CTest
# label "slow", so that a local loop can leave them out (ctest -LE slow).
# With QX_TEST_PER_PROGRAM, CTest runs each test program once (and its slow
# tests once more) instead of once per test: in the sanitizer builds a
# process costs about 0.4 s to start and to check for leaks at its end, which
# over a thousand tests is most of the run.
function(qx_add_test name)
  cmake_parse_arguments(ARG "" "SLOW" "" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  qx_target_defaults(${name} TEST)
  target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O0> $<$<NOT:$<CONFIG:Debug>>:-g1>)
  qx_publish_headers(${name} tests)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  set(env "QX_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  if(QX_TEST_PER_PROGRAM)
    if(ARG_SLOW)
      add_test(NAME ${name} COMMAND ${name} --gtest_filter=-${ARG_SLOW})
      add_test(NAME ${name}.slow COMMAND ${name} --gtest_filter=${ARG_SLOW})
      set_tests_properties(${name}.slow PROPERTIES LABELS slow)
      set(tests ${name} ${name}.slow)
    else()
      add_test(NAME ${name} COMMAND ${name})
      set(tests ${name})
    endif()
    set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 1200)
  elseif(ARG_SLOW)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${ARG_SLOW}"
      PROPERTIES ENVIRONMENT "${env}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${ARG_SLOW}"
      PROPERTIES ENVIRONMENT "${env}" LABELS slow)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${env}")
  endif()
endfunction()
