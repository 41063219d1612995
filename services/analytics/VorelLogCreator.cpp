// VorelLogCreator: records filled from the kernel's level and mode provider.
#include "services/analytics/VorelLogCreator.h"

#include "kernel/core/Kernel.h"
#include "model/GameHooks.h"
#include "platform/core/Format.h"

namespace tovan::VorelLogCreator {

// Builds ad records with the level and mode that the kernel's retriever reports at the moment of
// the call, so a record sent later still carries the state of its creation. Each kind of record
// has one function that fills it; the other overloads turn an enum placement or an ad trade into
// text and forward to that one. Nothing is sent here: the caller receives the record by value.
Vorel::VorelLogShowInterstitial CreateDefaultLogInterstitial(const std::string& placement) {
  const ILogParameterValueRetriever& retriever = Kernel::ParameterValueRetriever();
  Vorel::VorelLogShowInterstitial record;
  record.placement = placement;
  record.level = retriever.Level();
  record.mode = retriever.Mode();
  return record;
}

Vorel::VorelLogShowInterstitial CreateDefaultLogInterstitial(ParameterValue placement) {
  return CreateDefaultLogInterstitial(engine::EnumName(placement));
}

Vorel::VorelLogVideoRewarded CreateDefaultLogRewarded(const std::string& placement, const std::string& itemType,
                                                      const std::string& itemId,
                                                      std::optional<std::span<const LogParameter>> extra) {
  const ILogParameterValueRetriever& retriever = Kernel::ParameterValueRetriever();
  Vorel::VorelLogVideoRewarded record;
  record.placement = placement;
  record.level = retriever.Level();
  record.mode = retriever.Mode();
  record.item_type = itemType;
  record.item_id = itemId;
  // No `extra` leaves the record's extras untouched, whereas a present but empty span still sets
  // them, to an empty list.
  if (extra) record.SetExtraParameter(Convert(*extra));
  return record;
}

Vorel::VorelLogVideoRewarded CreateDefaultLogRewarded(ParameterValue placement, const std::string& itemType,
                                                      const std::string& itemId) {
  return CreateDefaultLogRewarded(engine::EnumName(placement), itemType, itemId);
}

std::vector<Vorel::LogParameter> Convert(std::span<const LogParameter> input) {
  std::vector<Vorel::LogParameter> copies;
  copies.reserve(input.size());
  for (const LogParameter& parameter : input) {
    // The key is copied into a string of its own, so it does not depend on the input span. Every
    // value slot is copied along with the type, which spares a branch on the type here.
    copies.emplace_back(std::string(parameter.stringKey()), parameter.boolValue(), parameter.intValue(),
                        parameter.floatValue(), parameter.stringValue(), parameter.type());
  }
  return copies;
}

Vorel::VorelLogVideoRewarded CreateDefaultLogRewarded(const TradeLogAds& log) {
  const auto& getName = GameHooks::Current().getName;
  // The name hook is optional and must be tested before the call. Without it, item type 3 is
  // reported as "3".
  const std::string typeName =
      getName ? getName(BuiltInEnumType::LogItemType, log.itemType) : engine::ToString(log.itemType);
  return CreateDefaultLogRewarded(log.adsLog, typeName, log.itemId);
}

}  // namespace tovan::VorelLogCreator
