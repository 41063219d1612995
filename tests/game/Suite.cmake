# The game's suite reads the test levels from the source tree.
target_compile_definitions(${exe} PRIVATE TOVAN_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
