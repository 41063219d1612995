// ToggleScriptSelectItem and ToggleScriptSelectItemOld: the toggle members of a selectable item that pops up and
// grows when selected and settles back when not, the newer one at a set speed, the older one by its own rate.
#pragma once

#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/math/Vector3.h"

namespace tovan {

struct BlockTweenDataSet {
  engine::Vector3 offScale{0.0f, 0.0f, 0.0f};
  engine::Vector3 onScale{1.0f, 1.0f, 1.0f};
  engine::Vector3 offLocalPos{0.0f, 0.0f, 0.0f};
  engine::Vector3 onLocalPos{0.0f, 2.0f, 0.0f};
};

/// What the two select items share: the entry, the offset, the last value and the running move.
class BaseSelectItem : public ToggleScript {
 public:
  TOVAN_TYPE(BaseSelectItem, ToggleScript)

  /// The entry of dataSet in use; it must exist.
  int index = 0;
  std::vector<BlockTweenDataSet> dataSet;
  /// Added to the on position.
  engine::Vector3 localPos{0.0f, 0.0f, 0.0f};
  /// A value equal to the last one does nothing.
  bool useLast = false;

  void SetIndex(int i) { index = i; }
  const std::vector<BlockTweenDataSet>& DataSet() const { return dataSet; }
  bool busy() const { return _busy; }
  void LoadComponent() override {}

 protected:
  /// False for a repeated value under useLast.
  bool TakeValue(bool val);
  /// The entry in use; an out-of-range error outside the list.
  const BlockTweenDataSet& Entry() const;
  /// Stops the running move and clears busy.
  void StopTween();
  void Run(engine::Routine routine);
  void ClearLast() { _hasLast = false; }
  void OnDisable() override;

  bool _busy = false;

 private:
  engine::Coroutine _tween;
  bool _last = false;
  bool _hasLast = false;
};

class ToggleScriptSelectItem : public BaseSelectItem {
 public:
  TOVAN_TYPE(ToggleScriptSelectItem, BaseSelectItem)

  /// Units of progress per second (0.05 s for a move at the default); 0 or less moves at once.
  float motionSpeed = 20.0f;

  void Trigger(bool val) override;
  /// With `reset` the offset becomes (x, y, z), else it is added.
  void SetAddLocalPos(float x, float y, float z, bool reset);
  /// Forgets the last value, stops the move and puts the item at the off look of its entry.
  void Release();

 private:
  engine::Routine Move(engine::Vector3 from, engine::Vector3 to, engine::Vector3 fromScale, engine::Vector3 toScale);
  void Place(engine::Vector3 from, engine::Vector3 to, engine::Vector3 fromScale, engine::Vector3 toScale, float x);
};

class ToggleScriptSelectItemOld : public BaseSelectItem {
 public:
  TOVAN_TYPE(ToggleScriptSelectItemOld, BaseSelectItem)

  float speed = 1.0f;
  /// The lowest rate.
  float maxTime = 1.5f;

  /// Puts the item at progress t (clamped to 0..1) between the off and the on look.
  void Set(float t);
  void Set() { Set(_t); }
  void Trigger(bool val) override;
  void SetAddLocalPos(float x, float y, float z) { localPos = {x, y, z}; }
  /// Stops the move (clearing busy) and puts the item at scale 1 and position 0.
  void Release();

 private:
  engine::Routine Tween();

  float _t = 0.0f;
};

}  // namespace tovan
