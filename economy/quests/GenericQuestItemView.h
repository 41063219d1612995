// GenericQuestItemView: one daily quest or achievement on screen (description, progress, state, reward) and its
// claim; QuestItemView and AchievementItemView find their item by key once the kernel is loaded.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animation/bindable/ProgressScript.h"
#include "kernel/quests/BaseQuestItem.h"
#include "kernel/settings/PlayerPrefInt.h"
#include "platform/engine/Ref.h"
#include "platform/rx/SerialDisposable.h"
#include "services/rewards/ShowRewardInput.h"
#include "ui/screens/ClaimableQuestView.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace tovan {

class BaseRxAnimator;
class BindingToStringTextChange;
class RewardView;

class GenericQuestItemView : public ClaimableQuestView {
 public:
  TOVAN_TYPE(GenericQuestItemView, ClaimableQuestView)

  engine::Ref<RewardView> rewardView;
  std::vector<engine::Ref<IndexBindingScript>> keyBindings;
  engine::Ref<engine::ui::Text> desc;
  engine::Ref<engine::ui::Text> progressText;
  std::vector<engine::Ref<IndexBindingScript>> conditionBinds;
  engine::Ref<engine::ui::Image> fillProgress;
  ProgressList progressScripts;
  engine::Ref<engine::ui::Button> btnGet;
  std::vector<engine::Ref<IndexBindingScript>> stateBindings;
  /// When set, the reward popup shows an interstitial with this record after the claim.
  std::optional<Vorel::VorelLogShowInterstitial> logShowInterstitial;
  RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;
  float multi = 2.0f;
  /// The claim's trade carries no earn log.
  bool ignoreEarningLog = false;

  /// Shows `item`, which must outlive the view (the game settings' lists do).
  virtual void Setup(const BaseQuestItem& item);
  /// Refreshes progress and state; nothing before Setup.
  void UpdateStatus() override;
  virtual void BaseUpdateStatus();
  /// Takes the reward on offer; only a Complete item pays, anything else is refused and logged.
  void GetReward() override;
  /// After UpdateStatus: the item is Complete.
  bool ReadyToTake() override;
  QuestState State() const { return _questState; }
  const BaseQuestItem* Data() const { return _data; }

 protected:
  void Register() override;
  void OnEnable() override;

  const BaseQuestItem* _data = nullptr;
  QuestState _questState = QuestState::None;
};

class QuestItemView : public GenericQuestItemView {
 public:
  TOVAN_TYPE(QuestItemView, GenericQuestItemView)

  int key = 0;

 protected:
  void OnKernelLoaded() override;
};

class AchievementItemView : public GenericQuestItemView {
 public:
  TOVAN_TYPE(AchievementItemView, GenericQuestItemView)

  int key = 0;
  /// Progress inside the current milestone.
  ProgressList fragmentProgress;
  std::vector<engine::Ref<BindingToStringTextChange>> fragmentProgressText;
  /// Animate the milestone bars over timeTween seconds.
  bool tween = false;
  float timeTween = 0.5f;

  void UpdateStatus() override;
  const AchievementItem* Achievement() const { return _achievement; }
  int Key() const { return _achievement ? _achievement->key : key; }

 protected:
  void OnKernelLoaded() override;
  void PushFragment(bool animated);

  const AchievementItem* _achievement = nullptr;
};

/// An achievement view that shows the progress gained since it last looked: its gain animators and the gain, then
/// the milestone bars a moment later. It refreshes whenever the popups change.
class AchievementItemView_StupidUpdateEnable : public AchievementItemView {
 public:
  TOVAN_TYPE(AchievementItemView_StupidUpdateEnable, AchievementItemView)

  /// Played in when progress was gained.
  std::vector<engine::Ref<BaseRxAnimator>> anims;
  /// Receive the gained amount.
  IndexBindingList addBinds;
  float delayTween = 1.0f;
  /// Played in when the bars start to move.
  std::vector<engine::Ref<BaseRxAnimator>> animsOnTween;

  void UpdateStatus() override;
  /// The progress last shown.
  int IncrementValue() const { return _incrementValue ? _incrementValue->Value() : 0; }

 protected:
  void Register() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<PlayerPrefInt> _incrementValue;
  rx::SerialDisposable _popupChanges;
};

}  // namespace tovan
