/*
 * Keeps one shared message text, created on first use and cleared by its StaticReset callback.
 */
#include "common/debug/FpsDebugController.h"

#include "platform/engine/Statics.h"

namespace tovan {

std::string& FpsDebugController::message() {
  static std::string text;
  static engine::StaticReset reset([] { text.clear(); });
  return text;
}

}  // namespace tovan
