// PopupPack: the pack offer popup: one view per pack; it shows the pack selected last and animates only that pack
// out when it closes.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupPackItem;

class PopupPack : public BasePopup {
 public:
  TOVAN_TYPE(PopupPack, BasePopup)

  std::vector<engine::Ref<PopupPackItem>> items;
  /// Not read.
  int k = 0;

  std::vector<engine::Ref<PopupPackItem>>& Items() { return items; }
  /// Selects the pack of `key` and shows the popup; with no pack ever selected nothing shows.
  void ShowPack(int key);
  /// Hides every pack and selects the first of `key`; none (the last selection stays) without one.
  PopupPackItem* SetPack(int key);
  bool Exist(int shopItemKey) const;
  /// The key last asked for.
  int PackKey() const { return _key; }
  PopupPackItem* Current() const { return _current.Get(); }

  void OnShowHandler(WhenPopupClose whenPopupClosed) override;
  std::vector<engine::Ref<BaseRxAnimator>> OutAnimators() const override;

 protected:
  /// The base step, then every pack registers, so that packs placed inactive are ready before the first show.
  void Register() override;
  void Start() override;

 private:
  int _key = -1;
  engine::Ref<PopupPackItem> _current;
};

}  // namespace tovan
