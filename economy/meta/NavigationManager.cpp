// NavigationManager: choosing a guide, finding its steps and advancing.
#include "economy/meta/NavigationManager.h"

#include <algorithm>
#include <tuple>

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/meta/NavigationLocation.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "model/GameHooks.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/FrameSources.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/IGameFlow.h"

namespace tovan {

namespace {

// Runs tap-through guides, one step at a time. A shown screen or the game hook calls
// CheckActivate, which picks the first guide that is unfinished and allowed; its step is then
// looked up, awaited by a coroutine and highlighted. A tap comes back through LocationClick, which
// either moves to the next step or records the guide as finished. The guide id and step number
// together select the location, and the current location is what the coroutine and the tap check
// against.
engine::Ref<NavigationManager>& TheInstance() {
  static engine::Ref<NavigationManager> instance;
  static engine::StaticReset reset([] { instance = {}; });
  return instance;
}

}  // namespace

NavigationManager* NavigationManager::Instance() { return TheInstance().Get(); }

void NavigationManager::Register() {
  BaseFrameworkView::Register();
  TheInstance() = engine::Ref<NavigationManager>(this);
  TovanExtensions::OnChanged(onNavigation, false);
  engine::Ref<NavigationManager> self(this);
  // The hook does more than answer: with no step current, asking may start a guide.
  GameHooks::Current().checkNavigationGuide = [self] {
    return self && (self->IsOnNavigation() || self->CheckActivate());
  };
  Disposer().Add(SubjectController::ScreenShowed().Subscribe([self](const engine::Ref<BaseScreen>&) {
    if (self) self->CheckActivate();
  }));
}

bool NavigationManager::CheckActivate() {
  // The id stays set after the guide ends, which keeps a second guide from starting in this run.
  // The test relies on guide ids being above 0.
  if (_current > 0) return true;
  const std::vector<int>& finished = PlayerData().navigationChecker;
  IGameFlow* game = IGameFlow::Current();
  for (int id : navigations) {
    if (std::find(finished.begin(), finished.end(), id) != finished.end()) continue;
    // A refused guide is passed over without being recorded, so a later screen can still start it.
    // With navigations 3, 5 and 3 finished, only 5 is asked about.
    if (!game || !game->CheckNavigation(id, false)) continue;
    _current = id;
    _step = 0;
    FindAndStartLocation();
    return true;
  }
  return false;
}

NavigationLocation* NavigationManager::FindLocation() const {
  for (const engine::Ref<NavigationLocation>& location : locations) {
    if (location && location->navigationEnum == _current && location->step == _step) return location.Get();
  }
  return nullptr;
}

void NavigationManager::FindAndStartLocation() {
  _currentLocation = engine::Ref<NavigationLocation>(FindLocation());
  // A guide whose next step is missing from the scene waits with no step current.
  if (!_currentLocation) return;
  engine::Ref<NavigationManager> self(this);
  std::ignore = rx::FromCoroutine([self] { return WaitForActiveLocation(self); }).Subscribe([](const rx::Unit&) {});
}

engine::Routine NavigationManager::WaitForActiveLocation(engine::Ref<NavigationManager> self) {
  // Looked up afresh at each use, because the manager or the step can go away while the coroutine
  // waits.
  auto location = [&self]() -> NavigationLocation* { return self ? self->_currentLocation.Get() : nullptr; };
  while (location() && !location()->gameObject()->activeInHierarchy()) co_await engine::NextFrame{};
  co_await engine::WaitForSeconds{kActivateDelaySeconds};
  NavigationLocation* target = location();
  // A target also proves that the manager is still alive, since the lookup gives null without it.
  if (!target) co_return;
  if (engine::ui::RectTransform* indicator = self->indicatePos.Get()) {
    // The world position must be set first; the adjustment is then added to the anchored position
    // that results from it.
    indicator->SetPosition(target->transform()->position());
    indicator->SetAnchoredPosition(indicator->anchoredPosition() + target->positionAdjust);
  }
  self->ActivateLocation();
}

void NavigationManager::ActivateLocation() {
  engine::Debug::Log("ActivateLocation");
  NavigationLocation* location = _currentLocation.Get();
  if (!location) return;
  location->Activate(true);
  TovanExtensions::OnChanged(onNavigation, true);
  for (const engine::Ref<BaseRxAnimator>& anim : anims) {
    if (anim) anim->Animator_In();
  }
}

void NavigationManager::LocationClick(NavigationLocation* location) {
  // Any reported tap turns the guide display off while a step is current, even if the tapped
  // location is not that step.
  if (_currentLocation) TovanExtensions::OnChanged(onNavigation, false);
  if (!location || location != _currentLocation.Get()) return;
  if (!location->isFinish) {
    // From step 0 this looks for step 1 of the same guide; the display comes back on only when
    // that step is activated.
    ++_step;
    FindAndStartLocation();
    return;
  }
  // Stored with the player record's next save.
  PlayerData().navigationChecker.push_back(_current);
  TovanExtensions::OnChanged(onNavigation, false);
  // Only the location is cleared: IsOnNavigation turns false while the guide id stays.
  _currentLocation = {};
}

}  // namespace tovan
