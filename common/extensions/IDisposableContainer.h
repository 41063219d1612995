// IDisposableContainer: an owner of a group of subscriptions that ends them when the owner goes (a view's
// disposer), and DisposeWith, which ties a subscription to such a group.
#pragma once

#include <memory>

#include "platform/rx/CompositeDisposable.h"

namespace tovan {

class IDisposableContainer {
 public:
  virtual ~IDisposableContainer() = default;

  /// The group, made on first use.
  virtual rx::CompositeDisposable& Disposer() = 0;
  /// Replaces the group; the old one is left as it is.
  virtual void SetDisposer(std::shared_ptr<rx::CompositeDisposable> disposer) = 0;
};

/// Adds `disposable` to the container's group and returns it. When the group is disposed already (its owner is
/// gone), `disposable` is disposed at once and the error "DisposeWith on {0} object is already disposed" is logged.
rx::Disposable DisposeWith(rx::Disposable disposable, IDisposableContainer& container);

}  // namespace tovan
