// DialogSelectIndex: the items, the selection and its hand-over.
#include "economy/meta/DialogSelectIndex.h"

#include <utility>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/meta/PlayFabManager2.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/core/Kernel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace tovan {

// Lets the player pick one index from a row of items. The dialog and its items share one reactive
// selection: a click on an item only writes its index there, and the subscription made at kernel
// load then re-marks the items. ShowIndex sets the selection and the callback before it shows the
// dialog, because Show reads the selection while binding the items. The caller hears nothing until
// the select button runs OnSelect.
void GenericSelectIndexItem::Register() {
  IndexBindingScript::Register();
  if (!button) button = GetComponent<engine::ui::Button>();
  if (!button) return;
  engine::Ref<GenericSelectIndexItem> self(this);
  button->onClick().AddListener([self] {
    if (self) self->Select();
  });
}

void GenericSelectIndexItem::SetIndex(std::shared_ptr<rx::IntReactiveProperty> current, int index) {
  _current = std::move(current);
  _index = index;
  OnChanged(index);
  const int selected = _current ? _current->Value() : 0;
  // Told only here, so these toggles keep the opening state while onSelect follows later clicks.
  TovanExtensions::OnChanged(init, selected == index);
  ChangeSelect(selected);
}

void GenericSelectIndexItem::ChangeSelect(int value) { TovanExtensions::OnChanged(onSelect, value == _index); }

void GenericSelectIndexItem::Select() {
  ShortHand::PlaySound(clickSound);
  if (_current) _current->SetValue(_index);
}

void DialogSelectIndex::Register() {
  BaseDialog::Register();
  if (!selectButton) return;
  engine::Ref<DialogSelectIndex> self(this);
  selectButton->onClick().AddListener([self] {
    if (self) self->OnSelect();
  });
}

void DialogSelectIndex::OnKernelLoaded() {
  BaseDialog::OnKernelLoaded();
  std::ignore = DisposeWith(_current->Subscribe([this](int value) {
    for (const auto& item : selectItems) {
      if (item) item->ChangeSelect(value);
    }
  }),
                            *this);
}

void DialogSelectIndex::ShowIndex(int current, std::function<void(int)> afterIndex) {
  _current->SetValue(current);
  _updateAction = std::move(afterIndex);
  Show();
}

void DialogSelectIndex::Show() {
  BaseDialog::Show();
  for (const auto& item : selectItems) {
    if (item) item->gameObject()->SetActive(false);
  }
  const PlayFabManager2* profiles = Kernel::ResolveDirty<PlayFabManager2>();
  const int count = profiles ? profiles->TotalAvatar : 0;
  // The smaller count wins: 8 avatars with 5 items show indexes 0 to 4, and without the service no
  // item is shown.
  for (int i = 0; i < count && i < static_cast<int>(selectItems.size()); ++i) {
    GenericSelectIndexItem* item = selectItems[static_cast<std::size_t>(i)].Get();
    if (!item) continue;
    item->gameObject()->SetActive(true);
    item->SetIndex(_current, i);
  }
}

void DialogSelectIndex::OnSelect() {
  // The callback stays stored, so a later plain Show reports to the same caller.
  if (_updateAction) _updateAction(_current->Value());
  Close();
}

}  // namespace tovan
