// Dropdown: the chosen option, the caption and the open list.
#include "platform/engine/ui/Dropdown.h"

namespace engine::ui {

void Dropdown::SetValue(int index) { Set(index, true); }

void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
  int last = static_cast<int>(options.size()) - 1;
  // The empty list is handled apart because its last index is -1. With three options, 7 becomes 2.
  index = last < 0 ? 0 : Mathf::Clamp(index, 0, last);
  if (index == _value) return;
  _value = index;
  // The value and caption are updated before the listeners run, so they see the new state.
  RefreshShownValue();
  if (notify) _onValueChanged.Invoke(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options.push_back({text, nullptr});
  // The index is unchanged, but filling an empty list makes option 0 appear in the caption,
  // without an event.
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& added) {
  options.insert(options.end(), added.begin(), added.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Goes back to 0 without telling the listeners.
  _value = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // Direct edits of `options` can leave the index past the end; the caption is then emptied.
  const OptionData* shown =
      _value >= 0 && _value < static_cast<int>(options.size()) ? &options[static_cast<std::size_t>(_value)] : nullptr;
  if (captionText) captionText->SetText(shown ? shown->text : std::string());
  if (captionImage) captionImage->SetSprite(shown ? shown->image : nullptr);
}

void Dropdown::Show() {
  if (isActiveAndEnabled() && IsInteractable()) _expanded = true;
}

void Dropdown::ChooseOption(int index) {
  if (!_expanded) return;
  // Listeners run while the list still counts as open.
  SetValue(index);
  Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(); }

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

}  // namespace engine::ui
