// Observer: logging of errors nobody handles.
#include "platform/rx/Observer.h"

#include "platform/core/Log.h"

namespace rx::detail {

void LogUnhandledError(std::exception_ptr error) {
  try {
    // Rethrowing lets the handlers below sort the error by type; a null pointer must not be
    // rethrown, so it passes without a log.
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    engine::Debug::LogException(caught);
  } catch (...) {
    engine::Debug::LogError("RX: a stream failed with an unknown exception and no subscriber handled it");
  }
}

}  // namespace rx::detail
