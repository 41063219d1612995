// ParameterScript: components that yield tuning numbers by index (fixed, running sums, a remote value or a random
// draw), and the property records that read one or fall back to a fixed value.
#pragma once

#include <string>
#include <vector>

#include "platform/core/EnumTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace tovan {

/// Yields a float parameter by index.
class ParameterScriptFloatBase : public engine::Behaviour {
 public:
  TOVAN_TYPE(ParameterScriptFloatBase, engine::Behaviour)

  virtual float GetValue(int i) = 0;
};

TOVAN_ENUM(ParameterScriptFloatType, int, Independent = 0, Increment = 1, RemoteConfigKey = 2, Random = 3)
TOVAN_ENUM(ParameterScriptIntType, int, Independent = 0, Increment = 1)

class ParameterScriptFloat : public ParameterScriptFloatBase {
 public:
  TOVAN_TYPE(ParameterScriptFloat, ParameterScriptFloatBase)

  ParameterScriptFloatType paramType = ParameterScriptFloatType::Independent;
  std::vector<float> parameters;
  /// The range of a Random parameter, both ends included.
  engine::Vector2 random;
  /// The remote key of a RemoteConfigKey parameter; empty means parameters[0].
  std::string remoteConfigKey;

  /// Independent: parameters[i]; Increment: the sum of parameters[0..i] (0 for i < 0); RemoteConfigKey: the remote
  /// number of the key (with its fallbacks); Random: a draw in the range. An index past the list or another type is
  /// a std::out_of_range.
  float GetValue(int i) override;
};

class ParameterScriptInt : public engine::Behaviour {
 public:
  TOVAN_TYPE(ParameterScriptInt, engine::Behaviour)

  ParameterScriptIntType paramType = ParameterScriptIntType::Independent;
  std::vector<int> parameters;

  /// Independent: parameters[i]; Increment: the sum of parameters[0..i] (0 for i < 0, clamped to the int range).
  int GetValue(int i);
};

/// A float read from a parameter script when one is set, else `value`.
struct ScriptPropertyFloat {
  engine::Ref<ParameterScriptFloat> source;
  int index = 0;
  float value = 0.0f;

  float Value() const { return source ? source->GetValue(index) : value; }
};

struct ScriptPropertyInt {
  engine::Ref<ParameterScriptInt> source;
  int index = 0;
  int value = 0;

  int Value() const { return source ? source->GetValue(index) : value; }
};

}  // namespace tovan
