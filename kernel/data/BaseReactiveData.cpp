// BaseReactiveData: the custom property list and the records' ignore-save switch.
#include "kernel/data/BaseReactiveData.h"

#include <stdexcept>

#include "common/math/ClampToInt.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {
namespace {

// Makes, fills and guards a record's list of custom int properties, and keeps the single
// ignore-save flag shared by all file records. The list starts empty, so GetCustomProperty throws
// until the list has been loaded or made by Clear, NewCustomPropertyList or
// InitCustomPropertyList.
bool& IgnoreSaveFlag() { return detail::ResettableFlag<struct RecordsIgnoreSaveTag>(); }

}  // namespace

void BaseReactiveData::Clear() {
  if (customPropertyList.empty()) NewCustomPropertyList();
  // Existing properties are set to 0 in place, not replaced, so references to them stay valid.
  for (IntReactiveProperty& property : customPropertyList) property.SetValue(0);
}

void BaseReactiveData::NewCustomPropertyList() {
  // Replaces every property, so references handed out by GetCustomProperty dangle afterwards.
  customPropertyList = std::vector<IntReactiveProperty>(static_cast<std::size_t>(CustomListSize()));
}

IntReactiveProperty& BaseReactiveData::GetCustomProperty(int customPropertyEnum) {
  // The negative test comes first, as the cast would turn -1 into a huge index.
  if (customPropertyEnum < 0 || static_cast<std::size_t>(customPropertyEnum) >= customPropertyList.size()) {
    throw std::out_of_range(engine::Format("customPropertyEnum: no custom property {0}", customPropertyEnum));
  }
  return customPropertyList[static_cast<std::size_t>(customPropertyEnum)];
}

bool BaseReactiveData::IsCustomPropertyIndex(int index, std::string_view caller) const {
  if (index >= 0 && static_cast<std::size_t>(index) < customPropertyList.size()) return true;
  engine::Debug::LogError(engine::Format("tovan : {0}: custom property {1} is outside 0..{2}", caller, index,
                                         static_cast<int>(customPropertyList.size()) - 1));
  return false;
}

void BaseReactiveData::InitCustomPropertyList() {
  if (customPropertyList.empty()) {
    NewCustomPropertyList();
    return;
  }
  // A file from an older build may hold fewer; the indexes 0 to 9 must all exist.
  if (customPropertyList.size() < static_cast<std::size_t>(CustomListSize())) {
    // A loaded list of 6 keeps values 0 to 5 and gains 6 to 9; growing may move the elements, so
    // take references afterwards.
    customPropertyList.resize(static_cast<std::size_t>(CustomListSize()));
  }
}

// Adding 10 to 2147483640 gives 2147483647 instead of overflowing.
void AddTo(IntReactiveProperty& property, int amount) { property.SetValue(ClampedAdd(property.Value(), amount)); }

bool BaseLoadReactiveData::IgnoreSave() { return IgnoreSaveFlag(); }

void BaseLoadReactiveData::SetIgnoreSave(bool ignore) { IgnoreSaveFlag() = ignore; }

}  // namespace tovan
