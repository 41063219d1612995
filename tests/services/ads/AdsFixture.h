// AdsFixture: a kernel with the analytics services and an ads manager carrying scripted networks, run until the
// services are registered, the networks set up and remote configuration fetched.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kernel/remote/DefaultRemoteDatabase.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "services/ads/AdsManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"
#include "tests/support/services/ScriptedAds.h"

namespace adstest {

template <class Manager = tovan::AdsManager>
class AdsSceneFixture : public testkit::EngineFixture {
 protected:
  /// `count` networks; `configure` sets fields (of the manager, the networks, the remote defaults) before Awake.
  void Build(int count = 1, const std::function<void()>& configure = {}) {
    networks.clear();
    scene = testkit::KernelScene::Build([&](testkit::KernelScene& k) {
      ads = k.AddService<Manager>("Ads");
      for (int i = 0; i < count; ++i)
        networks.push_back(ads->gameObject()->template AddComponent<testkit::ScriptedAds>());
      k.remote->defaultConfigs = defaults;
      // The by-level tables the remote defaults name are loaded at the first fetch.
      remoteDatabase->listIntCollectionKeys = {tovan::RemoteConfigKey::by_level_condition_interstitial_time_gap};
      k.remote->defaultRemoteDatabase = remoteDatabase.get();
      if (configure) configure();
    });
  }
  /// Past the services' registration, the networks' set-up and the first fetch.
  void Settle() { RunFor(3.0f); }

  static int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
  static int AnalyticsCount(const std::string& name) { return Count(sdk::Analytics::EventNames(), name); }
  static int AttributionCount(const std::string& name) { return Count(sdk::Attribution::EventNames(), name); }

  /// The remote defaults the next Build installs.
  std::vector<tovan::RemoteConfigDefaultByKey> defaults{{tovan::RemoteConfigKey::interstitial_time_gap, 30},
                                                        {tovan::RemoteConfigKey::start_level_show_interstitial, 5},
                                                        {tovan::RemoteConfigKey::seconds_to_dispose_ads, 30}};
  std::unique_ptr<tovan::DefaultRemoteDatabase> remoteDatabase = std::make_unique<tovan::DefaultRemoteDatabase>();
  testkit::KernelScene scene;
  Manager* ads = nullptr;
  std::vector<testkit::ScriptedAds*> networks;
};

using AdsFixture = AdsSceneFixture<>;

}  // namespace adstest
