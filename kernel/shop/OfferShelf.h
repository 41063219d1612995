// OfferShelf: the popup of special offers as the shop catalogue asks it: which offers it has a view for. The offer
// popup implements it, and the screen root hands it to the kernel.
#pragma once

namespace tovan {

class OfferShelf {
 public:
  /// Some offer view has the key.
  virtual bool Contains(int key) const = 0;

 protected:
  ~OfferShelf() = default;
};

}  // namespace tovan
