// ProgressLevelModel: the level walk.
#include "binding/progress/ProgressLevelModel.h"

#include <algorithm>
#include <cstdint>

#include "animation/bindable/ProgressScript.h"
#include "platform/core/Format.h"

namespace tovan {

// Derives the level by subtracting each level's amount from the total until one is not covered:
// amounts 10, 20, 30 and a total of 35 give level 2 with 5 left. The other methods read the stored
// currentLevel and do not walk again, so after changing progressValue or conditions directly,
// CalculateLevel must run before they are asked.
int ProgressLevelModel::CalculateLevel() {
  currentLevel = 0;
  std::int64_t left = progressValue;
  for (int condition : conditions) {
    if (left < condition) break;
    left -= condition;
    ++currentLevel;
  }
  return currentLevel;
}

bool ProgressLevelModel::AddValue(int take) { return AddValue(take, GetCurrentCondition()); }

bool ProgressLevelModel::AddValue(int take, int toCompare) {
  progressValue += take;
  // The test uses the level from before the addition, and one call can pass several levels: with
  // amounts 10, 20, 30, going from 8 to 33 at level 0 meets 10 and lands on level 2.
  if (GetFragmentProgressValue(currentLevel) < toCompare) return false;
  CalculateLevel();
  return true;
}

bool ProgressLevelModel::IsMaxLevel() const { return currentLevel >= static_cast<int>(conditions.size()); }

int ProgressLevelModel::GetCurrentCondition() const {
  if (conditions.empty()) return 0;
  // The top level equals the size of the list, so it must not be used as an index; a negative
  // level reads the first amount.
  return IsMaxLevel() ? conditions.back() : conditions[static_cast<std::size_t>(std::max(currentLevel, 0))];
}

float ProgressLevelModel::GetCurrentProgress() const {
  return IsMaxLevel() ? 1.0f : ProgressFraction(GetCurrentProgressValue(), GetCurrentCondition());
}

int ProgressLevelModel::GetCurrentProgressValue() const {
  return IsMaxLevel() ? 0 : GetFragmentProgressValue(currentLevel);
}

int ProgressLevelModel::GetCurrentProgressRemain() const {
  return IsMaxLevel() ? 0 : GetCurrentCondition() - GetCurrentProgressValue();
}

int ProgressLevelModel::GetFragmentProgressValue(int level) const {
  // The clamp keeps the end of the loop inside the list for any level passed in.
  const auto below = static_cast<std::ptrdiff_t>(std::clamp(level, 0, static_cast<int>(conditions.size())));
  std::int64_t fragment = progressValue;
  for (auto it = conditions.begin(); it != conditions.begin() + below; ++it) fragment -= *it;
  return static_cast<int>(fragment);
}

std::string ProgressLevelModel::GetFragmentProgressString() const {
  if (IsMaxLevel()) return "COMPLETE";
  return engine::Format("{0}/{1}", GetCurrentProgressValue(), GetCurrentCondition());
}

}  // namespace tovan
