# Release builds of qacore are optimized across its libraries at link time
# and with a profile of its own runs (profile-guided optimization):
#
#   profile/build/  the same sources, built with instrumentation that counts
#                   how often each branch and call runs (qacore and its data
#                   only);
#   profile/run/    tools/profile_train.sh runs that qacore there on texts of
#                   this repository (the word loop on prose and on a word
#                   list, the whole pipeline on prose); the counts land in
#                   profile/counts/;
#
# then every library and program of this tree is compiled with those counts:
# the compiler lays out, inlines and unrolls for the paths that run. Code the
# runs never reach is optimized as without a profile. A change to any source
# makes a new profile and so a rebuild of everything, which is why this is
# for Release builds only, not for the edit-compile loop (RelWithDebInfo).
# The profile only guides the optimizer: the program does the same thing,
# and tools/check.sh compares a Release build's output with the test build's.
#
# QX_PROFILE_GUIDED turns the profile off (-DQX_PROFILE_GUIDED=OFF) or on;
# it is on by default in a Release build with g++, without sanitizers.
# QX_PROFILE_GENERATE is set only for the instrumented tree (the counts'
# directory); QX_INCLUDE_ROOT makes that tree read its headers through this
# tree's include links, so that both compile each function from the same
# file names, which the counts are checked against.

include(CheckIPOSupported)

# Release code calls the C library's functions (the string functions above
# all, millions of calls a run) through its table of their addresses rather
# than through a jump stub each.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_options(-fno-plt)
endif()

set(profile_default OFF)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND NOT QX_SANITIZE AND NOT QX_FUZZ AND NOT QX_PROFILE_GENERATE)
  set(profile_default ON)
endif()
option(QX_PROFILE_GUIDED "Optimize the Release build with a profile of qacore's own runs" ${profile_default})
set(QX_PROFILE_GENERATE "" CACHE PATH "Where the instrumented build writes its counts (internal)")
mark_as_advanced(QX_PROFILE_GENERATE)

if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT QX_PROFILE_GENERATE)
  check_ipo_supported(RESULT ipo_supported OUTPUT ipo_output LANGUAGES CXX)
  if(ipo_supported)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    # Inlined across files, the bounded copies (kernel/text_copy.h) reach
    # g++'s read-size check with a length it cannot bound by the source's
    # size (strnlen's result), and it warns of reads that cannot happen.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      add_link_options(-Wno-stringop-overread)
    endif()
  else()
    message(STATUS "Link-time optimization is not supported here: ${ipo_output}")
  endif()
endif()

set(qx_profile_flags "")
if(QX_PROFILE_GENERATE)
  set(qx_profile_flags -fprofile-generate=${QX_PROFILE_GENERATE} -fprofile-prefix-path=${PROJECT_BINARY_DIR}
      -fprofile-update=single)
elseif(QX_PROFILE_GUIDED)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "QX_PROFILE_GUIDED needs g++; configure with -DQX_PROFILE_GUIDED=OFF")
  endif()
  include(ExternalProject)
  set(qx_profile_dir ${PROJECT_BINARY_DIR}/profile)
  set(qx_profile_stamp ${qx_profile_dir}/trained)
  set(launcher "")
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  ExternalProject_Add(qx_profile_build
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${qx_profile_dir}/build
    CMAKE_GENERATOR ${CMAKE_GENERATOR}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER} ${launcher}
               -DQX_TESTS=OFF -DQX_PROFILE_GUIDED=OFF -DQX_PROFILE_GENERATE=${qx_profile_dir}/counts
               -DQX_INCLUDE_ROOT=${QX_INCLUDE_ROOT}
    # The dictionary compiler, instrumented too, runs while the data are
    # built: its counts go aside, not among the program's. Those of an
    # earlier compiler are dropped first, or libgcov reports their checksums.
    BUILD_COMMAND ${CMAKE_COMMAND} -E rm -rf ${qx_profile_dir}/compiler-counts
          COMMAND ${CMAKE_COMMAND} -E env GCOV_PREFIX=${qx_profile_dir}/compiler-counts
                  ${CMAKE_COMMAND} --build <BINARY_DIR> --target qacore qx_data
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${qx_profile_dir}/build/bin/qacore
    INSTALL_COMMAND "")
  # Counts of earlier runs are dropped: the profile is that of this program.
  add_custom_command(OUTPUT ${qx_profile_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${qx_profile_dir}/counts
    COMMAND ${PROJECT_SOURCE_DIR}/tools/profile_train.sh ${qx_profile_dir}/build/bin ${qx_profile_dir}/run
    COMMAND ${CMAKE_COMMAND} -E touch ${qx_profile_stamp}
    DEPENDS qx_profile_build ${qx_profile_dir}/build/bin/qacore ${PROJECT_SOURCE_DIR}/tools/profile_train.sh
    COMMENT "Profiling qacore's runs for the optimizer"
    VERBATIM)
  add_custom_target(qx_profile DEPENDS ${qx_profile_stamp})
  set(qx_profile_flags -fprofile-use=${qx_profile_dir}/counts -fprofile-prefix-path=${PROJECT_BINARY_DIR}
      -fprofile-partial-training -Wno-missing-profile)
endif()

# Compiles target (a library or a program, not a test's own sources) with
# the instrumentation or with the profile, whichever this tree takes.
function(qx_profile_target target)
  if(NOT qx_profile_flags)
    return()
  endif()
  target_compile_options(${target} PRIVATE ${qx_profile_flags})
  if(QX_PROFILE_GENERATE)
    target_link_options(${target} PUBLIC -fprofile-generate)
  else()
    add_dependencies(${target} qx_profile)
    # A new profile recompiles the target's sources.
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${qx_profile_stamp})
  endif()
endfunction()
