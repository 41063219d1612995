// ActionScriptShowDialogNavigateToShop: a message dialog whose OK runs the before-actions and opens the shop.
#pragma once

#include <string>

#include "binding/sources/BaseCustomActionScript.h"

namespace tovan {

class ActionScriptShowDialogNavigateToShop : public BaseCustomActionScript {
 public:
  TOVAN_TYPE(ActionScriptShowDialogNavigateToShop, BaseCustomActionScript)

  std::string message;

  void Invoke() override;

 private:
  void OnOk();
};

}  // namespace tovan
