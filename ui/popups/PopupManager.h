// PopupManager: the popup host, one popup per level: showing a popup on a level closes the one shown there; the
// topmost shown popup is the current one. The popups are the manager's children, found when it registers. Animated
// entries and exits, reopen rules and the popup enum lookup come with the popup work.
#pragma once

#include <optional>
#include <vector>

#include "common/grid/CustomParameter.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupManager : public BaseFrameworkView {
 public:
  TOVAN_TYPE(PopupManager, BaseFrameworkView)

  /// The registered popup of type T; none when the scene has none.
  template <class T>
  T* Resolve() const {
    for (const engine::Ref<BasePopup>& popup : _popups) {
      if (popup && popup->GetType() == engine::Type::Of<T>()) return static_cast<T*>(popup.Get());
    }
    return nullptr;
  }
  /// Shows the popup of type T on `popupLevel` (-1: the current level); none when the scene has none.
  template <class T>
  T* ShowPopup(int popupLevel, WhenPopupClose whenClose, const std::optional<CustomParameter>& parameter) {
    T* popup = Resolve<T>();
    if (popup) ShowPopup(*popup, popupLevel, whenClose, parameter);
    return popup;
  }
  void ShowPopup(BasePopup& popup, int popupLevel, WhenPopupClose whenClose,
                 const std::optional<CustomParameter>& parameter);

  bool AnyPopupShow() const { return !_showing.empty(); }
  /// The topmost shown popup; none when none shows.
  BasePopup* GetCurrentPopup() const;
  /// Closes the topmost popup; completes once it has closed (one frame later, also when none shows).
  rx::Observable<rx::Unit> CloseCurrentPopupAsObservable();
  /// Closes every shown popup; completes one frame later.
  rx::Observable<rx::Unit> CloseAllPopupAsObservable();

 protected:
  void Register() override;

 private:
  void Close(BasePopup& popup);
  void Forget(BasePopup& popup);
  void PublishChanged() const;

  std::vector<engine::Ref<BasePopup>> _popups;
  /// In showing order; the last is the current popup.
  std::vector<engine::Ref<BasePopup>> _showing;
};

}  // namespace tovan
