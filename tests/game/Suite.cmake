# The game's suite reads the shipped levels and assets from the source tree.
target_compile_definitions(${exe} PRIVATE TOVAN_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
                                           TOVAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
