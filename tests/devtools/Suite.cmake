# The release build's view of the developer tools: the sources that hold them or call them, compiled as the release
# preset compiles every source (without TOVAN_DEVELOPER_BUILD), for a test to read their symbols. Only these few
# files are compiled twice; the test reads the object files' symbol tables.
tovan_glob_sources(release_probe_sources devtools)
list(APPEND release_probe_sources ${PROJECT_SOURCE_DIR}/app/scene/DeveloperPanel.cpp
     ${PROJECT_SOURCE_DIR}/app/scene/GameScene.cpp ${PROJECT_SOURCE_DIR}/services/ads/admob/AdsInstanceAdmob.cpp)
add_library(tovan_release_probe OBJECT EXCLUDE_FROM_ALL ${release_probe_sources})
target_include_directories(tovan_release_probe PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tovan_release_probe PRIVATE nlohmann_json::nlohmann_json glm::glm)
# Both builds may compile in unity batches, so the test reads the object lists, and the probe's sources for its count.
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/tests/release_probe_objects.txt
     CONTENT "$<JOIN:$<TARGET_OBJECTS:tovan_release_probe>,\n>\n")
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/tests/release_probe_sources.txt
     CONTENT "$<JOIN:${release_probe_sources},\n>\n")
# The developer build's objects are those of every layer's library.
set(dev_objects)
foreach(layer IN LISTS TOVAN_LAYERS)
  list(APPEND dev_objects $<TARGET_OBJECTS:tovan_${layer}>)
endforeach()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/tests/dev_objects.txt CONTENT "$<JOIN:${dev_objects},\n>\n")
add_dependencies(${exe} tovan_release_probe)
target_compile_definitions(${exe} PRIVATE TOVAN_RELEASE_PROBE_OBJECTS="${PROJECT_BINARY_DIR}/tests/release_probe_objects.txt"
                                          TOVAN_RELEASE_PROBE_SOURCES="${PROJECT_BINARY_DIR}/tests/release_probe_sources.txt"
                                          TOVAN_DEV_OBJECTS="${PROJECT_BINARY_DIR}/tests/dev_objects.txt")
