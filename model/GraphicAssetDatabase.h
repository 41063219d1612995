// GraphicAssetDatabase: the pictures and descriptions of every kind of product, and the profile avatars. Pictures
// are sprite names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Product.h"
#include "platform/engine/ScriptableObject.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

struct RewardGameAsset {
  Quantity quantity = Quantity::Gold;
  /// Shown for a negative index.
  std::string randomSprite;
  /// By product index.
  std::vector<std::string> sprites;
  std::string defaultDescription;
  /// Shown for a negative index.
  std::string minusOneDescription;

  TOVAN_RECORD(RewardGameAsset, quantity, randomSprite, sprites, defaultDescription, minusOneDescription)
};

class GraphicAssetDatabase : public engine::ScriptableObject {
 public:
  TOVAN_TYPE(GraphicAssetDatabase, engine::ScriptableObject)

  std::vector<std::string> avatarSprites;
  std::vector<RewardGameAsset> rewardGameAssets;

  std::optional<std::string> GetRewardImage(const Product& product) const {
    return GetRewardImage(product.quantity, product.index);
  }
  /// The first asset of the kind: its random sprite for a negative index, else sprites[index]; none, with an error
  /// log, when the kind has no asset or the index lies past its sprites.
  std::optional<std::string> GetRewardImage(Quantity quantity, int index) const;
  /// The first asset's description (the minus-one one for a negative index); none, with an error log and a
  /// debugger break, when the kind has no asset.
  std::optional<std::string> GetPreviewDescription(Quantity quantity, int index) const;

  TOVAN_RECORD(GraphicAssetDatabase, avatarSprites, rewardGameAssets)

 private:
  const RewardGameAsset* Find(Quantity quantity) const;
};

/// The combo sounds.
class InGameSetting : public engine::ScriptableObject {
 public:
  TOVAN_TYPE(InGameSetting, engine::ScriptableObject)

  /// Sound keys by combo count.
  std::vector<int> comboSounds;

  /// The sound at `combo` clamped to the list; 0 when the list is empty.
  int GetSound(int combo) const;

  TOVAN_RECORD(InGameSetting, comboSounds)
};

}  // namespace tovan
