// RecordFile: record paths in the data folder, the log line of a field read as its fallback, and the files that
// could not be read, kept in memory for the run.
#include "kernel/data/RecordFile.h"

#include <cstring>
#include <set>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Statics.h"

namespace tovan::RecordFile {

std::string PathOf(std::string_view fileName) {
  std::string path;
  PathOf(fileName, path);
  return path;
}

void PathOf(std::string_view fileName, std::string& path) {
  const std::string& folder = engine::Application::persistentDataPath();
  path.clear();
  path.reserve(folder.size() + 1 + fileName.size());
  path.append(folder).append("/").append(fileName);
}

std::string& TextBuffer() {
  static std::string text;
  return text;
}

namespace {

std::set<std::string, std::less<>>& KeptInMemory() {
  static std::set<std::string, std::less<>> paths;
  static engine::StaticReset reset([] { paths.clear(); });
  return paths;
}

}  // namespace

void KeepInMemory(const std::string& path, int error) {
  if (!KeptInMemory().insert(path).second) return;
  engine::Debug::LogError("STORAGE: " + path + " cannot be read (" + std::strerror(error) +
                          "); it is left as it is and this run keeps its progress in memory only");
}

bool IsKeptInMemory(const std::string& path) { return KeptInMemory().contains(path); }

void LogFallback(std::string_view path, const engine::JsonFieldFallback& fallback, std::string_view readsAs) {
  engine::Debug::LogError("STORAGE: " + std::string(path) + ": " + fallback.field + ": " + fallback.problem +
                          "; it reads as " + std::string(readsAs));
}

}  // namespace tovan::RecordFile
