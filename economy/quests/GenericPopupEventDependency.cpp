// GenericPopupEventDependency: the reward track of the running day event.
#include "economy/quests/GenericPopupEventDependency.h"

#include <span>

#include "binding/progress/ProgressIntArrayScript.h"
#include "binding/progress/ProgressIntTemplateBar.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/meta/CountDownView.h"
#include "economy/quests/EventDayManager.h"
#include "economy/quests/StaticDataController.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"

namespace tovan {

// Shows the day event's whole reward track and lets each reward be claimed from its own view.
// Register adopts the views placed in the scene, then loads the event and rents one pooled view
// per reward; OnShow only refreshes what was built. The record is the one EventDayManager uses,
// and claims go through its TakeEventReward, so both screens follow the same rules. After a claim
// the Event update tells the other listeners.
std::optional<CurrentEventDayPlayerData>& GenericPopupEventDependency::Data() { return EventDayManager::Data(); }

void GenericPopupEventDependency::Register() {
  BasePopupDependency::Register();
  // Only direct children that carry the reward view component are collected. Without a first
  // container the list stays empty and Init gets no placed views.
  std::vector<RewardViewExtended*> placed;
  if (engine::Transform* first = rewards.GetContainer(0)) {
    for (const auto& child : first->gameObject()->children()) {
      if (auto* view = child->GetComponent<RewardViewExtended>()) placed.push_back(view);
    }
  }
  // The pool has to be initialised before the load below rents from it.
  rewards.Init(std::span<RewardViewExtended* const>(placed), 0.0f, false);
  LoadDataAndRegisterView();
}

void GenericPopupEventDependency::LoadDataAndRegisterView() {
  StaticDataController::LoadCurrentEventPlayerData(LevelInt());
  const std::optional<CurrentEventDayPlayerData>& event = Data();
  if (!event) return;
  if (rewards.templates.empty()) {
    engine::Debug::LogError("tovan : GenericPopupEventDependency: no reward view template", this);
    return;
  }
  // This bar counts rewards, while arrayProgressBar counts progress against the targets. Five
  // rewards give it a target of 5, and UpdateProgress later sends it the current index.
  if (claimProgressBar) claimProgressBar->SetTarget(static_cast<int>(event->rewards.size()));
  // Views of an earlier load go back first, and the pointers to them are cleared, because the same
  // views may be rented again below.
  rewards.ReturnAll();
  _views.clear();
  engine::Ref<GenericPopupEventDependency> self(this);
  for (std::size_t i = 0; i < event->rewards.size(); ++i) {
    RewardViewExtended* view = rewards.Rent(0);
    if (!view) continue;
    view->SetIndex(static_cast<int>(i));
    view->SetData(event->rewards[i], false);
    if (engine::ui::Button* button = view->Button()) {
      // A pooled view may still hold the listener of an earlier load; without this, one press
      // would call TakeReward twice.
      button->onClick().RemoveAllListeners();
      engine::Ref<RewardViewExtended> viewRef(view);
      button->onClick().AddListener([self, viewRef] {
        // The index is read from the view at the press, so the claim matches the reward that view
        // was given.
        if (self && viewRef) self->TakeReward(viewRef->Index());
      });
    }
    _views.push_back(view);
  }
  if (arrayProgressBar) arrayProgressBar->SetTargets(event->Targets());
  // Needs _views and the targets in place, so it comes after both.
  UpdateProgress();
  if (countDownView) countDownView->StartCountDown(EventDayManager::EndOfEvent(*event), nullptr);
  if (lastReward && !event->rewards.empty()) lastReward->SetData(event->rewards.back(), false);
  if (eventName) eventName->OnChanged(event->eventName);
  // Drawn over the reward views.
  if (claimProgressBar) claimProgressBar->transform()->SetAsLastSibling();
}

void GenericPopupEventDependency::UpdateProgress() {
  const std::optional<CurrentEventDayPlayerData>& event = Data();
  if (!event) return;
  ProgressState state = ProgressState::InProgress;
  const int index = event->GetCurrentTargetIndex(state);
  if (arrayProgressBar) arrayProgressBar->SetClaimed(event->claimed);
  TovanExtensions::OnChanged(focusScript, index);
  if (claimProgressBar) claimProgressBar->OnChanged(index);
  if (arrayProgressBar) arrayProgressBar->OnChanged(event->progress);
  // Read after the bar received the new progress, so it reflects that value. Without a bar the
  // record's own index is used.
  const int shownIndex = arrayProgressBar ? arrayProgressBar->CurrentIndex() : index;
  // An index of -1 or one past the views leaves the current reward as it was.
  if (currentReward && shownIndex >= 0 && static_cast<std::size_t>(shownIndex) < _views.size())
    currentReward->SetData(_views[static_cast<std::size_t>(shownIndex)]->Product(), false);
  for (std::size_t j = 0; j < _views.size(); ++j) {
    const int at = static_cast<int>(j);
    // The marks can be fewer than the views; a missing one counts as not taken.
    _views[j]->SetClaimed(j < event->claimed.size() && event->claimed[j]);
    // With index 2, views 0 and 1 are ready, and view 2 joins them only when the state is Ready.
    // Taken rewards stay ready too; the claimed flag tells them apart.
    _views[j]->SetReady(at < index || (at == index && state == ProgressState::Ready));
  }
}

void GenericPopupEventDependency::TakeReward(int i) {
  // The target must be met, whatever the view shows.
  EventDayManager::TakeEventReward(i, earningSetting);
  // Runs whether or not the reward was paid, so a refused press also puts the views back in line
  // with the record.
  UpdateProgress();
  SubjectController::CustomUpdatedEvent().OnNext(CustomUpdateEvent::Event);
}

void GenericPopupEventDependency::OnShow() {
  const std::optional<CurrentEventDayPlayerData>& event = Data();
  // No event and a negative key both reach the bindings as -1.
  TovanExtensions::OnChanged(bindEvent, event && event->eventKey >= 0 ? event->eventKey : -1);
  if (!event) return;
  if (countDownView) countDownView->StartCountDown(EventDayManager::EndOfEvent(*event), nullptr);
  UpdateProgress();
}

void GenericPopupEventDependency::TestFill(int amount) {
  if (EventDayManager::AddEventProgress(amount)) UpdateProgress();
}

}  // namespace tovan
