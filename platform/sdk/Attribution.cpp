// Attribution: records under one lock; callbacks handed to the main thread.
#include "platform/sdk/Attribution.h"

#include <initializer_list>
#include <utility>

#include "platform/engine/Dispatcher.h"
#include "platform/sdk/KeptTexts.h"
#include "platform/sdk/SharedState.h"

namespace sdk {
namespace {

using detail::TextRange;

/// The sent events, kept in buffers reserved once so that recording one takes nothing from the heap until they must
/// grow; Events() builds their owned form.
struct SentEvents {
  // Sizes the first reservation and is no limit: 256 events, 512 values and 512 call records fit
  // before a vector must grow.
  static constexpr std::size_t kReservedEvents = 256;

  // One event as a name and a slice of `values`. After a first event with 2 values, a second with
  // 1 has firstValue 2 and valueCount 1.
  struct Kept {
    TextRange name;
    std::size_t firstValue = 0;
    std::size_t valueCount = 0;
  };

  // Holds event names, keys and values as well as the call records; a range taken from here can be
  // read only through this object.
  detail::KeptTexts texts{kReservedEvents * 64};
  std::vector<Kept> events;
  std::vector<std::pair<TextRange, TextRange>> values;

  SentEvents() {
    events.reserve(kReservedEvents);
    values.reserve(kReservedEvents * 2);
  }

  void Keep(std::string_view name, std::span<const TextEntryView> sent) {
    // values.size() is taken before the loop below appends, so it marks where this event's first
    // pair will land.
    events.push_back(Kept{texts.Keep({name}), values.size(), sent.size()});
    for (const auto& [key, value] : sent) values.emplace_back(texts.Keep({key}), texts.Keep({value}));
  }
  // Copies the texts out, so the result does not depend on the buffer once the lock is released.
  AttributionEvent Event(const Kept& kept) const {
    AttributionEvent event{texts.Copy(kept.name), {}};
    for (std::size_t i = 0; i < kept.valueCount; ++i) {
      const auto& [key, value] = values[kept.firstValue + i];
      // The buffer holds each pair as sent, repeated keys included; they meet only here, where
      // TextMap::Set decides what becomes of them.
      event.values.Set(texts.Copy(key), texts.Copy(value));
    }
    return event;
  }
};

struct AttributionState {
  std::string devKey;
  std::string appId;
  std::string customerUserId;
  bool debug = false;
  bool started = false;
  ConversionCallbacks callbacks;
  SentEvents sent;
  std::vector<AdRevenueReport> revenues;
  std::vector<CrossPromotion> promotions;
  std::vector<std::string> sdkLog;
  /// Every call in order, its text in the sent events' buffer.
  std::vector<TextRange> calls;

  AttributionState() { calls.reserve(SentEvents::kReservedEvents * 2); }
  // The ranges in `calls` point into sent.texts, so the two must be cleared or replaced together.
  void Call(std::initializer_list<std::string_view> pieces) { calls.push_back(sent.texts.Keep(pieces)); }
};

// Runs `f` on the shared state under its lock. The `auto` return type yields a value even where
// `f` names a member, so the getters below hand out copies.
template <class F>
auto Locked(F&& f) {
  return detail::Shared<AttributionState>().Locked(std::forward<F>(f));
}

using Callback = std::function<void(const std::string&)> ConversionCallbacks::*;

// Takes a pointer to member instead of the function itself, so the callback is looked up when the
// posted job runs: an InitSDK made in between decides who gets the text.
void Deliver(Callback which, std::string text) {
  engine::Dispatcher::Post([which, text = std::move(text)] {
    // Copied under the lock and called after it is released, so the callback may use Attribution
    // itself, even call InitSDK, which replaces the stored function while this copy is still
    // running.
    auto callback = Locked([&](AttributionState& state) { return state.callbacks.*which; });
    // Calling an empty std::function throws, so a text whose callback was not set is dropped
    // without a word.
    if (callback) callback(text);
  });
}

}  // namespace

void Attribution::SetCustomerUserId(std::string_view id) {
  Locked([&](AttributionState& state) {
    state.customerUserId = std::string(id);
    state.Call({"SetCustomerUserId ", id});
  });
}

void Attribution::SetIsDebug(bool debug) {
  Locked([&](AttributionState& state) {
    state.debug = debug;
    state.Call({"SetIsDebug ", debug ? "true" : "false"});
  });
}

void Attribution::InitSDK(std::string_view devKey, std::string_view appId, ConversionCallbacks callbacks) {
  Locked([&](AttributionState& state) {
    state.devKey = std::string(devKey);
    state.appId = std::string(appId);
    // Replaces the whole set: a callback left empty here is off even if an earlier InitSDK had
    // supplied it.
    state.callbacks = std::move(callbacks);
    // Only the name goes into the call record; the two values are read back through DevKey() and
    // AppId().
    state.Call({"InitSDK"});
  });
}

void Attribution::StartSDK() {
  Locked([](AttributionState& state) {
    // Accepted with or without an earlier InitSDK; the order of the two shows in Calls().
    state.started = true;
    state.Call({"StartSDK"});
  });
}

void Attribution::StartAdRevenue() {
  Locked([](AttributionState& state) { state.Call({"StartAdRevenue"}); });
}

void Attribution::SendEvent(std::string_view name, std::span<const TextEntryView> values) {
  Locked([&](AttributionState& state) {
    // The event and its call record are added under one lock, so Events() and the SendEvent
    // entries in Calls() keep the same order across threads.
    state.sent.Keep(name, values);
    state.Call({"SendEvent ", name});
  });
}

void Attribution::SendEvent(std::string_view name, const TextMap& values) {
  // The views borrow from `values`, which outlives the call below, and the texts are kept before
  // that call returns.
  std::vector<TextEntryView> views(values.begin(), values.end());
  SendEvent(name, std::span<const TextEntryView>(views));
}

void Attribution::LogAdRevenue(const AdRevenueReport& report) {
  Locked([&](AttributionState& state) {
    state.revenues.push_back(report);
    state.Call({"LogAdRevenue ", report.network});
  });
}

void Attribution::AttributeAndOpenStore(std::string_view appId, std::string_view campaign, const TextMap& values,
                                        const engine::Object*) {
  Locked([&](AttributionState& state) {
    // No store is opened and the object argument is ignored: the click is only recorded. Clicks
    // and impressions share one list in call order, told apart by this first field.
    state.promotions.push_back(CrossPromotion{"click", std::string(appId), std::string(campaign), values});
    state.Call({"AttributeAndOpenStore ", appId});
  });
}

void Attribution::RecordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                               const TextMap& values) {
  Locked([&](AttributionState& state) {
    state.promotions.push_back(CrossPromotion{"impression", std::string(appId), std::string(campaign), values});
    state.Call({"RecordCrossPromoteImpression ", appId});
  });
}

void Attribution::Log(std::string_view text) {
  // Goes to the list behind SdkLog() alone and leaves no entry in Calls().
  Locked([&](AttributionState& state) { state.sdkLog.emplace_back(text); });
}

// This and the three functions below differ only in the callback they name. They play the
// service's answers and are not recorded as calls.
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
  return Locked([](AttributionState& state) {
    std::vector<AttributionEvent> events;
    // The owned events are built while the lock is held, since a SendEvent on another thread could
    // grow these vectors during the walk.
    for (const SentEvents::Kept& kept : state.sent.events) events.push_back(state.sent.Event(kept));
    return events;
  });
}

std::vector<std::string> Attribution::EventNames() {
  return Locked([](AttributionState& state) {
    std::vector<std::string> names;
    for (const SentEvents::Kept& kept : state.sent.events) names.push_back(state.sent.texts.Copy(kept.name));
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
  return Locked([](AttributionState& state) {
    std::vector<std::string> calls;
    // Call texts live in the sent events' buffer, so they are read through it and not through a
    // store of their own.
    for (TextRange call : state.calls) calls.push_back(state.sent.texts.Copy(call));
    return calls;
  });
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
