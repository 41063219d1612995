// ReceiptVerifier: checks that a store receipt was signed by the store for the product and transaction it came with,
// against the store's public key (a setting; Ed25519, hex).
#pragma once

#include <string>
#include <string_view>

namespace tovan {

class ReceiptVerifier {
 public:
  /// Empty when the receipt is the store's for this product and transaction, else why not.
  static std::string Problem(std::string_view receipt, std::string_view productId, std::string_view transactionId,
                             std::string_view publicKeyHex);
};

}  // namespace tovan
