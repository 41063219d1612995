// BaseService: the base of every service the kernel registers, waits for and starts.
#pragma once

#include "platform/engine/Component.h"

namespace tovan {

class BaseService : public engine::Behaviour {
 public:
  TOVAN_TYPE(BaseService, engine::Behaviour)

  /// The value Initialized takes when the kernel registers the service.
  bool forceInitialized = true;

  /// The key the kernel registers the service under; a service returns a base class so Resolve of that class
  /// finds it.
  virtual const engine::Type& GetThisType() const { return GetType(); }
  /// The service reports itself ready.
  virtual bool Initialized() const { return _initialized; }
  virtual void SetInitialized(bool initialized) { _initialized = initialized; }
  /// Starts the service (its SDK); the kernel calls it once, a second after start.
  virtual void Register() {}
  /// The kernel has loaded: every service was ready, or the start-up time-out passed.
  virtual void OnKernelLoaded() {}

  /// Calls Register unless it has run.
  void CheckRegister();
  /// Initialized = forceInitialized.
  void ForceInit() { SetInitialized(forceInitialized); }
  bool IsRegistered() const { return _register; }

 private:
  bool _initialized = false;
  bool _register = false;
};

}  // namespace tovan
