# The corpus replay: every committed fuzz input through its loader, in the normal sanitizer build.
target_link_libraries(${exe} PRIVATE tovan_fuzz_loaders)
target_compile_definitions(${exe} PRIVATE TOVAN_FUZZ_CORPUS="${PROJECT_SOURCE_DIR}/fuzz/corpus")
