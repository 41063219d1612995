// ILogParameterValueRetriever: where analytics learns the current level and play mode.
#pragma once

#include <string>

namespace tovan {

class ILogParameterValueRetriever {
 public:
  virtual ~ILogParameterValueRetriever() = default;
  /// The level to report.
  virtual int Level() const = 0;
  /// The play mode to report.
  virtual std::string Mode() const = 0;
};

}  // namespace tovan
