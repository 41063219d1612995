// Pools: reuse after the delay in level time, the order of the rent steps, placements, returns newest first, copies
// hidden by other code, adopted copies, warming, missing templates and keys, and the keyed collections.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/extensions/TimingExtensions.h"
#include "kernel/pools/Pool.h"
#include "kernel/pools/PoolCollection.h"
#include "kernel/pools/PoolExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "tests/kernel/pools/PoolTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace pooltest {

using tovan::IndexPoolCollection;
using tovan::Pool;
using tovan::PoolCollection;

// Exercises the life of pooled copies from rent to return, reuse and destruction, with time moved
// on by RunFor. The tests compare two lists of a pool: All holds the copies it has, while
// ActiveItems, whose size Count reports, holds those now rented. Many tests use a delay of 0, so
// that a returned copy can be rented again at once and comparing pointers shows the reuse.
// Collections put several pools together and address them by slot or by key. RecordingItem
// supplies evidence through its journal and the snapshots it takes in OnRent.
class PoolTest : public testkit::EngineFixture {
 protected:
  engine::Transform* MakeParent(const std::string& name) { return engine::GameObject::Create(name)->transform(); }
};

// One row of the reuse test: the pool's delay, the seconds that pass between the return and the
// next rent, and whether that rent must give the same copy.
struct ReuseCase {
  float checkTime;
  float returnedAgo;
  bool reused;
};

TEST_F(PoolTest, ReusesAReturnedCopyOnlyAfterTheDelay) {
  // With a delay of 1 s, 0.5 s is too early and a second copy is made, while 1.2 s is enough. A
  // delay of zero or below allows reuse with no time passed.
  const ReuseCase cases[] = {{1.0f, 0.5f, false}, {1.0f, 1.2f, true}, {0.0f, 0.0f, true}, {-1.0f, 0.0f, true}};
  for (const ReuseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.checkTime << ", returned " << c.returnedAgo << " s ago");
    // A new pool for each row keeps the copies of earlier rows out of the count below.
    Pool<RecordingItem> pool(RecordingTemplate(), nullptr, c.checkTime);
    RecordingItem* first = pool.Rent();
    ASSERT_NE(first, nullptr);
    first->Return();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(first->IsUnused());
    RunFor(c.returnedAgo);
    RecordingItem* second = pool.Rent();
    EXPECT_EQ(second == first, c.reused);
    EXPECT_EQ(pool.All().size(), c.reused ? 1u : 2u);
  }
}

TEST_F(PoolTest, RentStepsRunInOrderBeforeOnRent) {
  engine::Transform* parent = MakeParent("parent");
  Pool<RecordingItem> pool(RecordingTemplate(), parent, 0.0f);
  // This first rent and return only provide a free copy; the rent under test is the second one,
  // which must pick the same copy.
  RecordingItem* item = pool.Rent();
  item->Return();
  item->transform()->SetLocalPosition({4.0f, 5.0f, 6.0f});
  // OnRent calls this in the middle of the second rent, so it tells whether the copy was put on
  // the active list before the hook ran and not merely by the time Rent came back.
  item->isListed = [&pool](const RecordingItem* self) {
    const auto& active = pool.ActiveItems();
    return std::any_of(active.begin(), active.end(), [self](const auto& listed) { return listed.Get() == self; });
  };
  bool seenInactiveBeforeRent = false;
  bool poolUnsetBeforeRent = false;
  item->pool = nullptr;  // shows that the pool is (re)set after beforeRent
  // The callback runs while the copy is still hidden and before its pool is set, so the flags
  // captured here mark the start of the sequence and the snapshot from OnRent marks its end.
  ASSERT_EQ(pool.Rent([&](RecordingItem* rented) {
    seenInactiveBeforeRent = !rented->gameObject()->activeSelf();
    poolUnsetBeforeRent = rented->pool == nullptr;
  }),
            item);

  EXPECT_TRUE(seenInactiveBeforeRent);
  EXPECT_TRUE(poolUnsetBeforeRent);
  // The last snapshot is the one to read, because the first rent recorded one too.
  const RentSnapshot& seen = item->rents.back();
  EXPECT_TRUE(seen.activeSelf);
  EXPECT_TRUE(seen.hasPool);
  EXPECT_EQ(seen.parent, parent);
  EXPECT_EQ(seen.localPosition, engine::Vector3(4.0f, 5.0f, 6.0f)) << "a plain rent keeps the local placement";
  EXPECT_TRUE(seen.listedActive);
  EXPECT_TRUE(item->Active());
}

TEST_F(PoolTest, PlacementsAndTheOverridePosition) {
  engine::Transform* parent = MakeParent("parent");
  parent->SetPosition({10.0f, 0.0f, 0.0f});
  // The turned parent separates local from world values: a copy that merely took over its parent's
  // rotation would be 90 degrees off in the check below.
  parent->SetEulerAngles({0.0f, 90.0f, 0.0f});
  Pool<RecordingItem> pool(RecordingTemplate(), nullptr, 0.0f);

  RecordingItem* local = pool.Rent(parent, {1.0f, 2.0f, 3.0f});
  EXPECT_EQ(local->transform()->parent(), parent);
  EXPECT_EQ(local->transform()->localPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
  // The position passed to Rent is local to the parent, yet the rotation comes out as identity in
  // world space.
  EXPECT_LT(engine::Quaternion::Angle(local->transform()->rotation(), engine::Quaternion::identity()), 0.01f);

  RecordingItem* world = pool.RentWorld(parent, {7.0f, 8.0f, 9.0f});
  // Compared with a tolerance, since a world position under a moved and turned parent goes through
  // float arithmetic that can round.
  EXPECT_LT(engine::Vector3::Distance(world->transform()->position(), {7.0f, 8.0f, 9.0f}), 1e-4f);

  RecordingItem* zero = pool.RentLocalZero();
  EXPECT_EQ(zero->transform()->parent(), nullptr);
  EXPECT_EQ(zero->transform()->localPosition(), engine::Vector3::zero());

  pool.ReturnAll();
  for (RecordingItem* item : {local, world}) {
    // The adjustment replaces the requested position and is not added to it: a rent at (1, 1, 1)
    // ends at (-1, -2, -3), where a sum would give (0, -1, -2).
    item->overridePosition = true;
    item->overridePositionAdjust = {-1.0f, -2.0f, -3.0f};
  }
  zero->overridePosition = false;
  // The copies come back in creation order: local, world, zero.
  EXPECT_EQ(pool.Rent(parent, {1.0f, 1.0f, 1.0f}), local);
  // The same numbers are taken as a local position by Rent and as a world position by RentWorld,
  // so each check reads the matching property.
  EXPECT_EQ(local->transform()->localPosition(), engine::Vector3(-1.0f, -2.0f, -3.0f));
  EXPECT_EQ(pool.RentWorld(nullptr, {5.0f, 5.0f, 5.0f}), world);
  EXPECT_EQ(world->transform()->position(), engine::Vector3(-1.0f, -2.0f, -3.0f));
}

TEST_F(PoolTest, ReturnAllGoesNewestFirstAndEmptiesTheActiveList) {
  std::vector<std::string> journal;
  Pool<RecordingItem> pool(RecordingTemplate(0, &journal), nullptr, 0.0f);
  // The label is set in the callback before the rent, so it is already there when OnRent writes
  // its journal line. The clear below drops those three lines and leaves only the returns.
  for (const char* label : {"a", "b", "c"}) pool.Rent([label](RecordingItem* item) { item->label = label; });
  journal.clear();
  pool.ReturnAll();
  EXPECT_EQ(journal, (std::vector<std::string>{"return c", "return b", "return a"}));
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.All().size(), 3u);
}

TEST_F(PoolTest, ACopyHiddenWhileListedIsRentedOnceAndReturnedOnce) {
  std::vector<std::string> journal;
  Pool<RecordingItem> pool(RecordingTemplate(0, &journal), nullptr, 0.0f);
  RecordingItem* item = pool.Rent([](RecordingItem* rented) { rented->label = "x"; });
  bool oldWorkRan = false;
  item->RentalDisposer().Add(tovan::TovanExtensions::Timer(0.1f, [&] { oldWorkRan = true; }));
  // Hiding the object does not go through Return, so the pool has not taken the copy off its
  // active list when the next rent finds it inactive.
  item->gameObject()->SetActive(false);  // other code hides it; it is still listed

  EXPECT_EQ(pool.Rent(), item);
  EXPECT_EQ(pool.Count(), 1) << "listed once";
  // 0.2 s is past the 0.1 s of the timer, so a timer that had survived the second rent would have
  // fired by now.
  RunFor(0.2f);
  EXPECT_FALSE(oldWorkRan) << "the earlier rental's timer ended with it";
  journal.clear();
  pool.ReturnAll();
  // A copy listed twice would write this line twice. The label is still x because the second rent
  // had no callback to change it.
  EXPECT_EQ(journal, (std::vector<std::string>{"return x"}));
}

TEST_F(PoolTest, AReturnCancelsTheRentalsScheduledWork) {
  Pool<RecordingItem> pool(RecordingTemplate(), nullptr, 0.0f);
  RecordingItem* item = pool.Rent();
  int fired = 0;
  item->RentalDisposer().Add(tovan::TovanExtensions::Timer(0.5f, [&] { ++fired; }));
  item->Return();
  // The same copy is rented again on purpose: the timer belongs to the earlier rental, and must
  // not fire during the new one although 1 s passes its 0.5 s.
  ASSERT_EQ(pool.Rent(), item);
  RunFor(1.0f);
  EXPECT_EQ(fired, 0);
}

TEST_F(PoolTest, WithoutATemplateItLogsAndRentsNothing) {
  Pool<RecordingItem> pool(tovan::PoolTemplate<RecordingItem>(), nullptr, 0.0f);
  // Checked before the first Rent, so the message must come from the constructor.
  EXPECT_TRUE(log().Contains("the template cannot be null"));
  EXPECT_EQ(pool.Rent(), nullptr);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_TRUE(log().Contains("no template"));
}

TEST_F(PoolTest, ReturnWithoutAPoolDestroysAndDestroyLeavesThePool) {
  auto* loose = engine::GameObject::Create("loose")->AddComponent<RecordingItem>();
  // The Ref reads as empty once its object is gone, so it can be tested after the destruction,
  // when the raw pointer may no longer be used.
  engine::Ref<RecordingItem> looseRef(loose);
  loose->Return();
  Step();
  EXPECT_FALSE(looseRef) << "a copy placed directly in the scene is destroyed by its Return";

  Pool<RecordingItem> pool(RecordingTemplate(), nullptr, 0.0f);
  engine::Ref<RecordingItem> pooled(pool.Rent());
  // Destroy, unlike Return, takes the copy out of both lists, so the pool cannot hand out a dead
  // object later.
  pooled->Destroy();
  Step();
  EXPECT_FALSE(pooled);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_TRUE(pool.All().empty());
}

TEST_F(PoolTest, DestroyViewReturnsOnlyForActionZero) {
  Pool<RecordingItem> pool(RecordingTemplate(), nullptr, 0.0f);
  RecordingItem* item = pool.Rent();
  item->DestroyView(2);
  EXPECT_TRUE(item->Active()) << "the base's special exit does nothing";
  EXPECT_EQ(pool.Count(), 1);
  item->DestroyView(0);
  EXPECT_FALSE(item->Active());
  EXPECT_EQ(pool.Count(), 0);
}

TEST_F(PoolTest, CheckRentMeasuresLevelTimeSinceTheReturn) {
  Pool<RecordingItem> pool(RecordingTemplate(), nullptr, 0.0f);
  RecordingItem* item = pool.Rent();
  RunFor(0.25f);
  item->Return();
  RunFor(0.5f);
  // 0.5 s have passed since the return, which is short of 1 s but enough for 0. After one more
  // second it is 1.5 s, and the longer delay is met as well.
  EXPECT_FALSE(item->CheckRent(1.0f));
  EXPECT_TRUE(item->CheckRent(0.0f));
  RunFor(1.0f);
  EXPECT_TRUE(item->CheckRent(1.0f));
}

TEST_F(PoolTest, AdoptedCopiesAreReturnedAndReusedFirst) {
  engine::Transform* holder = MakeParent("holder");
  std::vector<RecordingItem*> placed;
  for (int i = 0; i < 2; ++i) {
    placed.push_back(engine::GameObject::Create("placed", holder)->AddComponent<RecordingItem>());
  }
  PoolCollection<RecordingItem> collection;
  collection.templates = {RecordingTemplate()};
  collection.Init(std::span<RecordingItem* const>(placed), 0.5f, false);
  EXPECT_FALSE(placed[0]->gameObject()->activeSelf());
  // Waits beyond the 0.5 s delay given to Init, so that the adopted copies can be rented.
  RunFor(0.6f);
  EXPECT_EQ(collection.Rent(0), placed[0]);
  EXPECT_EQ(collection.Rent(0), placed[1]);
  // Both adopted copies are in use by now, so this rent has to make a third from the template.
  EXPECT_NE(collection.Rent(0), nullptr);
  EXPECT_EQ(collection.pools()[0]->All().size(), 3u);

  Pool<RecordingItem> adopting(RecordingTemplate(), nullptr, 0.0f);
  auto* under = engine::GameObject::Create("under", holder)->AddComponent<RecordingItem>();
  // Adoption sets the copy's pool and hides it without listing it as active, so it starts out like
  // a returned copy.
  adopting.ViewFirst(holder);
  EXPECT_EQ(adopting.Count(), 0);
  EXPECT_EQ(under->pool, &adopting);
  EXPECT_FALSE(under->gameObject()->activeSelf());
}

/// Counts its wake-ups: a warmed copy must not wake (nor show, nor play its sound) before it is rented.
class WakingItem : public tovan::PoolItem {
 public:
  TOVAN_TYPE(WakingItem, tovan::PoolItem)
  int awakes = 0;
  int enables = 0;

 protected:
  void Awake() override {
    PoolItem::Awake();
    ++awakes;
  }
  void OnEnable() override {
    PoolItem::OnEnable();
    ++enables;
  }
};

TEST_F(PoolTest, WarmingMakesHiddenCopiesThatWakeOnlyWhenRentedAndRentsThenMakeNone) {
  Pool<WakingItem> pool(engine::Prefab("Waking", [](engine::GameObject& object) { object.AddComponent<WakingItem>(); }),
                        nullptr, 1.0f);
  // The number is a total to reach, not an amount to add: Warm(3) on an empty pool makes three,
  // and Warm(2) on a pool of three makes none.
  pool.Warm(3);
  ASSERT_EQ(pool.All().size(), 3u);
  for (const engine::Ref<WakingItem>& item : pool.All()) {
    EXPECT_FALSE(item->gameObject()->activeSelf());
    // Neither counter ever goes down, so a sum of 0 means that both are 0.
    EXPECT_EQ(item->awakes + item->enables, 0) << "asleep until rented";
  }
  EXPECT_EQ(pool.Count(), 0);
  // Passes the pool's 1 s delay, so the rents below can take the warmed copies.
  RunFor(1.1f);
  std::vector<WakingItem*> rented;
  for (int i = 0; i < 3; ++i) rented.push_back(pool.Rent());
  EXPECT_EQ(pool.All().size(), 3u) << "the rents took the warmed copies";
  for (WakingItem* item : rented) {
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->awakes, 1);
    EXPECT_EQ(item->enables, 1);
  }
  pool.Warm(2);
  EXPECT_EQ(pool.All().size(), 3u) << "a pool that holds enough is left as it is";
  EXPECT_EQ(pool.Count(), 3) << "and its rented copies stay rented";
}

TEST_F(PoolTest, CollectionsByIndexAndByKey) {
  PoolCollection<RecordingItem> collection;
  EXPECT_TRUE(collection.pools().empty());
  EXPECT_TRUE(log().Contains("not initialized"));

  engine::Transform* first = MakeParent("first");
  engine::Transform* fallback = MakeParent("fallback");
  collection.container = fallback;
  // Slot 0 has its own container here; slot 1 has no entry in the list and falls back to
  // container.
  collection.otherContainers = {first};
  collection.templates = {RecordingTemplate(7), RecordingTemplate(9)};
  collection.Init(0.0f, true);
  EXPECT_EQ(collection.Rent(0)->transform()->parent(), first);
  // 9 is the index carried by the second template's item, so this key leads to the pool in slot 1.
  EXPECT_EQ(collection.RentDict(9)->transform()->parent(), fallback);
  collection.Rent(0);
  EXPECT_EQ(collection.Count(0), 2);
  const std::vector<RecordingItem*> actives = collection.GetActives();
  ASSERT_EQ(actives.size(), 3u);
  // The active copies are grouped by pool, not ordered by time of rent: the copy of slot 1 was
  // rented second but comes last, after both copies of slot 0.
  EXPECT_EQ(actives[0], collection.Get(0, 0));
  EXPECT_EQ(actives[2], collection.Get(1, 0));
  EXPECT_THROW(collection.GetPool(8), std::out_of_range);

  PoolCollection<RecordingItem> twice;
  twice.templates = {RecordingTemplate(3), RecordingTemplate(3)};
  EXPECT_THROW(twice.Init(0.0f, true), std::invalid_argument);

  PoolCollection<RecordingItem> lazy;
  lazy.LazyInit(3, 0.0f);
  // LazyInit with a count only prepares the slots; a slot counts as initialized once a template
  // has been given for it.
  EXPECT_FALSE(lazy.IsLazyInitializedByIndex(1));
  // The key comes from the call and not from the template, whose item has index 0.
  lazy.LazyInit(40, 1, RecordingTemplate());
  EXPECT_TRUE(lazy.IsLazyInitializedByIndex(1));
  EXPECT_TRUE(lazy.IsLazyInitializedByDictKey(40));
  EXPECT_NE(lazy.RentDict(40), nullptr);
}

TEST_F(PoolTest, ALazyPoolReplacedInItsSlotStaysUsableThroughTheKeyThatStillNamesIt) {
  std::vector<std::string> journal;
  PoolCollection<RecordingItem> lazy;
  lazy.LazyInit(2, 0.0f);
  lazy.LazyInit(7, 0, RecordingTemplate(7, &journal));
  RecordingItem* first = lazy.RentDict(7);
  first->label = "first";
  // Slot 0 again under another key: key 7 keeps its own pool (freeing it here was a use after free).
  lazy.LazyInit(8, 0, RecordingTemplate(8));
  EXPECT_EQ(lazy.GetPool(7).Count(), 1);
  EXPECT_EQ(lazy.GetPool(7).Item(0), first);
  // Index tells the pools apart, because each template gives its items a different one.
  EXPECT_EQ(lazy.RentDict(8)->Index(), 8);
  EXPECT_EQ(lazy.RentDict(7)->Index(), 7);
  // Count takes a slot: it sees the one copy just rented by key 8, while the pool of key 7 already
  // has two.
  EXPECT_EQ(lazy.Count(0), 1) << "the slot holds the new pool";
  // The same key and slot again: nothing names the old pool any more.
  lazy.LazyInit(8, 0, RecordingTemplate(9));
  // The index is now 9 although the key is still 8, so the rent came from the newest template.
  EXPECT_EQ(lazy.RentDict(8)->Index(), 9);
  EXPECT_EQ(lazy.GetPool(7).Count(), 2);
}

TEST_F(PoolTest, KeyedCollectionsThrowOnMissingOrRepeatedKeys) {
  const int keys[] = {5, 2};
  const tovan::PoolTemplate<RecordingItem> templates[] = {RecordingTemplate(), RecordingTemplate()};
  IndexPoolCollection<RecordingItem> collection(keys, templates, nullptr, 0.0f);
  // 2 is a key and not a position, since the two pools have the positions 0 and 1.
  EXPECT_NE(collection.Rent(2), nullptr);
  EXPECT_EQ(collection.Count(2), 1);
  EXPECT_THROW(collection.Rent(3), std::out_of_range);
  EXPECT_THROW(collection.Count(3), std::out_of_range);
  collection.ReturnAll();
  EXPECT_EQ(collection.Count(2), 0);

  const int repeated[] = {1, 1};
  EXPECT_THROW(IndexPoolCollection<RecordingItem>(repeated, templates, nullptr, 0.0f), std::invalid_argument);
}

TEST_F(PoolTest, PopulateRentsOneCopyPerEntryAfterReturningAll) {
  Pool<RecordingItem> pool(RecordingTemplate(), nullptr, 0.0f);
  // This copy is rented so that Populate has something to return first; if it stayed active, the
  // count below would be 3 and not 2.
  pool.Rent();
  const std::vector<std::string> data = {"a", "b"};
  std::vector<std::string> seen;
  pool.Populate(data, [&](RecordingItem* item, int i, const std::string& entry) {
    item->label = entry;
    seen.push_back(std::to_string(i) + entry);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"0a", "1b"}));
  EXPECT_EQ(pool.Count(), 2);
  const std::vector<int> three = {1, 2, 3};
  int visits = 0;
  // For pairs the entries with copies that are already active and rents none: three entries
  // against two copies give two visits.
  pool.For(three, [&](RecordingItem*, int, int) { ++visits; });
  EXPECT_EQ(visits, 2) << "only as far as both lists go";
}

TEST_F(PoolTest, ReturnAllOfAMapOrList) {
  Pool<RecordingItem> pool(RecordingTemplate(), nullptr, 0.0f);
  tovan::Array2D<RecordingItem*> map(2, 2);
  map(0, 1) = pool.Rent();
  map(1, 0) = pool.Rent();
  // Two of the four cells were never filled, so ReturnAll must cope with null entries; it also
  // sets the cells of returned copies to null.
  tovan::TovanExtensions::ReturnAll(map);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(map(0, 1), nullptr);

  std::vector<RecordingItem*> list = {pool.Rent(), pool.Rent()};
  // The flag decides whether the list is emptied after the returns. With false its entries stay,
  // so the next call runs over a list whose copies were already returned.
  tovan::TovanExtensions::ReturnAll(list, false);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(list.size(), 2u);
  tovan::TovanExtensions::ReturnAll(list, true);
  EXPECT_TRUE(list.empty());
}

}  // namespace pooltest
