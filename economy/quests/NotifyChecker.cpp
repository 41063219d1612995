// NotifyChecker: the badge rules.
#include "economy/quests/NotifyChecker.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/extensions/TimingExtensions.h"
#include "economy/rewards/AdsItemView.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/settings/GameSetting.h"
#include "kernel/shop/ShopDatabase.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace tovan {

namespace {

// Decides whether a badge is lit and shows the answer on its object, its toggles and its child
// badges. Bus events, enabling, kernel load and visit clicks lead to CheckNotify, where Show asks
// Lights for the answer and then descends to the children. Lights tries topics, children, ad
// buttons and ad item keys in that order and stops at the first hit. Both walks carry the path of
// badges above the current one, which keeps badges that refer to each other from recursing
// forever.
template <class Item>
bool AnyComplete(const std::vector<Item>& items) {
  return std::any_of(items.begin(), items.end(), [](const Item& item) {
    // Complete must be the whole state: one that also carries Taken fails the equality, so a
    // collected quest lights nothing.
    return item.HasReward() && item.GetCurrentState() == QuestState::Complete;
  });
}

bool Contains(const std::vector<const NotifyChecker*>& path, const NotifyChecker* badge) {
  return std::find(path.begin(), path.end(), badge) != path.end();
}

}  // namespace

bool NotifyChecker::HasNotify(NotifyEnum topic) {
  const tovan::GameSetting* settings = GameSetting();
  switch (topic) {
    case NotifyEnum::DailyGift:
      return !DailyData().dailyGiftChecked;
    case NotifyEnum::DailyQuest:
      return settings && AnyComplete(settings->dailyQuestItems);
    case NotifyEnum::Achievement:
      return settings && AnyComplete(settings->achievementItems);
    case NotifyEnum::DailyGem:
    case NotifyEnum::OnlineGift:
    case NotifyEnum::DailyQuestWatchAds:
      return false;
    case NotifyEnum::All:
      engine::Debug::LogError("cannot notify all");
      break;
    case NotifyEnum::AdsRewarded:
      break;
  }
  // Event-only topics and unknown values are no badge rule: the badge is misconfigured.
  throw std::out_of_range("NotifyEnum " + std::to_string(static_cast<int>(topic)));
}

bool NotifyChecker::HasNotify(int adsItemKey) {
  if (!Kernel::IsReady()) return false;
  const ShopDatabase* shop = Kernel::GetDatabase<ShopDatabase>();
  const AdsItem* item = shop ? shop->GetAdsItem(adsItemKey) : nullptr;
  if (!item) return false;
  const AdsItemState state = item->GetState();
  return state == AdsItemState::WatchAds || state == AdsItemState::Receivable;
}

bool NotifyChecker::HasNotify() const {
  std::vector<const NotifyChecker*> path;
  return Lights(path);
}

bool NotifyChecker::Lights(std::vector<const NotifyChecker*>& path) const {
  // A visited badge answers before its topics and children are asked, so it passes no light up to
  // a parent either.
  if (_opened) return false;
  if (std::any_of(notifies.begin(), notifies.end(), [](NotifyEnum topic) { return HasNotify(topic); })) return true;
  // Pushed for the children and popped after the loop, so the path holds ancestors and not
  // siblings: a badge shared by two parents is tested under each. With A and B as each other's
  // child, testing A reaches B with the path A, B, where A is skipped.
  path.push_back(this);
  bool lit = false;
  for (const engine::Ref<NotifyChecker>& child : notifyCheckers) {
    // A badge that is its own ancestor is cut: its rules were already consulted on this path.
    if (!child || Contains(path, child.Get())) continue;
    if (child->Lights(path)) {
      lit = true;
      break;
    }
  }
  path.pop_back();
  if (lit) return true;
  if (std::any_of(adsRewardNotifies.begin(), adsRewardNotifies.end(),
                  [](const engine::Ref<AdsItemView>& button) { return button && button->HasNotify(); }))
    return true;
  return std::any_of(adsItemKeys.begin(), adsItemKeys.end(), [](int key) { return HasNotify(key); });
}

void NotifyChecker::CheckNotify() {
  std::vector<const NotifyChecker*> path;
  Show(path);
}

void NotifyChecker::Show(std::vector<const NotifyChecker*>& path) {
  // The copy already holds the ancestors, so a child that refers back to its parent is not lit
  // through that parent here.
  std::vector<const NotifyChecker*> below = path;
  const bool lit = Lights(below);
  gameObject()->SetActive(lit);
  TovanExtensions::OnChanged(actives, lit);
  path.push_back(this);
  for (const engine::Ref<NotifyChecker>& child : notifyCheckers) {
    if (child && !Contains(path, child.Get())) child->Show(path);
  }
  path.pop_back();
}

void NotifyChecker::SetOpened() {
  _opened = true;
  CheckNotify();
}

void NotifyChecker::Test() const { engine::Debug::Log(HasNotify() ? "True" : "False"); }

void NotifyChecker::Awake() {
  BaseFrameworkView::Awake();
  engine::Ref<NotifyChecker> self(this);
  for (const engine::Ref<engine::ui::Button>& button : visitButtons) {
    if (!button) continue;
    button->onClick().AddListener([self] {
      if (self) self->SetOpened();
    });
  }
}

void NotifyChecker::OnEnable() {
  BaseFrameworkView::OnEnable();
  // Before the kernel is ready the check is left to OnKernelLoaded.
  if (Kernel::IsReady()) CheckNotify();
}

void NotifyChecker::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  // Held through DisposeWith rather than paired with OnEnable and OnDisable, because Show switches
  // off this badge's own object and a dark badge has to hear the event that lights it again.
  std::ignore = DisposeWith(SubjectController::NotifyEvent()
                                .AsObservable()
                                .Where([this](NotifyEnum topic) {
                                  // A badge with the single topic DailyQuest reacts to DailyQuest
                                  // and All but not to Achievement; one that has only children
                                  // reacts to All alone.
                                  return topic == NotifyEnum::All ||
                                         std::find(notifies.begin(), notifies.end(), topic) != notifies.end();
                                })
                                .Subscribe([this](NotifyEnum) { CheckNotify(); }),
                            *this);
  CheckNotify();
}

}  // namespace tovan
