// BuiltInButtonTestSdk: the test functions.
#include "devtools/BuiltInButtonTestSdk.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <stdexcept>
#include <string>

#include "common/extensions/OwnButton.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/UIDebugLog.h"
#include "platform/core/Format.h"
#include "platform/engine/Device.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/VorelLogCreator.h"
#include "services/analytics/VorelLogs.h"

namespace tovan {

// The click is connected here, so OnClick does not run from the button before Start. The handler
// receives the object as `self` and captures nothing.
void BuiltInButtonTestSdk::Start() {
  OnOwnButton(this, [](BuiltInButtonTestSdk& self) { self.OnClick(); });
}

void BuiltInButtonTestSdk::OnClick() {
  // Services are resolved inside the cases, at the click, so a function that needs no AdsManager,
  // such as ShowStatistics, does not ask the Kernel for one.
  switch (Enum) {
    case BuiltInFunctionTestSdk::FillTestAds:
      Kernel::Resolve<AdsManager>().EnableTestAdsThenClearAds();
      return;
    case BuiltInFunctionTestSdk::ShowAdsIds:
      Kernel::Resolve<AdsManager>().ShowAdsIds();
      return;
    case BuiltInFunctionTestSdk::ShowStatistics:
      // The integer measures go through std::to_string, while the safe area's height goes through
      // the engine's own ToString.
      UIDebugLog::Log("refreshRate:" + std::to_string(engine::Screen::refreshRate()), LogType::Service);
      UIDebugLog::Log("safeAreaHeight:" + engine::ToString(engine::Screen::safeArea().height), LogType::Service);
      UIDebugLog::Log("screenHeight:" + std::to_string(engine::Screen::height()), LogType::Service);
      return;
    case BuiltInFunctionTestSdk::Vibrate:
      return;
    case BuiltInFunctionTestSdk::AdmobInspector:
      Kernel::Resolve<AdsManager>().ShowDebugInspector();
      return;
    case BuiltInFunctionTestSdk::ShowInters:
      Kernel::Resolve<AdsManager>().ShowInterstitial(VorelLogCreator::CreateDefaultLogInterstitial("test"), false, true,
                                                     {}, 0);
      return;
    // The braces limit `start` to this case; without them a case label added below could not jump
    // past its initialisation.
    case BuiltInFunctionTestSdk::LogStartLevel1000: {
      Vorel::VorelLogLevelStart start;
      // The level is sent as text, not as a number.
      start.level = "1000";
      start.Post(false);
      return;
    }
  }
  // Reached only when Enum matches no case, since each case returns. The message carries the raw
  // number, because such a value has no case to name it.
  throw std::out_of_range("BuiltInFunctionTestSdk " + std::to_string(static_cast<int>(Enum)));
}

}  // namespace tovan

#endif
