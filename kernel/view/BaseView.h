// BaseView: the root of every view: it registers once at creation, runs its kernel-loaded step exactly once (at
// once when the kernel is ready, else when the kernel announces itself) and owns a disposer that ends its
// subscriptions when it is destroyed.
#pragma once

#include <memory>

#include "common/extensions/IDisposableContainer.h"
#include "platform/engine/Component.h"
#include "platform/rx/ReactiveProperty.h"

namespace tovan {

class AudioManager;
class EventAggregator;

class BaseView : public engine::Behaviour, public IDisposableContainer {
 public:
  TOVAN_TYPE(BaseView, engine::Behaviour)

  /// The global pause switch, false at start.
  static rx::BoolReactiveProperty& Pause();
  /// The application root's audio manager; none without a root.
  static tovan::AudioManager* AudioManager();
  /// The application root's event aggregator.
  static tovan::EventAggregator& EventAggregator();

  rx::CompositeDisposable& Disposer() override;
  void SetDisposer(std::shared_ptr<rx::CompositeDisposable> disposer) override;

  /// Runs Register unless it has run.
  virtual void CheckRegister();
  /// CheckRegister in the base.
  virtual void Initialize();
  /// Runs OnKernelLoaded unless it has run.
  virtual void CheckKernelLoaded();
  /// Runs Initialize once.
  void CheckInitialize();

  bool IsRegistered() const { return _registered; }
  bool IsKernelLoaded() const { return _kernelLoadedRegistered; }

 protected:
  /// Creation: CheckRegister, then the kernel-loaded step now or once the kernel is loaded.
  void Awake() override;
  /// Disposes the disposer: every subscription tied to the view ends.
  void OnDestroy() override;

  /// The view's one-time set-up; overrides call the base.
  virtual void Register();
  /// The kernel is loaded; overrides subscribe to services, records and the bus, and call the base.
  virtual void OnKernelLoaded();

 private:
  std::shared_ptr<rx::CompositeDisposable> _disposer;
  bool _registered = false;
  bool _kernelLoadedRegistered = false;
  bool _initialized = false;
};

}  // namespace tovan
