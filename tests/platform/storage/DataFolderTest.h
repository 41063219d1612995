// DataFolderTest: a fresh data folder per test, the log's warnings and errors captured, statics reset afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Statics.h"

namespace engine {

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovan-storage-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    _folder = pattern;
    Application::SetPersistentDataPath(_folder);
    _listener = Debug::AddListener([this](const LogEntry& entry) {
      if (entry.type != LogType::Log) _problems.push_back(entry.message);
    });
  }

  void TearDown() override {
    Statics::ResetAll();
    Debug::RemoveListener(_listener);
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
  }

  const std::string& folder() const { return _folder; }
  std::string PathOf(const std::string& name) const { return (std::filesystem::path(_folder) / name).string(); }
  /// The warnings and errors logged since the test began.
  const std::vector<std::string>& problems() const { return _problems; }

 private:
  std::string _folder;
  std::uint64_t _listener = 0;
  std::vector<std::string> _problems;
};

}  // namespace engine
