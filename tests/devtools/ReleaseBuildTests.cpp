// The developer tools exist in developer builds only: the sources that hold them, compiled as the release preset
// compiles them, define and call none of them, while the developer build's objects of the same sources have them.
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace devtoolstest {
namespace {

/// What the release build must not hold: the tap burst, the test panel, the preference editor, the SDK test buttons
/// and the ad inspector they open, the console switch, the test scripts and the inspector annotations.
constexpr std::array kDeveloperOnly{
    "tovan::ClickStreamShowButton", "tovan::ServicesTestPanel",        "tovan::UIPreferenceEditor",
    "tovan::BuiltInButtonTestSdk",  "sdk::MobileAds::OpenAdInspector", "tovan::DisableLogScript",
    "tovan::SetPlayerPref",         "tovan::TextRemoteConfig",         "tovan::TestFillQuestScript",
    "tovan::SquareMeshCreator",     "tovan::IndexAsEnumAttribute",     "tovan::MyButtonIntAttribute",
    "Mobrix::DeveloperPanel::Add",
};

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

/// The demangled symbols, defined and referenced, of the object files.
std::string Symbols(const std::vector<std::string>& objects) {
  std::string command = "nm -C";
  for (const std::string& object : objects) command += " '" + object + "'";
  command += " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  if (!pipe) return text;
  std::array<char, 4096> buffer;
  for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) {
    text.append(buffer.data(), read);
  }
  return text;
}

std::vector<std::string> Found(const std::string& symbols) {
  std::vector<std::string> found;
  for (const char* name : kDeveloperOnly) {
    if (symbols.find(name) != std::string::npos) found.emplace_back(name);
  }
  return found;
}

TEST(ReleaseBuild, CompilesNoneOfTheDeveloperTools) {
  ASSERT_GT(Lines(TOVAN_RELEASE_PROBE_SOURCES).size(), 20u) << "the devtools sources, the scene and the ad network";
  const std::vector<std::string> objects = Lines(TOVAN_RELEASE_PROBE_OBJECTS);
  ASSERT_FALSE(objects.empty());
  const std::string symbols = Symbols(objects);
  ASSERT_NE(symbols.find("tovan::ArrayInt::GetRandom"), std::string::npos) << symbols.substr(0, 2000);
  EXPECT_EQ(Found(symbols), std::vector<std::string>{});
}

TEST(ReleaseBuild, TheDeveloperBuildOfTheSameSourcesHasThem) {
  const std::string symbols = Symbols(Lines(TOVAN_DEV_OBJECTS));
  std::vector<std::string> expected(kDeveloperOnly.begin(), kDeveloperOnly.end() - 1);
  EXPECT_EQ(Found(symbols), expected) << "the check sees the tools where they are built";
}

}  // namespace
}  // namespace devtoolstest
