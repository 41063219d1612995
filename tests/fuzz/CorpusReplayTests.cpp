// The committed fuzz corpora replayed through the loaders the fuzz programs drive, so that an input that once found
// a fault keeps passing (a sanitizer report or an escaping exception fails the run).
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "fuzz/FuzzLoaders.h"

namespace tovan::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = TOVAN_FUZZ_CORPUS;

std::string Bytes(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

class CorpusReplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Prepare(); }
};

TEST_F(CorpusReplay, EveryTargetHasACorpusAndEveryCorpusATarget) {
  std::set<std::string> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus))
    if (entry.is_directory()) folders.insert(entry.path().filename());
  std::set<std::string> targets;
  for (const Target& target : Targets()) targets.insert(target.name);
  EXPECT_EQ(folders, targets);
}

TEST_F(CorpusReplay, EveryInputLoadsWithoutEscapingTheLoader) {
  for (const Target& target : Targets()) {
    int inputs = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus / target.name)) {
      if (!entry.is_regular_file()) continue;
      const std::string bytes = Bytes(entry.path());
      EXPECT_NO_THROW(target.load(bytes)) << entry.path();
      ++inputs;
    }
    EXPECT_GT(inputs, 0) << target.name;
  }
}

}  // namespace
}  // namespace tovan::fuzz
