# The game's suite reads the shipped assets from the source tree.
target_compile_definitions(${exe} PRIVATE TOVAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
