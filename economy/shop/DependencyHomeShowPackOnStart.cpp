// DependencyHomeShowPackOnStart: the home screen's pack rules.
#include "economy/shop/DependencyHomeShowPackOnStart.h"

#include "common/extensions/CollectionExtensions.h"
#include "common/extensions/RandomExtensions.h"
#include "economy/shop/PopupPack.h"
#include "economy/shop/PopupPackItem.h"
#include "kernel/core/Kernel.h"
#include "kernel/shop/ShopDatabase.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/HomeScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {
namespace {

// Decides whether the home screen may offer a pack now, and leaves that pack selected in the pack
// popup. ReadyToShow picks the candidates from the home show count, the level and the remote
// settings, then puts each through CheckShowPack. That call has side effects: it changes the
// popup's selection and, on a pass, records the level, so it should run only for a pack that is
// really about to be offered.
constexpr int kNoAdsPack = 0;

}  // namespace

PopupPack* DependencyHomeShowPackOnStart::Packs() const {
  if (auto* packs = dynamic_cast<PopupPack*>(ParentPopup())) return packs;
  // A pack popup that was never shown has not registered its add-ons yet: the scene's pack popup is the one meant.
  tovan::ScreenRoot* screens = ScreenRoot();
  PopupManager* popups = screens ? screens->popupManager.Get() : nullptr;
  return popups ? popups->Resolve<PopupPack>() : nullptr;
}

bool DependencyHomeShowPackOnStart::ReadyToShow() {
  tovan::ScreenRoot* screens = ScreenRoot();
  HomeScreen* home = screens ? screens->Resolve<HomeScreen>() : nullptr;
  PopupPack* packs = Packs();
  if (!home || !packs) return false;
  const int level = LevelInt();
  if (home->ShowTimes() > 1) {
    const std::vector<int> levels = level_show_no_ads_pack.Value();
    // The level test comes first so that an unlisted level neither changes the selection nor
    // records anything. With the default list, level 5 goes on to CheckShowPack and level 6, which
    // is not listed, stops here.
    return TovanExtensions::IsListContains(levels, level, loopLastValue) && CheckShowPack(kNoAdsPack);
  }
  if (!show_pack_on_start.Value() || level < start_level_show_pack_home.Value()) return false;
  if (prior_no_ads_pack.Value() && CheckShowPack(kNoAdsPack)) return true;
  // Items() returns the popup's own vector, so this reorders it in place, and SetPack and Exist
  // search in the new order afterwards.
  TovanExtensions::Shuffle(packs->Items());
  for (const auto& item : packs->Items()) {
    if (item && CheckShowPack(item->Key())) return true;
  }
  return false;
}

bool DependencyHomeShowPackOnStart::CheckShowPack(int shopItemKey) {
  PopupPack* packs = Packs();
  if (!packs || !packs->Exist(shopItemKey)) return false;
  if (shopItemKey == kNoAdsPack) {
    const AdsManager* ads = Kernel::ResolveDirty<AdsManager>();
    if (ads && ads->IsNoAds()) return false;
  }
  // Selected before the stock and level checks, so a false result from those can still leave this
  // pack as the popup's current one.
  packs->SetPack(shopItemKey);
  const ShopDatabase* shop = Kernel::GetDatabase<ShopDatabase>();
  const ShopItem* item = shop ? shop->GetShopItem(shopItemKey) : nullptr;
  if (!item || !item->price.IsInStock()) return false;
  const int level = LevelInt();
  auto shown = _keyLastLevelShow.find(shopItemKey);
  // Only the last level is kept per pack: after a pass at level 7, a second ask at 7 fails, while
  // one at 8 passes and overwrites the 7.
  if (shown != _keyLastLevelShow.end() && shown->second == level) return false;
  _keyLastLevelShow[shopItemKey] = level;
  return true;
}

}  // namespace tovan
