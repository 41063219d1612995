// InGameNotificationHandler: the toast queue.
#include "economy/quests/InGameNotificationHandler.h"

#include <algorithm>

#include "animation/base/BaseRxAnimator.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Turns notifications from the event bus into toasts shown in turn. Each one is logged, then
// queued if the object is active in the hierarchy. AddQueue starts a chain in which ShowNext plays
// one toast and WaitForAnimators looks once per frame until the animators stop, then calls
// ShowNext again. _busy stays true from the first queued item until ShowNext finds the deque
// empty, so a single chain runs at a time.
void InGameNotificationHandler::OnEnable() {
  BaseFrameworkView::OnEnable();
  _subscription =
      SubjectController::InGameNotification().AsObservable().Subscribe([this](const InGameNotification& notification) {
        engine::Debug::Log(notification.message);
        if (gameObject()->activeInHierarchy()) AddQueue(notification);
      });
}

void InGameNotificationHandler::OnDisable() {
  _subscription.Dispose();
  BaseFrameworkView::OnDisable();
}

void InGameNotificationHandler::AddQueue(InGameNotification notification) {
  _notifications.push_back(std::move(notification));
  if (_busy) return;
  // Set before ShowNext, so a notification added while the text or the animators are being started
  // only joins the queue.
  _busy = true;
  ShowNext();
}

void InGameNotificationHandler::ShowNext() {
  if (_notifications.empty()) {
    _busy = false;
    return;
  }
  const InGameNotification shown = std::move(_notifications.front());
  _notifications.pop_front();
  if (textChange) textChange->OnChanged(shown.message);
  for (const engine::Ref<BaseRxAnimator>& anim : anims) {
    if (anim) anim->Animator_InThenOut();
  }
  WaitForAnimators();
}

void InGameNotificationHandler::WaitForAnimators() {
  // With no animator running, the next toast follows in the same call; without animators a whole
  // queue drains at once.
  if (!Animating()) {
    ShowNext();
    return;
  }
  // The routine runs on its own, not stopped by disabling the handler; it ends with the handler.
  engine::Ref<InGameNotificationHandler> self(this);
  std::ignore = TovanExtensions::ExecuteInNextFrame([self] {
    if (self) self->WaitForAnimators();
  });
}

bool InGameNotificationHandler::Animating() const {
  return std::any_of(anims.begin(), anims.end(),
                     [](const engine::Ref<BaseRxAnimator>& anim) { return anim && anim->IsAnimating(); });
}

void InGameNotificationHandler::LogCustom() {
  SubjectController::InGameNotification().OnNext(InGameNotification{"test ntofifi", "hello test"});
}

}  // namespace tovan
