// BuiltInButtonTestSdk: a button beside it runs one built-in SDK test function. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include "platform/core/EnumTable.h"
#include "platform/engine/Component.h"

namespace tovan {

TOVAN_ENUM(BuiltInFunctionTestSdk, int, FillTestAds = 0, ShowAdsIds = 3, ShowStatistics = 4, Vibrate = 5,
           AdmobInspector = 6, ShowInters = 7, LogStartLevel1000 = 8)

class BuiltInButtonTestSdk : public engine::Behaviour {
 public:
  TOVAN_TYPE(BuiltInButtonTestSdk, engine::Behaviour)

  BuiltInFunctionTestSdk Enum = BuiltInFunctionTestSdk::FillTestAds;

  /// Runs the function of Enum; a value outside the family is an out-of-range error.
  void OnClick();

 protected:
  void Start() override;
};

}  // namespace tovan

#endif
