// BaseRemoteDatabaseScript: a scene component pairing a database type with the remote key whose JSON overrides it;
// the kernel registers these and asks them for the override first.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ScriptableObject.h"

namespace tovan {

class BaseRemoteDatabaseScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(BaseRemoteDatabaseScript, engine::Behaviour)

  /// The database type this component overrides (its registration key).
  virtual const engine::Type& GetDatabaseType() const = 0;
  /// The override copy, or null when there is none.
  virtual engine::ScriptableObject* GetDatabase() const = 0;
  /// Forgets the cached text.
  virtual void Clear() = 0;
  /// Builds the override from the cached or the fetched text.
  virtual void LoadRemote() = 0;
  /// Takes the local asset the override copies; null when the scene registers none of that type.
  virtual void Register(engine::ScriptableObject* origin) = 0;
};

}  // namespace tovan
