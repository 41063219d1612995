// FloatPropertyUiEditor: the panel's wiring.
#include "binding/sources/FloatPropertyUiEditor.h"

#include <tuple>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

// Shows a float property and steps it by delta. The buttons only write to the property; its
// subscription then refreshes the text, so changes made elsewhere appear in the same way.
std::string FloatPropertyUiEditor::GetName() const { return BaseFrameworkView::GetName() + "_" + label; }

void FloatPropertyUiEditor::Rename() {
  BaseFrameworkView::Rename();
  if (desc) desc->SetText(label);
}

void FloatPropertyUiEditor::Start() {
  BaseFloatPropertySourceRetriever::Start();
  rx::FloatReactiveProperty* property = Property();
  // Written before the property is tested, so a panel without one still shows its label and step.
  if (desc) desc->SetText(label + "(" + engine::ToString(delta) + ")");
  // Without a property the buttons stay unconnected, even if a later read resolves it.
  if (!property) return;
  std::ignore = DisposeWith(property->Subscribe([this](float value) {
    if (text) text->SetText(engine::ToString(value));
  }),
                            *this);
  // The listeners belong to the buttons, so they hold a reference they can test instead of a plain
  // pointer. The step is read at the press, so a changed delta applies at once.
  engine::Ref<FloatPropertyUiEditor> self(this);
  if (addButton)
    addButton->onClick().AddListener([self] {
      if (self) self->Nudge(self->delta);
    });
  if (minusButton)
    minusButton->onClick().AddListener([self] {
      if (self) self->Nudge(-self->delta);
    });
}

void FloatPropertyUiEditor::Nudge(float by) {
  // No limit is applied: stepping down by 0.5 from 0 writes -0.5.
  if (rx::FloatReactiveProperty* property = Property()) property->SetValue(property->Value() + by);
}

void FloatPropertyUiEditor::TestChange(int value) {
  if (rx::FloatReactiveProperty* property = Property()) property->SetValue(static_cast<float>(value));
}

void FloatPropertyUiEditor::Log(int value) {
  engine::Debug::Log(engine::Format("tovan {0} {1}", GetName(), value), this);
}

}  // namespace tovan
