// Guard: exception reporting.
#include "platform/core/Guard.h"

namespace engine {

void Guard::Report(const std::exception& error, const Object* context) noexcept {
  try {
    Debug::LogException(error, context);
  } catch (...) {
    // Logging itself failed (out of memory): nothing sensible is left to do.
  }
}

void Guard::ReportUnknown(const Object* context) noexcept {
  try {
    Debug::Write(LogType::Exception, "unknown exception", context);
  } catch (...) {
  }
}

}  // namespace engine
