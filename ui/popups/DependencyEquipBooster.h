// DependencyEquipBooster: the booster popup's add-on: its play button starts the level after an energy check, may
// first ask for an interstitial, and hands the equipped boosters to the game controller.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class BaseActionScript;
class IndexPropertySourceRetrieverMultiple;
class ToggleScriptEquip;
class ValidScriptBase;

class DependencyEquipBooster : public BasePopupDependency {
 public:
  TOVAN_TYPE(DependencyEquipBooster, BasePopupDependency)

  /// The booster slots, in the order their products are handed over.
  std::vector<engine::Ref<ToggleScriptEquip>> equips;
  engine::Ref<engine::ui::Button> playButton;
  /// An interstitial may be shown when the play button is pressed on the play screen.
  bool showIntersWhenReplayPlayScreen = true;
  bool showInters = false;
  std::string showIntersLog;
  bool conditionLevel = true;
  /// Current levels without an interstitial.
  std::vector<int> exceptLevels;
  /// No interstitial on the first press of the run.
  bool skipAdsFirstTime = true;
  /// Optional: its first model's property is the energy count.
  engine::Ref<IndexPropertySourceRetrieverMultiple> propertyEnergy;
  /// Optional: started when the energy is 0.
  engine::Ref<BaseActionScript> actionWhenNotEnough;
  /// Any one reporting valid lets the level start.
  std::vector<engine::Ref<ValidScriptBase>> forceValidScripts;
  /// Passed to the game controller's play handler.
  bool retry = false;

  /// Without an energy check the level may always start; with one, only when a validity script says so. An empty
  /// energy starts the not-enough action.
  bool IsValid();
  /// The play button: validity, the interstitial request, then the level start with the equipped boosters.
  void HandlerPlay();
  void OnShow() override;

 protected:
  void OnKernelLoaded() override;

 private:
  bool _firstTime = true;
};

}  // namespace tovan
