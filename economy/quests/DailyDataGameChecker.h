// DailyDataGameChecker: a checker of one of today's game flags (the day record's gameChecker); nothing in the
// framework sets them, so a game that does not reads false.
#pragma once

#include "binding/sources/BaseChecker.h"
#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(GameCheckerEnum, int, PlayGameMode1 = 0, PlayGameMode2 = 1, PlayGameMode3 = 2)

class DailyDataGameChecker : public BaseChecker {
 public:
  TOVAN_TYPE(DailyDataGameChecker, BaseChecker)

  /// A GameCheckerEnum value.
  int key = 0;

  bool GetCheck() override;
};

}  // namespace tovan
