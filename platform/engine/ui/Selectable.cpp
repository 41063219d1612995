// Selectable: interaction rules and state colours.
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"

namespace engine::ui {

// Derives a single state from a few flags and shows it as a tint. The pointer and selection
// handlers set their flag first and then call ShowState, which works out the state, looks up its
// colour and passes it to the target graphic. The state is computed on demand and not stored, so
// the tint is refreshed only when ShowState runs.
Color ColorBlock::For(SelectionState state) const {
  switch (state) {
    case SelectionState::Normal:
      return normalColor * colorMultiplier;
    case SelectionState::Highlighted:
      return highlightedColor * colorMultiplier;
    case SelectionState::Pressed:
      return pressedColor * colorMultiplier;
    case SelectionState::Selected:
      return selectedColor * colorMultiplier;
    case SelectionState::Disabled:
      return disabledColor * colorMultiplier;
  }
  // Reached only by a value outside the enum.
  return normalColor;
}

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  ShowState();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::Over(gameObject()).interactable; }

SelectionState Selectable::currentSelectionState() const {
  // The order is the priority: a selected control that is held down shows as pressed, and one that
  // is not interactable shows as disabled whatever its other flags say.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pointerDown) return SelectionState::Pressed;
  if (_selected) return SelectionState::Selected;
  if (_pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _pointerInside = true;
  ShowState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  _pointerInside = false;
  ShowState();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) {
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
  }
  // Recorded even when not interactable, so a control enabled during the press shows as pressed.
  _pointerDown = true;
  ShowState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  _pointerDown = false;
  ShowState();
}

void Selectable::OnSelect() {
  _selected = true;
  ShowState();
}

void Selectable::OnDeselect() {
  _selected = false;
  ShowState();
}

void Selectable::OnEnable() { ShowState(); }

void Selectable::OnDisable() {
  // The pointer flags are reset so that no stale hover or press shows on re-enabling; the
  // selection flag stays.
  _pointerInside = false;
  _pointerDown = false;
  ShowState();
}

void Selectable::ShowState() {
  if (transition != Transition::ColorTint || !targetGraphic) return;
  targetGraphic->SetStateTint(colors.For(currentSelectionState()));
}

}  // namespace engine::ui
