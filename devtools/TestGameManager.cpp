// TestGameManager: the start of a test scene.
#include "devtools/TestGameManager.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include "kernel/core/Kernel.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FireBaseController.h"

namespace tovan {

void TestGameManager::OnKernelLoaded() {
  Kernel::Resolve<AdsManager>().CheckShowBanner();
  Kernel::Resolve<FireBaseController>().LogEvent(std::string_view("start_game"));
}

}  // namespace tovan

#endif
