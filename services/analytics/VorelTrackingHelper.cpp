// VorelTrackingHelper: the locked queue, network names and cross-promotion. The readiness flag of the typed records
// lives here too, beside the queue whose additions it decides.
#include "services/analytics/VorelTrackingHelper.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/engine/Statics.h"
#include "platform/sdk/Attribution.h"
#include "services/analytics/BaseVorelAnalyticLog.h"
#include "services/analytics/VorelAnalyticTracker.h"

namespace tovan {
namespace {

// Holds analytics records while the readiness flag is false and lets them be posted once it is
// true; the network-name lookup and the cross-promotion calls share no state with that queue.
// QueueIfNotReady decides for each record whether it is stored or left to its caller to send. The
// flag has to be set before TryToPostQueues is called: a flush without it returns at once, and
// setting the flag posts nothing by itself. The mutex guards the deque, while the atomic flag can
// also be read without it.
struct TrackingQueue {
  std::mutex mutex;
  std::atomic<bool> ready{false};
  std::deque<std::unique_ptr<Vorel::BaseVorelAnalyticLog>> records;
};

TrackingQueue& Queue() {
  static TrackingQueue queue;
  // The callback clears the flag and the records under one lock, so a thread holding the lock
  // finds both cleared or neither.
  static engine::StaticReset reset([] {
    std::lock_guard lock(queue.mutex);
    queue.ready = false;
    queue.records.clear();
  });
  return queue;
}

}  // namespace

bool VorelAnalyticTracker::FirebaseReady() { return Queue().ready.load(); }

void VorelAnalyticTracker::SetFirebaseReady(bool ready) { Queue().ready.store(ready); }

bool VorelTrackingHelper::QueueIfNotReady(const Vorel::BaseVorelAnalyticLog& record, bool postAf) {
  TrackingQueue& queue = Queue();
  std::string dropped;
  {
    // The test and the addition are one step against a flush, so a record is either queued before the flush
    // takes the queue or sent directly once the flag is set: never lost, never sent twice.
    std::lock_guard lock(queue.mutex);
    // False tells the caller that nothing was stored and that it has to send the record itself.
    if (queue.ready.load()) return false;
    std::unique_ptr<Vorel::BaseVorelAnalyticLog> copy = record.Clone();
    copy->_postAf = postAf;
    queue.records.push_back(std::move(copy));
    // The check follows the push: adding to a full queue makes 1001 records for a moment, then the
    // front one goes. Its name is copied into a string first, because pop_front destroys the
    // record.
    if (queue.records.size() > MaxQueued) {
      dropped = queue.records.front()->EventName();
      queue.records.pop_front();
    }
  }
  if (!dropped.empty()) {
    engine::Debug::LogWarning("tovan : the analytics queue holds " + std::to_string(MaxQueued) +
                              " records; the oldest, " + dropped + ", is dropped");
  }
  return true;
}

void VorelTrackingHelper::TryToPostQueues() {
  TrackingQueue& queue = Queue();
  if (!queue.ready.load()) return;
  std::deque<std::unique_ptr<Vorel::BaseVorelAnalyticLog>> records;
  {
    // The swap empties the queue in one short step and posting follows after the lock is released.
    // The mutex is not recursive, so a Post that came back to QueueIfNotReady with it held would
    // deadlock.
    std::lock_guard lock(queue.mutex);
    records.swap(queue.records);
  }
  for (const auto& record : records) record->Post(record->PostAf());
}

std::size_t VorelTrackingHelper::QueuedCount() {
  std::lock_guard lock(Queue().mutex);
  return Queue().records.size();
}

// Order matters where fragments overlap: "googleadmanageradapter" contains both "googleadmanager"
// and "google", so the general "google" has to come after the longer one. Fragments must be lower
// case, as GetNetworkName lowers its text before searching.
const std::vector<std::pair<std::string_view, std::string_view>>& VorelTrackingHelper::mediationDict() {
  static const std::vector<std::pair<std::string_view, std::string_view>> table = {
      {"googleadmanager", "googleadmanager"},
      {"admob", "admob"},
      {"applovin", "applovinmax"},
      {"max", "applovinmax"},
      {"fyber", "fyber"},
      {"appodeal", "appodeal"},
      {"inmobi", "inmobi"},
      {"vungle", "vungle"},
      {"admost", "admost"},
      {"topon", "topon"},
      {"tradplus", "tradplus"},
      {"chartboost", "chartboost"},
      {"facebook", "facebook"},
      {"meta", "facebook"},
      {"mintegral", "mintegral"},
      {"mtg", "mintegral"},
      {"ironsource", "ironsource"},
      {"unity", "unity"},
      {"pangle", "pangle"},
      {"bytedance", "bytedance"},
      {"bidmachine", "bidmachine"},
      {"liftoff", "liftoff"},
      {"mytarget", "mytarget"},
      {"smaato", "smaato"},
      {"tapjoy", "tapjoy"},
      {"verve", "verve"},
      {"yahoo", "yahoo"},
      {"yandex", "yandex"},
      {"google", "admob"},
  };
  return table;
}

std::optional<std::string> VorelTrackingHelper::FindNetworkName(std::string_view splitLower) {
  for (const auto& [fragment, name] : mediationDict()) {
    if (splitLower.find(fragment) != std::string_view::npos) return std::string(name);
  }
  return std::nullopt;
}

// Only the part after the last dot is searched, so package names do not count:
// "com.google.x.MetaAdapter" becomes "metaadapter", which matches "meta" and gives "facebook", not
// "admob".
std::string VorelTrackingHelper::GetNetworkName(std::string_view fullNetworkName, AdsPlatform platform) {
  if (!fullNetworkName.empty()) {
    std::size_t dot = fullNetworkName.rfind('.');
    std::string last(dot == std::string_view::npos ? fullNetworkName : fullNetworkName.substr(dot + 1));
    std::transform(last.begin(), last.end(), last.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (auto name = FindNetworkName(last)) return *name;
  }
  return GetDefault(platform);
}

std::string VorelTrackingHelper::GetDefault(AdsPlatform platform) {
  switch (platform) {
    case AdsPlatform::ironsource:
      return "ironsource";
    case AdsPlatform::googleadmob:
      return "admob";
    case AdsPlatform::applovinmax:
      return "applovinmax";
  }
  throw std::out_of_range("VorelTrackingHelper.GetDefault: no ad platform " + engine::EnumName(platform));
}

void VorelTrackingHelper::CrossAppPromotionClick(std::string_view appId, std::string_view campaign,
                                                 const sdk::TextMap& parameters, const engine::Object* go) {
  sdk::Attribution::AttributeAndOpenStore(appId, campaign, parameters, go);
  engine::Debug::Log("tovan CrossAppPromotionClick " + std::string(appId) + " " + std::string(campaign));
}

void VorelTrackingHelper::CrossAppPromotionImpression(std::string_view promotedAppID, std::string_view campaign,
                                                      const sdk::TextMap& parameters) {
  sdk::Attribution::RecordCrossPromoteImpression(promotedAppID, campaign, parameters);
}

}  // namespace tovan
