// PlayScreen and ShopScreen: the level start and the play screen's show.
#include "ui/screens/PlayScreen.h"

#include <utility>

#include "animation/bindable/ToggleScript.h"
#include "binding/animators/TweenDisplayScript.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/events/SubjectController.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Prepares a level-start screen and ties its counters to the framework's tween commands. Register
// subscribes the counters once, SetupStartLevel shows the screen before pushing the level and
// toggles, and PlayScreen adds an event on show.
void LevelStartScreen::SetupStartLevel(int currentLevelValue) {
  Show(true);
  TovanExtensions::OnChanged(startGameLevelBindings, currentLevelValue);
  if (onReady) onReady->OnChanged(true);
  if (onPlaying) onPlaying->OnChanged(false);
}

void LevelStartScreen::Register() {
  BaseScreen::Register();
  const std::pair<engine::Ref<TweenDisplayScript>, rx::Subject<TweenCommand>*> counters[] = {
      {tweenCoin, &CoinTween()}, {tweenGem, &GemTween()}, {tweenScore, &ScoreTween()}};
  for (const auto& [counter, commands] : counters) {
    if (!counter) continue;
    // The subscription goes to the screen's Disposer and so ends with it; the counter is checked
    // again per command because it may be destroyed earlier.
    commands
        ->Subscribe([counter = counter](const TweenCommand& command) {
          if (counter) counter->Handler(command);
        })
        .AddTo(Disposer());
  }
}

void PlayScreen::OnShowHandler() {
  BaseScreen::OnShowHandler();
  // Sent after the base show step, so listeners find that step done.
  if (prepareGameOnShow) SubjectController::OnNext(GameActionEvent::PrepareToReadyToPlay);
}

}  // namespace tovan
