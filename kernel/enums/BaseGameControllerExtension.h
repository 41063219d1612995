// BaseGameControllerExtension: the game's enum families by number, registered by the game controller, so analytics
// and logs can name their values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/enums/BuiltInEnumType.h"
#include "kernel/enums/BuiltInEnumTypeValueList.h"

namespace tovan::BaseGameControllerExtension {

/// Replaces the registered value lists.
void SetEnumValueList(std::vector<BuiltInEnumTypeValueList> lists);
/// The member name of `key` in the first registered list of `family` (its decimal text when it is no member);
/// without such a list logs "Not found <family>" and gives "not_found_<family>_<key>".
std::string GetName(BuiltInEnumType family, std::int32_t key);

}  // namespace tovan::BaseGameControllerExtension
