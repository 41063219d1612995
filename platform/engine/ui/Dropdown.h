// Dropdown: a control showing one option of a list; tapped, it opens the list, and choosing closes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"

namespace engine::ui {

/// The open list is drawn by the host from `options` while `isExpanded()`.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  TOVAN_TYPE(Dropdown, Selectable)

  struct OptionData {
    std::string text;
    std::shared_ptr<const Sprite> image;
  };

  /// After changing the list directly, call RefreshShownValue.
  std::vector<OptionData> options;
  /// Show the chosen option's text and image.
  Ref<Text> captionText;
  Ref<Image> captionImage;

  /// The index of the chosen option.
  int value() const { return _value; }
  /// Chooses an option (clamped to the list; 0 for an empty list) and tells onValueChanged when that changed it.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  Event<int>& onValueChanged() { return _onValueChanged; }

  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& added);
  void ClearOptions();
  /// Puts the chosen option into the caption.
  void RefreshShownValue();

  bool isExpanded() const { return _expanded; }
  /// Opens the list when active, enabled and interactable.
  void Show();
  void Hide() { _expanded = false; }
  /// A tap on an option of the open list: chooses it and closes the list. Nothing while closed.
  void ChooseOption(int index);

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(int index, bool notify);

  int _value = 0;
  bool _expanded = false;
  Event<int> _onValueChanged{this};
};

}  // namespace engine::ui
