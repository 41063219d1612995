// ProgressScript: a float progress display (normally 0 to 1) that passes each value on to a chain of other progress
// scripts; its members turn the value into a fill, a position, a size and the like. So far: the value path; the
// animated rise and the members come with the progress displays.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class ProgressScript : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ProgressScript, BaseFrameworkView)

  /// Receive every value this one receives.
  std::vector<engine::Ref<ProgressScript>> others;

  /// Trigger(value), then the same on every entry of `others`, in order.
  void OnChanged(float value);
  /// Applies the value; the base keeps it.
  virtual void Trigger(float value) { _last = value; }
  /// The last value applied.
  float Last() const { return _last; }

 private:
  float _last = 0.0f;
};

}  // namespace tovan
