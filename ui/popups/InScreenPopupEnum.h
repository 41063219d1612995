// InScreenPopupEnum: popups by number, as data stores them, with the class each number stands for; WhenPopupClose:
// what closing a popup opens next.
#pragma once

#include <string_view>

#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(InScreenPopupEnum, int, Close = -1, Pause = 0, Setting = 1, Shop = 2, Policy = 3, RateUs = 4, DailyQuest = 5,
           DailyReward = 6, Profile = 7, LeaderBoard = 8, SkinPopup = 9, Achievement = 10, Spin = 11,
           ReceiveReward = 12, OpenBox = 13, ThankYouRateUs = 14, GameOver = 15, VIP = 16, Quest = 17, Test = 18,
           CustomByIndex = 19, BoosterEquip = 20, Pack = 21, QuitGame = 22, NoAds = 23, ComingSoon = 24)

TOVAN_ENUM(WhenPopupClose, int, Close = 0, OpenLastDialog = 1, OpenLastPopup = 2)

/// The class name of the popup a number stands for (0..24); empty for Close; a std::out_of_range outside -1..24.
std::string_view PopupClassName(InScreenPopupEnum popupEnum);

}  // namespace tovan
