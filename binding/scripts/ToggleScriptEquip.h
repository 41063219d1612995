// ToggleScriptEquip: a booster slot the player switches on before a level. It can only be on while the player owns
// enough of the booster; the level's start takes the equipped product and consumes it.
#pragma once

#include <optional>
#include <string>

#include "animation/bindable/ToggleScript.h"
#include "binding/sources/BaseIndexPropertySourceRetriever.h"
#include "model/Product.h"
#include "platform/engine/ui/Button.h"

namespace tovan {

class BaseActionScript;

class ToggleScriptEquip : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptEquip, ToggleScript)

  Product equip;
  /// Started when the slot is pressed without enough owned.
  engine::Ref<BaseActionScript> actionWhenNotAffordable;
  /// The owned amount.
  engine::Ref<BaseIndexPropertySourceRetriever> source;
  engine::Ref<engine::ui::Button> btn;
  ToggleList equipedBinds;
  int consume = 1;
  /// Logged as a booster use when consumed; empty logs nothing.
  std::string boosterName;

  /// `equip` while on and owned, else none.
  std::optional<Product> TakeEquip();
  /// Subtracts `consume` from the owned amount and logs the booster use when it has a name; nothing when less is
  /// owned.
  void DoConsume();
  /// Switches off when the owned amount fell below `consume`.
  void Check();
  void LoadComponent() override {}
  /// Off while not owned; else the equipped binds show `val`.
  void Trigger(bool val) override;

 protected:
  void Start() override;

 private:
  int Owned();
};

}  // namespace tovan
