// GraphicAssetDatabase: picture and description lookups by product kind and index.
#include "model/GraphicAssetDatabase.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

// Picture and description lookups share one linear scan of the asset list, so the first entry wins
// when a kind appears twice. The scan hands back a pointer into rewardGameAssets, good only until
// that list changes, or null after an error log. Combo sounds are looked up separately, by
// clamping.
const RewardGameAsset* GraphicAssetDatabase::Find(Quantity quantity) const {
  for (const RewardGameAsset& asset : rewardGameAssets) {
    if (asset.quantity == quantity) return &asset;
  }
  engine::Debug::LogError(engine::Format("Cannot find RewardGameAsset for {0}", quantity), this);
  return nullptr;
}

std::optional<std::string> GraphicAssetDatabase::GetRewardImage(Quantity quantity, int index) const {
  const RewardGameAsset* asset = Find(quantity);
  if (!asset) return std::nullopt;
  // A negative index must be answered before the cast below, which would turn -1 into a huge
  // position.
  if (index < 0) return asset->randomSprite;
  if (static_cast<std::size_t>(index) < asset->sprites.size()) return asset->sprites[static_cast<std::size_t>(index)];
  engine::Debug::LogError(engine::Format("Not found asset for product {0} i={1}", quantity, index), this);
  return std::nullopt;
}

std::optional<std::string> GraphicAssetDatabase::GetPreviewDescription(Quantity quantity, int index) const {
  const RewardGameAsset* asset = Find(quantity);
  if (!asset) {
    engine::Debug::Break();
    return std::nullopt;
  }
  if (index < 0) return asset->minusOneDescription;
  // Unlike the picture lookup, an index past the sprites is only logged; the default description
  // is still returned.
  if (static_cast<std::size_t>(index) >= asset->sprites.size()) {
    engine::Debug::LogError(engine::Format("Not found aset for product {0} i={1}", quantity, index), this);
  }
  return asset->defaultDescription;
}

int InGameSetting::GetSound(int combo) const {
  if (comboSounds.empty()) return 0;
  const int last = static_cast<int>(comboSounds.size()) - 1;
  // With three sounds, combo -1 gives item 0, combo 1 gives item 1 and combo 7 gives item 2.
  return comboSounds[static_cast<std::size_t>(combo < 0 ? 0 : combo > last ? last : combo)];
}

}  // namespace tovan
