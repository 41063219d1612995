// ClickStreamShowButton: the tap bursts.
#include "devtools/ClickStreamShowButton.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include "common/extensions/OwnButton.h"
#include "kernel/core/RootView.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/Operators.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupTest.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Counts taps on an invisible button and acts once they stop. Start hides the listed objects and
// makes the image transparent, each tap raises _taps and emits on _clicks, and the throttled
// subscription hands the total to OnBurst when it reaches count.
void ClickStreamShowButton::Start() {
  for (const engine::Ref<engine::GameObject>& shown : shows) {
    if (shown) shown->SetActive(false);
  }
  // Clickable but invisible.
  if (auto* image = GetComponent<engine::ui::Image>()) image->SetColor(engine::Color(0, 0, 0, 0));
  engine::Debug::Log("clickStream");
  OnOwnButton(this, [](ClickStreamShowButton& self) {
    ++self._taps;
    self._clicks.OnNext(rx::Unit{});
  });
  _disposer.Add(_clicks.AsObservable().Throttle(throttleTime / 1000.0f).Subscribe([this](const rx::Unit&) {
    // The total is taken and cleared before the test, so a short burst never carries over. With
    // the defaults, five taps less than 2 s apart followed by 2 s of quiet give OnBurst(5); four
    // taps are forgotten.
    const int taps = _taps;
    _taps = 0;
    if (taps >= count) OnBurst(taps);
  }));
}

void ClickStreamShowButton::OnDestroy() { _disposer.Dispose(); }

void ClickStreamShowButton::OnBurst(int taps) {
  for (const engine::Ref<engine::GameObject>& shown : shows) {
    if (shown) shown->SetActive(true);
  }
  if (showPopupTest) {
    RootView* root = RootView::rootView();
    if (root && root->screenRoot && root->screenRoot->popupManager) {
      root->screenRoot->popupManager->ShowPopup<PopupTest>(0, WhenPopupClose::Close);
    }
  }
  if (!setKeyTrue.empty()) engine::PlayerPrefs::SetInt(setKeyTrue, 1);
  engine::Debug::Log("DoubleClick Detected! Count:" + std::to_string(taps));
}

}  // namespace tovan

#endif
