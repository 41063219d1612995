// Remote databases over several launches: the override comes from the cached text at start, is rebuilt only for a
// different fetched text, is dropped with its cache when the key disappears, and a hostile text changes nothing.
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "kernel/settings/GameSetting.h"
#include "kernel/settings/GameSettingRemoteDatabase.h"
#include "kernel/settings/ShopDatabaseRemote.h"
#include "kernel/shop/ShopDatabase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace tovan {
namespace {

using engine::PlayerPrefs;

// Plays launches of the kernel against scripted remote fetches and checks which shop or settings
// database the kernel hands out. SetUp builds two local databases with recognisable values, and
// Launch scripts the fetch, then builds a scene that registers both databases and their remote
// components. Relaunch ends one run and starts the next, so the text cached in PlayerPrefs carries
// over while the local objects stay the same. Tests stop before or after the service answers, then
// compare object identity, field values, the cached text and the log.
class RemoteDatabaseTest : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    local = std::make_unique<ShopDatabase>();
    local->testShow = 1;
    local->rewards = {Product(Quantity::Gold, 5), Product(Quantity::Diamond, 1)};
    ShopItem item;
    // The stock key 3 is what a later test reads back through a held item pointer.
    item.price = ShopPrice(Product(Quantity::Gold, 100), ShopStock{3, StockType::Daily, 2});
    item.products = {Product(Quantity::Item, 1, 2, 0, 0)};
    local->shopItems = {item};
    settings = std::make_unique<GameSetting>();
    // The two delays differ so that a remote text naming only one of them shows whether the other
    // is kept.
    settings->time.delayStartGame = 0.5f;
    settings->time.delayStartInput = 0.25f;
    settings->onlineRewards = {Product(Quantity::Gold, 1), Product(Quantity::Gold, 2)};
  }

  /// A launch whose first fetch publishes `values`; `answer` runs the frames until it has answered.
  void Launch(std::vector<std::pair<std::string, std::string>> values, bool answer = true) {
    // The script must be in place before the scene is built, because the kernel's first fetch
    // consumes it.
    sdk::RemoteConfig::DefaultInstance().ScriptFetch(sdk::FetchScript::Completed(std::move(values)));
    // The kernel receives raw pointers to the two databases; the fixture keeps ownership.
    scene = testkit::KernelScene::Build([this](testkit::KernelScene& s) {
      s.kernel->databases.push_back(local.get());
      s.kernel->databases.push_back(settings.get());
      auto* shopRemote =
          engine::GameObject::Create("ShopRemote", s.root->transform())->AddComponent<ShopDatabaseRemote>();
      auto* settingRemote =
          engine::GameObject::Create("SettingRemote", s.root->transform())->AddComponent<GameSettingRemoteDatabase>();
      s.kernel->remoteDatabases.push_back(shopRemote);
      s.kernel->remoteDatabases.push_back(settingRemote);
    });
    // Without these frames the launch stays at the point before the answer, where only the local
    // asset or the cached text can be in use.
    if (answer) RunFor(2.0f);
  }
  // This overload hides the one in the base class, so the base step has to be called by its
  // qualified name.
  void Relaunch(std::vector<std::pair<std::string, std::string>> values, bool answer = true) {
    EngineFixture::Relaunch();
    Launch(std::move(values), answer);
  }

  // Ask again after each fetch rather than keeping the pointer, since an answer can change the
  // database in use. A result equal to local.get() means no override is active.
  static const ShopDatabase* InUse() { return Kernel::GetDatabase<ShopDatabase>(); }

  std::unique_ptr<ShopDatabase> local;
  std::unique_ptr<GameSetting> settings;
  // Declared after the databases so that it is destroyed before them, as its kernel points at
  // both.
  testkit::KernelScene scene;
};

// Five launches in a row: no key, a first text, the same text again, a different text, and no key
// again. Each depends on the cache left by the one before, so their order matters.
TEST_F(RemoteDatabaseTest, TheOverrideAcrossLaunches) {
  const std::string first = R"({"testShow":5})";
  Launch({}, false);
  EXPECT_EQ(InUse(), local.get()) << "first run, before any fetch: the local asset";
  RunFor(2.0f);
  EXPECT_EQ(InUse(), local.get()) << "the service does not publish the key";

  Relaunch({{"shop_database", first}});
  ASSERT_NE(InUse(), local.get());
  EXPECT_EQ(InUse()->testShow, 5);
  EXPECT_EQ(InUse()->rewards, local->rewards) << "absent fields keep the local values";
  EXPECT_EQ(PlayerPrefs::GetString("shop_database"), first);

  Relaunch({{"shop_database", first}}, false);
  // A rebuilt override would also read testShow 5, so only the identity of the object shows that
  // it was kept. The const_cast is there because Ref takes a pointer to a mutable object.
  engine::Ref<ShopDatabase> cachedCopy(const_cast<ShopDatabase*>(InUse()));
  ASSERT_TRUE(cachedCopy);
  EXPECT_NE(cachedCopy.Get(), local.get()) << "built from the cached text before the service answers";
  EXPECT_EQ(cachedCopy->testShow, 5);
  RunFor(2.0f);
  EXPECT_EQ(InUse(), cachedCopy.Get()) << "the same text does not rebuild the override";

  Relaunch({{"shop_database", R"({"testShow":6})"}});
  EXPECT_EQ(InUse()->testShow, 6);
  EXPECT_EQ(PlayerPrefs::GetString("shop_database"), R"({"testShow":6})");

  Relaunch({}, false);
  // The cached text still answers here; a missing key takes effect only once the fetch has
  // completed.
  EXPECT_EQ(InUse()->testShow, 6);
  RunFor(2.0f);
  EXPECT_EQ(InUse(), local.get()) << "the key disappeared: the local asset again";
  EXPECT_FALSE(PlayerPrefs::HasKey("shop_database"));
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(RemoteDatabaseTest, AnItemTakenFromAnOverrideOutlivesItsReplacement) {
  Launch({{"shop_database", R"({"testShow":5})"}});
  // A cached override in use from the start, as views take their items from it, then replaced and then dropped.
  for (const char* fetched : {R"({"testShow":6})", ""}) {
    SCOPED_TRACE(fetched);
    // The first pass starts from the cached 5 and fetches 6; the second starts from the cached 6
    // and publishes no key.
    Relaunch(*fetched ? std::vector<std::pair<std::string, std::string>>{{"shop_database", fetched}}
                      : std::vector<std::pair<std::string, std::string>>{},
             false);
    // The pointer is taken before the answer arrives and reaches into the override's own vector,
    // so the later read holds only if the replaced database stays alive.
    const ShopItem* item = &InUse()->shopItems.at(0);
    ASSERT_NE(InUse(), local.get());
    RunFor(2.0f);
    // The fetched texts name only testShow, so the override's item came from the local asset, with
    // stock key 3.
    EXPECT_EQ(item->price.priceKey.key, 3) << "the item a view holds is still there";
  }
  EXPECT_EQ(InUse(), local.get());
}

TEST_F(RemoteDatabaseTest, AHostileTextChangesNothing) {
  Launch({{"shop_database", R"({"testShow":5})"}});
  const ShopDatabase* good = InUse();
  ASSERT_EQ(good->testShow, 5);
  // Several rows pair a valid testShow of 9 with one bad value further on. If fields were applied
  // as they were read, 9 would show up, so these rows prove that a text is taken whole or not at
  // all.
  const char* const hostile[] = {
      R"({"testShow":9,"shopItems":[{"price":{"quantity":0,"amount":-5}}]})",
      R"({"testShow":9,"rewards":[{"amount":-1}]})",
      R"({"testShow":9,"storeProductDescriptors":[{"key":1,"price":-0.99}]})",
      R"({"testShow":9,"shopItems":"all of them"})",
      R"({"testShow":9,"shopItems":[{"products":[{"amount":"x"}]}]})",
      R"({"testShow":9.5})",
      R"({"testShow":99999999999})",
      R"({"testShow":9,)",
      R"([1,2,3])",
  };
  for (const char* text : hostile) {
    SCOPED_TRACE(text);
    // Clearing first makes the count of 1 below belong to this text alone.
    log().Clear();
    Relaunch({{"shop_database", text}});
    // The 5 comes from the cached good text, from which each relaunch rebuilds the override before
    // the hostile answer arrives.
    EXPECT_EQ(InUse()->testShow, 5);
    EXPECT_EQ(InUse()->shopItems.size(), 1u);
    EXPECT_EQ(InUse()->rewards, local->rewards);
    EXPECT_EQ(PlayerPrefs::GetString("shop_database"), R"({"testShow":5})") << "a refused text is not cached";
    EXPECT_EQ(log().Count("tovan : the remote shop_database text is refused, the database in use stays"), 1);
  }
  EXPECT_EQ(local->testShow, 1) << "the local asset is never written";
}

TEST_F(RemoteDatabaseTest, ADamagedCachedTextLeavesTheLocalAsset) {
  // Written straight into the store before the first launch, so the bad text meets the startup
  // path and not the fetch.
  PlayerPrefs::SetString("shop_database", R"({"rewards":[{"amount":-3}]})");
  Launch({}, false);
  EXPECT_EQ(InUse(), local.get());
  // The message names the path of the offending field and its value, here element 0 of rewards
  // with -3.
  EXPECT_EQ(log().Count("tovan : the remote shop_database text is refused, the database in use stays: "
                        "rewards[0].amount is negative (-3)"),
            1);
}

TEST_F(RemoteDatabaseTest, FieldsReplaceTheirOwnValuesOnly) {
  // One text covers three shapes: a plain field, a nested record with one of its fields, and an
  // array.
  Launch(
      {{"game_setting", R"({"playTimesToOfferShow":3,"time":{"delayStartGame":2},"onlineRewards":[{"amount":7}]})"}});
  const GameSetting* setting = Kernel::GetDatabase<GameSetting>();
  ASSERT_NE(setting, settings.get());
  EXPECT_EQ(setting->playTimesToOfferShow, 3);
  EXPECT_EQ(setting->time.delayStartGame, 2.0f);
  EXPECT_EQ(setting->time.delayStartInput, 0.25f) << "nested records are overwritten field by field";
  // The local list holds two entries, 1 and 2 gold; the result is the single remote entry, so
  // nothing is merged by index.
  EXPECT_EQ(setting->onlineRewards, std::vector<Product>{Product(Quantity::Gold, 7)}) << "arrays are replaced whole";
  EXPECT_EQ(setting->moveSpeed, settings->moveSpeed);
  EXPECT_EQ(setting->showBannerCondition.levelCondition.key, "start_level_show_banner");
  // Only the settings key was published, so the shop database keeps its local asset: the two
  // overrides are independent.
  EXPECT_EQ(Kernel::GetDatabase<ShopDatabase>(), local.get());
}

}  // namespace
}  // namespace tovan
