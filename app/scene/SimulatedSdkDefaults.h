// SimulatedSdkDefaults: how the simulated ad network and app store answer when no test scripts them: ads fill and
// stay in front for a while, the store's screen comes up and answers after a short delay. A data asset, so a run can
// be made slower or quicker without a rebuild.
#pragma once

#include <string>

#include "platform/storage/JsonRecord.h"

namespace Mobrix {

struct SimulatedAdsDefaults {
  /// Real seconds from a load to its fill.
  double fillAfter = 1.0;
  /// Real seconds a full-screen ad stays in front.
  double showSeconds = 2.0;
  /// What a rewarded video reports as earned.
  std::string rewardType = "coins";
  double rewardAmount = 1.0;

  TOVAN_RECORD(SimulatedAdsDefaults, fillAfter, showSeconds, rewardType, rewardAmount)
};

struct SimulatedStoreDefaults {
  /// Real seconds from a purchase until the store's screen takes the focus, and how long it stays.
  double focusLossAfter = 0.1;
  double screenSeconds = 1.0;

  TOVAN_RECORD(SimulatedStoreDefaults, focusLossAfter, screenSeconds)
};

struct SimulatedSdkDefaults {
  SimulatedAdsDefaults ads;
  SimulatedStoreDefaults store;

  /// The first value the simulations cannot take (a negative or endless time, a negative reward), or empty.
  std::string CheckValues() const;
  /// Every ad unit without a script of its own fills and shows this way; every purchase's screen takes this long.
  /// Receipts stay signed with the store's test key, which the purchaser checks.
  void Apply() const;

  TOVAN_RECORD(SimulatedSdkDefaults, ads, store)
};

}  // namespace Mobrix
