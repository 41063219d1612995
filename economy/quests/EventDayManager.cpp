// EventDayManager: the running day event's view and take.
#include "economy/quests/EventDayManager.h"

#include "binding/progress/ProgressIntArrayScript.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "common/extensions/DateExtensions.h"
#include "economy/meta/CountDownView.h"
#include "economy/quests/FreeReward.h"
#include "economy/quests/PopupEvent.h"
#include "economy/quests/StaticDataController.h"
#include "economy/rewards/RewardView.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Loads the running day event, pushes it to the home screen's widgets and pays its rewards.
// Enabling the view or regaining focus runs LoadEvent, which reloads the record and ends in
// UpdateView. The record is one shared optional handed out by reference, and the event popup reads
// and changes the same one. A take goes from TakeReward to the static TakeEventReward, which
// marks, saves and shows it. The Event update sent afterwards returns to UpdateView through the
// subscription made in OnKernelLoaded.
std::optional<CurrentEventDayPlayerData>& EventDayManager::Data() {
  return StaticDataController::CurrentEventDayPlayerData();
}

// Counts the days left from today and adds them to today's midnight. With start 100, 7 active days
// and today 103, 4 days are left, so the countdown runs to the end of day 106.
engine::DateTime EventDayManager::EndOfEvent(const CurrentEventDayPlayerData& event) {
  const int daysLeft = event.startEpochDate + event.activeDays - TovanExtensions::GetEpochDayOfYear();
  return engine::Clock::Now().Date().AddDays(daysLeft);
}

bool EventDayManager::TakeEventReward(int index, const EarningRewardSetting& setting) {
  std::optional<CurrentEventDayPlayerData>& event = Data();
  // The negative test comes before the cast, since -1 as a size_t would be a huge index.
  // GetCurrentTargetIndex may hand in a negative index.
  if (!event || index < 0 || static_cast<std::size_t>(index) >= event->rewards.size()) return false;
  // The list of marks may be shorter than the rewards. Growing it keeps the marks already set and
  // adds untaken ones: 3 marks for 5 rewards become 5, the last two false.
  if (static_cast<std::size_t>(index) >= event->claimed.size()) event->claimed.resize(event->rewards.size(), false);
  // A copy, so the reward stays valid whatever later happens to the shared record. Its parameter
  // is the target: with parameter 10, a progress of 9 is refused and 10 pays.
  const Product reward = event->rewards[static_cast<std::size_t>(index)];
  // A target not yet met, or a reward already taken, pays nothing, whatever the scene shows.
  if (event->claimed[static_cast<std::size_t>(index)] || event->progress < reward.parameter) return false;
  // The taken mark and the reward it pays are one step, between frames too.
  ProgressSaves::Batch step;
  // Marked and saved before the reward is shown, so a refresh or second press during the display
  // already finds it taken.
  event->claimed[static_cast<std::size_t>(index)] = true;
  event->Save();
  ShowRewardInput input(FreeTrade({reward}, setting.earnFromLog), static_cast<RewardTypeFlag>(setting.rewardTypeFlag),
                        true);
  input.closeCurrentPopup = setting.closeCurrentPopupOnRewarded;
  ShowFreeReward(input, nullptr);
  return true;
}

void EventDayManager::Register() {
  BaseFrameworkView::Register();
  std::ignore = DisposeWith(eventBind.Init(), *this);
  std::ignore = DisposeWith(progressStateBinding.Init(), *this);
  if (openButton) {
    openButton->onClick().AddListener([] {
      tovan::ScreenRoot* root = ScreenRoot();
      // The popup opens only while an event is running; the listener needs no instance, as it uses
      // static calls alone.
      if (Data() && root && root->popupManager) root->popupManager->ShowPopup<PopupEvent>(0, WhenPopupClose::Close);
    });
  }
  if (!takeRewardButton) return;
  // The listener keeps a reference it tests at each press instead of a bare this.
  engine::Ref<EventDayManager> self(this);
  takeRewardButton->onClick().AddListener([self] {
    if (self) self->TakeReward();
  });
}

void EventDayManager::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  // TakeReward sends this same event, so UpdateView must not send it itself, or the two would call
  // each other without end.
  std::ignore = DisposeWith(SubjectController::CustomUpdatedEvent()
                                .AsObservable()
                                .Where([](CustomUpdateEvent event) { return event == CustomUpdateEvent::Event; })
                                .Subscribe([this](CustomUpdateEvent) { UpdateView(); }),
                            *this);
}

void EventDayManager::OnEnable() {
  BaseFrameworkView::OnEnable();
  LoadEvent();
}

void EventDayManager::OnApplicationFocus(bool focused) {
  // The day may have changed while the game was in the background, so the loading rule runs again
  // on return; losing focus does nothing.
  if (focused) LoadEvent();
}

void EventDayManager::LoadEvent() {
  // Has to run before the record is read below, because it decides whether there is an event and
  // which one.
  StaticDataController::LoadCurrentEventPlayerData(LevelInt());
  const std::optional<CurrentEventDayPlayerData>& event = Data();
  if (event) {
    eventBind.SetValue(event->eventKey);
    // The targets change only with the event, so they are set here; UpdateView sends just the
    // marks and the progress measured against them.
    if (arrayProgressBar) {
      arrayProgressBar->SetTargets(event->Targets());
    }
    if (bindEventName) bindEventName->OnChanged(event->eventName);
  } else {
    eventBind.SetValue(-1);
    if (bindEventName) bindEventName->SetDefaultText();
  }
  UpdateView();
}

void EventDayManager::UpdateView() {
  const std::optional<CurrentEventDayPlayerData>& event = Data();
  if (!event) {
    engine::Debug::LogError("tovan no event day data");
    return;
  }
  ProgressState state = ProgressState::InProgress;
  // The call also writes the state through its argument. The index can be negative, hence the test
  // before the reward is looked up.
  const int index = event->GetCurrentTargetIndex(state);
  _currentState = static_cast<int>(state);
  progressStateBinding.SetValue(_currentState);
  if (countDownView) countDownView->StartCountDown(EndOfEvent(*event), nullptr);
  if (arrayProgressBar) {
    arrayProgressBar->SetClaimed(event->claimed);
    arrayProgressBar->OnChanged(event->progress);
  }
  if (currentRewardView && index >= 0)
    currentRewardView->SetData(event->rewards[static_cast<std::size_t>(index)], false);
}

void EventDayManager::TakeReward() {
  std::optional<CurrentEventDayPlayerData>& event = Data();
  if (!event) return;
  ProgressState state = ProgressState::InProgress;
  // State and index are worked out anew at the press, not taken from the last refresh, since
  // progress may have changed in between.
  const int index = event->GetCurrentTargetIndex(state);
  _currentState = static_cast<int>(state);
  if (state == ProgressState::Ready) TakeEventReward(index, earningSetting);
  // The refresh and the event follow even when nothing was ready, so other views of the event are
  // brought up to date as well.
  UpdateView();
  SubjectController::CustomUpdatedEvent().OnNext(CustomUpdateEvent::Event);
}

// Changes and saves the record but sends no event, so the caller refreshes its own view, as
// TestFill does. The amount is not clamped.
bool EventDayManager::AddEventProgress(int amount) {
  std::optional<CurrentEventDayPlayerData>& event = Data();
  if (!event) return false;
  event->progress += amount;
  event->Save();
  return true;
}

void EventDayManager::TestFill(int amount) {
  if (AddEventProgress(amount)) UpdateView();
}

}  // namespace tovan
