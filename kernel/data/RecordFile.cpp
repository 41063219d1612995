// RecordFile: record paths in the data folder and the log line of a field read as its fallback.
#include "kernel/data/RecordFile.h"

#include "platform/core/Log.h"
#include "platform/engine/Application.h"

namespace tovan::RecordFile {

std::string PathOf(std::string_view fileName) {
  const std::string& folder = engine::Application::persistentDataPath();
  std::string path;
  path.reserve(folder.size() + 1 + fileName.size());
  return path.append(folder).append("/").append(fileName);
}

std::string& TextBuffer() {
  static std::string text;
  return text;
}

void LogFallback(std::string_view path, const engine::JsonFieldFallback& fallback, std::string_view readsAs) {
  engine::Debug::LogError("STORAGE: " + std::string(path) + ": " + fallback.field + ": " + fallback.problem +
                          "; it reads as " + std::string(readsAs));
}

}  // namespace tovan::RecordFile
