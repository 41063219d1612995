// PlayScreen: the level start.
#include "ui/screens/PlayScreen.h"

#include "binding/scripts/IndexBindingScript.h"
#include "binding/scripts/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

void PlayScreen::SetupStartLevel(int level) {
  if (tovan::ScreenRoot* screens = ScreenRoot()) screens->Show(this);
  TovanExtensions::OnChanged(startLevelBindings, level);
  TovanExtensions::OnChanged(readyToggles, true);
  TovanExtensions::OnChanged(playingToggles, false);
}

}  // namespace tovan
