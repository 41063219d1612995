// IOfferButton: a screen's button of a timed offer; the screen re-checks such buttons each time it shows and on offer
// or purchase events, without knowing the shop's views.
#pragma once

namespace tovan {

class IOfferButton {
 public:
  /// Shown exactly while its offer runs.
  virtual void CheckActive() = 0;

 protected:
  ~IOfferButton() = default;
};

}  // namespace tovan
