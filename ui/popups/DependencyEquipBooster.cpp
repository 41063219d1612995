// DependencyEquipBooster: the play button of the booster popup.
#include "ui/popups/DependencyEquipBooster.h"

#include "animation/base/BaseActionScript.h"
#include "binding/buttons/InterstitialRequest.h"
#include "binding/scripts/ToggleScriptEquip.h"
#include "binding/sources/IndexPropertySourceRetrieverMultiple.h"
#include "binding/sources/ValidScriptBase.h"
#include "ui/screens/IGameFlow.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

void DependencyEquipBooster::OnKernelLoaded() {
  BasePopupDependency::OnKernelLoaded();
  if (!playButton) return;
  engine::Ref<DependencyEquipBooster> self(this);
  playButton->onClick().AddListener([self] {
    if (self) self->HandlerPlay();
  });
}

void DependencyEquipBooster::OnShow() {
  for (const auto& equip : equips) {
    if (equip) equip->OnChanged(false);
  }
}

bool DependencyEquipBooster::IsValid() {
  // The energy check needs both references; with either one missing the press counts as valid.
  if (!propertyEnergy || !actionWhenNotEnough) return true;
  for (const auto& script : forceValidScripts) {
    if (script && script->IsValid()) return true;
  }
  rx::IntReactiveProperty* energy =
      propertyEnergy->models.empty() ? nullptr : propertyEnergy->models.front().Property();
  // The action starts only at exactly 0. With energy 3 and no script reporting valid, the result
  // is still false, but nothing is started.
  if (energy && energy->Value() == 0) actionWhenNotEnough->StartAction();
  return false;
}

void DependencyEquipBooster::HandlerPlay() {
  // Asked once and kept, because IsValid can start the not-enough action and a second call would
  // start it again.
  const bool valid = IsValid();
  const tovan::ScreenRoot* root = ScreenRoot();
  const bool onPlayScreen = root && root->isPlayScreen;
  if (!(_firstTime && skipAdsFirstTime) && valid && showIntersWhenReplayPlayScreen && showInters && onPlayScreen) {
    RequestInterstitial(showIntersLog, conditionLevel, exceptLevels);
  }
  // An invalid press leaves before _firstTime is cleared, so it does not use up the press without
  // an interstitial.
  if (!valid) return;
  IGameFlow* controller = IGameFlow::Current();
  if (controller) controller->HandlerButtonPlay(retry);
  std::vector<Product> boosters;
  for (const auto& equip : equips) {
    if (!equip) continue;
    // A slot without a product is not consumed and adds nothing to the list.
    if (std::optional<Product> booster = equip->TakeEquip()) {
      boosters.push_back(*booster);
      equip->DoConsume();
    }
  }
  // Follows the play handler and runs with an empty list too when no slot is equipped.
  if (controller) controller->Equip(std::move(boosters));
  _firstTime = false;
}

}  // namespace tovan
