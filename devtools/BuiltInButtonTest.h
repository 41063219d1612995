// BuiltInButtonTest: a developer button that writes the screen and banner measures to the service log. Developer
// builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <string>

#include "binding/buttons/BaseButton.h"
#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(BuiltInFunctionTest, int, ShowStatistic = 0, Log = 1)

class BuiltInButtonTest : public BaseButton {
 public:
  TOVAN_TYPE(BuiltInButtonTest, BaseButton)

  BuiltInFunctionTest Enum = BuiltInFunctionTest::ShowStatistic;

  /// The preamble, then the function of Enum; a value outside the family is an out-of-range error.
  void OnClick() override;
  /// "btn_" + the function's name.
  std::string GetName() const override;

  /// The refresh rate, the safe area's height and the screen height.
  static void ShowStatistic();
  /// The banner height, whether the screen has a notch, and the screen height.
  static void Log();
  /// The safe area is lower than the screen.
  static bool HaveNotch();
};

}  // namespace tovan

#endif
