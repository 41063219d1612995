// DependencyHomeShowPackOnStart: the pack popup's add-on that decides when the home screen offers a pack: the no-ads
// pack at the levels of a remote list, or, on the first home show of a run, a pack chosen at random; each pack at
// most once per level in a run.
#pragma once

#include <map>

#include "kernel/settings/PlayerPrefRemote.h"
#include "kernel/settings/PlayerPrefRemoteArrayInt.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupPack;

class DependencyHomeShowPackOnStart : public BasePopupDependency {
 public:
  TOVAN_TYPE(DependencyHomeShowPackOnStart, BasePopupDependency)

  /// The level list repeats past its end by its last step.
  bool loopLastValue = false;
  PlayerPrefRemoteArrayInt level_show_no_ads_pack{RemoteConfigKey::level_show_no_ads_pack, {1, 5, 10, 15, 30}};
  PlayerPrefRemoteBool show_pack_on_start{"show_pack_on_start", false};
  PlayerPrefRemoteBool prior_no_ads_pack{"prior_no_ads_pack", false};
  PlayerPrefRemoteInt start_level_show_pack_home{"start_level_show_pack_home", 5};

  /// Asked by the home screen: from its second show the no-ads pack at a listed level; at its first show, with
  /// show_pack_on_start from start_level_show_pack_home on, the no-ads pack first when prior_no_ads_pack, else the
  /// first pack of a shuffled list that passes CheckShowPack.
  bool ReadyToShow() override;
  void OnShow() override {}
  /// The pack exists, is not an owned no-ads pack (it is then selected), is in stock and was not offered at this
  /// level in this run; a pass records the level.
  bool CheckShowPack(int shopItemKey);

 private:
  PopupPack* Packs() const;

  std::map<int, int> _keyLastLevelShow;
};

}  // namespace tovan
