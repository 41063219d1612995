// ValidDateInput: the text field on its object takes only letters, digits and spaces as they are typed.
#pragma once

#include "platform/engine/Component.h"

namespace tovan {

class ValidDateInput : public engine::Behaviour {
 public:
  TOVAN_TYPE(ValidDateInput, engine::Behaviour)

  /// Whether a typed character may go into the field.
  static bool Accepts(char32_t character);

 protected:
  void Start() override;
};

}  // namespace tovan
