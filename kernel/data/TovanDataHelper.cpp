// TovanDataHelper: the pre-save of a reward on a scratch copy of the player record.
#include "kernel/data/TovanDataHelper.h"

#include <exception>
#include <stdexcept>

#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Log.h"

namespace tovan::TovanDataHelper {

bool JsonPreSavePlayerDataSpendClaim(std::span<const Product> spends, std::span<const Product> claims) {
  try {
    // A copy through the file's own JSON form: exactly what a save of the live record would write.
    ReactivePlayerData copy;
    if (engine::JsonReadResult read = engine::FromJsonText(copy, engine::ToJsonText(BaseFrameworkView::PlayerData()));
        !read) {
      throw std::runtime_error(read.error());
    }
    for (const Product& spend : spends) {
      if (spend.quantity != Quantity::CustomDailyProperty) copy.Claim(spend.ReverseQuantity(), true, true);
    }
    for (const Product& claim : claims) {
      if (claim.quantity != Quantity::CustomDailyProperty) copy.Claim(claim, true, true);
    }
    if (!copy.Save()) return false;
    ReactivePlayerData::IgnoreSaveUntilTurnOn();
    return true;
  } catch (const std::exception& error) {
    engine::Debug::LogError(std::string("tovan : the reward pre-save failed: ") + error.what());
    return false;
  }
}

}  // namespace tovan::TovanDataHelper
