// BaseView: registration, the kernel-loaded step and the disposer.
#include "kernel/view/BaseView.h"

#include <tuple>

#include "kernel/core/Kernel.h"
#include "kernel/core/RootView.h"
#include "kernel/core/TovanKernel.h"
#include "platform/core/Guard.h"
#include "platform/engine/Statics.h"
#include "platform/rx/Operators.h"

namespace tovan {

rx::BoolReactiveProperty& BaseView::Pause() {
  static std::unique_ptr<rx::BoolReactiveProperty> pause;
  static engine::StaticReset reset([] { pause.reset(); });
  if (!pause) pause = std::make_unique<rx::BoolReactiveProperty>(false);
  return *pause;
}

AudioManager* BaseView::AudioManager() {
  RootView* root = RootView::rootView();
  return root ? root->audioManager.Get() : nullptr;
}

EventAggregator& BaseView::EventAggregator() { return RootView::EventAggregator(); }

rx::CompositeDisposable& BaseView::Disposer() {
  if (!_disposer) _disposer = std::make_shared<rx::CompositeDisposable>();
  return *_disposer;
}

void BaseView::SetDisposer(std::shared_ptr<rx::CompositeDisposable> disposer) { _disposer = std::move(disposer); }

void BaseView::CheckRegister() {
  if (_registered) return;
  // Marked first, so a registration that reaches back here runs only once.
  _registered = true;
  Register();
}

void BaseView::Register() { _registered = true; }

void BaseView::Initialize() { CheckRegister(); }

void BaseView::CheckInitialize() {
  if (_initialized) return;
  _initialized = true;
  Initialize();
}

void BaseView::CheckKernelLoaded() {
  if (_kernelLoadedRegistered) return;
  _kernelLoadedRegistered = true;
  OnKernelLoaded();
}

void BaseView::OnKernelLoaded() { _kernelLoadedRegistered = true; }

void BaseView::Awake() {
  CheckRegister();
  if (Kernel::IsReady()) {
    CheckKernelLoaded();
    return;
  }
  // Tied to the disposer: a view destroyed before the kernel is loaded never runs its kernel-loaded step. Guarded
  // here: the one delivery reaches every waiting view and the root's later start-up steps even when one view throws.
  std::ignore = DisposeWith(TovanKernel::EventKernelLoaded().AsObservable().Take(1).Subscribe(
                                [this](bool) { engine::Guard::Run(this, [this] { CheckKernelLoaded(); }); }),
                            *this);
}

void BaseView::OnDestroy() {
  // Made if it was never used, so a late DisposeWith finds it disposed instead of keeping something alive.
  Disposer().Dispose();
}

}  // namespace tovan
