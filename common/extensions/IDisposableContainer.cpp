// IDisposableContainer: tying a subscription to its owner's group.
#include "common/extensions/IDisposableContainer.h"

#include <typeinfo>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/engine/Object.h"

namespace tovan {

rx::Disposable DisposeWith(rx::Disposable disposable, IDisposableContainer& container) {
  rx::CompositeDisposable& group = container.Disposer();
  if (group.IsDisposed()) {
    // Whatever it would keep alive must not outlive the owner it was meant to end with.
    disposable.Dispose();
    engine::Debug::LogError(
        engine::Format("DisposeWith on {0} object is already disposed", engine::ShortTypeName(typeid(container))),
        dynamic_cast<const engine::Object*>(&container));
    return disposable;
  }
  group.Add(disposable);
  return disposable;
}

}  // namespace tovan
