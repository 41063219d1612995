// IndexBindingFlagState and its members: the value read as a set of state flags (ad, game, level, progress, quest,
// reward states) that shows or hides this object and its toggles.
#pragma once

#include <string>

#include "animation/bindable/ToggleScript.h"
#include "model/ValueRecords.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexBindingFlagState : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingFlagState, IndexBindingScript)

  ToggleList toggles;
  bool setActive = true;
  bool reverse = false;
  /// A value of 0 is on as well.
  bool activeWhenZero = false;
  /// Every bit of FlagState must be held, not just one.
  bool containsAllState = false;
  /// Excluded only when every bit of FlagStateExcept is held, not when any is.
  bool containsAllStateExcept = false;
  /// Played after its delay on every value shown on.
  IntFloat soundWhenOn;

  virtual int FlagState() const = 0;
  virtual int FlagStateExcept() const { return 0; }

  /// Whether `v` is shown, before `reverse`.
  bool IsOn(int v) const;
  void OnValueChanged(int computedValue) override;
};

/// A single state mask.
class IndexBindingActiveState : public IndexBindingFlagState {
 public:
  TOVAN_TYPE(IndexBindingActiveState, IndexBindingFlagState)
  int activeState = 0;
  int FlagState() const override { return activeState; }
};

/// A state mask and an except mask.
class IndexBindingActiveExceptState : public IndexBindingActiveState {
 public:
  TOVAN_TYPE(IndexBindingActiveExceptState, IndexBindingActiveState)
  int exceptState = 0;
  int FlagStateExcept() const override { return exceptState; }
};

/// Named in the scene editor by its view and its state.
class IndexBindingAdsState : public IndexBindingActiveState {
 public:
  TOVAN_TYPE(IndexBindingAdsState, IndexBindingActiveState)
  std::string GetName() const override;
};

class IndexBindingGameState : public IndexBindingActiveState {
 public:
  TOVAN_TYPE(IndexBindingGameState, IndexBindingActiveState)
};

class IndexBindingLevelState : public IndexBindingActiveExceptState {
 public:
  TOVAN_TYPE(IndexBindingLevelState, IndexBindingActiveExceptState)
};

class IndexBindingProgressState : public IndexBindingActiveState {
 public:
  TOVAN_TYPE(IndexBindingProgressState, IndexBindingActiveState)
};

class IndexBindingQuestState : public IndexBindingActiveState {
 public:
  TOVAN_TYPE(IndexBindingQuestState, IndexBindingActiveState)
};

/// Named in the scene editor by its view and its state.
class IndexBindingRewardState : public IndexBindingActiveState {
 public:
  TOVAN_TYPE(IndexBindingRewardState, IndexBindingActiveState)
  std::string GetName() const override;
};

class IndexBindingRewardTypeFlag : public IndexBindingActiveExceptState {
 public:
  TOVAN_TYPE(IndexBindingRewardTypeFlag, IndexBindingActiveExceptState)
};

}  // namespace tovan
