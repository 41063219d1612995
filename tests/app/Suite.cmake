# The host programs' suite: it drives the host library in-process and runs the real program, which must be built
# first. Its tests start an X server, so each has a time limit.
if(TARGET tovan_host)
  target_link_libraries(${exe} PRIVATE tovan_host)
  target_compile_definitions(${exe} PRIVATE TOVAN_PROGRAM="$<TARGET_FILE:tovan_program>"
                                            TOVAN_RELEASE_PROGRAM="${PROJECT_SOURCE_DIR}/build/release/app/tovan"
                                            TOVAN_BUILD_DIR="${PROJECT_BINARY_DIR}")
  add_dependencies(${exe} tovan_program)
endif()
# The level generator tells which shipped levels set the walker's trap.
if(TARGET tovan_levelgen)
  target_link_libraries(${exe} PRIVATE tovan_levelgen)
endif()
# The longest, the rate prompt window test, plays four levels with the mouse in real time, about two minutes under the
# sanitizers and more on a loaded machine: the limit only catches a hang.
set(suite_timeout 480)
# The screenshot tests read the pictures back with zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(${exe} PRIVATE ZLIB::ZLIB)
# Its window tests still share file-local helpers of the same names, so it is compiled one source at a time.
set_target_properties(${exe} PROPERTIES UNITY_BUILD OFF)
# The puzzle's tests on the assembled board read the shipped levels and assets from the source tree.
target_compile_definitions(${exe} PRIVATE TOVAN_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
                                          TOVAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
