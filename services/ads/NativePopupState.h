// NativePopupState: what the ads manager asks of the popup host: whether a popup that carries a native ad shows.
// The popup manager implements it.
#pragma once

namespace tovan {

class NativePopupState {
 public:
  virtual ~NativePopupState() = default;

  /// A popup that carries a native ad is on show.
  virtual bool IsNativePopupOnShow() const = 0;
};

}  // namespace tovan
