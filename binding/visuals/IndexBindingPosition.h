// The placement members of the int binding: the value picks a local position, an anchored position, a rectangle
// size, a spread of positions or a follow target.
#pragma once

#include <vector>

#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

/// positions[v] as local position, positionDefault outside the list.
class IndexBindingPosition : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingPosition, IndexBindingScript)
  engine::Ref<engine::Transform> target;
  std::vector<engine::Vector3> positions;
  engine::Vector3 positionDefault;
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(positions.size()); }
  /// Set-up: the target's current local position becomes the default.
  void LoadComponent() override;
};

/// anchorPositions[v] as anchored position.
class IndexBindingRectTransformPositions : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingRectTransformPositions, IndexBindingScript)
  engine::Ref<engine::ui::RectTransform> target;
  std::vector<engine::Vector2> anchorPositions;
  /// A value outside the list is an out-of-range error that moves nothing.
  void OnValueChanged(int computedValue) override;
  int Count() const override { return static_cast<int>(anchorPositions.size()); }
  /// Set-up: stores the current anchored position at `index`, appending past the end.
  void LoadIndex(int index) override;
};

/// Follows targets[v] at an offset, hidden outside the list.
class IndexBindingSetPosFromUI : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingSetPosFromUI, IndexBindingScript)
  engine::Vector3 adjust;
  std::vector<engine::Ref<engine::Transform>> targets;
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(targets.size()); }
};

/// sizes[v] as this object's rectangle size.
class IndexBindingSizeDelta : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingSizeDelta, IndexBindingScript)
  std::vector<engine::Vector2> sizes;
  /// A value outside the list is an out-of-range error that sizes nothing.
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(sizes.size()); }
  /// Developer action: stores the current size at `index`, appending past the end.
  void LogCustomInt(int index) override;
};

struct ListVector3 {
  std::vector<engine::Vector3> vecs;
};

/// Target i takes settings[v].vecs[i].
class IndexBindingDistribute : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingDistribute, IndexBindingScript)
  std::vector<engine::Ref<engine::Transform>> targets;
  std::vector<ListVector3> settings;
  /// A value outside the list is an out-of-range error; positions past the targets are skipped.
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(settings.size()); }
};

}  // namespace tovan
