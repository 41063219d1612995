// InGameNotificationHandler: shows the bus's in-game notifications as toasts, one after another, each waiting for
// the previous toast's animators to finish.
#pragma once

#include <deque>
#include <vector>

#include "kernel/events/EventPayloads.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/rx/Disposable.h"

namespace tovan {

class BaseRxAnimator;
class BindingToStringTextChange;

class InGameNotificationHandler : public BaseFrameworkView {
 public:
  TOVAN_TYPE(InGameNotificationHandler, BaseFrameworkView)

  engine::Ref<BindingToStringTextChange> textChange;
  std::vector<engine::Ref<BaseRxAnimator>> anims;

  /// Queues `notification`; the show routine starts when it is not running.
  void AddQueue(InGameNotification notification);
  bool Busy() const { return _busy; }
  std::size_t Queued() const { return _notifications.size(); }
  /// Developer action: publishes a test notification.
  void LogCustom() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowNext();
  void WaitForAnimators();
  bool Animating() const;

  std::deque<InGameNotification> _notifications;
  bool _busy = false;
  rx::Disposable _subscription;
};

}  // namespace tovan
