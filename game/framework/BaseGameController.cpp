// BaseGameController: the hooks the root, the views and the sound front door call.
#include "game/framework/BaseGameController.h"

#include "economy/model/GameSetting.h"
#include "game/framework/BaseGameControllerExtension.h"
#include "kernel/audio/TovanVibration.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/core/Format.h"
#include "services/ads/AdsManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

tovan::GameSetting* BaseGameController::gameSetting() {
  if (!_gameSetting) _gameSetting = Kernel::GetDatabase<tovan::GameSetting>();
  return _gameSetting.Get();
}

std::optional<InGameNotification> BaseGameController::GetQuestNotification(int key) {
  tovan::GameSetting* setting = gameSetting();
  if (!setting) return std::nullopt;
  const DailyQuestItem* quest = nullptr;
  for (const DailyQuestItem& item : setting->dailyQuestItems) {
    if (item.key == key) quest = &item;
  }
  if (!quest) return std::nullopt;
  return InGameNotification{BaseGameControllerExtension::GetName(BuiltInEnumType::QuestEnum, key),
                            engine::Format("<color=green>Complete:</color> " + quest->description, quest->Condition())};
}

bool BaseGameController::IsValidToShowAds() {
  tovan::GameSetting* setting = gameSetting();
  if (!setting) return false;
  const ReactivePlayerData& player = PlayerData();
  return setting->showBannerCondition.Valid(player.tutorialStep, player.CurrentLevel());
}

void BaseGameController::OnPlaySound(int sound) {
  tovan::GameSetting* setting = gameSetting();
  if (!setting) return;
  for (const IntInt& vibrate : setting->soundVibrates) {
    if (vibrate.value != sound) continue;
    TovanVibration::Vibration(vibrate.value2);
    return;
  }
}

void BaseGameController::CheckShowBannerAds() {
  AdsManager::SetNotShowBanner(!IsValidToShowAds());
  if (AdsManager* ads = Kernel::ResolveDirty<AdsManager>()) ads->CheckShowBanner();
}

void BaseGameController::OnKernelLoadedAndFinishLoadingScreen() {
  if (tovan::ScreenRoot* root = ScreenRoot()) root->ShowStartScreen();
}

}  // namespace tovan
