// PopupManager: registration, the shows on levels, the closes and the queries.
#include "ui/popups/PopupManager.h"

#include <stdexcept>
#include <string>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/RectExtensions.h"
#include "common/extensions/SceneObjectExtensions.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/core/LogType.h"
#include "kernel/core/UIDebugLog.h"
#include "kernel/events/SubjectController.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/rx/Operators.h"
#include "ui/popups/BasePopup.h"
#include "ui/screens/IGameFlow.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {
namespace {

// Shows and closes popups on numbered levels while keeping three records in step: the registry by
// type, each level's current popup and the list on display. Shows by number, name or pointer end
// in DoShowPopup, which checks the level and the duplicate guard, prepares the popup and
// subscribes the change that ShowPopupAsObservable builds. Logging and music follow the list on
// display through subscriptions made in Register, so registration has to come first. Changes of a
// level's current popup end by informing the screen root and publishing whether any popup is up.
void CheckLogScreen() {
  if (ScreenRoot* root = BaseFrameworkView::ScreenRoot()) root->CheckLogScreen();
}

// True stops the music and false resumes it; without an audio manager nothing happens.
void PauseMusic(bool stop) {
  if (AudioManager* audio = BaseView::AudioManager()) audio->StopResumeMusic(stop);
}

void Ignore(const rx::Unit&) {}

}  // namespace

// ---- Registration --------------------------------------------------------------------------------------------------

void PopupManager::Register() {
  BaseView::Register();
  Load();
  // Iterates over a copy, because registering a popup can call Load, which clears and refills
  // _popups.
  for (const auto& popup : std::vector<engine::Ref<BasePopup>>(_popups)) {
    if (!popup) continue;
    Register(popup.Get());
    TovanExtensions::Release(popup->transform(), true);
  }
  // Music and logs hang on the list itself, so whichever path adds or removes a popup gets them
  // without a call of its own.
  Disposer().Add(_onShowingPopups.ObserveAdd().Subscribe([](const rx::CollectionAddEvent<engine::Ref<BasePopup>>& e) {
    BasePopup* popup = e.value.Get();
    UIDebugLog::Log("opened " + (popup ? popup->name() : std::string("null")), LogType::Service);
    if (popup && popup->PauseMusic()) PauseMusic(true);
  }));
  Disposer().Add(
      _onShowingPopups.ObserveRemove().Subscribe([](const rx::CollectionRemoveEvent<engine::Ref<BasePopup>>& e) {
        BasePopup* popup = e.value.Get();
        UIDebugLog::Log("closed " + (popup ? popup->name() : std::string("null")), LogType::Service);
        if (popup && popup->PauseMusic()) PauseMusic(false);
      }));
  Disposer().Add(_onShowingPopups.ObserveCountChanged().Subscribe(
      [](int count) { UIDebugLog::Log("numbers of popup: " + std::to_string(count), LogType::Service); }));
}

void PopupManager::Load() {
  _popups.clear();
  for (BasePopup* popup : gameObject()->GetComponentsInChildren<BasePopup>(true)) _popups.emplace_back(popup);
}

void PopupManager::Register(BasePopup* popup) {
  if (!popup) return;
  // Keyed by run-time type, so two popups of one type cannot both be registered; the later one
  // wins.
  _dict[&popup->GetType()] = popup;
  popup->SetManager(this);
  for (const auto& each : _popups) {
    // One dead reference means the collected list is stale, so it is rebuilt from the scene. The
    // loop must stop there, since Load has replaced the vector it was walking.
    if (!each) {
      Load();
      break;
    }
  }
}

// ---- Showing -------------------------------------------------------------------------------------------------------

BasePopup* PopupManager::ShowPopup(InScreenPopupEnum popupEnum, int popupLevel, WhenPopupClose whenClose,
                                   const std::optional<CustomParameter>& parameter) {
  // Any negative number takes the close path here, not only -1, so it never reaches the range
  // check in GetPopup.
  if (static_cast<int>(popupEnum) < 0) {
    Disposer().Add(CloseCurrentPopupAsObservable().Subscribe(Ignore));
    return nullptr;
  }
  BasePopup* popup = GetPopup(popupEnum);
  if (popup) DoShowPopup(popup, popupLevel, whenClose, parameter);
  return popup;
}

BasePopup* PopupManager::ShowPopup(BasePopup* newPopup, int popupLevel, WhenPopupClose whenClose,
                                   const std::optional<CustomParameter>& parameter) {
  if (newPopup) DoShowPopup(newPopup, popupLevel, whenClose, parameter);
  return newPopup;
}

BasePopup* PopupManager::ShowPopup(std::string_view popupClassName, int popupLevel, WhenPopupClose whenClose,
                                   const std::optional<CustomParameter>& parameter) {
  return ShowPopup(Resolve(popupClassName), popupLevel, whenClose, parameter);
}

BasePopup* PopupManager::ShowPopupNext(InScreenPopupEnum popupEnum, WhenPopupClose whenClose,
                                       const std::optional<CustomParameter>& parameter) {
  // With a popup on level 0 the new one goes to level 1; with one already on level 1 it goes there
  // too and pushes that one off.
  return ShowPopup(popupEnum, NextLevel(), whenClose, parameter);
}

BasePopup* PopupManager::ShowPopupNext(BasePopup* popup, WhenPopupClose whenClose,
                                       const std::optional<CustomParameter>& parameter) {
  return ShowPopup(popup, NextLevel(), whenClose, parameter);
}

bool PopupManager::CheckDuplicateCall(const engine::Type& type) {
  float now = engine::Time::unscaledTime();
  auto found = _timing.find(&type);
  // The limit is inclusive and a refused call does not restart it: after an accepted show at 10.0
  // s, calls at 10.8 and 11.0 are refused and one at 11.1 is accepted.
  if (found != _timing.end() && now - found->second <= kDuplicateSeconds) {
    engine::Debug::LogError("Duplicate invoke " + type.Name(), this);
    engine::Debug::Break();
    return false;
  }
  _timing[&type] = now;
  return true;
}

void PopupManager::DoShowPopup(BasePopup* newPopup, int popupLevel, WhenPopupClose whenClose,
                               const std::optional<CustomParameter>& parameter) {
  PopupManagerLevel* level = Level(popupLevel);
  // The level is tested first, so a show on a level that does not exist leaves no time stamp and
  // cannot block a correct show right after it.
  if (!level || !CheckDuplicateCall(newPopup->GetType())) return;
  newPopup->SetParameter(parameter);
  // Drops the subscription of the level's earlier show before this one starts, so two changes do
  // not run on the level together.
  level->PopupDisposable().Clear();
  // Recorded before the show handler, so that its level-0 time stop and the close handler's test see one level.
  newPopup->SetLevel(popupLevel);
  newPopup->OnShowHandler(whenClose);
  std::optional<rx::Observable<rx::Unit>> change = ShowPopupAsObservable(newPopup, popupLevel);
  if (change) level->PopupDisposable().Add(change->Subscribe(Ignore));
}

std::optional<rx::Observable<rx::Unit>> PopupManager::ShowPopupAsObservable(BasePopup* newPopup, int popupLevel) {
  PopupManagerLevel* level = Level(popupLevel);
  if (!newPopup || !level) return std::nullopt;
  // The test keeps one entry per popup, so a repeated show does not log or pause the music again.
  if (!IsShowing(newPopup)) _onShowingPopups.Add(newPopup);
  newPopup->SetLevel(popupLevel);
  BasePopup* old = level->CurrentPopup();
  // Shown again during its own close: the close leaves it up, and it comes in again.
  const bool reopening = old == newPopup && newPopup->IsClosing();
  newPopup->OnPlaced();
  // Already current and not closing: there is nothing to animate, and the level keeps its state.
  // The popup has still been listed and told it was placed.
  if (old == newPopup && !reopening) return std::nullopt;
  TovanExtensions::SetParentAndExpand(newPopup->transform(), level->container.Get(), false, true);
  rx::Observable<rx::Unit> change;
  if (reopening) {
    change = newPopup->ObservableAnim_In(*level);
  } else if (old) {
    RemoveShowing(old);
    // Remembered for ReopenLastPopup. A show on an empty level clears it, while a reopening popup
    // leaves it as it was.
    _lastPopup = old;
    rx::Observable<rx::Unit> closing = old->ObservableAnim_Out(*level, false);
    // The new popup is activated and reset now; its In animations start once the old popup has closed.
    rx::Observable<rx::Unit> opening = newPopup->ObservableAnim_In(*level);
    change = closing.ContinueWith([opening](const rx::Unit&) { return opening; });
  } else {
    _lastPopup = nullptr;
    change = newPopup->ObservableAnim_In(*level);
  }
  // Set only after the old popup's close has been built, and before the two calls below, which
  // report the new state.
  level->SetCurrentPopup(newPopup);
  CheckLogScreen();
  CheckAnyPopupShow();
  return change;
}

void PopupManager::ReopenLastPopup() {
  UIDebugLog::Log("ReopenLastPopup", LogType::PopupAndScreen);
  if (BasePopup* last = _lastPopup.Get()) last->Show();
}

// ---- Closing -------------------------------------------------------------------------------------------------------

rx::Observable<rx::Unit> PopupManager::CloseCurrentPopupAsObservable() {
  // Searches from the highest level down and closes only the first popup found. It leaves the list
  // on display at once, not when its animation ends.
  for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i) {
    PopupManagerLevel& level = levels[static_cast<std::size_t>(i)];
    if (BasePopup* popup = level.CurrentPopup()) {
      RemoveShowing(popup);
      return popup->ObservableAnim_Out(level, true);
    }
  }
  return rx::Return(rx::Unit{});
}

rx::Observable<rx::Unit> PopupManager::CloseAllPopupAsObservable() {
  // Emptied in one step before the closes are built, so the music resumes once instead of once per
  // popup.
  ClearShowing();
  _lastPopup = nullptr;
  std::optional<rx::Observable<rx::Unit>> lowest;
  for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i) {
    PopupManagerLevel& level = levels[static_cast<std::size_t>(i)];
    BasePopup* popup = level.CurrentPopup();
    if (!popup) continue;
    // Each time a lower popup turns up, the one held so far is subscribed here. With popups on
    // levels 2 and 0, level 2's close is started by the manager and level 0's is returned to the
    // caller.
    if (lowest) Disposer().Add(lowest->Subscribe(Ignore));
    lowest = popup->ObservableAnim_Out(level, true);
  }
  return lowest ? *lowest : rx::Return(rx::Unit{});
}

// Works without animations: each level drops its running change, its toggles and its current
// popup, then every registered popup is released, including those not on a level.
void PopupManager::CloseAllPopUpInstant() {
  ClearShowing();
  for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i) {
    PopupManagerLevel& level = levels[static_cast<std::size_t>(i)];
    // A change still running on the level would otherwise close its popup later, after the screen change.
    level.PopupDisposable().Clear();
    TovanExtensions::OnChanged(level.toggles, false);
    level.SetCurrentPopup(nullptr);
    CheckLogScreen();
  }
  for (const auto& [type, popup] : _dict) {
    // Hidden popups give back a time stop they hold (see BasePopup::OnDisable).
    if (popup) TovanExtensions::Release(popup->transform(), true);
  }
  CheckAnyPopupShow();
}

void PopupManager::ClearShowing() {
  bool resumeMusic = false;
  // Read before the list is cleared, since afterwards nothing tells which popups had paused the
  // music. Several such popups still lead to a single resume.
  for (const auto& popup : _onShowingPopups) resumeMusic = resumeMusic || (popup && popup->PauseMusic());
  _onShowingPopups.Clear();
  if (resumeMusic) PauseMusic(false);
}

void PopupManager::RemoveShowing(BasePopup* popup) { _onShowingPopups.Remove(engine::Ref<BasePopup>(popup)); }

// ---- Queries -------------------------------------------------------------------------------------------------------

BasePopup* PopupManager::Resolve(std::string_view popupName) const {
  // A linear search through the registry, unlike the lookup by type; entries whose popup is gone
  // are skipped.
  for (const auto& [type, popup] : _dict) {
    if (popup && type->Name() == popupName) return popup.Get();
  }
  return nullptr;
}

BasePopup* PopupManager::GetPopup(InScreenPopupEnum popupEnum) const {
  // The current game flow may supply its own popup for a number, even one beyond the table, so it
  // is asked before the range check.
  if (IGameFlow* controller = IGameFlow::Current()) {
    if (BasePopup* popup = controller->GetPopup(static_cast<int>(popupEnum))) return popup;
  }
  int value = static_cast<int>(popupEnum);
  if (value < -1 || value > static_cast<int>(InScreenPopupEnum::ComingSoon)) {
    throw std::out_of_range("tovan : popup number " + std::to_string(value) + " is out of range");
  }
  std::string_view className = PopupClassName(popupEnum);
  // Close yields an empty name and so no popup. Number 4 yields "PopupRateUs", which is none as
  // well unless such a popup is registered.
  return className.empty() ? nullptr : Resolve(className);
}

BasePopup* PopupManager::GetCurrentPopup() const {
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    if (BasePopup* popup = level->CurrentPopup()) return popup;
  }
  return nullptr;
}

int PopupManager::GetCurrentLevel() const {
  BasePopup* popup = GetCurrentPopup();
  // 0 stands both for a popup on level 0 and for no popup at all; GetCurrentPopup tells them
  // apart.
  return popup ? popup->Level() : 0;
}

bool PopupManager::HasTopBar() const {
  BasePopup* popup = GetCurrentPopup();
  return popup && popup->HasTopBar();
}

bool PopupManager::IsNativePopupOnShow() const {
  // Looks at each level, not just the topmost popup as HasTopBar does, so a popup covered by a
  // higher one still counts.
  for (const auto& level : levels) {
    if (BasePopup* popup = level.CurrentPopup(); popup && popup->nativeAds) return true;
  }
  return false;
}

bool PopupManager::AnyPopupStoppedTime() const {
  // Walks the registry instead of the levels, so a popup that is no longer current but still holds
  // a time stop is found.
  for (const auto& [type, popup] : _dict) {
    if (popup && popup->StoppedTime()) return true;
  }
  return false;
}

void PopupManager::CheckAnyPopupShow() {
  // Stored before it is published, so a subscriber that reads AnyPopupShow sees the new value. It
  // is published on each call, even when unchanged.
  _anyPopupShow = IsAnyPopupShowDirty();
  SubjectController::PopupChanged().OnNext(_anyPopupShow);
}

PopupManagerLevel* PopupManager::Level(int popupLevel) {
  if (popupLevel >= 0 && popupLevel < static_cast<int>(levels.size())) {
    // Points into the levels vector, so the pointer must not be kept across a change of its size.
    return &levels[static_cast<std::size_t>(popupLevel)];
  }
  engine::Debug::LogError("tovan : no popup level " + std::to_string(popupLevel), this);
  return nullptr;
}

int PopupManager::IndexOf(const PopupManagerLevel& level) const {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Compares addresses, not contents, so only a reference to an element of this manager's own
    // vector is found.
    if (&levels[i] == &level) return static_cast<int>(i);
  }
  return -1;
}

bool PopupManager::IsShowing(const BasePopup* popup) const {
  for (const auto& each : _onShowingPopups) {
    if (each.Get() == popup) return true;
  }
  return false;
}

}  // namespace tovan
