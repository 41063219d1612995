// AdmobFixture: a kernel with an ads manager carrying the AdMob network on the simulated ad and consent SDKs, with
// its own ad-unit ids, and helpers that time the SDK's calls on the fixed-step clock.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/MobileAds.h"
#include "platform/sdk/RemoteConfig.h"
#include "services/ads/AdsManager.h"
#include "services/ads/admob/AdsInstanceAdmob.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace adstest {

class AdmobFixture : public testkit::EngineFixture {
 protected:
  using Format = tovan::AdsInstanceAdmob::Format;
  using State = tovan::AdsInstance::AdsState;

  /// `remote` are the fetched remote values; `configure` sets the network's fields before Awake.
  void Build(std::vector<std::pair<std::string, std::string>> remote = {},
             const std::function<void(tovan::AdsInstanceAdmob&)>& configure = {}) {
    sdk::RemoteConfig::DefaultInstance().ScriptFetch(sdk::FetchScript::Completed(std::move(remote), 0.1));
    scene = testkit::KernelScene::Build([&](testkit::KernelScene& k) {
      k.remote->defaultConfigs = defaults;
      ads = k.AddService<tovan::AdsManager>("Ads");
      network = ads->gameObject()->AddComponent<tovan::AdsInstanceAdmob>();
      network->bannerId = "unit-banner";
      network->interstitialId = "unit-inter";
      network->videoId = "unit-video";
      network->openId = "unit-open";
      network->nativeBannerId = "unit-native";
      if (configure) configure(*network);
    });
    ads->onBannerShow.Add([this](bool shown) { bannerShows.push_back(shown); });
  }

  /// Runs frames until the SDK has recorded `call` (at most `limit` seconds); the real time it happened at, or -1.
  float RunUntilCall(const std::string& call, float limit = 20.0f) {
    const float end = engine::Time::realtimeSinceStartup() + limit;
    while (engine::Time::realtimeSinceStartup() < end) {
      if (CountCalls(call) > _seen[call]) {
        _seen[call] = CountCalls(call);
        return engine::Time::realtimeSinceStartup();
      }
      Step();
    }
    return -1.0f;
  }
  static int CountCalls(const std::string& call) {
    std::vector<std::string> calls = sdk::MobileAds::Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  static int EventCount(const std::string& name) {
    std::vector<std::string> names = sdk::Analytics::EventNames();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
  static const sdk::LoggedEvent* LastEvent(const std::string& name) {
    static std::vector<sdk::LoggedEvent> events;
    events = sdk::Analytics::Events();
    auto found =
        std::find_if(events.rbegin(), events.rend(), [&](const sdk::LoggedEvent& e) { return e.name == name; });
    return found == events.rend() ? nullptr : &*found;
  }

  /// The remote defaults the next Build installs (read before the first fetch has answered).
  std::vector<tovan::RemoteConfigDefaultByKey> defaults;
  testkit::KernelScene scene;
  tovan::AdsManager* ads = nullptr;
  tovan::AdsInstanceAdmob* network = nullptr;
  /// What the network told the manager about its banner, in order.
  std::vector<bool> bannerShows;
  std::map<std::string, int> _seen;
};

}  // namespace adstest
