// ImpedimentView: a fixed or walking obstacle on the board; running into a mighty one loses the level.
#pragma once

#include <string>
#include <vector>

#include "game/puzzle/BehaviourScriptBase.h"
#include "game/puzzle/MoveScriptBase.h"
#include "game/puzzle/ObjectView.h"
#include "platform/engine/physics/Collider.h"

namespace Mobrix {

class ImpedimentView : public ObjectView {
 public:
  TOVAN_TYPE(ImpedimentView, ObjectView)

  /// The route runner; may be absent.
  engine::Ref<MoveScriptBase> moveScriptBase;
  /// Looping behaviours started with the object.
  std::vector<engine::Ref<BehaviourScriptBase>> behaviours;
  /// Switched on when the object is rented.
  std::vector<engine::Ref<engine::Collider>> colliders;
  /// A vehicle that runs into this obstacle crashes.
  bool mighty = false;

  void OnRent() override;
  /// Placed like any object; a walking item starts its route, and every behaviour starts.
  void SetData(const ObjectDescriptor& desc) override;
  void TurnCollider(bool isOn);
  /// Ends the walk after the leg under way.
  void Stop();
  std::string GetName() const override;
  bool Mighty() const { return mighty; }

 protected:
  void Register() override;
};

}  // namespace Mobrix
