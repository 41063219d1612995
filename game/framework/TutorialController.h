// TutorialController: the button-focus tutorial: it highlights one tutorial button at a time with the pointing hand,
// optionally stopping time and the game's input, until the player presses it. Pass marks are kept in the preference
// "_tutorialPass", so a passed button is never focused again.
#pragma once

#include <vector>

#include "kernel/data/SerializableDictionary.h"
#include "kernel/events/GameEvents.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Disposable.h"
#include "ui/screens/TutorialFocus.h"

namespace tovan {

class TutorialButton;
class TutorialHand;

class TutorialController : public TutorialFocus {
 public:
  TOVAN_TYPE(TutorialController, TutorialFocus)

  static constexpr const char* kPassKey = "_tutorialPass";

  BooleanSerializableDictionary passes;
  std::vector<engine::Ref<TutorialButton>> tutorialButtons;
  engine::Ref<TutorialHand> tutorialHand;
  /// Game main events that trigger a check.
  std::vector<GameMainEvent> checkOnEvent;
  bool checkOnPopupChanged = false;
  /// The developer hook focuses this.
  engine::Ref<TutorialButton> testFocus;

  /// Moves the focus (none releases it).
  void FocusButton(TutorialButton* button);
  void ReleaseFocus() override { FocusButton(nullptr); }
  /// Focuses the first button in the list, not yet passed, that the game controller calls valid.
  void CheckTut();
  /// The button of `key` was pressed: marked passed and saved; the next check half a second later.
  void FinishAnTutorial(int key);
  /// Every present button is passed.
  bool FinishAll() const;
  TutorialButton* Focused() const { return _focused.Get(); }

  void LogCustom() override { FocusButton(testFocus.Get()); }

 protected:
  void OnKernelLoaded() override;

 private:
  void LoadPasses();
  void SavePasses() const;
  void ReleaseFocus(TutorialButton* button);
  void CheckTutNextFrame();

  engine::Ref<TutorialButton> _focused;
  rx::Disposable _delayedFocus;
};

}  // namespace tovan
