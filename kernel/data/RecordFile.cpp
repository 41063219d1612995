// RecordFile: record paths in the data folder.
#include "kernel/data/RecordFile.h"

#include "platform/engine/Application.h"

namespace tovan::RecordFile {

std::string PathOf(std::string_view fileName) {
  return engine::Application::persistentDataPath() + "/" + std::string(fileName);
}

}  // namespace tovan::RecordFile
