// ClickStreamShowButton: an invisible tap target; a burst of taps reveals the developer objects, may open the test
// popup and switches the console log on for later launches. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace tovan {

class ClickStreamShowButton : public engine::Behaviour {
 public:
  TOVAN_TYPE(ClickStreamShowButton, engine::Behaviour)

  /// Hidden at start, shown by a burst.
  std::vector<engine::Ref<engine::GameObject>> shows;
  /// Milliseconds without a tap that close a burst (game time).
  float throttleTime = 2000.0f;
  /// The fewest taps that make a burst count.
  int count = 5;
  /// A burst opens the developer test popup.
  bool showPopupTest = false;
  /// The integer preference a burst sets to 1; empty for none.
  std::string setKeyTrue = "logEnabled";

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBurst(int taps);

  rx::Subject<rx::Unit> _clicks;
  int _taps = 0;
  rx::CompositeDisposable _disposer;
};

}  // namespace tovan

#endif
