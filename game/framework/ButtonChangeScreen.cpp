// ButtonChangeScreen: the visit count and the switch.
#include "game/framework/ButtonChangeScreen.h"

#include "binding/buttons/InterstitialRequest.h"
#include "game/framework/BaseGameController.h"
#include "kernel/settings/PlayerPrefInt.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// The key holds the screen's number only. Buttons that name their screen by class all have key -1
// and so share the counter "count_visit_screen_-1".
std::string ButtonChangeScreen::VisitKey() const {
  return "count_visit_screen_" + std::to_string(static_cast<int>(key));
}

int ButtonChangeScreen::VisitCount() const { return PlayerPrefInt(VisitKey()).Value(); }

void ButtonChangeScreen::OnClick() {
  BaseButton::OnClick();
  if (showInters) {
    PlayerPrefInt visits(VisitKey(), 0);
    // Counted before Show so that this click is part of its check: with visitCondition 2, the
    // third click is the first to request an interstitial.
    visits.SetValue(visits.Value() + 1);
  }
  Show();
}

// Calling this directly adds no visit but still tests the stored count. The game is cleared even
// when there is no screen root to show anything.
BaseScreen* ButtonChangeScreen::Show() {
  if (showInters && VisitCount() > visitCondition) RequestInterstitial(showIntersLog, conditionLevel);
  if (clearGame) {
    if (tovan::BaseGameController* controller = BaseGameController()) controller->Clear();
  }
  tovan::ScreenRoot* screens = ScreenRoot();
  if (!screens) return nullptr;
  const bool byName = key == ScreenEnum::ByName;
  // The popup has to be set on the target before ShowScreen, hence the separate Resolve. An
  // unresolved target skips only this step.
  if (setPreShowPopup != tovan::SetPreShowPopup::No) {
    BaseScreen* target = byName ? screens->Resolve(screenClassName) : screens->Resolve(key);
    if (target && setPreShowPopup == tovan::SetPreShowPopup::ByName) target->SetPreShowPopup(popupName);
    if (target && setPreShowPopup == tovan::SetPreShowPopup::ByEnum) target->SetPreShowPopup(popupEnum);
  }
  return byName ? screens->ShowScreen(screenClassName, transition) : screens->ShowScreen(key, transition);
}

}  // namespace tovan
