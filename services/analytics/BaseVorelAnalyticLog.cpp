// BaseVorelAnalyticLog: posting, queueing and the attribution copy.
#include "services/analytics/BaseVorelAnalyticLog.h"

#include "kernel/analytics/AttributionMap.h"
#include "kernel/core/Kernel.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "services/analytics/VorelTrackingHelper.h"

namespace Vorel {

using tovan::network_connect_type;

// The readiness check comes first because GetParameters may have side effects: a record that has
// to wait leaves before they happen, and takes its logAf choice with it into the queue.
void BaseVorelAnalyticLog::Post(bool logAf) {
  if (tovan::VorelTrackingHelper::QueueIfNotReady(*this, logAf)) {
    engine::Debug::Log("Firebase not ready : VorelAnalyticTracker.FirebaseReady, pust to queued");
    return;
  }
  Parameters parameters;
  GetParameters(parameters);
  // The connection type is read after the gate, so it describes the moment of sending and not the
  // moment the record was made. The final order is the record's own parameters, the connection
  // type, then the extras.
  parameters.emplace_back(LogParameter::StaticName{"network_connect_type"}, engine::EnumName(GetConnectionType()));
  for (const LogParameter& extra : _extra) parameters.push_back(extra);
  tovan::SdkParameters sent;
  // The views in sent are made from parameters, which therefore has to stay alive and unchanged
  // until the event has been logged.
  for (const LogParameter& parameter : parameters) sent.push_back(parameter.Param());
  sdk::Analytics::LogEvent(EventName(), sent);
  if (logAf) LogAf(parameters);
}

// Post hands over its finished list, connection type and extras included. Calling GetParameters
// again here would repeat its side effects.
void BaseVorelAnalyticLog::LogAf(std::span<const LogParameter> listParameters) {
  sdk::Attribution::SendEvent(EventName(), tovan::AttributionMap(listParameters, EventName()));
}

// The new list replaces the one held before, so a second call drops the extras of the first.
BaseVorelAnalyticLog& BaseVorelAnalyticLog::SetExtraParameter(std::vector<LogParameter> extra) {
  _extra = std::move(extra);
  return *this;
}

network_connect_type BaseVorelAnalyticLog::GetConnectionType() {
  switch (engine::Application::internetReachability()) {
    case engine::NetworkReachability::NotReachable:
      return network_connect_type::none;
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
      return network_connect_type::mobile;
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
      return network_connect_type::wifi;
  }
  // Reached only for a reachability value that the switch does not list.
  return network_connect_type::other;
}

bool BaseVorelAnalyticLog::IsInternetConnection() { return tovan::Kernel::IsInternetConnection(); }

// Unlike the queued records, this one gets no connection type and no extras: the map goes out just
// as GetParameters built it.
void BaseVorelAnalyticLogAppflyer::Post() const { sdk::Attribution::SendEvent(EventName(), GetParameters()); }

// All seven keys are set even when a field was left at its default, so an untouched quantity goes
// out as "0". The keys are the enumerators' names, so renaming an enumerator renames the key that
// is sent.
sdk::TextMap VorelLogInAppPurchaseAppflyer::GetParameters() const {
  using tovan::ParameterEnumForAf;
  sdk::TextMap map;
  map.Set(engine::EnumName(ParameterEnumForAf::af_revenue), af_revenue);
  map.Set(engine::EnumName(ParameterEnumForAf::af_quantity), std::to_string(af_quantity));
  map.Set(engine::EnumName(ParameterEnumForAf::af_content_type), af_content_type);
  map.Set(engine::EnumName(ParameterEnumForAf::af_content_id), af_content_id);
  map.Set(engine::EnumName(ParameterEnumForAf::af_order_id), af_order_id);
  map.Set(engine::EnumName(ParameterEnumForAf::af_receipt_id), af_receipt_id);
  map.Set(engine::EnumName(ParameterEnumForAf::af_currency), af_currency);
  return map;
}

}  // namespace Vorel
