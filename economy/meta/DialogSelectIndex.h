// DialogSelectIndex: the index picker (the avatar choice): one item per avatar the profile service offers, the
// current one marked; the select button hands the chosen index to the caller.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/rx/ReactiveProperty.h"
#include "ui/dialogs/BaseDialog.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class ToggleScript;

/// One choice: it shows its index's picture through its own binding and marks itself when it is the selection.
class GenericSelectIndexItem : public IndexBindingScript {
 public:
  TOVAN_TYPE(GenericSelectIndexItem, IndexBindingScript)

  engine::Ref<engine::ui::Button> button;
  int clickSound = 0;
  /// Told whether the selection is this item.
  std::vector<engine::Ref<ToggleScript>> onSelect;
  /// Told, at each show, whether the item was the selection when the picker opened.
  std::vector<engine::Ref<ToggleScript>> init;

  int Index() const { return _index; }
  /// Shares the picker's selection, binds `index` and marks the item by `current`.
  void SetIndex(std::shared_ptr<rx::IntReactiveProperty> current, int index);
  /// Marks the item by whether `value` is its index.
  void ChangeSelect(int value);
  /// The click: the sound, then the selection becomes this item.
  void Select();

 protected:
  void Register() override;

 private:
  std::shared_ptr<rx::IntReactiveProperty> _current;
  int _index = 0;
};

class DialogSelectIndex : public BaseDialog {
 public:
  TOVAN_TYPE(DialogSelectIndex, BaseDialog)

  std::vector<engine::Ref<GenericSelectIndexItem>> selectItems;
  engine::Ref<engine::ui::Button> selectButton;

  /// Opens the picker at `current`; the select button gives `afterIndex` the chosen index.
  void ShowIndex(int current, std::function<void(int)> afterIndex);
  /// Items 0 to the profile service's avatar count - 1 shown, each marked by the selection.
  void Show() override;
  /// Hands the selection to the caller, then closes.
  virtual void OnSelect();
  int Current() const { return _current->Value(); }

 protected:
  void Register() override;
  void OnKernelLoaded() override;

 private:
  std::shared_ptr<rx::IntReactiveProperty> _current = std::make_shared<rx::IntReactiveProperty>(0);
  std::function<void(int)> _updateAction;
};

}  // namespace tovan
