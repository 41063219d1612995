// Attribution: records under one lock; callbacks handed to the main thread.
#include "platform/sdk/Attribution.h"

#include "platform/engine/Dispatcher.h"
#include "platform/sdk/SharedState.h"

namespace sdk {
namespace {

struct AttributionState {
  std::string devKey;
  std::string appId;
  std::string customerUserId;
  bool debug = false;
  bool started = false;
  ConversionCallbacks callbacks;
  std::vector<AttributionEvent> events;
  std::vector<AdRevenueReport> revenues;
  std::vector<CrossPromotion> promotions;
  std::vector<std::string> sdkLog;
  std::vector<std::string> calls;
};

template <class F>
auto Locked(F&& f) {
  return detail::Shared<AttributionState>().Locked(std::forward<F>(f));
}

using Callback = std::function<void(const std::string&)> ConversionCallbacks::*;

void Deliver(Callback which, std::string text) {
  engine::Dispatcher::Post([which, text = std::move(text)] {
    auto callback = Locked([&](AttributionState& state) { return state.callbacks.*which; });
    if (callback) callback(text);
  });
}

}  // namespace

void Attribution::SetCustomerUserId(std::string_view id) {
  Locked([&](AttributionState& state) {
    state.customerUserId = std::string(id);
    state.calls.push_back("SetCustomerUserId " + std::string(id));
  });
}

void Attribution::SetIsDebug(bool debug) {
  Locked([&](AttributionState& state) {
    state.debug = debug;
    state.calls.push_back(std::string("SetIsDebug ") + (debug ? "true" : "false"));
  });
}

void Attribution::InitSDK(std::string_view devKey, std::string_view appId, ConversionCallbacks callbacks) {
  Locked([&](AttributionState& state) {
    state.devKey = std::string(devKey);
    state.appId = std::string(appId);
    state.callbacks = std::move(callbacks);
    state.calls.emplace_back("InitSDK");
  });
}

void Attribution::StartSDK() {
  Locked([](AttributionState& state) {
    state.started = true;
    state.calls.emplace_back("StartSDK");
  });
}

void Attribution::StartAdRevenue() {
  Locked([](AttributionState& state) { state.calls.emplace_back("StartAdRevenue"); });
}

void Attribution::SendEvent(std::string_view name, const TextMap& values) {
  Locked([&](AttributionState& state) {
    state.events.push_back(AttributionEvent{std::string(name), values});
    state.calls.push_back("SendEvent " + std::string(name));
  });
}

void Attribution::LogAdRevenue(const AdRevenueReport& report) {
  Locked([&](AttributionState& state) {
    state.revenues.push_back(report);
    state.calls.push_back("LogAdRevenue " + report.network);
  });
}

void Attribution::AttributeAndOpenStore(std::string_view appId, std::string_view campaign, const TextMap& values,
                                        const engine::Object*) {
  Locked([&](AttributionState& state) {
    state.promotions.push_back(CrossPromotion{"click", std::string(appId), std::string(campaign), values});
    state.calls.push_back("AttributeAndOpenStore " + std::string(appId));
  });
}

void Attribution::RecordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                               const TextMap& values) {
  Locked([&](AttributionState& state) {
    state.promotions.push_back(CrossPromotion{"impression", std::string(appId), std::string(campaign), values});
    state.calls.push_back("RecordCrossPromoteImpression " + std::string(appId));
  });
}

void Attribution::Log(std::string_view text) {
  Locked([&](AttributionState& state) { state.sdkLog.emplace_back(text); });
}

void Attribution::DeliverConversionData(std::string json) {
  Deliver(&ConversionCallbacks::conversionDataSuccess, std::move(json));
}
void Attribution::DeliverConversionFailure(std::string error) {
  Deliver(&ConversionCallbacks::conversionDataFail, std::move(error));
}
void Attribution::DeliverAppOpenAttribution(std::string data) {
  Deliver(&ConversionCallbacks::appOpenAttribution, std::move(data));
}
void Attribution::DeliverAppOpenAttributionFailure(std::string error) {
  Deliver(&ConversionCallbacks::appOpenAttributionFailure, std::move(error));
}

std::vector<AttributionEvent> Attribution::Events() {
  return Locked([](AttributionState& state) { return state.events; });
}

std::vector<std::string> Attribution::EventNames() {
  return Locked([](AttributionState& state) {
    std::vector<std::string> names;
    for (const AttributionEvent& event : state.events) names.push_back(event.name);
    return names;
  });
}

std::vector<AdRevenueReport> Attribution::AdRevenueReports() {
  return Locked([](AttributionState& state) { return state.revenues; });
}

std::vector<CrossPromotion> Attribution::CrossPromotions() {
  return Locked([](AttributionState& state) { return state.promotions; });
}

std::vector<std::string> Attribution::SdkLog() {
  return Locked([](AttributionState& state) { return state.sdkLog; });
}

std::vector<std::string> Attribution::Calls() {
  return Locked([](AttributionState& state) { return state.calls; });
}

std::string Attribution::DevKey() {
  return Locked([](AttributionState& state) { return state.devKey; });
}

std::string Attribution::AppId() {
  return Locked([](AttributionState& state) { return state.appId; });
}

std::string Attribution::CustomerUserId() {
  return Locked([](AttributionState& state) { return state.customerUserId; });
}

bool Attribution::IsDebug() {
  return Locked([](AttributionState& state) { return state.debug; });
}

bool Attribution::IsStarted() {
  return Locked([](AttributionState& state) { return state.started; });
}

void Attribution::Reset() { detail::Shared<AttributionState>().Reset(); }

}  // namespace sdk
