// Kernel: the service registry and start-up driver on the scene's root object: services and databases registered
// at creation, Register on every service a second after start, readiness (at the latest after 30 s) with the
// one-shot kernel-loaded step, a smoothed frame time with its frame-rate statistic, the device segment, and the
// static analytics helpers.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/analytics/AnalyticsNames.h"
#include "kernel/analytics/LogParameter.h"
#include "kernel/core/BaseAction.h"
#include "kernel/core/BaseService.h"
#include "kernel/core/ILogParameterValueRetriever.h"
#include "platform/core/EnumTable.h"
#include "platform/core/Type.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ScriptableObject.h"

namespace tovan {

class AnalyticsService;
class BaseRemoteDatabaseScript;

TOVAN_ENUM(DeviceSegment, int, low_end = 0, mid_range_low = 1, mid_range_high = 2, high_end = 3)

class Kernel : public engine::Behaviour {
 public:
  TOVAN_TYPE(Kernel, engine::Behaviour)

  /// The analytics service, registered last.
  engine::Ref<AnalyticsService> fireBase;
  /// Local databases, registered by their own type.
  std::vector<engine::Ref<engine::ScriptableObject>> databases;
  /// Databases a remote text can override, registered by the type they override.
  std::vector<engine::Ref<BaseRemoteDatabaseScript>> remoteDatabases;
  /// A scene object that may carry the analytics level and mode provider; may be empty.
  engine::Ref<engine::GameObject> parameterValueRetriever;

  /// The service registered under exactly T; a type never registered is a missing-key error (std::out_of_range).
  template <class T>
  static T& Resolve() {
    BaseService* service = FindService(engine::Type::Of<T>());
    auto* typed = dynamic_cast<T*>(service);
    if (!typed) throw std::out_of_range(MissingServiceText(engine::Type::Of<T>(), service != nullptr));
    return *typed;
  }
  /// The service of the first registration whose key is T or a base of T, as a T: null when it is not a T, or when
  /// no key matches.
  template <class T>
  static T* ResolveDirty() {
    return dynamic_cast<T*>(FindServiceFor(engine::Type::Of<T>()));
  }
  /// The service of the first registration whose key is T or derives from T, as a T: the way the kernel reaches a
  /// service through the base it owns (AnalyticsService, for one). None is a missing-key error (std::out_of_range).
  template <class T>
  static T& ResolveDerived() {
    BaseService* service = FindServiceDerivedFrom(engine::Type::Of<T>());
    auto* typed = dynamic_cast<T*>(service);
    if (!typed) throw std::out_of_range(MissingServiceText(engine::Type::Of<T>(), service != nullptr));
    return *typed;
  }
  /// The same lookup, null when no registration matches or its service is not a T.
  template <class T>
  static T* ResolveDirtyDerived() {
    return dynamic_cast<T*>(FindServiceDerivedFrom(engine::Type::Of<T>()));
  }
  /// The remote override of database type T when one is loaded, else the local asset of type T, else null.
  template <class T>
  static T* GetDatabase() {
    return dynamic_cast<T*>(FindDatabase(engine::Type::Of<T>()));
  }

  static bool IsReady();
  /// Listeners run once, at the kernel-loaded step; one added after it never runs.
  static BaseAction<>& KernelLoaded();
  /// The provider of the current level and mode for analytics (a fallback that reads the stored user properties
  /// when none is set or it is gone).
  static const ILogParameterValueRetriever& ParameterValueRetriever();
  /// Not owned: the caller keeps it alive (a component reads as none once destroyed).
  static void SetParameterValueRetriever(const ILogParameterValueRetriever* retriever);
  static DeviceSegment segment();
  /// System memory in whole gigabytes (megabytes / 1000, rounded down).
  static int ram();
  /// The device reaches a network through carrier data or a local network.
  static bool IsInternetConnection();

  /// The registered services in registration order, with their keys.
  static std::vector<std::pair<const engine::Type*, BaseService*>> Services();

  // Analytics helpers; they need the analytics and attribution services registered.
  static void LogFirebase(EventNameEnum event);
  static void LogFirebase(EventNameEnum event, std::span<const LogParameter> parameters);
  /// The parameters become a text map, key to value text; a key given twice keeps its last value (with a warning).
  static void LogAppFlyer(EventNameEnumForAf event, std::span<const LogParameter> parameters);
  static void LogAppFlyer(EventNameEnumForAf event);
  static void LogInterstitial(std::string_view placement);
  /// show_interstitial with the given parameters plus placement, level and mode; af_ad_view with them and
  /// af_adrev_ad_type; then a bare show_interstitial attribution event.
  static void LogInterstitial(std::string_view placement, std::span<const LogParameter> parameters);
  static void LogStartVideo(std::string_view placement);
  static void LogShowVideo(std::string_view placement);
  static void LogStartTutorial(int index);
  static void LogFinishTutorial(int index);

 protected:
  /// Creation: registers databases, remote databases and services, then starts the readiness check.
  void Awake() override;
  /// The device segment; Register on every service one second (scaled) later.
  void Start() override;
  /// The smoothed frame time and the frame-rate statistic.
  void Update() override;

  virtual void LoadParameterValueRetriever();
  /// Runs once: the KernelLoaded listeners, every service's OnKernelLoaded, then the service-loaded hooks.
  virtual void OnKernelLoaded();

 private:
  static BaseService* FindService(const engine::Type& key);
  static BaseService* FindServiceFor(const engine::Type& type);
  static BaseService* FindServiceDerivedFrom(const engine::Type& type);
  static engine::ScriptableObject* FindDatabase(const engine::Type& type);
  static std::string MissingServiceText(const engine::Type& key, bool registered);
  static void OnFireBaseInitialized(bool finish);

  void RegisterDatabase();
  void RegisterRemoteDatabase();
  void RegisterServices();
  bool CheckReady(bool log, bool post) const;
  engine::Routine WaitForOnKernelLoaded();
  engine::Routine WaitForRegister();

  float _deltaTime = 0.0f;
};

}  // namespace tovan
