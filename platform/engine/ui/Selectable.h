// Selectable: the base of the controls the pointer works (buttons, toggles, input fields, drop-downs): whether it
// takes input, and the colour its target graphic takes in each state.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/math/Color.h"

namespace engine::ui {

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

enum class Transition {
  None = 0,
  /// The target graphic's state tint takes the state's colour, at once.
  ColorTint = 1,
};

/// The state colours, multiplied by `colorMultiplier`.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
  Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 0.5f};
  float colorMultiplier = 1.0f;

  Color For(SelectionState state) const;
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  TOVAN_TYPE(Selectable, Behaviour)

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;

  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// Interactable, and every canvas group above allows interaction.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  /// Also makes this the event system's selected object, when interactable.
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Gives the target graphic the colour of the current state.
  void ShowState();

 private:
  bool _interactable = true;
  bool _pointerInside = false;
  bool _pointerDown = false;
  bool _selected = false;
};

}  // namespace engine::ui
