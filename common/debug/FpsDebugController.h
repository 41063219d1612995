// FpsDebugController: the frame-rate overlay's message line, which adjusters and tools write their debug line into.
#pragma once

#include <string>

namespace tovan {

class FpsDebugController {
 public:
  /// Empty at start and after every reset of the statics.
  static std::string& message();
};

}  // namespace tovan
