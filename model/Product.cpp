// Product: copies of products and the claimed-product kind test.
#include "model/Product.h"

#include <stdexcept>

#include "common/math/ClampToInt.h"
#include "common/math/Truncate.h"
#include "platform/core/Format.h"

namespace tovan {

// Derives new products from an existing one, which stays unchanged. Scaling and negation work out
// a new amount and pass it through AlterAmount, so kind, index and both parameters carry over.
// Claimed copies take every field as it is.
Product Product::AlterAmount(int value) const {
  Product copy = *this;
  copy.amount = value;
  return copy;
}

Product Product::Multiple(int multiple) const {
  // Widened before multiplying: 2,000,000,000 × 2 clamps to 2,147,483,647 instead of overflowing.
  return AlterAmount(ClampToInt(static_cast<std::int64_t>(amount) * multiple));
}

Product Product::Multiple(float multiple) const {
  return AlterAmount(TruncateToInt(static_cast<float>(amount) * multiple));
}

// The lowest int has no positive counterpart in 32 bits; negated in 64 bits, it clamps to
// 2,147,483,647.
Product Product::ReverseQuantity() const { return AlterAmount(ClampToInt(-static_cast<std::int64_t>(amount))); }

ClaimedProduct Product::CloneAsClaimed() const { return ClaimedProduct(*this); }

ClaimedProduct Product::ConvertRandom() const { return ClaimedProduct(*this); }

bool ClaimedProduct::IsVirtualItem() const {
  switch (quantity) {
    case Quantity::None:
    case Quantity::Gold:
    case Quantity::Diamond:
    case Quantity::Energy:
    case Quantity::Spin:
    case Quantity::Medal:
    case Quantity::Item:
    case Quantity::CustomProperty:
      return true;
    case Quantity::WatchAds:
    case Quantity::IapBuying:
    case Quantity::Subscription:
    case Quantity::Achievement:
    case Quantity::Quest:
    case Quantity::Free:
    case Quantity::SystemAction:
    case Quantity::GameAction:
    case Quantity::SystemGameAction:
    case Quantity::TutorialSkip:
      return false;
    default:
      // CustomProduct, CustomDailyProperty, CustomTimeTick and Random end here, as does a number
      // outside the enum; a new kind needs a case above.
      throw std::out_of_range(engine::Format("IsVirtualItem: no answer for the kind {0}", quantity));
  }
}

}  // namespace tovan
