// Observable: logging of misuse the templates correct.
#include "platform/rx/Observable.h"

#include "platform/core/Log.h"

namespace rx::detail {

void LogMisuse(const std::string& message) { engine::Debug::LogError(message); }

}  // namespace rx::detail
