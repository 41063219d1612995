# The developer tools' suite: the level generator and the shipped level list, read from the source tree.
if(TARGET tovan_levels)
  target_link_libraries(${exe} PRIVATE tovan_levels)
endif()
target_compile_definitions(${exe} PRIVATE TOVAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# The programs themselves, run as a person runs them.
target_compile_definitions(${exe} PRIVATE TOVAN_LEVELGEN="$<TARGET_FILE:tovan-levelgen>"
                                          TOVAN_LEVELS="$<TARGET_FILE:tovan-levels>")
add_dependencies(${exe} tovan-levelgen tovan-levels)
