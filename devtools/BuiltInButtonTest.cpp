// BuiltInButtonTest: the measures.
#include "devtools/BuiltInButtonTest.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <stdexcept>

#include "kernel/core/UIDebugLog.h"
#include "platform/core/Format.h"
#include "platform/engine/Device.h"
#include "services/ads/AdsManager.h"

namespace tovan {

void BuiltInButtonTest::OnClick() {
  BaseButton::OnClick();
  // Each case returns, so the throw below is reached only by a value that matches no case. The
  // base class's click has already run by then.
  switch (Enum) {
    case BuiltInFunctionTest::ShowStatistic:
      ShowStatistic();
      return;
    case BuiltInFunctionTest::Log:
      Log();
      return;
  }
  throw std::out_of_range("BuiltInFunctionTest " + std::to_string(static_cast<int>(Enum)));
}

std::string BuiltInButtonTest::GetName() const { return "btn_" + engine::EnumName(Enum); }

void BuiltInButtonTest::ShowStatistic() {
  UIDebugLog::Log("refreshRate:" + std::to_string(engine::Screen::refreshRate()), LogType::Service);
  UIDebugLog::Log("Screen.safeArea.height:" + engine::ToString(engine::Screen::safeArea().height), LogType::Service);
  UIDebugLog::Log("Screen.height:" + std::to_string(engine::Screen::height()), LogType::Service);
}

void BuiltInButtonTest::Log() {
  // The text is formatted in two calls, each numbering its own placeholders from {0}.
  UIDebugLog::Log(engine::Format("AdsManager.BannerHeight {0}", AdsManager::BannerHeight()) +
                      engine::Format(" HaveNotch{0}  Screen.height{1} ", HaveNotch(), engine::Screen::height()),
                  LogType::Service);
}

// The notch is inferred from the heights alone: a safe area of 2300 on a screen of 2400 gives
// true, equal heights give false. An inset at the bottom counts just as one at the top does.
bool BuiltInButtonTest::HaveNotch() {
  return engine::Screen::safeArea().height < static_cast<float>(engine::Screen::height());
}

}  // namespace tovan

#endif
