// BaseGameControllerExtension: the registered value lists, reset with the process statics.
#include "kernel/enums/BaseGameControllerExtension.h"

#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Statics.h"

namespace tovan::BaseGameControllerExtension {
namespace {

// The reset is registered on the first call, together with the list it clears. After a reset no
// family is registered until SetEnumValueList runs again.
std::vector<BuiltInEnumTypeValueList>& Lists() {
  static std::vector<BuiltInEnumTypeValueList> lists;
  static engine::StaticReset reset([] { lists.clear(); });
  return lists;
}

}  // namespace

void SetEnumValueList(std::vector<BuiltInEnumTypeValueList> lists) { Lists() = std::move(lists); }

std::string GetName(BuiltInEnumType family, std::int32_t key) {
  for (const BuiltInEnumTypeValueList& list : Lists()) {
    // The first match wins, so a second list of the same family would not be consulted. A key
    // unknown to that list does not reach the error below.
    if (list.EnumType() == family) return list.GetName(key);
  }
  std::string familyName = engine::EnumName(family);
  engine::Debug::LogError("Not found" + familyName);
  return engine::Format("not_found_{0}_{1}", familyName, key);
}

}  // namespace tovan::BaseGameControllerExtension
