// PopupManager: the popup host. Popups are scene objects under it, registered once by run-time type and hidden until
// shown on a numbered level (one current popup per level, higher levels above lower ones); a show on a taken level
// animates the old popup out first and remembers it for a reopen. It keeps the list of popups on display and tells
// the screen root when the topmost popup changes.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/grid/CustomParameter.h"
#include "kernel/view/BaseView.h"
#include "platform/core/Type.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/Unit.h"
#include "services/ads/NativePopupState.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/InScreenPopupEnum.h"

namespace tovan {

class ToggleScript;

/// One popup level as the scene lays it out.
struct PopupManagerLevel {
  /// The level's backdrop and input blocker: true while a popup is on the level.
  std::vector<engine::Ref<ToggleScript>> toggles;
  /// Where the level's popups are placed.
  engine::Ref<engine::Transform> container;

  BasePopup* CurrentPopup() const { return _currentPopup.Get(); }
  void SetCurrentPopup(BasePopup* popup) { _currentPopup = popup; }
  /// The subscription of the level's running show; cleared before each show on the level.
  rx::CompositeDisposable& PopupDisposable() { return *_popupDisposable; }

 private:
  engine::Ref<BasePopup> _currentPopup;
  std::unique_ptr<rx::CompositeDisposable> _popupDisposable = std::make_unique<rx::CompositeDisposable>();
};

class PopupManager : public BaseView, public NativePopupState {
 public:
  TOVAN_TYPE(PopupManager, BaseView)

  /// A second show of one popup type within this many unscaled seconds of the last is refused as a duplicate call.
  static constexpr float kDuplicateSeconds = 1.0f;

  /// Editor aid without effect.
  bool test = false;
  /// Index = level number; level 0 is the lowest.
  std::vector<PopupManagerLevel> levels;

  // ---- Showing: each returns the popup asked for, also when the duplicate guard refused the show. ----

  /// Close (-1) closes the topmost popup and returns none; a number without a registered popup shows nothing.
  BasePopup* ShowPopup(InScreenPopupEnum popupEnum, int popupLevel, WhenPopupClose whenClose = WhenPopupClose::Close,
                       const std::optional<CustomParameter>& parameter = std::nullopt);
  BasePopup* ShowPopup(BasePopup* newPopup, int popupLevel, WhenPopupClose whenClose = WhenPopupClose::Close,
                       const std::optional<CustomParameter>& parameter = std::nullopt);
  /// The popup registered under that class name.
  BasePopup* ShowPopup(std::string_view popupClassName, int popupLevel,
                       WhenPopupClose whenClose = WhenPopupClose::Close,
                       const std::optional<CustomParameter>& parameter = std::nullopt);
  /// The registered T, or none (nothing happens); level -1 is the topmost popup's level.
  template <class T>
  T* ShowPopup(int popupLevel, WhenPopupClose whenClose = WhenPopupClose::Close,
               const std::optional<CustomParameter>& parameter = std::nullopt) {
    T* popup = Resolve<T>();
    if (!popup) return nullptr;
    ShowPopup(static_cast<BasePopup*>(popup), popupLevel < 0 ? GetCurrentLevel() : popupLevel, whenClose, parameter);
    return popup;
  }
  /// On level 1 when any popup is current, else on level 0.
  BasePopup* ShowPopupNext(InScreenPopupEnum popupEnum, WhenPopupClose whenClose = WhenPopupClose::Close,
                           const std::optional<CustomParameter>& parameter = std::nullopt);
  BasePopup* ShowPopupNext(BasePopup* popup, WhenPopupClose whenClose = WhenPopupClose::Close,
                           const std::optional<CustomParameter>& parameter = std::nullopt);
  template <class T>
  T* ShowPopupNext(WhenPopupClose whenClose = WhenPopupClose::Close,
                   const std::optional<CustomParameter>& parameter = std::nullopt) {
    return ShowPopup<T>(NextLevel(), whenClose, parameter);
  }
  /// The placement alone (no parameter, show handler or duplicate guard): the change to subscribe, or none when
  /// the popup is already current on that level (or the level does not exist).
  std::optional<rx::Observable<rx::Unit>> ShowPopupAsObservable(BasePopup* newPopup, int popupLevel);
  template <class T>
  std::optional<rx::Observable<rx::Unit>> ShowPopupAsObservable(int popupLevel) {
    T* popup = Resolve<T>();
    return popup ? ShowPopupAsObservable(popup, popupLevel) : std::nullopt;
  }
  /// Shows the popup last pushed off its level again, on level 0.
  void ReopenLastPopup();

  // ---- Closing ----

  /// The animated close of the topmost popup, lifting its level's blocker; completes at once with none shown.
  rx::Observable<rx::Unit> CloseCurrentPopupAsObservable();
  /// Every level's popup closes, animated; the higher levels are started here, the lowest one is the result.
  rx::Observable<rx::Unit> CloseAllPopupAsObservable();
  /// Every popup hidden at once, without close handlers (a screen change).
  void CloseAllPopUpInstant();

  // ---- Registration and queries ----

  /// Stores the popup under its run-time type, replacing an earlier one of that type.
  void Register(BasePopup* popup);
  void Test() {}

  template <class T>
  T* Resolve() const {
    auto found = _dict.find(&engine::Type::Of<T>());
    return found == _dict.end() ? nullptr : static_cast<T*>(found->second.Get());
  }
  /// The registered popup whose class name is `popupName`, or none.
  BasePopup* Resolve(std::string_view popupName) const;
  BasePopup* GetPopup(std::string_view screenName) const { return Resolve(screenName); }
  /// The game controller's popup for the number first, else the one of the table; none for Close; a number outside
  /// the table is a std::out_of_range.
  BasePopup* GetPopup(InScreenPopupEnum popupEnum) const;
  bool Exist(InScreenPopupEnum popupEnum) const { return GetPopup(popupEnum) != nullptr; }

  /// The topmost popup: the first current popup from the highest level down.
  BasePopup* GetCurrentPopup() const;
  /// The topmost popup's level, else 0.
  int GetCurrentLevel() const;
  bool HasTopBar() const;
  /// Some level's current popup wants the native banner.
  bool IsNativePopupOnShow() const override;
  /// Some popup stopped the time scale and has not given it back yet.
  bool AnyPopupStoppedTime() const;
  bool AnyPopupShow() const { return _anyPopupShow; }
  /// Sets AnyPopupShow from the topmost popup and publishes it on PopupChanged.
  void CheckAnyPopupShow();
  bool IsAnyPopupShowDirty() const { return GetCurrentPopup() != nullptr; }
  /// The level of that number; none, logged, outside the scene's levels.
  PopupManagerLevel* Level(int popupLevel);
  /// The number of one of the manager's levels; -1 for another record.
  int IndexOf(const PopupManagerLevel& level) const;
  BasePopup* LastPopup() const { return _lastPopup.Get(); }
  /// The popups on display.
  const rx::ReactiveCollection<engine::Ref<BasePopup>>& OnShowingPopups() const { return _onShowingPopups; }
  bool IsShowing(const BasePopup* popup) const;
  /// Removes one popup from the showing list (logged, music resumed for a pauseMusic popup).
  void RemoveShowing(BasePopup* popup);

 protected:
  /// Collects every popup under the manager, registers and hides each, and follows the showing list.
  void Register() override;

 private:
  /// The duplicate guard: false, logged, when the same type had an accepted show at most 1 s ago (unscaled).
  bool CheckDuplicateCall(const engine::Type& type);
  void DoShowPopup(BasePopup* newPopup, int popupLevel, WhenPopupClose whenClose,
                   const std::optional<CustomParameter>& parameter);
  /// Level 1 when a popup is current, else 0.
  int NextLevel() const { return GetCurrentPopup() ? 1 : 0; }
  /// Every popup under the manager, inactive ones included.
  void Load();
  /// Empties the showing list in one step; the music paused for any pauseMusic popup in it resumes.
  void ClearShowing();

  std::vector<engine::Ref<BasePopup>> _popups;
  rx::ReactiveCollection<engine::Ref<BasePopup>> _onShowingPopups;
  bool _anyPopupShow = false;
  std::unordered_map<const engine::Type*, engine::Ref<BasePopup>> _dict;
  engine::Ref<BasePopup> _lastPopup;
  std::unordered_map<const engine::Type*, float> _timing;
};

}  // namespace tovan
