// ProgressLevelModel: a growing value split into levels by the amount each level needs: the level reached, the
// part of the value within the level in play, and its text.
#pragma once

#include <string>
#include <vector>

namespace tovan {

struct ProgressLevelModel {
  int currentLevel = 0;
  int progressValue = 0;
  /// The amount each level needs, in order.
  std::vector<int> conditions;

  /// Walks the levels while the value covers them; the level reached (also kept in currentLevel).
  int CalculateLevel();
  /// AddValue(take, GetCurrentCondition()).
  bool AddValue(int take);
  /// Adds `take`; when the value within the current level reaches `toCompare`, the level is worked out again and
  /// the answer is true.
  bool AddValue(int take, int toCompare);
  /// Every level is reached (also with no levels at all).
  bool IsMaxLevel() const;
  /// The amount the current level needs, the last one's at the top, 0 without levels.
  int GetCurrentCondition() const;
  /// The value within the current level over its amount; 1 at the top, 0 for an amount of 0.
  float GetCurrentProgress() const;
  /// The value within the current level; 0 at the top.
  int GetCurrentProgressValue() const;
  /// What the current level still needs; 0 at the top.
  int GetCurrentProgressRemain() const;
  /// The value less the amounts of the levels below `level`.
  int GetFragmentProgressValue(int level) const;
  /// "COMPLETE" at the top, else "value within/amount".
  std::string GetFragmentProgressString() const;
};

}  // namespace tovan
