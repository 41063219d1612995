// DummyLogParameterValueRetriever: the analytics level and mode provider of a scene that has none: the values the
// analytics service last stored.
#pragma once

#include "kernel/core/ILogParameterValueRetriever.h"

namespace tovan {

class DummyLogParameterValueRetriever : public ILogParameterValueRetriever {
 public:
  /// The stored "user_property_level" (0 when absent).
  int Level() const override;
  /// The stored "user_property_mode" (empty when absent).
  std::string Mode() const override;
};

}  // namespace tovan
