// Guard: the one door every engine call into the system passes through; an exception is logged and the frame goes on.
#pragma once

#include <exception>
#include <utility>

#include "platform/core/Log.h"

namespace engine {

class Object;

class Guard {
 public:
  /// Runs `call`; an exception it throws is logged against `context` and swallowed. Returns false when one was thrown.
  template <class F>
  static bool Run(const Object* context, F&& call) noexcept {
    try {
      std::forward<F>(call)();
      return true;
    } catch (const std::exception& error) {
      Report(error, context);
    } catch (...) {
      ReportUnknown(context);
    }
    return false;
  }

  /// Like Run, for calls that may destroy their own context: `context()` is asked only once the call has thrown.
  template <class F, class C>
  static bool RunThenFindContext(F&& call, C&& context) noexcept {
    try {
      std::forward<F>(call)();
      return true;
    } catch (const std::exception& error) {
      Report(error, context());
    } catch (...) {
      ReportUnknown(context());
    }
    return false;
  }

  static void Report(const std::exception& error, const Object* context) noexcept;
  static void ReportUnknown(const Object* context) noexcept;
};

}  // namespace engine
