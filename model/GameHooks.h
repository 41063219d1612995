// GameHooks: the calls the saved records, the economy model and the screens make into the game controller, the
// application root, the navigation guide and the purchase service. Those install their handlers here when they start;
// until then an empty hook means "no such part in the scene" and each caller documents what it does instead.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/enums/BuiltInEnumType.h"
#include "model/Product.h"

namespace rx {
template <class T>
class ReactiveProperty;
}

namespace tovan {

class Trade;

struct GameHooks {
  // The game controller.
  /// Skips tutorial `index` by `amount` steps (a TutorialSkip product of another index than 0).
  std::function<void(int index, int amount)> skipTutorial;
  /// The day record made its custom properties; the game may fill or replace them.
  std::function<void(std::vector<rx::ReactiveProperty<int>>& list)> onDailyDataCustomPropertyCreated;
  /// A day event was loaded: its key, or -1 when none runs.
  std::function<void(int eventKey)> onLoadedEventDay;
  /// Posts a trade's booster, earn and spend records.
  std::function<void(const Trade& trade)> checkLogVirtualCurrency;
  /// The product a CustomProduct price really charges.
  std::function<Product(const Product& price)> getCustomProduct;
  /// The member name of `key` in a built-in enum family, as analytics names it.
  std::function<std::string(BuiltInEnumType family, int key)> getName;

  // The application root.
  /// Posts the shop purchase event of a shop item with its prices.
  std::function<void(int shopItemKey, std::span<const Product> prices)> logShopItem;
  /// Plays a sound key after `delaySeconds` through the audio shorthand.
  std::function<void(int sound, float delaySeconds)> playSound;

  // The navigation guide.
  /// Whether a guided navigation is running or starts now (starting it); the home screen asks it first.
  std::function<bool()> checkNavigationGuide;

  // The purchase service.
  /// The store's price text of a shop key.
  std::function<std::string(int shopKey)> getPriceText;

  /// The hooks of the run; emptied by engine::Statics::ResetAll.
  static GameHooks& Current();
};

}  // namespace tovan
