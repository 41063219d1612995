// TweenObservable: subscriptions to the store's stream of a tween's end.
#include "platform/tween/TweenObservable.h"

#include "platform/rx/Subject.h"
#include "platform/tween/TweenStore.h"

namespace tween {

rx::Observable<rx::Unit> OnCompleteAsObservable(const Tween& tween) {
  return rx::Observable<rx::Unit>::Create([tween](const rx::Observer<rx::Unit>& observer) {
    std::shared_ptr<rx::Subject<rx::Unit>> ended = detail::Store::Get().EndOf(tween);
    if (!ended) {
      observer.OnCompleted();
      return rx::Disposable();
    }
    return ended->Subscribe(observer);
  });
}

}  // namespace tween
