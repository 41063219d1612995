// The event bus: the ads-and-quest refresh order, the quest counters' notifications, the game-scoped and
// screen-scoped groups and the payloads the subjects carry.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "widgets/bindable/BaseIndexPropertySource.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace bustest {

using tovan::SubjectController;

class EventBus : public testkit::EngineFixture {
 protected:
  /// Records "<subject>:<value>" from every subject `Watch` was given.
  template <class T>
  void Watch(rx::Subject<T>& subject, const std::string& name) {
    // The name is copied into the callback, since the argument may be a temporary that is gone
    // when the event arrives.
    subject.Subscribe([this, name](const T& value) { heard.push_back(name + ":" + engine::ToString(value)); })
        .AddTo(subscriptions);
  }

  // Declared before the subscriptions, so it is destroyed after them.
  std::vector<std::string> heard;
  rx::CompositeDisposable subscriptions;
};

TEST_F(EventBus, TheAdsAndQuestRefreshPublishesItsFourEventsInOrder) {
  // The subjects are watched in the reverse of the order they fire in, so the recorded order can
  // only come from the publisher and not from the order of subscribing.
  Watch(SubjectController::NotifyEvent(), "notify");
  Watch(SubjectController::CheckDailyQuestCompleteEvent(), "quest");
  Watch(SubjectController::NotifyCustomGameCondition(), "condition");
  Watch(SubjectController::OnAdsItemKeyDataUpdated(), "ads");
  SubjectController::FireEventToUpdateAdsAndQuest();
  EXPECT_EQ(heard, (std::vector<std::string>{"ads:True", "condition:True", "quest:True", "notify:All"}));
}

TEST_F(EventBus, FillQuestAddsToBothCountersThenNotifiesAchievementAndDailyQuest) {
  Watch(SubjectController::NotifyEvent(), "notify");
  // Filling twice tells adding from setting: 1 + 1 gives 2 in both counters. Each call notifies on
  // its own, so the two calls give four notifications and are not merged.
  tovan::BaseFrameworkView::FillQuest(0, 1);
  tovan::BaseFrameworkView::FillQuest(0, 1);
  EXPECT_EQ(tovan::BaseFrameworkView::DailyData().dailyQuestData[0], 2);
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().achievementData[0], 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"notify:Achievement", "notify:DailyQuest", "notify:Achievement",
                                             "notify:DailyQuest"}));

  heard.clear();
  // Updating replaces the count: adding 7 to the present 2 would give 9.
  tovan::BaseFrameworkView::UpdateQuest(0, 7);
  EXPECT_EQ(tovan::BaseFrameworkView::DailyData().dailyQuestData[0], 7);
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().achievementData[0], 7);
  EXPECT_EQ(heard, (std::vector<std::string>{"notify:Achievement", "notify:DailyQuest"}));
}

TEST_F(EventBus, ClearingAGroupEndsItsSubscriptionsAndTheGroupStaysUsable) {
  // Holds the add and clear functions of a group, so both groups go through the same checks.
  struct Group {
    const char* name;
    rx::Disposable (*add)(rx::Disposable);
    void (*clear)();
  };
  const Group groups[] = {
      {"game", &SubjectController::AddToGameDisposable, &SubjectController::ClearGameDisposables},
      {"screen", &SubjectController::AddToScreenChangeDisposable, &SubjectController::ClearScreenChangeDisposables}};
  for (const Group& group : groups) {
    int before = 0;
    int after = 0;
    rx::Disposable added = group.add(SubjectController::StartLevel().Subscribe([&](int) { ++before; }));
    SubjectController::StartLevel().OnNext(1);
    group.clear();
    // The handle kept by the caller also sees that the group ended the subscription.
    EXPECT_TRUE(added.IsDisposed()) << group.name;
    // The returned handle may be dropped because the group keeps the subscription alive.
    std::ignore = group.add(SubjectController::StartLevel().Subscribe([&](int) { ++after; }));
    SubjectController::StartLevel().OnNext(2);
    // The second event must not reach the first listener, so its count stays at 1, while the
    // listener added after the clear hears exactly that event.
    EXPECT_EQ(before, 1) << group.name;
    EXPECT_EQ(after, 1) << group.name;
    // Both counters are locals captured by reference, so the subscriptions have to end before the
    // loop body does.
    group.clear();
  }
}

TEST_F(EventBus, SubjectsCarryTheirPayloadsAndAGameCommandGoesThroughOnNext) {
  std::vector<tovan::GameActionEvent> commands;
  std::vector<tovan::PointParameter> callbacks;
  std::vector<tovan::BroadcastMessage> messages;
  std::vector<tovan::IndexToggle> links;
  SubjectController::GameActionEvent().Subscribe([&](auto v) { commands.push_back(v); }).AddTo(subscriptions);
  SubjectController::OnPointParameterCallBack().Subscribe([&](auto v) { callbacks.push_back(v); }).AddTo(subscriptions);
  SubjectController::MessageBroadcastingEvent().Subscribe([&](auto v) { messages.push_back(v); }).AddTo(subscriptions);
  SubjectController::ToggleLink().Subscribe([&](auto v) { links.push_back(v); }).AddTo(subscriptions);

  // The call names no subject: the type of the argument sends the command to the GameActionEvent
  // subject.
  SubjectController::OnNext(tovan::GameActionEvent::Retry);
  // The enum's type number comes first and its value second, as the checks on enumType and
  // enumValue below confirm.
  SubjectController::OnPointParameterCallBack().OnNext(tovan::PointParameter::FromEnum(29, 2));
  SubjectController::MessageBroadcastingEvent().OnNext(tovan::BroadcastMessage(1, "Not enough gold"));
  SubjectController::ToggleLink().OnNext(tovan::IndexToggle(4, true));

  EXPECT_EQ(commands, (std::vector<tovan::GameActionEvent>{tovan::GameActionEvent::Retry}));
  // Has to stop the test on failure, because the next lines read element 0.
  ASSERT_EQ(callbacks.size(), 1u);
  EXPECT_EQ(callbacks[0].enumType, 29);
  EXPECT_EQ(callbacks[0].enumValue, 2);
  EXPECT_EQ(messages, (std::vector<tovan::BroadcastMessage>{{1, "Not enough gold"}}));
  EXPECT_EQ(links, (std::vector<tovan::IndexToggle>{{4, true}}));
  // The whole number passed in is held as a float.
  EXPECT_EQ(tovan::IndexValue(2, 7).value, 7.0f);
}

TEST_F(EventBus, ARelaunchStartsWithFreshSubjectsAndGroups) {
  // This local count hides the fixture's list of the same name.
  int heard = 0;
  std::ignore =
      SubjectController::AddToGameDisposable(SubjectController::UniversalEvent().Subscribe([&](int) { ++heard; }));
  // The group is not cleared by hand, so only the relaunch can have ended the subscription.
  Relaunch();
  // The subject is fetched again after the relaunch; a reference kept from before would not show
  // what a new session sees.
  SubjectController::UniversalEvent().OnNext(1);
  EXPECT_EQ(heard, 0);
}

}  // namespace bustest
