// The kernel's registries: services by key type, local and remote databases by type, mis-assembled scenes, and the
// analytics level and mode provider.
#include <memory>

#include <gtest/gtest.h>

#include "kernel/core/Kernel.h"
#include "kernel/remote/BaseRemoteDatabaseScript.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace kerneltest {

// An asset that serves as a lookup key and is recognised by its address; the tests never depend on
// its contents.
class Settings : public engine::ScriptableObject {
 public:
  TOVAN_TYPE(Settings, engine::ScriptableObject)
  int level = 1;
};

// A second asset type without a remote counterpart, so a lookup has to fall through to the local
// one.
class Catalogue : public engine::ScriptableObject {
 public:
  TOVAN_TYPE(Catalogue, engine::ScriptableObject)
};

/// A remote database for Settings whose override the test sets.
class SettingsRemote : public tovan::BaseRemoteDatabaseScript {
 public:
  TOVAN_TYPE(SettingsRemote, tovan::BaseRemoteDatabaseScript)
  engine::ScriptableObject* origin = nullptr;
  // Tells "registered with null" from "never registered", which the pointer alone cannot do
  // because it starts as null.
  bool originGiven = false;
  int loads = 0;
  // Null means that there is no override yet, and the kernel then serves the local asset.
  Settings* copy = nullptr;

  // The key under which the kernel pairs this remote database with its local asset.
  const engine::Type& GetDatabaseType() const override { return engine::Type::Of<Settings>(); }
  engine::ScriptableObject* GetDatabase() const override { return copy; }
  void Clear() override {}
  void LoadRemote() override { ++loads; }
  // Keeps the local asset handed over at start-up, or the null that stands for a missing one.
  void Register(engine::ScriptableObject* database) override {
    origin = database;
    originGiven = true;
  }
};

// The base in both key arrangements below: one service is registered under this type, the other
// under its own type beneath it.
class BaseAds : public tovan::BaseService {
 public:
  TOVAN_TYPE(BaseAds, tovan::BaseService)
};
/// Registers under its base, as the ads manager does.
class GameAds : public BaseAds {
 public:
  TOVAN_TYPE(GameAds, BaseAds)
  const engine::Type& GetThisType() const override { return engine::Type::Of<BaseAds>(); }
};
/// Registers under its own type beneath a base, as the vendor services do beneath the bases the kernel owns.
class OwnKeyAds : public BaseAds {
 public:
  TOVAN_TYPE(OwnKeyAds, BaseAds)
};
// Unrelated to the ads types, so lookups for it must fail while only ads are registered; it also
// serves as the duplicated service.
class OtherService : public tovan::BaseService {
 public:
  TOVAN_TYPE(OtherService, tovan::BaseService)
};

// Its level of 12 differs from the stored 4 and from the 0 found when nothing is stored, so each
// result shows where it came from.
class Retriever : public engine::Behaviour, public tovan::ILogParameterValueRetriever {
 public:
  TOVAN_TYPE(Retriever, engine::Behaviour)
  int Level() const override { return 12; }
  std::string Mode() const override { return "classic"; }
};

using KernelRegistry = testkit::EngineFixture;

TEST_F(KernelRegistry, ResolveFindsTheExactKeyAndResolveDirtyTheFirstAssignableOne) {
  GameAds* ads = nullptr;
  testkit::KernelScene::Build([&](testkit::KernelScene& s) { ads = s.AddService<GameAds>("Ads"); });

  EXPECT_EQ(&tovan::Kernel::Resolve<BaseAds>(), ads);
  EXPECT_THROW(tovan::Kernel::Resolve<GameAds>(), std::out_of_range) << "registered under its base only";
  EXPECT_THROW(tovan::Kernel::Resolve<OtherService>(), std::out_of_range);
  // Here a key matches when it is the wanted type or a base of it. BaseAds is a base of GameAds,
  // so the service is found and then cast to GameAds.
  EXPECT_EQ(tovan::Kernel::ResolveDirty<GameAds>(), ads);
  EXPECT_EQ(tovan::Kernel::ResolveDirty<BaseAds>(), ads);
  // The loose lookup reports a miss with null, where the exact one throws.
  EXPECT_EQ(tovan::Kernel::ResolveDirty<OtherService>(), nullptr);
}

// The opposite direction to ResolveDirty: a key matches when it derives from the wanted type. The
// service is keyed as OwnKeyAds, and asking for BaseAds finds it.
TEST_F(KernelRegistry, ResolveDerivedFindsAServiceThroughABaseItsKeyDerivesFrom) {
  OwnKeyAds* ads = nullptr;
  testkit::KernelScene::Build([&](testkit::KernelScene& s) { ads = s.AddService<OwnKeyAds>("Ads"); });

  EXPECT_THROW(tovan::Kernel::Resolve<BaseAds>(), std::out_of_range) << "nothing is registered under the base";
  EXPECT_EQ(&tovan::Kernel::ResolveDerived<BaseAds>(), ads);
  EXPECT_EQ(tovan::Kernel::ResolveDirtyDerived<BaseAds>(), ads);
  // As with the other pair, the "Dirty" form returns null on a miss and the plain form throws.
  EXPECT_EQ(tovan::Kernel::ResolveDirtyDerived<OtherService>(), nullptr);
  EXPECT_THROW(tovan::Kernel::ResolveDerived<OtherService>(), std::out_of_range);
}

TEST_F(KernelRegistry, ResolveDirtyStopsAtTheFirstMatchingKeyEvenWhenItsServiceIsNotAT) {
  // BaseService is a base of every service: the key of the generic service matches before the ads' own key.
  class AsBase : public tovan::BaseService {
   public:
    // Uses the root of all services as its key, which makes it a match for any service type in the
    // loose lookup.
    const engine::Type& GetThisType() const override { return engine::Type::Of<tovan::BaseService>(); }
  };
  testkit::KernelScene::Build([&](testkit::KernelScene& s) {
    // The order matters: this service must be registered before the ads so that its key is met
    // first.
    s.AddService<AsBase>("Generic");
    s.AddService<GameAds>("Ads");
  });
  // The BaseService key matches first, the cast of its service to GameAds fails, and the search
  // ends with null instead of going on to the ads.
  EXPECT_EQ(tovan::Kernel::ResolveDirty<GameAds>(), nullptr);
  EXPECT_EQ(tovan::Kernel::ResolveDirty<BaseAds>(), nullptr);
  EXPECT_NE(dynamic_cast<AsBase*>(tovan::Kernel::ResolveDirty<tovan::BaseService>()), nullptr);
  EXPECT_NO_THROW(tovan::Kernel::Resolve<BaseAds>()) << "the exact key still finds it";
}

TEST_F(KernelRegistry, ASecondServiceUnderOneKeyIsLoggedAndTheFirstKept) {
  OtherService* firstOne = nullptr;
  OtherService* secondOne = nullptr;
  testkit::KernelScene::Build([&](testkit::KernelScene& s) {
    firstOne = s.AddService<OtherService>("One");
    secondOne = s.AddService<OtherService>("Two");
    // Were the second copy taken into the registry, this would keep the kernel waiting, and the
    // check after one frame would fail.
    secondOne->forceInitialized = false;
  });
  EXPECT_EQ(&tovan::Kernel::Resolve<OtherService>(), firstOne);
  EXPECT_EQ(log().Count("a second service under kerneltest.OtherService is ignored"), 1);
  Step();
  EXPECT_TRUE(tovan::Kernel::IsReady()) << "the ignored unready copy does not hold start-up";
}

// Follows one lookup before and after an override exists. The remote is asked at each lookup, so
// no new registration is needed when its copy appears.
TEST_F(KernelRegistry, DatabasesAreServedRemoteOverrideFirst) {
  Settings local;
  Settings remoteCopy;
  Catalogue catalogue;
  SettingsRemote* remote = nullptr;
  testkit::KernelScene::Build([&](testkit::KernelScene& s) {
    s.kernel->databases = {&local, &catalogue};
    remote = s.root->AddComponent<SettingsRemote>();
    s.kernel->remoteDatabases = {remote};
  });
  // The remote receives the asset whose type equals its GetDatabaseType, and it is loaded once
  // during start-up.
  EXPECT_EQ(remote->origin, &local);
  EXPECT_EQ(remote->loads, 1);
  EXPECT_EQ(tovan::Kernel::GetDatabase<Settings>(), &local) << "no override yet";
  EXPECT_EQ(tovan::Kernel::GetDatabase<Catalogue>(), &catalogue);
  // Set long after registration; the next lookup already returns it.
  remote->copy = &remoteCopy;
  EXPECT_EQ(tovan::Kernel::GetDatabase<Settings>(), &remoteCopy);
  // A type that is neither local nor remote gives null, not an exception.
  EXPECT_EQ(tovan::Kernel::GetDatabase<tovan::DefaultRemoteDatabase>(), nullptr);
}

TEST_F(KernelRegistry, MisassembledDatabasesAreLoggedAndStartUpGoesOn) {
  Settings first;
  Settings second;
  SettingsRemote* remote = nullptr;
  testkit::KernelScene::Build([&](testkit::KernelScene& s) {
    // The null sits between two assets of one type. That the second asset is still reported shows
    // that the empty entry is skipped and the pass goes on.
    s.kernel->databases = {&first, nullptr, &second};
    remote = s.root->AddComponent<SettingsRemote>();
    s.kernel->remoteDatabases = {remote, nullptr};
  });
  // The first asset keeps the key, the same rule as for services.
  EXPECT_EQ(tovan::Kernel::GetDatabase<Settings>(), &first);
  EXPECT_EQ(log().Count("a second database under kerneltest.Settings is ignored"), 1);
  EXPECT_EQ(log().Count("empty database entry"), 1);
  EXPECT_EQ(log().Count("empty remote database entry"), 1);
  Step();
  EXPECT_TRUE(tovan::Kernel::IsReady());
}

TEST_F(KernelRegistry, ARemoteDatabaseWithoutItsLocalAssetIsGivenNone) {
  SettingsRemote* remote = nullptr;
  testkit::KernelScene::Build([&](testkit::KernelScene& s) {
    remote = s.root->AddComponent<SettingsRemote>();
    s.kernel->remoteDatabases = {remote};
  });
  // Register is called even though there is no local asset, and the load follows all the same, so
  // a remote database has to cope with a null origin.
  EXPECT_TRUE(remote->originGiven);
  EXPECT_EQ(remote->origin, nullptr);
  EXPECT_EQ(remote->loads, 1);
  EXPECT_EQ(log().Count("no local database of type kerneltest.Settings"), 1);
  // With no local asset and no override there is nothing to serve.
  EXPECT_EQ(tovan::Kernel::GetDatabase<Settings>(), nullptr);
}

TEST_F(KernelRegistry, RemoteDatabasesLoadAgainAtTheFirstSuccessfulFetch) {
  SettingsRemote* remote = nullptr;
  Settings local;
  testkit::KernelScene::Build([&](testkit::KernelScene& s) {
    s.kernel->databases = {&local};
    remote = s.root->AddComponent<SettingsRemote>();
    s.kernel->remoteDatabases = {remote};
  });
  // Long enough for the first fetch to succeed: one load came from start-up and the second from
  // that fetch.
  RunFor(3.0f);
  EXPECT_TRUE(tovan::FireBaseController::FireBaseRemoteReady());
  EXPECT_EQ(remote->loads, 2);
  // Moves well past the 300-second fetch period, so that leaving and returning leads to another
  // fetch.
  RunFor(400.0f);
  engine::Application::Leave();
  engine::Application::Return();
  RunFor(3.0f);
  EXPECT_EQ(remote->loads, 2) << "a later successful fetch does not reload them";
}

// Two launches: the first finds the component on the configured object, the second has no object
// and reads the stored preferences.
TEST_F(KernelRegistry, TheProviderIsTheRetrieverOnTheConfiguredObjectElseTheStoredValues) {
  testkit::KernelScene::Build([](testkit::KernelScene& s) {
    auto* holder = engine::GameObject::Create("Game", s.root->transform());
    holder->AddComponent<Retriever>();
    s.kernel->parameterValueRetriever = holder;
  });
  EXPECT_EQ(tovan::Kernel::ParameterValueRetriever().Level(), 12);
  EXPECT_EQ(log().Count("current game doesn't have CustomParameterRetriver'"), 0);

  Relaunch();
  // Written before the scene is built, under the keys that the fallback reads.
  engine::PlayerPrefs::SetInt("user_property_level", 4);
  engine::PlayerPrefs::SetString("user_property_mode", "mini");
  testkit::KernelScene::Build();
  // The line is logged once, as the scene starts without a retriever.
  EXPECT_EQ(log().Count("current game doesn't have CustomParameterRetriver'"), 1);
  EXPECT_EQ(tovan::Kernel::ParameterValueRetriever().Level(), 4);
  EXPECT_EQ(tovan::Kernel::ParameterValueRetriever().Mode(), "mini");
}

TEST_F(KernelRegistry, ADestroyedProviderFallsBackToTheStoredValues) {
  testkit::KernelScene::Build();
  auto* holder = engine::GameObject::Create("Game");
  auto* retriever = holder->AddComponent<Retriever>();
  // Sets the provider directly, without the object field that start-up reads.
  tovan::Kernel::SetParameterValueRetriever(retriever);
  EXPECT_EQ(tovan::Kernel::ParameterValueRetriever().Level(), 12);
  engine::Object::Destroy(holder);
  // A destroyed object lives on until the end of the frame, so one step is needed before the
  // component is really gone.
  Step();
  // The kernel must notice that the component no longer exists and not call into it; with nothing
  // stored, the fallback level is 0.
  EXPECT_EQ(tovan::Kernel::ParameterValueRetriever().Level(), 0);
}

TEST_F(KernelRegistry, InternetConnectionMeansCarrierDataOrALocalNetwork) {
  using engine::NetworkReachability;
  // Only the state with no network at all counts as offline; the two other states are enough on
  // their own.
  engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
  EXPECT_FALSE(tovan::Kernel::IsInternetConnection());
  engine::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(tovan::Kernel::IsInternetConnection());
  engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(tovan::Kernel::IsInternetConnection());
}

}  // namespace kerneltest
