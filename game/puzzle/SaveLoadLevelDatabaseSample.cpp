/*
 * Moves levels between the list and one working copy, so an edit stays out of the list until Save
 * stores it. Load and Play share a range check that throws, while Save answers a bad index with
 * false.
 */
#include "game/puzzle/SaveLoadLevelDatabaseSample.h"

#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Mobrix {

namespace {

// Runs before the cast, where a negative value would become a huge index. With three levels 0 to 2
// pass and 3 throws; an empty list refuses every value.
std::size_t Slot(int value, int count) {
  if (value < 0 || value >= count) throw std::out_of_range("level " + std::to_string(value));
  return static_cast<std::size_t>(value);
}

}  // namespace

void SampleLevelList::Load(int value) { tempLevel = levelDatabase[Slot(value, Count())]; }

void SampleLevelList::Play(int value) const {
  engine::Debug::Log(levelDatabase[Slot(value, Count())].point.ToString());
}

bool SampleLevelList::Save(int value) {
  // The length itself is a valid index here: with three levels, 3 appends a fourth.
  if (value == Count()) {
    levelDatabase.push_back(tempLevel);
    return true;
  }
  if (value < 0 || value > Count()) {
    // Past the end there is no level to replace, and appending there would leave a gap.
    engine::Debug::LogError(
        engine::Format("SaveLevel: index {0} is outside the list of {1} levels (use {1} to append)", value, Count()));
    return false;
  }
  levelDatabase[static_cast<std::size_t>(value)] = tempLevel;
  return true;
}

void TestPropertyDrawer::OnChanged(const std::string& a) const { engine::Debug::Log("OnChanged" + a, this); }
void TestPropertyDrawer::TestInt(int value) const { engine::Debug::Log(std::to_string(value), this); }
void TestPropertyDrawer::TestFloat(float value) const { engine::Debug::Log(engine::Format("{0}", value), this); }
void TestPropertyDrawer::TestBool(bool value) const { engine::Debug::Log(engine::Format("{0}", value), this); }

}  // namespace Mobrix
