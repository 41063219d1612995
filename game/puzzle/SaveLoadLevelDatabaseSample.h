// The framework's samples of a level list edited from the inspector: each level holds one cell; a level is
// loaded into a working copy, shown, and stored back in place or at the end. TestPropertyDrawer also answers the
// inspector's test buttons with log lines.
#pragma once

#include <string>
#include <vector>

#include "common/grid/Point.h"
#include "platform/engine/Component.h"

namespace Mobrix {

/// The working copy and the list the samples edit.
class SampleLevelList {
 public:
  struct Level {
    tovan::Point point;
  };

  std::vector<Level> levelDatabase;
  Level tempLevel;

  int Count() const { return static_cast<int>(levelDatabase.size()); }
  /// The working copy becomes a copy of level `value`; an index outside the list is an out-of-range error.
  void Load(int value);
  /// Logs the cell of level `value` ("col/row"); an index outside the list is an out-of-range error.
  void Play(int value) const;
  /// A copy of the working copy replaces level `value`, or is appended when `value` is the list's length; any
  /// other index is refused with a log line and gives false.
  bool Save(int value);
};

class SaveLoadLevelDatabaseSample : public engine::Behaviour {
 public:
  TOVAN_TYPE(SaveLoadLevelDatabaseSample, engine::Behaviour)

  SampleLevelList testSaveLoadLevel;

  int Count() const { return testSaveLoadLevel.Count(); }
  void LoadLevel2(int value) { testSaveLoadLevel.Load(value); }
  void PlayLevel2(int value) const { testSaveLoadLevel.Play(value); }
  bool SaveLevel2(int value) { return testSaveLoadLevel.Save(value); }
};

class TestPropertyDrawer : public engine::Behaviour {
 public:
  TOVAN_TYPE(TestPropertyDrawer, engine::Behaviour)

  SampleLevelList testSaveLoadLevel;

  /// "OnChanged" followed by `a`.
  void OnChanged(const std::string& a) const;
  void TestInt(int value) const;
  void TestFloat(float value) const;
  void TestBool(bool value) const;

  int Count() const { return testSaveLoadLevel.Count(); }
  void LoadLevel(int value) { testSaveLoadLevel.Load(value); }
  void PlayLevel(int value) const { testSaveLoadLevel.Play(value); }
  bool SaveLevel(int value) { return testSaveLoadLevel.Save(value); }
};

}  // namespace Mobrix
