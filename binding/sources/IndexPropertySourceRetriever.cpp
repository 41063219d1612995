// IndexPropertySourceRetriever: the subscriptions and the fan-out.
#include "binding/sources/IndexPropertySourceRetriever.h"

#include <algorithm>
#include <tuple>

#include "binding/animators/TweenDisplayScript.h"
#include "binding/sources/IndexPropertyChangeScriptBase.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

// Feeds one integer property to display lists by three routes: a live subscription, a push on
// enable and pushes on chosen events. All three end in UpdateData, which adds the property's own
// bool view and hands everything to FanOut. The live subscription is tried at registration and
// again at kernel load, and _subscribed keeps it single.
void FanOut(const IndexPropertySourceRetrieverModelBind& lists, int value, bool boolView, bool intToggles) {
  TovanExtensions::OnChanged(lists.toggleOnEnableBindings, boolView);
  TovanExtensions::OnChanged(lists.bindings, value);
  if (intToggles) {
    TovanExtensions::OnChangedInt(lists.toggleBindings, value);
  } else {
    TovanExtensions::OnChanged(lists.toggleBindings, value != 0);
  }
  for (const auto& tween : lists.tweenScripts) {
    if (tween) tween->TweenTo(value);
  }
  for (const auto& object : lists.whenOn) {
    if (object) object->SetActive(value != 0);
  }
  for (const auto& object : lists.whenOff) {
    if (object) object->SetActive(value == 0);
  }
}

void RePushEvents::SubscribeFor(PropertyBindTime bind, BaseView& owner, std::function<void()> push) const {
  // Universal events hang on the AlwaysSubscribe flag; with OnGameMainEvents alone,
  // bindInUniversalEvents has no effect.
  if (HasFlag(bind, PropertyBindTime::AlwaysSubscribe)) {
    // The callback searches the key list when an event arrives, so keys added later count too. It
    // holds `this`, so the owner must not outlive this object; the callers here pass themselves as
    // owner.
    std::ignore = DisposeWith(SubjectController::UniversalEvent().Subscribe([this, push](int key) {
      if (std::ranges::find(bindInUniversalEvents, key) != bindInUniversalEvents.end()) {
        push();
      }
    }),
                              owner);
  }
  if (HasFlag(bind, PropertyBindTime::OnGameMainEvents)) {
    std::ignore = DisposeWith(SubjectController::OnGameMainEvent().Subscribe([this, push](GameMainEvent event) {
      if (std::ranges::find(gameMainEvents, event) != gameMainEvents.end()) push();
    }),
                              owner);
  }
}

void IndexPropertySourceRetriever::Register() {
  BaseIndexPropertySourceRetriever::Register();
  if (HasFlag(bind, PropertyBindTime::AlwaysSubscribe)) TrySubscribe();
}

bool IndexPropertySourceRetriever::TrySubscribe() {
  // True means the property is followed, now or from an earlier call. Without this return,
  // Register and OnKernelLoaded could both subscribe and each change would fan out twice.
  if (_subscribed) return true;
  rx::IntReactiveProperty* property = Property();
  if (!property) return false;
  _subscribed = true;
  std::ignore = DisposeWith(property->Subscribe([this](int value) { UpdateData(value); }), *this);
  return true;
}

void IndexPropertySourceRetriever::OnEnable() {
  BaseIndexPropertySourceRetriever::OnEnable();
  if (HasFlag(bind, PropertyBindTime::AlwaysSubscribe) || HasFlag(bind, PropertyBindTime::OnEnable)) PushCurrent();
}

void IndexPropertySourceRetriever::OnKernelLoaded() {
  BaseIndexPropertySourceRetriever::OnKernelLoaded();
  rx::IntReactiveProperty* property = Property();
  for (const auto& script : changeScripts) {
    // Runs whatever `bind` says, so clicks can write the property even when the displays do not
    // follow every change.
    if (script && property) script->SetProperty(property);
  }
  // A property the scene could not offer at registration (its owner came later) is followed from now on.
  if (HasFlag(bind, PropertyBindTime::AlwaysSubscribe)) TrySubscribe();
  SubscribeFor(bind, *this, [this] { PushCurrent(); });
}

void IndexPropertySourceRetriever::PushCurrent() {
  if (rx::IntReactiveProperty* property = Property()) UpdateData(property->Value());
}

void IndexPropertySourceRetriever::UpdateData(int value) {
  rx::IntReactiveProperty* property = Property();
  if (!property) return;
  // The integer comes from the caller and only the bool view is read from the property. For 3, the
  // bindings and toggles get 3, the tweens count to 3, whenOn objects become active and whenOff
  // objects inactive.
  FanOut(*this, value, property->BoolValue(), true);
}

void IndexPropertySourceRetriever::TestChange(int value) {
  if (rx::IntReactiveProperty* property = Property()) property->SetValue(value);
}

void IndexPropertySourceRetriever::Log(int value) {
  engine::Debug::Log(engine::Format("tovan {0} {1}", name(), value), this);
}

}  // namespace tovan
