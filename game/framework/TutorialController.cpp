// TutorialController: checks, focus moves and pass marks.
#include "game/framework/TutorialController.h"

#include <algorithm>
#include <tuple>

#include "common/enums/BuiltInEnumType.h"
#include "common/extensions/TimingExtensions.h"
#include "game/framework/BaseGameController.h"
#include "game/framework/TutorialButton.h"
#include "game/framework/TutorialHand.h"
#include "kernel/enums/BaseGameControllerExtension.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/storage/JsonParse.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/VorelLogs.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {
namespace {

void PostTutorialBegin(int key) {
  Vorel::VorelLogTutorialBegin(
      "tutorial_button_" + BaseGameControllerExtension::GetName(BuiltInEnumType::TutorialButtonEnum, key), 0)
      .Post(false);
}

}  // namespace

// Passes are loaded before FinishAll reads them. When every button is passed, or the list is
// empty, the main events are not subscribed to at all; the screen and popup subscriptions below
// are made regardless.
void TutorialController::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  LoadPasses();
  if (!FinishAll() && !checkOnEvent.empty()) {
    std::ignore = DisposeWith(SubjectController::OnGameMainEvent().Subscribe([this](GameMainEvent event) {
      if (std::find(checkOnEvent.begin(), checkOnEvent.end(), event) != checkOnEvent.end()) {
        CheckTutNextFrame();
      }
    }),
                              *this);
  }
  std::ignore =
      DisposeWith(SubjectController::ScreenClosed().Subscribe([this](const auto&) { FocusButton(nullptr); }), *this);
  // The flag is ignored, so each popup change drops the focus first, and any new check starts from
  // an unfocused state a frame later.
  std::ignore = DisposeWith(SubjectController::PopupChanged().Subscribe([this](bool) {
    FocusButton(nullptr);
    if (checkOnPopupChanged) CheckTutNextFrame();
  }),
                            *this);
}

void TutorialController::LoadPasses() {
  if (!engine::PlayerPrefs::HasKey(kPassKey)) return;
  engine::Json json;
  // A text that does not parse is turned into an exception, so it shares one recovery path with
  // records that from_json rejects.
  try {
    if (const engine::JsonReadResult parsed = engine::ParseJson(engine::PlayerPrefs::GetString(kPassKey, ""), json);
        !parsed)
      throw std::invalid_argument(parsed.error());
    from_json(json, passes);
  } catch (const std::exception& error) {
    engine::Debug::LogError(std::string("tovan : ") + kPassKey +
                            " cannot be read, no tutorial is passed: " + error.what());
    // from_json may have filled part of the table before it threw, so the marks are wiped rather
    // than left half read.
    passes.ClearDict();
  }
}

void TutorialController::SavePasses() const {
  engine::Json json;
  to_json(json, passes);
  engine::PlayerPrefs::SetString(kPassKey, json.dump());
}

// Empty references count as passed, so a destroyed button cannot hold the tutorial open.
bool TutorialController::FinishAll() const {
  return std::all_of(tutorialButtons.begin(), tutorialButtons.end(), [this](const engine::Ref<TutorialButton>& button) {
    return !button || passes[button->buttonEnum];
  });
}

// Waiting a frame lets the other subscribers of the same event run before the game is asked which
// button is valid.
void TutorialController::CheckTutNextFrame() {
  TovanExtensions::ExecuteInNextFrame([this] { CheckTut(); }, *this);
}

// Walks the list in order and stops at the first valid button, so list order is priority. With
// button 4 passed, 7 answering Skip and 9 answering Valid without delay, 4 is not asked about, 7
// is marked passed and 9 gets the focus.
void TutorialController::CheckTut() {
  tovan::BaseGameController* controller = BaseGameController();
  if (!controller) return;
  for (const engine::Ref<TutorialButton>& entry : tutorialButtons) {
    TutorialButton* button = entry.Get();
    if (!button || passes[button->buttonEnum]) continue;
    const int answer = controller->CheckValidTutorialButton(button->buttonEnum);
    if (answer == static_cast<int>(ValidEnum::Skip)) {
      passes.Set(button->buttonEnum, true);
      continue;
    }
    if (answer != static_cast<int>(ValidEnum::Valid)) continue;
    if (button->delayToStart <= 0.0f) {
      FocusButton(button);
      return;
    }
    engine::Ref<TutorialButton> later(button);
    // A newer delayed focus replaces the one still waiting, so at most one timer is pending.
    _delayedFocus.Dispose();
    _delayedFocus = TovanExtensions::Timer(button->delayToStart, [this, later] {
      tovan::BaseGameController* game = BaseGameController();
      // The button may be gone or no longer valid once the delay has run, so the reference is
      // tested and the game asked again.
      if (later && game && game->CheckValidTutorialButton(later->buttonEnum) == static_cast<int>(ValidEnum::Valid)) {
        FocusButton(later.Get());
      }
    });
    std::ignore = DisposeWith(_delayedFocus, *this);
    return;
  }
}

// Undoes the button's own effects only; the screens' raycasters are left to FocusButton, which
// turns them back on when the focus goes to none.
void TutorialController::ReleaseFocus(TutorialButton* button) {
  button->Focus(false);
  if (button->timeScaleZero) engine::Time::SetTimeScale(1.0f);
  if (button->disableInput) {
    if (tovan::BaseGameController* controller = BaseGameController()) controller->SetDisableInput(false);
  }
}

void TutorialController::FocusButton(TutorialButton* button) {
  // Refocusing the same button, or releasing when nothing is focused, ends here, so no begin event
  // is posted twice for one focus.
  if (button == _focused.Get()) return;
  if (TutorialButton* previous = _focused.Get()) ReleaseFocus(previous);
  tovan::ScreenRoot* screens = ScreenRoot();
  if (button) {
    if (!button->gameObject()->activeInHierarchy()) return;
    // The screens' raycasters go off before the button gets its own, so the new one is not there
    // yet to be turned off with them.
    if (button->disableOtherRaycaster && screens) screens->TurnGraphicRaycaster(false);
    button->Focus(true);
    PostTutorialBegin(button->buttonEnum);
    // The mark on the button outlives the focus, so focusing it again adds no second listener and
    // one click finishes the tutorial once. The listener holds a Ref because the button can
    // outlive this controller.
    if (!button->HasTutorialListener() && button->button) {
      const int key = button->buttonEnum;
      engine::Ref<TutorialController> self(this);
      button->button->onClick().AddListener([self, key] {
        if (self) self->FinishAnTutorial(key);
      });
      button->MarkTutorialListener();
    }
    if (button->timeScaleZero) engine::Time::SetTimeScale(0.0f);
    if (button->disableInput) {
      if (tovan::BaseGameController* controller = BaseGameController()) controller->SetDisableInput(true);
    }
  } else if (screens) {
    screens->TurnGraphicRaycaster(true);
  }
  if (TutorialHand* hand = tutorialHand.Get()) hand->FocusOn(button);
  _focused = engine::Ref<TutorialButton>(button);
}

// The pass is set and saved before the focus is released and the next check is timed, so CheckTut
// already steps over this key when it looks for the next button.
void TutorialController::FinishAnTutorial(int key) {
  PostTutorialBegin(key);
  passes.Set(key, true);
  SavePasses();
  FocusButton(nullptr);
  TovanExtensions::Timer(
      0.5f, [this] { CheckTut(); }, *this);
}

}  // namespace tovan
