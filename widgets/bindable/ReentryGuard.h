// ReentryGuard: marks a script busy for one call, cleared on every way out (a member may throw into the engine's
// guard), so that a forward cycle coming back to the script can be recognised and cut.
#pragma once

namespace tovan {

class ReentryGuard {
 public:
  explicit ReentryGuard(bool& busy) : _busy(busy) { _busy = true; }
  ~ReentryGuard() { _busy = false; }
  ReentryGuard(const ReentryGuard&) = delete;
  ReentryGuard& operator=(const ReentryGuard&) = delete;

 private:
  bool& _busy;
};

}  // namespace tovan
