# Shared build settings of every Tovan target.

# Collects the .cpp files under the given folders (relative to the project root).
function(tovan_glob_sources out)
  set(patterns)
  foreach(dir IN LISTS ARGN)
    list(APPEND patterns ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  endforeach()
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Rebuilding one program after one change: the static libraries are thin archives (they name their objects instead
# of copying hundreds of megabytes of them), and lld, where it is installed, links in a third of ld's time.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld TOVAN_HAVE_LLD)
if(TOVAN_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# A unity batch under the sanitizers takes up to about 2.5 GiB to compile: as many at once as the memory holds, so a
# build never runs the machine out of memory (ninja would start one per core).
cmake_host_system_information(RESULT tovan_memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR tovan_compile_jobs "${tovan_memory_mib} / 2560")
if(tovan_compile_jobs LESS 1)
  set(tovan_compile_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS tovan_compile=${tovan_compile_jobs})
set(CMAKE_JOB_POOL_COMPILE tovan_compile)

set(TOVAN_WARNINGS -Wall -Wextra -Wpedantic)
# Only the developer's build (the dev preset) turns warnings into errors: a newer compiler must not break ./play.
if(TOVAN_WERROR)
  list(APPEND TOVAN_WARNINGS -Werror)
endif()
# A unity build includes sources into one another, so g++ takes their file-local types for a header's.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND TOVAN_WARNINGS -Wno-subobject-linkage)
endif()
set(TOVAN_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # clang 14 cannot emit the function-type check of some coroutines ("Cannot represent a difference across
  # sections"), with or without the fuzzer's coverage.
  list(APPEND TOVAN_SANITIZERS -fno-sanitize=function)
endif()

function(tovan_configure_target target)
  target_compile_options(${target} PRIVATE ${TOVAN_WARNINGS})
  if(TOVAN_DEVELOPER_BUILD)
    target_compile_definitions(${target} PUBLIC TOVAN_DEVELOPER_BUILD=1)
  endif()
  if(TOVAN_SANITIZE)
    target_compile_options(${target} PUBLIC ${TOVAN_SANITIZERS})
    target_link_options(${target} PUBLIC ${TOVAN_SANITIZERS})
  endif()
endfunction()

# Parses the heavy library headers once (cmake/Precompiled.h; the tests' adds the test framework): the first target
# of each kind compiles the header, the later ones reuse it, since they all share its flags.
function(tovan_precompile target)
  set(kind LIBRARY)
  set(header ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
  if(ARGV1 STREQUAL "TESTS")
    set(kind TESTS)
    set(header ${PROJECT_SOURCE_DIR}/cmake/PrecompiledTests.h)
  endif()
  get_property(owner GLOBAL PROPERTY TOVAN_PRECOMPILED_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${header})
    set_property(GLOBAL PROPERTY TOVAN_PRECOMPILED_${kind} ${target})
  endif()
endfunction()
