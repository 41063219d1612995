// InScreenPopupEnum: the number-to-class table.
#include "ui/popups/InScreenPopupEnum.h"

#include <array>
#include <stdexcept>
#include <string>

namespace tovan {
namespace {

// Turns a popup number into a class name by position: the array index is the number, so 4 gives
// "PopupRateUs". An entry inserted in the middle would shift every later number.
constexpr std::array<std::string_view, 25> kPopupClasses = {
    "PopupPause",         "PopupSetting",       "PopupShop",
    "PopupPolicy",        "PopupRateUs",        "PopupDailyQuest",
    "PopupDailyReward",   "PopupProfile",       "PopupLeaderBoard_Fake",
    "PopupSkin",          "PopupAchievement",   "PopupSpin",
    "PopupReceiveReward", "PopupOpenBox",       "PopupThankYouRateUs",
    "PopupGameOver",      "PopupVip",           "PopupQuest",
    "PopupTest",          "PopupCustomByIndex", "PopupStartLevel",
    "PopupPack",          "PopupQuitGame",      "PopupNoAds",
    "PopupComingSoon"};

}  // namespace

std::string_view PopupClassName(InScreenPopupEnum popupEnum) {
  int value = static_cast<int>(popupEnum);
  // Close has no class, so it leaves with an empty view before the range check.
  if (value == -1) return {};
  // Compared as an int before the cast to an index; 24 is the last valid number and 25 throws.
  if (value < -1 || value >= static_cast<int>(kPopupClasses.size())) {
    throw std::out_of_range("popupEnum: " + std::to_string(value));
  }
  return kPopupClasses[static_cast<std::size_t>(value)];
}

}  // namespace tovan
