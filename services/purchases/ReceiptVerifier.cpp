// ReceiptVerifier: the receipt is read with the non-throwing JSON reader and verified with OpenSSL.
#include "services/purchases/ReceiptVerifier.h"

#include <memory>
#include <openssl/evp.h>
#include <optional>
#include <vector>

#include "platform/storage/JsonParse.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {
namespace {

// Decides whether a receipt belongs to one purchase and is signed with the configured key. Problem
// runs its checks in order and returns the first reason that applies: key, JSON shape, payload
// text, signature form, then the signature itself. Hex text with an odd length or a foreign
// character decodes to nothing, so malformed input ends as a reason.
std::optional<std::vector<unsigned char>> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::vector<unsigned char> bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = digit(text[i]);
    const int low = digit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The first digit is the high half: "a3" gives 10 * 16 + 3 = 163.
    bytes.push_back(static_cast<unsigned char>(high * 16 + low));
  }
  return bytes;
}

// A missing member and one that is not a string both read as empty. Neither can pass: the expected
// payload holds at least the "|", and an empty signature decodes to 0 bytes, not 64.
std::string Member(const engine::Json& json, const char* name) {
  auto found = json.find(name);
  return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Ed25519 takes no separate digest, so none is given and the message goes in with one call.
// OpenSSL can also report failure with a negative value, hence the comparison with 1.
bool Verified(const std::vector<unsigned char>& key, const std::vector<unsigned char>& signature,
              const std::string& payload) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publicKey(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), &EVP_PKEY_free);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  return publicKey && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) == 1 &&
         EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                          reinterpret_cast<const unsigned char*>(payload.data()), payload.size()) == 1;
}

}  // namespace

std::string ReceiptVerifier::Problem(std::string_view receipt, std::string_view productId,
                                     std::string_view transactionId, std::string_view publicKeyHex) {
  const std::optional<std::vector<unsigned char>> key = FromHex(publicKeyHex);
  if (!key || key->size() != 32) return "no valid store public key is set";
  engine::Json json;
  if (!engine::ParseJson(receipt, json) || !json.is_object()) return "the receipt is not a JSON object";
  const std::string payload = Member(json, "Payload");
  // Product "gems" with transaction "t1" needs exactly "gems|t1", so a signed receipt cannot serve
  // another purchase.
  if (payload != std::string(productId) + "|" + std::string(transactionId))
    return "the receipt is for another product or transaction";
  const std::optional<std::vector<unsigned char>> signature = FromHex(Member(json, "Signature"));
  if (!signature || signature->size() != 64) return "the receipt has no signature";
  if (!Verified(*key, *signature, payload)) return "the receipt's signature does not match";
  return "";
}

}  // namespace tovan
