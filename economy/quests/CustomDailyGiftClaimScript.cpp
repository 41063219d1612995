// CustomDailyGiftClaimScript: the custom daily gift's availability and take.
#include "economy/quests/CustomDailyGiftClaimScript.h"

#include "common/extensions/TimingExtensions.h"
#include "economy/quests/CustomClaimScript.h"
#include "economy/quests/FreeReward.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/settings/GameSetting.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace tovan {

IntReactiveProperty& CustomDailyPropertyEnabler::Property() const { return DailyData().GetCustomProperty(key); }

void CustomDailyPropertyEnabler::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  if (!subscribe) {
    OnChange();
    return;
  }
  std::ignore = DisposeWith(Property().Subscribe([this](const int&) { OnChange(); }), *this);
}

void CustomDailyPropertyEnabler::OnChange() {
  const bool available = IsAvailable();
  if (activeThis) gameObject()->SetActive(available);
  TovanExtensions::OnChanged(onActives, available);
}

void CustomDailyGiftClaimScript::OnKernelLoaded() {
  CustomDailyPropertyEnabler::OnKernelLoaded();
  if (!takeButton) return;
  engine::Ref<CustomDailyGiftClaimScript> self(this);
  takeButton->onClick().AddListener([self] {
    if (self) self->TakeReward();
  });
}

void CustomDailyGiftClaimScript::TakeReward() {
  // Once a day: a second press, before the button hides, grants nothing.
  if (!IsAvailable()) return;
  const tovan::GameSetting* settings = GameSetting();
  const CustomDailyGift* gift = settings ? settings->GetCustomDailyGift(key) : nullptr;
  if (!gift || gift->rewards.empty()) {
    engine::Debug::LogError("no custom daily gift " + std::to_string(key));
    return;
  }
  // The gift's reward and today's taken mark are one step, between frames too.
  ProgressSaves::Batch step;
  const Product& first = gift->rewards.front();
  ShowRewardInput input(FreeTrade(gift->rewards, EarnLogOf(first, FreeRewardLog::kItemDailyGift, placement, logName)),
                        rewardTypeFlag, false);
  if (input.Has(RewardTypeFlag::CustomClaimScript) && customClaimScript) {
    customClaimScript->Handler(input, nullptr);
  } else {
    ShowFreeReward(input, nullptr);
  }
  SubjectController::NotifyEvent().OnNext(NotifyEnum::All);
  SubjectController::OnAdsRewarded().OnNext(key);
  Property().SetValue(1);
  OnChange();
  DailyData().Save();
}

}  // namespace tovan
