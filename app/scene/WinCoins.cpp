// WinCoins: the win's grant, a free reward claimed quietly, and the popup's count-up.
#include "app/scene/WinCoins.h"

#include <string>
#include <utility>

#include "animation/base/ObservableView.h"
#include "economy/quests/FreeReward.h"
#include "game/puzzle/MetaGameKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/popups/PopupWin.h"

namespace Mobrix {

WinCoins* WinCoins::Add(engine::Transform* winPopup, tovan::ObservableView& banner) {
  auto* coins = engine::ui::RectTransform::Create("WinCoins", winPopup)->gameObject()->AddComponent<WinCoins>();
  auto* score = engine::GameObject::Create("Score", banner.transform())->AddComponent<tovan::IndexBindingScript>();
  banner.paramBinds.emplace_back(score);
  coins->earned = score;
  return coins;
}

void WinCoins::OnShow() {
  auto* popup = dynamic_cast<tovan::PopupWin*>(ParentPopup());
  const int score = earned ? earned->LastComputed() : 0;
  // The count starts from the gold before the grant and ends on it after.
  if (popup) popup->ShowScore(score);
  if (earnedLine) earnedLine->SetText("Earned " + std::to_string(score));
  if (score <= 0) return;
  // Taken: a show of the popup again (after a popup over it closes) pays nothing more.
  earned->OnChanged(0);
  const tovan::Product coins(tovan::Quantity::Gold, score);
  tovan::ShowFreeReward(
      tovan::FreeRewardInput({coins},
                             tovan::EarnLogOf(coins, static_cast<int>(LogItemType::complete_level),
                                              static_cast<int>(LogPlacement::CompleteLevel), "level_win"),
                             tovan::RewardTypeFlag::ClaimQuietly, 0, 0, 0.0f, "level_win", std::nullopt),
      nullptr);
}

}  // namespace Mobrix
