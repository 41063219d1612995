/*
 * Bounds the tuning values, looks up object pictures and turns reward lists into products that can
 * be granted. A reward getter passes its lists to DirtyRewards, which picks one by the player's
 * claim count and has Convert replace the random entries. Nothing here raises that count, so the
 * same list is picked until it changes elsewhere, though its random entries may differ at each
 * call.
 */
#include "game/puzzle/CurrentGameSetting.h"

#include <array>
#include <string>

#include "common/extensions/RandomExtensions.h"
#include "common/extensions/RotateRandomExtensions.h"
#include "game/puzzle/CustomPlayerDataProperty.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Mobrix {

using tovan::Product;
using tovan::Quantity;

namespace {

// The random item kinds a reward list may hold (a random product's index).
constexpr int kRandomBooster = 0;
constexpr int kRandomCoin1 = 1;

constexpr std::array<CustomPlayerDataProperty, 2> kBoosterCandidates{CustomPlayerDataProperty::Booster_1_Magnetize,
                                                                     CustomPlayerDataProperty::Booster_2_Lookup};
// Matched by position with kBoosterCandidates, so both arrays must keep the same order and size:
// 15 is for Magnetize, 10 for Lookup.
constexpr std::array<int, 2> kBoosterWeights{15, 10};

}  // namespace

void CurrentGameSetting::ClampToBounds() {
  BaseCurrentGameSetting::ClampToBounds();
  // Values outside the range are moved to its nearer end: a speed of 0 becomes 0.1, and 5000
  // booster seconds become 3600.
  ClampField("moveSpeed", moveSpeed, kMinMoveSpeed, kMaxMoveSpeed);
  ClampField("timeSetting.boosterTimeAdd", timeSetting.boosterTimeAdd, 0, kMaxBoosterTimeAdd);
}

void CurrentGameSetting::Validate() const {
  for (std::size_t i = 0; i < avatars.size(); ++i)
    for (std::size_t j = 0; j < avatars[i].avatars.size(); ++j)
      if (!avatars[i].avatars[j]) engine::Debug::LogError("null on " + std::to_string(i) + "/" + std::to_string(j));
}

std::shared_ptr<const engine::Sprite> CurrentGameSetting::FindAvatar(const ObjectKey& descriptor) const {
  for (const AvatarList& list : avatars) {
    if (list.type != static_cast<int>(descriptor.type)) continue;
    // A key outside this list does not end the search; a later list of the same type may still
    // hold it. An entry that is itself null is returned as it is.
    if (descriptor.key >= 0 && descriptor.key < static_cast<int>(list.avatars.size()))
      return list.avatars[static_cast<std::size_t>(descriptor.key)];
  }
  return nullptr;
}

engine::Vector3 CurrentGameSetting::GetRandomFanBlow() const {
  return tovan::TovanExtensions::Random(timeSetting.fanBlowFrom, timeSetting.fanBlowTo);
}

std::vector<Product> CurrentGameSetting::GetDirtyStarAcquiredRewards() const {
  return DirtyRewards(starAcquiredRewards, 4, "star");
}

std::vector<Product> CurrentGameSetting::GetDirtyLevelFinishRewards() const {
  return DirtyRewards(levelFinishRewards, 5, "level finish");
}

std::vector<Product> CurrentGameSetting::DirtyRewards(const std::vector<tovan::ListProduct>& lists, int achievementKey,
                                                      const char* what) {
  // An asset without lists would divide by zero: no reward instead.
  if (lists.empty()) {
    engine::Debug::LogWarning(std::string("no ") + what + " reward list");
    return {};
  }
  const int claimed = tovan::BaseFrameworkView::PlayerData().achievementChecker[achievementKey];
  const int count = static_cast<int>(lists.size());
  // Lists repeat in turn: with 3 lists, 7 claims pick index 1. Adding `count` keeps a negative
  // number in range, as C++ gives -1 % 3 = -1, which becomes 2.
  const int index = ((claimed % count) + count) % count;
  return Convert(lists[static_cast<std::size_t>(index)].products);
}

std::vector<Product> CurrentGameSetting::Convert(std::span<const Product> products) {
  std::vector<Product> converted;
  for (const Product& product : products) {
    if (product.quantity != Quantity::Random) {
      converted.push_back(product);
    } else if (product.index == kRandomCoin1) {
      // The integer Range leaves out its upper end, as GetLevel also relies on, so this gives 10,
      // 20 or 30 gold.
      converted.emplace_back(Quantity::Gold, engine::Random::Range(1, 4) * 10);
    } else if (product.index == kRandomBooster) {
      // For a random booster, `amount` is the number of different boosters drawn, not a count of
      // one kind: an amount of 2 gives one of each candidate. The weights are copied because the
      // table is constant.
      std::array<int, 2> weights = kBoosterWeights;
      for (CustomPlayerDataProperty booster : tovan::RotateExtensions::TakeUniqueByWeight<CustomPlayerDataProperty>(
               kBoosterCandidates, weights, product.amount))
        converted.emplace_back(Quantity::CustomProperty, 1, static_cast<int>(booster), 0, 0);
    } else {
      // An unknown kind throws, so the caller gets no partial list.
      throw std::out_of_range("random item " + std::to_string(product.index));
    }
  }
  return converted;
}

// The level is returned as a copy, so changing it leaves the database as it was.
std::optional<Level> MoreGameSetting::GetLevel(int /*level*/) const {
  const LevelDatabase* database = movingLevelDatabase.Get();
  if (database == nullptr || database->levels.empty()) {
    engine::Debug::LogWarning("no mini mode level");
    return std::nullopt;
  }
  return database
      ->levels[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(database->levels.size())))];
}

}  // namespace Mobrix
